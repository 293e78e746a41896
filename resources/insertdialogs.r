# The Insert menu's dialogs.

# The dialog of a text to insert (the message dialog's Insert Special): one field of up to 255
# characters, 'text'; OK sends -10350, Cancel 901.
'WIND' 10350 { $"0064 0064 00DC 01F4 0005 0000 0100 0000 0000 0E49 6E73 6572 7420 5370 6563 6961 6C" }

'PPob' 10350 {
    object 'dlog'
        short 10350 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 400 short 120 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'capt' long 0 short 360 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 14 long 0 long -1
            text "Text to insert:" short 0
        object 'etxt' long 'text' short 360 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 38 long 0 long -1
            long 0 text "" short 0 short 255 byte 1
        object 'pbut'
            long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 210 long 82 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut'
            long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 300 long 82 long 0 long -1
            long -10350 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 10350 { 'ok  ' 'Cncl' }

# The help topics of the border and background commands.
'hSeq' 3104 { $"0C20" }
'hSeq' 3105 { $"0C21" }
