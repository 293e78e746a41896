# Dialogs and alerts of the Dialog Manager, with their item lists: 'DLOG' and 'ALRT' give the
# window, 'DITL' the items (kind, rectangle top left bottom right, then a text or a resource id).

# A dialog with one item of every kind, which the Dialog Manager's tests run.
'DLOG' 500 "Sample" {
    rect 60 80 250 440 proc 1 visible false goaway false refcon 0 items 500 title "Sample"
    position 0
}
'DITL' 500 {
    button 150 270 170 350 "OK"
    button 150 180 170 260 "Cancel"
    static 10 70 30 350 "Copies of ^0:"
    edit 40 70 56 150 "1"
    checkbox 70 70 90 250 "Reverse pages"
    radio 95 70 115 250 "All pages"
    icon 10 10 42 42 128
    user 70 10 130 60
    disabled static 130 70 146 350 "Shown only"
}

# A caution alert: "^0" is the document's name.
'ALRT' 501 "Save changes" {
    rect 80 100 200 440 items 501 stages $"5555" position 0
}
'DITL' 501 {
    button 85 250 105 330 "Save"
    button 85 160 105 240 "Cancel"
    button 85 20 105 130 "Don't Save"
    static 10 70 60 330 "Save changes to \"^0\" before closing?"
}
