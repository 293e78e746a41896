# The URL buttons' tests: a window of three link buttons, 120 by 20 each, in a dark blue system
# font flush left; their hilite text traits (red and bold) and their cursor.

'WIND' 7200 {
    $"0064 0064 00DC 0154"   # top, left, bottom, right: 240 by 120
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"05 4C696E6B73"         # "Links"
}

# Size 12, plain, flush left, srcOr, colour 0000 0000 8000, the system font.
'Txtr' 7201 { $"000C 0000 FFFE 0001 0000 0000 8000 0000 00" }
# Size 12, bold, flush left, srcOr, red, the system font.
'Txtr' 7202 { $"000C 0001 FFFE 0001 FFFF 0000 0000 0000 00" }

'CURS' 7200 "Pointing hand" {
    "hotspot 0 5"
    ".....##........."
    "....#oo#........"
    "....#oo#........"
    "....#oo#........"
    "....#oo###......"
    "....#oo#oo###..."
    "..###oo#oo#oo#.."
    ".#oo#oooooooo#.."
    ".#oooooooooooo#."
    "..#ooooooooooo#."
    "...#oooooooooo#."
    "...#ooooooooo#.."
    "....#oooooooo#.."
    ".....#oooooo#..."
    ".....#oooooo#..."
    "................"
}

'PPob' 7200 {
    object 'wind'
        short 7200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        # An address in angle brackets, inverted while pressed, with its cursor.
        object 'URpb' long 'Lnk1' short 120 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 7210 long 0 long 0 long 0                     # value message, value, min, max
            text "Example" text "<http://example.org/>"
            short 7201 short -1 byte 0 short 7200
            $"0000 0000 0000 0000 0000 0000 0000 0000"
        # No address: the descriptor is the address; red and bold while pressed.
        object 'URpb' long 'Lnk2' short 120 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 40 long 0 long -1
            long 7211 long 0 long 0 long 0
            text "mailto:someone@example.org" text ""
            short 7201 short 7202 byte 0 short 0
            $"0000 0000 0000 0000 0000 0000 0000 0000"
        # Nothing but the brackets, in its hilite colour while pressed.
        object 'URpb' long 'Lnk3' short 120 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 70 long 0 long -1
            long 7212 long 0 long 0 long 0
            text "Brackets" text "<>"
            short 7201 short -1 byte 1 short 0
            $"0000 0000 0000 0000 0000 0000 0000 0000"
    end
}
