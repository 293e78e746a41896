# Drops onto the canvas of a project window: the redo and undo texts of the objects dropped
# from another window (3912) and of a dropped picture (3913); a dropped text shares the undo
# texts of inserted text (3914). The alert of dropped objects that use more merge fields than
# the project has.

'STR#' 3912 "Drop Objects" {
    "Redo Drop Objects",
    "Undo Drop Objects"
}
'STR#' 3913 "Drop Picture" {
    "Redo Drop Picture",
    "Undo Drop Picture"
}

'ALRT' 3912 "Too many merge fields to drop" {
    rect 80 100 200 460 items 3912 stages $"5555" position 0
}
'DITL' 3912 {
    button 85 270 105 350 "OK"
    static 10 70 75 350 "The objects you are dropping use more merge fields than this project has, so they cannot be dropped here."
}
