# The layout preview table's display tests: a window holding a table of small layout
# thumbnails three cells of 68 by 92 pixels across ('wide'), and beside it one narrower than a
# cell ('nrrw'), their captions in 9-point text.

'WIND' 7900 {
    $"0064 0064 0154 01A4"   # top, left, bottom, right: 320 by 240
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"04 4361 5072"          # "CaPr"
}

'Txtr' 7901 { $"0009 0000 FFFE 0001 0000 0000 0000 0000 00" }

'PPob' 7900 {
    object 'wind'
        short 7900 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'CaPr' long 'wide' short 204 short 220 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 204 long 220 long 0 long 0 long 1 long 1 short 0   # image, scroll, unit, reconcile
            long 0 long 0 long 1 long 1                             # rows, columns, their sizes
            short 83 short 7901 long 0                              # small, traits, no message
        object 'CaPr' long 'nrrw' short 40 short 300 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 224 long 10 long 0 long -1
            long 40 long 300 long 0 long 0 long 1 long 1 short 0
            long 0 long 0 long 1 long 1
            short 83 short 7901 long 0
    end
}
