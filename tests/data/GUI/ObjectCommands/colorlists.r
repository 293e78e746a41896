# The colour lists' tests: a window holding a swatch grid of 4 rows of 8 swatches, 10 pixels
# each, at (10, 10), and a layers list of rows 16 high and 150 wide at (10, 60); then grids
# that are refused or taken.

'WIND' 7200 {
    $"0064 0064 0104 0154"   # top, left, bottom, right: 240 by 160
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"06 436F6C6F7273"       # "Colors"
}

'PPob' 7200 {
    object 'wind'
        short 7200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'cplt' long 'Grid' short 80 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 80 long 40 long 0 long 0 long 1 long 1 short 0   # image, scroll, unit, reconcile
            long 0 long 0 long 1 long 1                           # no rows or columns yet
            long 4 long 8 long 4201 long 4200                     # rows, columns, messages
        object 'llst' long 'Lays' short 150 short 96 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 60 long 0 long -1
            long 150 long 96 long 0 long 0 long 1 long 16 short 0
            long 0 long 1 long 16 long 150
            short 0 long 0                                        # text traits, double click
    end
}

# Grids of 0 rows, of 17 by 17 cells and of 16 by 16 cells, in windows of their own.
'PPob' 7201 {
    object 'wind'
        short 7200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'cplt' long 'Grid' short 80 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 80 long 40 long 0 long 0 long 1 long 1 short 0
            long 0 long 0 long 1 long 1
            long 0 long 8 long 0 long 0
    end
}
'PPob' 7202 {
    object 'wind'
        short 7200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'cplt' long 'Grid' short 170 short 170 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 170 long 170 long 0 long 0 long 1 long 1 short 0
            long 0 long 0 long 1 long 1
            long 17 long 17 long 0 long 0
    end
}
'PPob' 7203 {
    object 'wind'
        short 7200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'cplt' long 'Grid' short 160 short 160 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 160 long 160 long 0 long 0 long 1 long 1 short 0
            long 0 long 0 long 1 long 1
            long 16 long 16 long 0 long 0
    end
}

# The benchmark's window: the whole swatch grid, 12 rows of 21 swatches of 10 pixels at (10, 10).
'PPob' 7300 {
    object 'wind'
        short 7200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'cplt' long 'Grid' short 210 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 210 long 120 long 0 long 0 long 1 long 1 short 0
            long 0 long 0 long 1 long 1
            long 12 long 21 long 0 long 0
    end
}
