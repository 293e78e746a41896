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
