# The Import command: the insertion's redo and undo texts, then the file dialog's title and its
# action button.
'STR#' 1131 "Import" {
    "Redo Import"
    "Undo Import"
    "Import Picture"
    "Import"
}

# The graphic of a graphics container file: the list of its graphics 'glst' (a change of its
# selection sends -10101, set by the dialog), the preview 'prev', Cancel 901 and Import
# ('ok  ') -10100.
'WIND' 10100 { $"0064 0064 0190 01CC 0005 0000 0100 0000 0000 0E49 6D70 6F72 7420 4772 6170 6869 63" }

'PPob' 10100 {
    object 'dlog'
        short 10100 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 360 short 300 short 2000 short 2000 short 360 short 300 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'txcl' long 'glst' short 160 short 240 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 12 long 12 long 0 long -1
            long 160 long 240 long 0 long 0 long 1 long 16 short 0   # image, scroll, unit, reconcile
            long 0 long 1 long 16 long 160                           # rows, columns, their sizes
            short 0 long 0                                           # text traits, double click
        object 'pane' long 'prev' short 164 short 240 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 184 long 12 long 0 long -1
        object 'pbut'
            long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 180 long 264 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut'
            long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 268 long 264 long 0 long -1
            long -10100 long 0 long 0 long 0
            short 0 short 0 text "Import" long 0
    end
}
'RidL' 10100 { 'Cncl' 'ok  ' }
