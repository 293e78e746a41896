# Layouts for the canvas tests: a window whose scroller holds the canvas pane, its backing
# store made from the application's offscreen layout 2205 or from 2206, which has no store.

# A document window: content 416 by 316 at (60, 60), titled "Canvas".
'WIND' 3000 {
    $"003C 003C 0178 01DC"   # top, left, bottom, right
    $"0008 0000 0001"        # zoomable document window, made hidden, with a close box
    $"0000 0000"             # reference value
    $"06 43616E766173"       # "Canvas"
}

'PPob' 3000 {
    object 'wind'
        short 3000 long 64272                   # 'WIND' id; attributes
        short 100 short 80 short -1 short -1    # minimum and maximum size
        short 0 short 0 long 0                  # standard size, user constant
    begin
        object 'sclv'
            long 'scrl' short 416 short 316 bool true bool true
            byte 1 byte 1 byte 1 byte 1                  # bound on every side
            long 0 long 0 long 0 long -1
            long 416 long 316 long 0 long 0 long 1 long 1 short 0
            short 16                                     # bar thickness
            short 0 short 0 short 0 short 0 long 'qlpn'  # indents, the view scrolled
        begin
            object 'QLPN'
                long 'qlpn' short 400 short 300 bool true bool true
                byte 1 byte 1 byte 1 byte 1
                long 0 long 0 long 0 long -1
                long 400 long 300 long 0 long 0 long 1 long 1 short 0
                short 2205                               # the offscreen layout
        end
    end
}

# The same window, its canvas naming an offscreen layout without a backing store.
'WIND' 3001 {
    $"003C 003C 0178 01DC"
    $"0008 0000 0001"
    $"0000 0000"
    $"06 43616E766173"
}

'PPob' 3001 {
    object 'wind'
        short 3001 long 64272
        short 100 short 80 short -1 short -1
        short 0 short 0 long 0
    begin
        object 'sclv'
            long 'scrl' short 416 short 316 bool true bool true
            byte 1 byte 1 byte 1 byte 1
            long 0 long 0 long 0 long -1
            long 416 long 316 long 0 long 0 long 1 long 1 short 0
            short 16
            short 0 short 0 short 0 short 0 long 'qlpn'
        begin
            object 'QLPN'
                long 'qlpn' short 400 short 300 bool true bool true
                byte 1 byte 1 byte 1 byte 1
                long 0 long 0 long 0 long -1
                long 400 long 300 long 0 long 0 long 1 long 1 short 0
                short 2206
        end
    end
}

# An offscreen view with nothing inside.
'PPob' 2206 {
    object 'Sgwv'
        long 'Sgwv' short 100 short 100 bool true bool true
        byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long 0
        long 100 long 100 long 0 long 0 long 1 long 1 short 1
        short 32 long 0
}
