# Save As: the save dialog's further formats, the texts of the JPEG size and options dialogs,
# and the alert of a picture save that ran out of memory.

# The formats the save dialog's format menu offers after the project's own: a creator code, a
# file type and a name for each. The menu lists them in the reverse of this order.
'NavM' 1123 "Save formats" {
    "ogle" "PICT" "PICT Picture"
    "ogle" "JPEG" "JPEG Picture"
    "BMrk" "LAYC" "Layout"
}

# The JPEG dialogs: item 1 the number format of their fields and of the range alert, written
# with the symbols of 'NoPt' 200; item 2 the size caption while no preview is shown; item 3 the
# size caption of a preview, in which item 4 is replaced by the preview file's size in
# kilobytes; items 5 to 9 the name suffixes of the preview files of the quality choices 1 to 5;
# item 10 the text shown when a preview file cannot be shown.
'STR#' 2250 "JPEG dialogs" {
    "##0.00",
    "No preview",
    "File size: ^k KB",
    "^k",
    " preview 1.jpg", " preview 2.jpg", " preview 3.jpg", " preview 4.jpg", " preview 5.jpg",
    "The preview cannot be shown."
}

# A picture save that ran out of memory.
'ALRT' 2251 "Out of memory" {
    rect 80 100 190 460 items 2251 stages $"5555" position 0
}
'DITL' 2251 {
    button 75 270 95 350 "OK"
    static 10 70 65 350 "There is not enough memory to save the picture. Try a smaller size, or close some windows and try again."
}
