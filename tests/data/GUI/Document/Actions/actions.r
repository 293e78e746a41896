# The texts of the actions' tests: a redo text, then its undo text.
'STR#' 3100 "Test actions" {
    "Redo Gradient"
    "Undo Gradient"
    "Redo Probe"
    "Undo Probe"
}
