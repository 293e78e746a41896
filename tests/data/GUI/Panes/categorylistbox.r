# The category list box's tests: a window holding two lists of 200 by 64 pixels (four rows
# of 16 show), one of categories only and one that lists graphics too, each starting with a
# column 40 wide, leaf and parent rows in 9-point text, a first indent of 16 and 12 per level.

'WIND' 7700 {
    $"0064 0064 0140 01A4"   # top, left, bottom, right: 320 by 220
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"04 4361 7473"          # "Cats"
}

'Txtr' 7701 { $"0009 0000 FFFE 0001 0000 0000 0000 0000 00" }

'PPob' 7700 {
    object 'wind'
        short 7700 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'chtb' long 'Cats' short 200 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 200 long 64 long 0 long 0 long 1 long 16 short 0   # image, scroll, unit, reconcile
            long 0 long 0 long 16 long 50                           # rows, columns, their sizes
            short 40 short 16 byte 1 byte 0 long 0 long 'selc'     # width, height, single, drag
            short 7701 short 7701 short 16 short 12                 # traits, indents
            byte 0                                                  # categories only
        object 'chtb' long 'Ress' short 200 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 90 long 0 long -1
            long 200 long 64 long 0 long 0 long 1 long 16 short 0
            long 0 long 0 long 16 long 50
            short 40 short 16 byte 1 byte 0 long 0 long 'selc'
            short 7701 short 7701 short 16 short 12
            byte 1                                                  # graphics listed too
    end
}

# A window of one list that shows graphics, 220 by 160 (ten rows).
'WIND' 7710 {
    $"0064 0064 0118 0140"   # top, left, bottom, right: 180 by 220
    $"0008 0000 0001"
    $"0000 0000"
    $"04 5461 6C6C"          # "Tall"
}

'PPob' 7710 {
    object 'wind'
        short 7710 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'chtb' long 'Tall' short 200 short 160 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 200 long 160 long 0 long 0 long 1 long 16 short 0
            long 0 long 0 long 16 long 50
            short 40 short 16 byte 1 byte 0 long 0 long 0
            short 7701 short 7701 short 16 short 12
            byte 1
    end
}
