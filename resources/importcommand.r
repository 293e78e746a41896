# The Import command: the insertion's redo and undo texts, then the file dialog's title and its
# action button.
'STR#' 1131 "Import" {
    "Redo Import"
    "Undo Import"
    "Import Picture"
    "Import"
}
