# The Edit menu's selection and calendar commands of project windows: the item texts of Select
# All Same (3 when no other site matches, 4 naming the graphic or font as "^1"), the redo and
# undo texts of Duplicate and Change Calendar Date, and the warning before a calendar changed
# by hand is laid out again for a new date.

'STR#' 1224 "Select All Same" {
    "Redo Select All Same",
    "Undo Select All Same",
    "Select All Same",
    "Select All \"^1\""
}
'STR#' 1232 "Duplicate" {
    "Redo Duplicate",
    "Undo Duplicate"
}
'STR#' 1235 "Change Calendar Date" {
    "Redo Change Calendar Date",
    "Undo Change Calendar Date"
}

'ALRT' 1235 "The calendar was changed by hand" {
    rect 80 100 210 460 items 1235 stages $"5555" position 0
}
'DITL' 1235 {
    button 95 270 115 350 "Change"
    button 95 180 115 260 "Cancel"
    static 10 70 85 350 "This calendar was changed by hand. A new date lays it out again, and those changes are lost."
}
