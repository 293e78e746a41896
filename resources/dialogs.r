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
    control 40 170 60 350 500
}

# The sample dialog's popup: a popup menu control ('CNTL': rectangle, value 1, visible, maximum,
# the menu id 500 as minimum, kind 1008, reference value, no title) over menu 500.
'CNTL' 500 {
    $"0000 0000 0014 00B4 0001 0100 0000 01F4 03F0 0000 0000 00"
}
'MENU' 500 { title "Pages" item "All" item "Odd" item "Even" }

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
