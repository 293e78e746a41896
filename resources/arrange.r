# The Arrange menu of project windows, and the redo and undo texts of its commands' actions
# (item 1 the redo text, item 2 the undo text), each list under its command's number.
'MENU' 132 {
    title "Arrange"
    item "Bring to Front" key "F" shift
    item "Send to Back" key "B" shift
    item "Move Up" key "]"
    item "Move Back" key "["
    item "-" disabled
    item "Maximize" key "M" shift
    item "Shrink to Fit"
    item "Center Horizontally"
    item "Center Vertically"
    item "Align Horizontally"
    item "Align Vertically"
    item "-" disabled
    item "Group" key "G"
    item "Ungroup" key "G" shift
    item "Remove Crop"
}
'Mcmd' 132 {
    $"000F 0000 0C81 0000 0C82 0000 0C83 0000 0C84 0000 0000 0000 0C8B 0000 0C8C 0000 0C95"
    $"0000 0C96 0000 0C9F 0000 0CA0 0000 0000 0000 0CA9 0000 0CAA 0000 04DA"
}

'STR#' 3201 "Bring to Front" { "Redo Bring to Front", "Undo Bring to Front" }
'STR#' 3202 "Send to Back" { "Redo Send to Back", "Undo Send to Back" }
'STR#' 3203 "Move Up" { "Redo Move Up", "Undo Move Up" }
'STR#' 3204 "Move Back" { "Redo Move Back", "Undo Move Back" }
'STR#' 3211 "Maximize" { "Redo Maximize", "Undo Maximize" }
'STR#' 3212 "Shrink to Fit" { "Redo Shrink to Fit", "Undo Shrink to Fit" }
'STR#' 3221 "Center Horizontally" { "Redo Center Horizontally", "Undo Center Horizontally" }
'STR#' 3222 "Center Vertically" { "Redo Center Vertically", "Undo Center Vertically" }
'STR#' 3231 "Align Horizontally" { "Redo Align Horizontally", "Undo Align Horizontally" }
'STR#' 3232 "Align Vertically" { "Redo Align Vertically", "Undo Align Vertically" }
'STR#' 3241 "Group" { "Redo Group", "Undo Group" }
'STR#' 3242 "Ungroup" { "Redo Ungroup", "Undo Ungroup" }
'STR#' 1242 "Remove Crop" { "Redo Remove Crop", "Undo Remove Crop" }
