# The graphics browsers.

# What the browsers say: index 4 is shown in the status line while a collection is listed.
'STR#' 10450 "Graphics browser" {
    "", "", "", "Reading the collection…"
}

# The question before a graphic is deleted from its collection (^0 the graphic's name): item 1
# deletes it.
'ALRT' 10450 "Delete graphic (caution)" {
    rect 80 100 200 460 items 10450 stages $"5555" position 0
}
'DITL' 10450 {
    button 90 270 110 350 "Delete"
    button 90 180 110 260 "Cancel"
    static 10 70 80 350 "Delete the graphic “^0” from its collection? This cannot be undone."
}

# The collections popup: item 1 is the default collection, item 2 the line below it; the other
# collections are appended.
'MENU' 10450 { title "Collections" item "Graphics" item "-" disabled }

# The basic-shapes browser: the shapes list 'glst' (a change of its selection sends -10504, a
# double click -10501), the preview 'prev' (a double click accepts), the status line 'stat',
# Delete -10502, Print -10503, Cancel 901 and OK -10501.
'WIND' 10500 { $"0064 0064 01A8 0230 0005 0000 0100 0000 0000 0C42 6173 6963 2053 6861 7065 73" }

'PPob' 10500 {
    object 'dlog'
        short 10500 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 460 short 324 short 2000 short 2000 short 460 short 324 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'chtb' long 'glst' short 200 short 256 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 12 long 12 long 0 long -1
            long 200 long 256 long 0 long 0 long 1 long 16 short 0   # image, scroll, unit, reconcile
            long 0 long 0 long 16 long 200                          # rows, columns, their sizes
            short 0 short 16 byte 1 byte 0 long -10501 long -10504  # width, height, single, drag, messages
            short 0 short 0 short 16 short 12                       # traits, indents
            byte 1                                                  # graphics listed
        object 'prev' long 'prev' short 224 short 216 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 224 long 12 long 0 long -1
        object 'capt' long 'stat' short 224 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 224 long 240 long 0 long -1
            text "" short 0
        object 'pbut'
            long 'del ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 12 long 288 long 0 long -1
            long -10502 long 0 long 0 long 0
            short 0 short 0 text "Delete" long 0
        object 'pbut'
            long 'prnt' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 100 long 288 long 0 long -1
            long -10503 long 0 long 0 long 0
            short 0 short 0 text "Print" long 0
        object 'pbut'
            long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 280 long 288 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut'
            long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 368 long 288 long 0 long -1
            long -10501 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 10500 { 'del ' 'prnt' 'Cncl' 'ok  ' }

# The graphics dialog (also of borders and backgrounds): the collections popup 'colm' (a change
# sends -10505), the categories list 'glst' (a change of its selection sends -10504, a double
# click -10501), the thumbnails 'prev' (big ones; a change of their selection sends -10453),
# the status line 'stat', Small -10452, Big -10451, Cancel 901 and Insert ('ok  ') -10454 (no
# Delete: the list holds only categories, which are never deleted here). The window snaps its
# size above 508 by 432 to whole columns and rows of thumbnails; the thumbnails grow with it.
'WIND' 10450 { $"003C 003C 01EC 0348 0008 0000 0100 0000 0000 0847 7261 7068 6963 73" }

'PPob' 10450 {
    object 'SDlg'
        short 10450 $"8000F300"                        # 'WIND' id; modal, close box, title bar, resizable, size box, enabled, targetable
        short 508 short 432 short 2000 short 2000 short 780 short 432 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'popb' long 'colm' short 200 short 24 bool true bool true byte 1 byte 1 byte 0 byte 0
            long 12 long 12 long 0 long -1
            long -10505 long 1 long 0 long 0
            text "" short 0 short 10450 short 0            # title, text traits, menu, title width
        object 'chtb' long 'glst' short 200 short 336 bool true bool true byte 1 byte 1 byte 0 byte 1
            long 12 long 44 long 0 long -1
            long 200 long 336 long 0 long 0 long 1 long 16 short 0   # image, scroll, unit, reconcile
            long 0 long 0 long 16 long 200                          # rows, columns, their sizes
            short 0 short 16 byte 1 byte 0 long -10501 long -10504  # width, height, single, drag, messages
            short 0 short 0 short 16 short 12                       # traits, indents
            byte 0                                                  # categories only
        object 'GrPr' long 'prev' short 544 short 368 bool true bool true byte 1 byte 1 byte 1 byte 1
            long 224 long 12 long 0 long -1
            long 544 long 368 long 0 long 0 long 1 long 1 short 0   # image, scroll, unit, reconcile
            long 0 long 0 long 1 long 1                             # rows, columns, their sizes
            short 66 short 0 long -10453                            # big thumbnails, traits, message
        object 'capt' long 'stat' short 200 short 20 bool true bool true byte 1 byte 0 byte 1 byte 1
            long 224 long 400 long 0 long -1
            text "" short 0
        object 'pbut'
            long 'sml ' short 60 short 24 bool true bool true byte 1 byte 0 byte 0 byte 1
            long 12 long 396 long 0 long -1
            long -10452 long 0 long 0 long 0
            short 0 short 0 text "Small" long 0
        object 'pbut'
            long 'big ' short 60 short 24 bool true bool true byte 1 byte 0 byte 0 byte 1
            long 80 long 396 long 0 long -1
            long -10451 long 0 long 0 long 0
            short 0 short 0 text "Big" long 0
        object 'pbut'
            long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 1 byte 1
            long 600 long 396 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut'
            long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 1 byte 1
            long 688 long 396 long 0 long -1
            long -10454 long 0 long 0 long 0
            short 0 short 0 text "Insert" long 0
    end
}
'RidL' 10450 { 'colm' 'sml ' 'big ' 'Cncl' 'ok  ' }

# The captions of the layout preview tables: under a layout's name its size in inches (item
# 17) or centimetres (18), ^w the width and ^h the height (the keys, items 19 and 20), both
# written with the number format of item 21 (in the symbols of 'NoPt' 200). Items 1 to 16 are
# not used.
'STR#' 10055 "Layout captions" {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "^w x ^h in",
    "^w x ^h cm",
    "^w",
    "^h",
    "#0.##"
}
