# The resource gallery's tests: a window holding a gallery of 'Gals' resources showing 'PICT'
# pictures, four cells of 75 by 56 across its 300 by 56 frame at (10, 10), broadcasting 7200
# when its selection changes; and galleries that ask for no cell or -1 cells across.

'WIND' 7200 {
    $"0064 0064 00B4 01C2"   # top, left, bottom, right: 350 by 80
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"07 47616C6C657279"     # "Gallery"
}

'PPob' 7200 {
    object 'wind'
        short 7200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'Srsg' long 'Gall' short 300 short 56 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 300 long 56 long 0 long 0 long 1 long 1 short 0   # image, scroll, unit, reconcile
            long 3 long 2 long 20 long 20                           # rows, columns, their sizes
            long 7200 type 'Gals' type 'PICT' short 4               # message, types, columns
    end
}

'PPob' 7201 {
    object 'wind'
        short 7200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'Srsg' long 'Gall' short 300 short 56 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 300 long 56 long 0 long 0 long 1 long 1 short 0
            long 1 long 0 long 20 long 20
            long 7200 type 'Gals' type 'PICT' short 0
    end
}

'PPob' 7202 {
    object 'wind'
        short 7200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'Srsg' long 'Gall' short 300 short 56 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 300 long 56 long 0 long 0 long 1 long 1 short 0
            long 1 long 0 long 20 long 20
            long 7200 type 'Gals' type 'PICT' short -1
    end
}

# A gallery without a selection message.
'PPob' 7203 {
    object 'wind'
        short 7200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'Srsg' long 'Gall' short 300 short 56 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 300 long 56 long 0 long 0 long 1 long 1 short 0
            long 1 long 0 long 20 long 20
            long 0 type 'Gals' type 'PICT' short 4
    end
}
