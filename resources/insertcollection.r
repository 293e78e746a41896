# The dialog that asks for a graphics disc by its name and ends by itself when a collection of
# that name is registered (21001); Cancel 901.

'WIND' 1040 { $"0050 0064 00E6 026C 0005 0000 0100 0000 0000 0B 496E 7365 7274 2044 6973 63" }

'PPob' 1040 {
    object 'dlog'
        short 1040 $"8000C300"                         # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 520 short 150 long 0
        long 0 long 'Cncl'                             # no default button; the cancel button
    begin
        object 'capt' long 'pmpt' short 480 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 20 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 480 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 50 long 0 long -1
            text "Its graphics are copied into the program's own collection." short 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 420 long 106 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
    end
}

'RidL' 1040 { 'Cncl' }

'STR#' 1040 "Insert collection" {
    "Please insert the disc \"^0\"."
    "^0"
}
