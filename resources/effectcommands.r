# The redo and undo texts of the effect modifier commands' actions (item 1 the redo text, item 2
# the undo text), each list under its command's number.
'STR#' 3516 "Flip Vertical" { "Redo Flip Vertical", "Undo Flip Vertical" }
