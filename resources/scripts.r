# The Scripts menu, installed when the folder named by 'STR#' 135 item 1 lies beside the
# program: the scripts' names follow its first item, then the text of item 2 (a divider) and
# the last item, which adds another program for the run. It has no 'Mcmd': every item answers
# the command the framework makes up for it.
'MENU' 135 {
    title "Scripts"
    item "-" disabled
    item "Add Script…"
}
'STR#' 135 "Scripts menu" {
    "Scripts",
    "-"
}
