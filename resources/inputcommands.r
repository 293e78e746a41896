# The face commands' names: item 1 for a project that is not a folded card (and for the face
# menu as a whole), item 2 for a side fold (card types 0, 2 and 4), item 3 for a top fold
# (card types 1, 3 and 5). Faces 1 and 2 are the inside faces: the right and left of a side
# fold, the bottom and top of a top fold.
'STR#' 3060 "Face" {
    "Face", "Face", "Face"
}
'STR#' 3061 "Front" {
    "Front", "Front", "Front"
}
'STR#' 3062 "Inside Back" {
    "Inside Back", "Inside Right", "Inside Bottom"
}
'STR#' 3063 "Inside Front" {
    "Inside Front", "Inside Left", "Inside Top"
}
'STR#' 3064 "Back" {
    "Back", "Back", "Back"
}

# The Redo and Undo texts of an arrow-key press, in pairs from the item of its handle: 1 a
# move, 3 a turn, 5 a slant, 7 a resize.
'STR#' 3901 "Move" {
    "Redo Move", "Undo Move",
    "Redo Rotate", "Undo Rotate",
    "Redo Slant", "Undo Slant",
    "Redo Resize", "Undo Resize"
}

# The Redo and Undo texts of the crop tool's crop.
'STR#' 1241 "Crop" { "Redo Crop", "Undo Crop" }

# The rectangle, triangle and ellipse tools: the Redo and Undo texts of the shape's insertion,
# the basic-shapes container the shape is taken from, and the shape's name in it.
'STR#' 2311 "Rectangle Tool" {
    "Redo Insert Rectangle", "Undo Insert Rectangle", "Basic Shapes.gfx", "Rectangle"
}
'STR#' 2312 "Triangle Tool" {
    "Redo Insert Triangle", "Undo Insert Triangle", "Basic Shapes.gfx", "Triangle"
}
'STR#' 2313 "Ellipse Tool" {
    "Redo Insert Ellipse", "Undo Insert Ellipse", "Basic Shapes.gfx", "Ellipse"
}
