# The Customize dialog of fills (Edit Selection): the preview of the working site, Cancel
# (901) and OK (-10700). Its tabs of effects, colours and shapes join these with the rest of
# the dialog.
'WIND' 10700 { $"0050 0050 01F4 02A8 0005 0000 0100 0000 0000 0943 7573 746F 6D69 7A65" }

'PPob' 10700 {
    object 'dlog'
        short 10700 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 400 short 300 short 1000 short 1000 short 600 short 420 long 0
        long 'ok  ' long 'Cncl'
    begin
        object 'prev' long 'prev' short 200 short 200 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 12 long 12 long 0 long -1
        object 'pbut'
            long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 412 long 384 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut'
            long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 500 long 384 long 0 long -1
            long -10700 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 10700 { 'ok  ' 'Cncl' }
