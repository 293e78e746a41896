# The Undo and Redo texts of the label sheet commands (items 1 and 2, redo first).
'STR#' 2102 "New Label" { "Redo New Label", "Undo New Label" }
'STR#' 2103 "Delete Label" { "Redo Delete Label", "Undo Delete Label" }
'STR#' 1250 "Reset Label" { "Redo Reset Label", "Undo Reset Label" }
