# Palette layouts of the palette tests. A palette is the dialog box's data (window data, default
# and cancel button ids) and the dock word. The pane record (long id, short width and height,
# bool visible and enabled, four binding bytes, long left, top, user constant and superview) is
# the same throughout.

'WIND' 300 {
    $"0064 00C8 0096 012C"   # top 100, left 200, bottom 150, right 300
    $"0004 0000 0000"        # a titled window without grow box, hidden, no close box
    $"0000 0000"
    $"05 546F6F6C73"         # "Tools"
}
'WIND' 301 {
    $"0064 00C8 0096 012C"
    $"0004 0000 0000"
    $"0000 0000"
    $"05 546F6F6C73"
}
'WIND' 310 {
    $"0064 00C8 0096 012C"
    $"0004 0000 0000"
    $"0000 0000"
    $"05 546F6F6C73"
}

# Dockable at every edge; a listed button, one of pane id -2, a menu button of its own, and an
# untitled button inside a view.
'PPob' 300 {
    object 'Tpal'
        short 300 $"40004600" short 50 short 30 short -1 short -1 short 0 short 0 long 0
        long 0 long 0
        short 15
    begin
        object 'cbox' long 'cut ' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 2 long 2 long 0 long -1
            long 3001 long 0 long 0 long 1
            short 0 short 0 text "Cut" long 0
        object 'cbox' long -2 short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 44 long 2 long 0 long -1
            long 3002 long 0 long 0 long 1
            short 0 short 0 text "Skip" long 0
        object 'Tmnu' long 'menu' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 2 long 24 long 0 long -1
            long 3003 long 0 long 0 long 1
            short 0 short 0 text "Menu" long 0
        object 'view' long 'View' short 50 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 44 long 24 long 0 long -1
            long 50 long 24 long 0 long 0 long 1 long 1 short 0
        begin
            object 'cbox' long 'copy' short 40 short 20 bool true bool true
                byte 0 byte 0 byte 0 byte 0 long 2 long 2 long 0 long -1
                long 3004 long 0 long 0 long 1
                short 0 short 0 text "" long 0
        end
    end
}

# Dockable at the top only, its frame against the edge; the word's other bits say nothing.
'PPob' 301 {
    object 'Tpal'
        short 301 $"40004600" short 50 short 30 short -1 short -1 short 0 short 0 long 0
        long 0 long 0
        $"FFF1"
}

# A toolbar dockable at the bottom and the right, with its status line: one button with status
# texts, one without.
'PPob' 310 {
    object 'tool'
        short 310 $"40004600" short 50 short 30 short -1 short -1 short 0 short 0 long 0
        long 0 long 0
        short 12
    begin
        object 'cbox' long 'grid' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 2 long 2 long 31000 long -1
            long 3101 long 0 long 0 long 1
            short 0 short 0 text "Grid" long 0
        object 'cbox' long 'none' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 44 long 2 long 0 long -1
            long 3102 long 0 long 0 long 1
            short 0 short 0 text "None" long 0
        object 'sscp' long 'stat' short 96 short 16 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 2 long 30 long 0 long -1
            text "" short 0
    end
}
# The grid button's status texts from index 3: off, disabled, on, mixed.
'STR#' 31000 "Grid button" {
    "One",
    "Two",
    "Shows the grid",
    "The grid is not available",
    "Hides the grid",
    "Shows the grid on some pages"
}

# A project window of content (100, 100) - (300, 400) that zooms to what its screen gives.
'WIND' 320 {
    $"0064 0064 012C 0190"
    $"0008 0000 0001"
    $"0000 0000"
    $"07 50726F6A656374"     # "Project"
}
'PPob' 320 {
    object 'DocW'
        short 320 $"0000CA00" short 100 short 80 short -1 short -1 short 0 short 0 long 0
}
