# The Font menu's commands: the redo and undo texts of their actions (item 1 the redo text, item
# 2 the undo text), and the name of the font new projects take when none is stored.

# A font chosen in the Font menu.
'STR#' 3431 "Font" {
    "Redo Font",
    "Undo Font"
}
# A site's font set by a script.
'STR#' 3430 "Font" {
    "Redo Font",
    "Undo Font"
}
'STR#' 303 "Point Size" {
    "Redo Point Size",
    "Undo Point Size"
}
'STR#' 3402 "Character Width" {
    "Redo Character Width",
    "Undo Character Width"
}
'STR#' 401 "Plain" {
    "Redo Plain",
    "Undo Plain"
}
'STR#' 402 "Bold" {
    "Redo Bold",
    "Undo Bold"
}
'STR#' 403 "Italic" {
    "Redo Italic",
    "Undo Italic"
}
'STR#' 3413 "Tilted" {
    "Redo Tilted",
    "Undo Tilted"
}
'STR#' 3414 "Wacky" {
    "Redo Wacky",
    "Undo Wacky"
}
'STR#' 3415 "Staggered" {
    "Redo Staggered",
    "Undo Staggered"
}

# The default font, when it is listed.
'STR ' 3400 "Default font" {
    $"0B 4465 6A61 5675 2053 616E 73"   # "DejaVu Sans"
}
