# Layouts of the Insert menu's dialog tests.

# A zoomable document window of 400 by 300 at (60, 60), hidden, with a close box, "Snapper".
'WIND' 6000 { $"003C 003C 0168 01CC 0008 0000 0100 0000 0000 0753 6E61 7070 6572" }

# A modal dialog window that snaps its size, at least 300 by 200 and at most 2000 by 2000.
'PPob' 6000 {
    object 'SDlg'
        short 6000 $"8000F300"                         # modal, close box, title bar, resizable, size box, enabled, targetable
        short 300 short 200 short 2000 short 2000 short 0 short 0 long 0
        long 0 long 0                                  # no default or cancel button
}

# A window of its own with a text field ('name') and three key buttons: e acute ('keyE', the Mac
# Roman byte 0x8E), 'a' ('keyA') and one without a character ('none').
'WIND' 6001 { $"003C 003C 00C8 0190 0005 0000 0000 0000 0000 044B 6579 73" }
'PPob' 6001 {
    object 'dlog'
        short 6001 $"80004300"                         # 'WIND' id; modal, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 340 short 140 long 0
        long 0 long 0                                  # no default or cancel button
    begin
        object 'etxt' long 'name' short 300 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 20 long 0 long -1
            long 0 text "" short 0 short 255 byte 1
        object 'smkb' long 'keyE' short 24 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 60 long 0 long -1
            long 0 long 0 long 0 long 0                # value message, value, minimum, maximum
            short 0 $"8E"                              # text traits, character
        object 'smkb' long 'keyA' short 24 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 50 long 60 long 0 long -1
            long 0 long 0 long 0 long 0
            short 0 $"61"
        object 'smkb' long 'none' short 24 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 80 long 60 long 0 long -1
            long 0 long 0 long 0 long 0
            short 0 $"00"
    end
}
