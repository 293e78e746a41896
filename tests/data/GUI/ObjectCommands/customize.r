# A Customize dialog of the tests: the preview, the tabs of two panels, the colour-set popup
# (its two items before the colour sets), the colour, gallery and revert buttons, the shape popup,
# OK and Cancel. Its window: bounds 60 60 420 560, a movable modal kind, hidden, "Customize".
'WIND' 7000 { $"003C 003C 01A4 0230 0005 0000 0100 0000 0000 0943 7573 746F 6D69 7A65" }

'MENU' 7010 { title "Colors" item "Default" item "Custom" }
'MENU' 7011 { title "Shapes" item "None" item "Oval" item "Star" item "Heart" item "Arrow" }

'PPob' 7000 {
    object 'dlog'
        short 7000 $"8000C300"
        short 100 short 100 short 1000 short 1000 short 500 short 360 long 0
        long 'ok  ' long 'Cncl'
    begin
        object 'prev' long 'prev' short 120 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
        object 'tabs'
            long 'tabs' short 340 short 200 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 140 long 8 long 0 long -1
            long -10710 long 1 long 0 long 0
            short 0 short 2 text "Text" text "Colour"
        object 'mpvw'
            long 'tabv' short 340 short 170 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 140 long 36 long 0 long -1
            long 340 long 170 long 0 long 0 long 1 long 1 short 0
            short 2 short 7001 short 7002 short 1 long -10710
        object 'popb'
            long 'clrm' short 200 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 220 long 0 long -1
            long 0 long 1 long 0 long 0
            text "Colors:" short 0 short 7010 short 60
        object 'popb'
            long 'shpm' short 200 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 220 long 220 long 0 long -1
            long 0 long 1 long 0 long 0
            text "Shape:" short 0 short 7011 short 60
        object 'pbut' long 'lght' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 252 long 0 long -1  long 0 long 0 long 0 long 0  short 0 short 0 text "Lighter" long 0
        object 'pbut' long 'rvrs' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 72 long 252 long 0 long -1  long 0 long 0 long 0 long 0  short 0 short 0 text "Reverse" long 0
        object 'cbox' long 'pcrv' short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 136 long 252 long 0 long -1  long 0 long 0 long 0 long 1  short 0 short 0 text "Reversed" long 0
        object 'cbox' long 'pclt' short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 220 long 252 long 0 long -1  long 0 long 0 long 0 long 1  short 0 short 0 text "Lightened" long 0
        object 'pbut' long 'clay' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 282 long 0 long -1  long 0 long 0 long 0 long 0  short 0 short 0 text "Layers" long 0
        object 'pbut' long 'cpal' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 72 long 282 long 0 long -1  long 0 long 0 long 0 long 0  short 0 short 0 text "Palette" long 0
        object 'pbut' long 'eftg' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 136 long 282 long 0 long -1  long 0 long 0 long 0 long 0  short 0 short 0 text "Gallery" long 0
        object 'pbut' long 'egad' short 30 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 282 long 0 long -1  long 0 long 0 long 0 long 0  short 0 short 0 text "+" long 0
        object 'pbut' long 'egrm' short 30 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 234 long 282 long 0 long -1  long 0 long 0 long 0 long 0  short 0 short 0 text "-" long 0
        object 'pbut' long 'rvte' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 268 long 282 long 0 long -1  long -10701 long 0 long 0 long 0  short 0 short 0 text "Revert" long 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 320 long 326 long 0 long -1  long 901 long 0 long 0 long 0  short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 410 long 326 long 0 long -1  long -10700 long 0 long 0 long 0  short 0 short 0 text "OK" long 0
    end
}
'RidL' 10710 { 'tabs' 'rvte' 'ok  ' 'Cncl' }
# The colour controls.
'RidL' 10720 { 'clrm' 'lght' 'rvrs' 'pcrv' 'pclt' }

'PPob' 7001 {
    object 'view'
        long 'ttxt' short 340 short 170 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 340 long 170 long 0 long 0 long 1 long 1 short 0
    begin
        object 'cbox' long 'tbox' short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1  long 0 long 0 long 0 long 1  short 0 short 0 text "Text" long 0
    end
}
'PPob' 7002 {
    object 'view'
        long 'tcol' short 340 short 170 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 340 long 170 long 0 long 0 long 1 long 1 short 0
    begin
        object 'cbox' long 'cbox' short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1  long 0 long 0 long 0 long 1  short 0 short 0 text "Colour" long 0
    end
}
