# The preferences dialog: measurement units, EPS pictures by their preview, the default font
# (the font popup's items are the font registry's fonts, filled in when the dialog opens), a
# new project at start-up and the signature. OK sends message -1200; Cancel 901.
'WIND' 1200 { $"0050 0064 014A 021C 0005 0000 0100 0000 0000 0B50 7265 6665 7265 6E63 6573" }
'MENU' 1200 {
    title "Units"
    item "Inches"
    item "Centimetres"
}
'PPob' 1200 {
    object 'dlog'
        short 1200 $"8000C300"                         # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 440 short 250 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'capt' long 'ucap' short 150 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 20 long 0 long -1
            text "Measurement units:" short 0
        object 'popb' long 'unit' short 200 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 170 long 16 long 0 long -1
            long 0 long 1 long 0 long 0
            text "" short 0 short 1200 short 0             # title, text traits, menu, title width
        object 'cbox' long 'eps ' short 400 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 56 long 0 long -1
            long 0 long 0 long 0 long 1
            short 0 short 0 text "Show EPS pictures by their preview" long 0
        object 'capt' long 'fcap' short 150 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 92 long 0 long -1
            text "Default font:" short 0
        object 'popb' long 'font' short 250 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 170 long 88 long 0 long -1
            long 0 long 1 long 0 long 0
            text "" short 0 short 0 short 0                # the fonts come when the dialog opens
        object 'cbox' long 'new ' short 400 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 128 long 0 long -1
            long 0 long 0 long 0 long 1
            short 0 short 0 text "Start a new project when Brindlemark opens" long 0
        object 'capt' long 'scap' short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 162 long 0 long -1
            text "Signature:" short 0
        object 'etxt' long 'sig ' short 320 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 100 long 158 long 0 long -1
            long 0 text "" short 0 short 255 byte 1
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 250 long 206 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 340 long 206 long 0 long -1
            long -1200 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 1200 { 'ok  ' 'Cncl' }
