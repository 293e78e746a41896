# The help book: item 1 names the folder of HTML pages, inside the data folder's "Help", whose
# index page the dialogs' help buttons open at the anchor of their help number.
'STR#' 1300 {
    "Brindlemark Help"
}
