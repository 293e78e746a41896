# The status texts of a test control: from base index 2, the control off, disabled, on and
# mixed.
'STR#' 30100 "Test control" {
    "Before the base",
    "Shows the grid",
    "The grid is not available",
    "Hides the grid",
    "Shows the grid on some pages"
}
