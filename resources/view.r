# The View menu of project windows, and the redo and undo texts of the actions of Hide Selection
# and Show Hidden Objects (item 1 the redo text, item 2 the undo text) under their commands'
# numbers.
'MENU' 131 {
    title "View"
    item "Zoom to Fit" key "0"
    item "Actual Size" key "1"
    item "Zoom In" key "="
    item "Zoom Out" key "-"
    item "Zoom on Selection"
    item "-" disabled
    item "Hide Selection" key "H" shift
    item "Show Hidden Objects"
    item "-" disabled
    item "Wireframe"
    item "Snap to Grid"
    item "Resize from Center"
    item "-" disabled
    item "Rulers" key "R" shift
    item "Redraw"
}
'Mcmd' 131 {
    $"000F 0000 0BB9 0000 0BBA 0000 0BC3 0000 0BC4 0000 0BC5 0000 0000 0000 0BCD 0000 0BCE"
    $"0000 0000 0000 0BCF 0000 0BD0 0000 0BD1 0000 0000 0000 0BD8 0000 0BEB"
}

'STR#' 3021 "Hide Selection" { "Redo Hide Selection", "Undo Hide Selection" }
'STR#' 3022 "Show Hidden Objects" { "Redo Show Hidden Objects", "Undo Show Hidden Objects" }
