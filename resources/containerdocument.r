# The window of a container document: a scroller with a vertical bar filling the window, and
# in it the list of its entries ('MOcv', pane 2), rows of 18 pixels, showing the entries
# ('cVxR'), a double click sending 4102. The document titles the window; it is made hidden and
# shown and placed by the document.
'WIND' 4100 {
    $"003C 0028 01A4 0168"   # top, left, bottom, right: content 320 by 360 at (40, 60)
    $"0008 0000 0001"        # zoomable document window, made hidden, with a close box
    $"0000 0000"             # reference value
    $"00"                    # no title of its own
}

'PPob' 4100 {
    object 'wind'
        short 4100 long 64272                   # 'WIND' id; close box, title bar, resizable,
                                                # size box, zoomable, enabled, targetable
        short 200 short 120 short -1 short -1   # minimum and maximum size
        short 0 short 0 long 0                  # standard size, user constant
    begin
        object 'scrl' long 'scrl' short 320 short 360 bool true bool true byte 1 byte 1 byte 1 byte 1
            long 0 long 0 long 0 long -1
            long 320 long 360 long 0 long 0 long 1 long 1 short 0
            short -1 short -1 short 0 short 15  # no horizontal bar; the vertical one above the size box
            long 2                              # the view scrolled
        begin
            object 'MOcv' long 2 short 305 short 360 bool true bool true byte 1 byte 1 byte 1 byte 1
                long 0 long 0 long 0 long -1
                long 0 long 0 long 0 long 0 long 1 long 18 short 0
                long 0 long 1 long 18 long 305  # rows, columns, row height, column width
                short 0 long 4102 long 'cVxR'   # text traits, double-click message, display type
        end
    end
}

# The printout of a container document's list: a placeholder (pane 1) that fills the sheet,
# bound on every side, into which the document puts its list.
'PPob' 4110 {
    object 'prnt'
        long 'prnt' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long 0
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
    begin
        object 'plcd'
            long 1 short 100 short 100 bool true bool true
            byte 1 byte 1 byte 1 byte 1
            long 0 long 0 long 0 long -1
            long 100 long 100 long 0 long 0 long 1 long 1 short 0
            short 0                                         # the occupant takes the frame
    end
}
