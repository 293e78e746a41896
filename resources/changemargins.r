# The change-margins dialog: the four margins in the user's units, each field sending its own
# edited message and its little arrows their changed message, and a caption naming the units
# (string list 10226, whose item 3 is the number format of the print dialog's lengths, written
# with the symbols of 'NoPt' 200). OK sends -10226, Revert -10227, Cancel 901.

'WIND' 10226 { $"0050 0064 0118 01E0 0005 0000 0100 0000 0000 074D 6172 6769 6E73" }

'STR#' 10226 "Change margins" {
    "Margins"
    ""
    "##0.00;-##0.00"
    "Margins in inches"
    "Margins in centimetres"
}

'PPob' 10226 {
    object 'dlog'
        short 10226 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 380 short 200 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'capt' long 'capt' short 300 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 14 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 48 long 0 long -1
            text "Left:" short 0
        object 'etxt' long 'left' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 90 long 44 long 0 long -1
            long -10231 text "" short 0 short 12 byte 1
        object 'larr' long 'lspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 172 long 44 long 0 long -1
            long -10230 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 0 short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 48 long 0 long -1
            text "Top:" short 0
        object 'etxt' long 'top ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 270 long 44 long 0 long -1
            long -10233 text "" short 0 short 12 byte 1
        object 'larr' long 'tspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 352 long 44 long 0 long -1
            long -10232 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 0 short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 88 long 0 long -1
            text "Right:" short 0
        object 'etxt' long 'rght' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 90 long 84 long 0 long -1
            long -10235 text "" short 0 short 12 byte 1
        object 'larr' long 'rspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 172 long 84 long 0 long -1
            long -10234 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 0 short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 88 long 0 long -1
            text "Bottom:" short 0
        object 'etxt' long 'bot ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 270 long 84 long 0 long -1
            long -10237 text "" short 0 short 12 byte 1
        object 'larr' long 'bspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 352 long 84 long 0 long -1
            long -10236 long 0 long 0 long 0          # message, value; the field sets the range
        object 'pbut' long 'rvrt' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 150 long 0 long -1
            long -10227 long 0 long 0 long 0
            short 0 short 0 text "Revert" long 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 190 long 150 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 280 long 150 long 0 long -1
            long -10226 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}

'RidL' 10226 { 'ok  ' 'Cncl' 'rvrt' 'left' 'top ' 'rght' 'bot ' 'lspn' 'tspn' 'rspn' 'bspn' }
