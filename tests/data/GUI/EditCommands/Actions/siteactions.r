# The texts of the site actions' tests: a redo text, then its undo text.
'STR#' 3100 "Test site actions" {
    "Redo Site"
    "Undo Site"
}
