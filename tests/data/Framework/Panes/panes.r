# Layouts for the tests of panes, views and windows.

# A document window: content 320 by 240 at (100, 100), zoom box and close box, titled "Panes".
'WIND' 128 {
    $"0064 0064 0154 01A4"   # top, left, bottom, right
    $"0008 0000 0001"        # zoomable document window, made hidden, with a close box
    $"0000 0000"             # reference value
    $"05 50616E6573"         # "Panes"
}

# The window: a header across the top, a body that fills the rest and a corner box bound to
# the bottom right. Inside the body a view holds a leaf and a disabled pane.
'PPob' 128 {
    object 'wind'
        short 128 long 64272                    # 'WIND' id; attributes (close, title, resize, size box, zoom, enabled, targetable, erase)
        short 100 short 80 short -1 short -1    # minimum and maximum size
        short 0 short 0 long 7                  # standard size, user constant
    begin
        object 'Tvew'
            long 'head' short 320 short 40 bool true bool true
            byte 1 byte 1 byte 1 byte 0                  # bound left, top and right
            long 0 long 0 long 0 long -1
            long 320 long 40 long 0 long 0 long 1 long 1 short 0
        begin
            object 'Tpan'
                long 'titl' short 100 short 20 bool true bool true byte 1 byte 1 byte 0 byte 0
                long 10 long 10 long 0 long -1
        end
        object 'Tvew'
            long 'body' short 320 short 200 bool true bool true
            byte 1 byte 1 byte 1 byte 1                  # bound on every side
            long 0 long 40 long 0 long -1
            long 320 long 200 long 0 long 0 long 1 long 1 short 0
        begin
            object 'Tvew'
                long 'innr' short 200 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 20 long 20 long 0 long -1
                long 200 long 100 long 0 long 0 long 1 long 1 short 0
            begin
                object 'Tpan'
                    long 'leaf' short 50 short 30 bool true bool true byte 0 byte 0 byte 0 byte 0
                    long 10 long 10 long 0 long -1
                object 'Tpan'
                    long 'dead' short 50 short 30 bool true bool false byte 0 byte 0 byte 0 byte 0
                    long 100 long 10 long 0 long -1
            end
            object 'Tvew'
                long 'off ' short 60 short 40 bool true bool false byte 0 byte 0 byte 0 byte 0
                long 240 long 20 long 0 long -1
                long 60 long 40 long 0 long 0 long 1 long 1 short 0
            begin
                object 'Tpan'
                    long 'shut' short 20 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                    long 5 long 5 long 0 long -1
            end
        end
        object 'Tpan'
            long 'corn' short 16 short 16 bool true bool true byte 0 byte 0 byte 1 byte 1   # bound right and bottom: moves
            long 304 long 224 long 0 long -1
    end
}

# A layout whose first object is a pane, not a window.
'PPob' 129 {
    object 'Tpan'
        long 'lone' short 10 short 10 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
}

# A window whose pane names a class nobody registered.
'PPob' 130 {
    object 'wind'
        short 128 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'Zzzz' long 1
    end
}

# A window whose pane names a superview that is neither the enclosing one nor none.
'PPob' 131 {
    object 'wind'
        short 128 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'Tpan'
            long 'evil' short 10 short 10 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 0 long 0 long 1094795585
    end
}

# A window whose 'WIND' is missing.
'PPob' 132 {
    object 'wind'
        short 999 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
}

# A 'WIND' cut short in its title.
'WIND' 133 {
    $"0064 0064 0154 01A4 0008 0000 0001 0000 0000 20 41"
}
'PPob' 133 {
    object 'wind'
        short 133 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
}

# A window followed by a pane at the top of the layout, which nothing would hold.
'PPob' 134 {
    object 'wind'
        short 128 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    object 'Tpan'
        long 'loos' short 10 short 10 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
}

# A 'WIND' asking for a window of 25000 by 25000 pixels.
'WIND' 135 {
    $"0000 0000 61A8 61A8 0000 0000 0000 0000 0000 00"
}
'PPob' 135 {
    object 'wind'
        short 135 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
}
