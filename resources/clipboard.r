# The Edit menu's clipboard commands: the redo and undo texts of their actions (item 1 the redo
# text, item 2 the undo text) and the alerts of a paste that cannot be made.

# Cut.
'STR#' 1211 "Cut" {
    "Redo Cut",
    "Undo Cut"
}
# Paste.
'STR#' 1213 "Paste" {
    "Redo Paste",
    "Undo Paste"
}
# Clear.
'STR#' 1214 "Clear" {
    "Redo Clear",
    "Undo Clear"
}
# Paste Into.
'STR#' 1231 "Paste Into" {
    "Redo Paste Into",
    "Undo Paste Into"
}

# The pasted objects or text use more merge fields than the project has.
'ALRT' 1213 "Too many merge fields" {
    rect 80 100 200 460 items 1213 stages $"5555" position 0
}
'DITL' 1213 {
    button 85 270 105 350 "OK"
    static 10 70 75 350 "What you are pasting uses more merge fields than this project has, so it cannot be pasted."
}

# The pasted text is longer than a text object holds (255 characters).
'ALRT' 1214 "Text too long" {
    rect 80 100 200 460 items 1214 stages $"5555" position 0
}
'DITL' 1214 {
    button 85 270 105 350 "OK"
    static 10 70 75 350 "The text cannot be pasted because it is longer than 255 characters. Paste a shorter text."
}
