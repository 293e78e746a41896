# The layout list box's tests: a window holding the list, 120 by 80 at (10, 10), its rows 16
# high, in the system font.

'WIND' 7110 {
    $"0064 0064 00DC 0154"   # top, left, bottom, right: 240 by 120
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"04 4C697374"           # "List"
}

'PPob' 7110 {
    object 'wind'
        short 7110 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'layl' long 'List' short 120 short 80 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 120 long 80 long 0 long 0 long 1 long 16 short 0   # image, scroll, unit, reconcile
            long 0 long 1 long 16 long 120                           # rows, columns, their sizes
            short 0 long 0                                           # text traits, double click
    end
}
