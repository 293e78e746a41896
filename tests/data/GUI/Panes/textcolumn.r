# The text column's display test: a window holding a list of four rows of 16 pixels, 150 by
# 80 at (10, 10), in the system font.

'WIND' 7100 {
    $"0064 0064 00DC 0154"   # top, left, bottom, right: 240 by 120
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"04 4C697374"           # "List"
}

'PPob' 7100 {
    object 'wind'
        short 7100 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'txcl' long 'List' short 150 short 80 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 150 long 64 long 0 long 0 long 1 long 16 short 0   # image, scroll, unit, reconcile
            long 4 long 1 long 16 long 150                           # rows, columns, their sizes
            short 0 long 0                                           # text traits, double click
    end
}
