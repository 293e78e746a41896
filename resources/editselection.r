# Edit Selection: the undo texts of an edit (item 1 the redo text, item 2 the undo text), the
# menu item's texts (3 when nothing can be edited or for a group, 4 a graphic or symbol, 5 a
# text, 6 a fill) and the text of the note that a group cannot be edited (7, shown as ^0 of
# note alert 1233).
'STR#' 1233 "Edit Selection" {
    "Redo Edit Selection",
    "Undo Edit Selection",
    "Edit Selection…",
    "Edit Graphic…",
    "Edit Text…",
    "Edit Fill…",
    "A group cannot be edited as a whole. Ungroup it, or select one of its members, then choose Edit again."
}

# A group was chosen for Edit Selection.
'ALRT' 1233 "Group not editable" {
    rect 80 100 200 460 items 1233 stages $"5555" position 0
}
'DITL' 1233 {
    button 85 270 105 350 "OK"
    static 10 70 75 350 "^0"
}
