# The label status texts of the label commands' tests: item 3 names the current label and the
# count, each twice.
'STR#' 2106 "Label Status" { "", "", "^0/^1: label ^0 of ^1" }
