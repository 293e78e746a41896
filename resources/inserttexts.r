# The Insert menu's ready-made texts: the signature (command 3111) and the date and time
# (command 3112), with the undo texts of the sites they insert.
'STR#' 3111 "Insert Signature" {
    "Redo Insert Signature",
    "Undo Insert Signature"
}
'STR#' 3112 "Insert Date and Time" {
    "Redo Insert Date and Time",
    "Undo Insert Date and Time"
}

# The date-and-time dialog: the list of formats, 'flst', filled from the table and templates
# below; a double click on a format or OK sends -11050, Cancel 901.
'WIND' 11050 { $"0064 0064 014A 01B8 0005 0000 0100 0000 0000 0D44 6174 6520 616E 6420 5469 6D65" }

'PPob' 11050 {
    object 'dlog'
        short 11050 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 340 short 230 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'capt' long 0 short 300 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 14 long 0 long -1
            text "Insert the date and time as:" short 0
        object 'lbox' long 'flst' short 300 short 132 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 38 long 0 long -1
            long -11050 short 0 short 0                # double-click message, text traits, no items
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 150 long 188 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 240 long 188 long 0 long -1
            long -11050 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 11050 { 'ok  ' 'Cncl' }

# The formats: entry n is written with template n of the list below, "^0" standing for the
# date in the entry's date form and "^1" for the time, with or without its seconds.
'DTF#' 11050 {
    short minutes
    long minutes
    abbreviated minutes
    short minutes
    short seconds
    short minutes
    long minutes
    abbreviated seconds
}
'STR#' 11050 "Date and Time Formats" {
    "^0",
    "^0",
    "^0",
    "^1",
    "^1",
    "^0 ^1",
    "^0 at ^1",
    "^1, ^0"
}
