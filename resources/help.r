# The help book: item 1 names the folder of HTML pages, inside the data folder's "Help", whose
# index page the dialogs' help buttons open at the anchor of their help number.
'STR#' 1300 {
    "Brindlemark Help"
}

# The items the program adds to the system's Help menu, after its Tutorial and Tips: the first
# opens the web address of 'STR#' 1311 item 3.
'MENU' 1139 { title "Help" item "Brindlemark on the Web" }
