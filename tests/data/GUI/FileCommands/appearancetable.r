# The appearance table's tests: a window holding an outline 200 by 160 at (10, 10) whose
# column is the frame's width, in a small text for leaf rows and a large one for parent rows,
# and a second table 150 wide whose layout asks for half its width.

'WIND' 7600 {
    $"0064 0064 0140 01A4"   # top, left, bottom, right: 320 by 220
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"04 5461 626C"          # "Tabl"
}

'Txtr' 7601 { $"0009 0000 FFFE 0001 0000 0000 0000 0000 00" }
'Txtr' 7602 { $"0018 0000 FFFE 0001 0000 0000 0000 0000 00" }

'PPob' 7600 {
    object 'wind'
        short 7600 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'tapt' long 'Outl' short 200 short 160 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 200 long 160 long 0 long 0 long 1 long 16 short 0   # image, scroll, unit, reconcile
            long 0 long 1 long 16 long 50                            # rows, columns, their sizes
            short 0 short 16 byte 1 byte 0 long 'dblc' long 'selc'  # width, height, single, drag
            short 7601 short 7602 short 16 short 12                 # traits, indents
        object 'tapt' long 'Half' short 150 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 200 long 0 long -1
            long 150 long 40 long 0 long 0 long 1 long 16 short 0
            long 0 long 1 long 16 long 50
            short -1 short 18 byte 0 byte 1 long 0 long 0
            short 0 short 0 short 0 short 0
    end
}
