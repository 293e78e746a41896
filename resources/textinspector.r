# The text inspector: the redo and undo texts of a font chosen in its font popup.
'STR#' 28276 "Font" {
    "Redo Font",
    "Undo Font"
}
