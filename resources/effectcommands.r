# The redo and undo texts of the effect modifier commands' actions (item 1 the redo text, item 2
# the undo text), each list under its command's number.
'STR#' 3516 "Flip Vertical" { "Redo Flip Vertical", "Undo Flip Vertical" }
'STR#' 3511 "Thick" { "Redo Thick", "Undo Thick" }
'STR#' 3512 "Thicker" { "Redo Thicker", "Undo Thicker" }
'STR#' 3513 "Cutout" { "Redo Cutout", "Undo Cutout" }
'STR#' 3514 "Flip Horizontal" { "Redo Flip Horizontal", "Undo Flip Horizontal" }
'STR#' 3515 "Keep In Frame" { "Redo Keep In Frame", "Undo Keep In Frame" }
# The Effect menu's action (its command 3530 has resource id 3531) and the gradient types'.
'STR#' 3531 "Effect" { "Redo Effect", "Undo Effect" }
'STR#' 3642 "Linear Gradient" { "Redo Linear Gradient", "Undo Linear Gradient" }
'STR#' 3643 "Radial Gradient" { "Redo Radial Gradient", "Undo Radial Gradient" }
# The Customize command's action.
'STR#' 3501 "Customize" { "Redo Customize", "Undo Customize" }
