# The Customize dialog's colours in a layout of the tests: the preview, a swatch grid of 16 by 16
# swatches of 8 pixels, the layers list, the colour-set popup (its two gradient items before the
# colour sets), the blend, lighten and reverse buttons, the preset boxes, and the colouring
# views: panel 1 the gradient (the linear and radial views and the outline width), panels 2 and
# 3 the colour sets. The colour menu of the colour sets and a menu bar that holds it.
'WIND' 7300 { $"003C 003C 0244 0280 0005 0000 0100 0000 0000 0943 7573 746F 6D69 7A65" }

'MENU' 140 {
    title "Colors"
    item "Preset Colors" item "-" item "Own Colors" item "-"
    item "Color Set 1" item "Color Set 2" item "Customize"
}
'MBAR' 7300 { 140 }
'MENU' 7310 { title "Sets" item "Linear" item "Radial" }
'MENU' 7311 { title "Angles" item "0" item "90" item "Other" }

'PPob' 7300 {
    object 'dlog'
        short 7300 $"8000C300"
        short 100 short 100 short 1000 short 1000 short 580 short 520 long 0
        long 'ok  ' long 'Cncl'
    begin
        object 'prev' long 'prev' short 120 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
        object 'cplt' long 'cpal' short 128 short 128 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 140 long 8 long 0 long -1
            long 128 long 128 long 0 long 0 long 1 long 1 short 0
            long 0 long 0 long 1 long 1
            long 16 long 16 long -10809 long -10802
        object 'llst' long 'clay' short 150 short 200 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 280 long 8 long 0 long -1
            long 150 long 200 long 0 long 0 long 1 long 16 short 0
            long 0 long 1 long 16 long 150
            short 0 long 0
        object 'popb'
            long 'clrm' short 200 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 220 long 0 long -1
            long -10808 long 1 long 0 long 0
            text "Colors:" short 0 short 7310 short 60
        object 'pbut' long 'blnd' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 252 long 0 long -1  long -10811 long 0 long 0 long 0  short 0 short 0 text "Blend" long 0
        object 'pbut' long 'lght' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 72 long 252 long 0 long -1  long -10805 long 0 long 0 long 0  short 0 short 0 text "Lighter" long 0
        object 'pbut' long 'rvrs' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 136 long 252 long 0 long -1  long -10806 long 0 long 0 long 0  short 0 short 0 text "Reverse" long 0
        object 'cbox' long 'pcrv' short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 252 long 0 long -1  long -10827 long 0 long 0 long 1  short 0 short 0 text "Reversed" long 0
        object 'cbox' long 'pclt' short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 284 long 252 long 0 long -1  long -10826 long 0 long 0 long 1  short 0 short 0 text "Lightened" long 0
        object 'mpvw'
            long 'wgmv' short 400 short 150 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 290 long 0 long -1
            long 400 long 150 long 0 long 0 long 1 long 1 short 0
            short 3 short 7301 short 7302 short 7303 short 1 long 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 400 long 540 long 0 long -1  long 901 long 0 long 0 long 0  short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 490 long 540 long 0 long -1  long -10700 long 0 long 0 long 0  short 0 short 0 text "OK" long 0
    end
}
'RidL' 10710 { 'ok  ' 'Cncl' }
'RidL' 10720 { 'clrm' 'blnd' 'lght' 'rvrs' 'pcrv' 'pclt' }

# The gradient: its style's view and the outline width (0 to 20).
'PPob' 7301 {
    object 'view'
        long 'grad' short 400 short 150 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 400 long 150 long 0 long 0 long 1 long 1 short 0
    begin
        object 'mpvw'
            long 'gdmv' short 400 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 0 long 0 long -1
            long 400 long 100 long 0 long 0 long 1 long 1 short 0
            short 2 short 7304 short 7305 short 1 long 0
        object 'slid'
            long 'outw' short 180 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 110 long 0 long -1
            long -10728 long 0 long 0 long 20
        object 'etxt' long 'outa' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 110 long 0 long -1
            long -10729 text "" short 0 short 5 byte 1
    end
}
'RidL' 10764 { 'outw' 'outa' }
# The colour sets' panels hold no controls.
'RidL' 10765 { }
'RidL' 10766 { }
'PPob' 7302 {
    object 'view'
        long 'set0' short 400 short 150 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 400 long 150 long 0 long 0 long 1 long 1 short 0
}
'PPob' 7303 {
    object 'view'
        long 'sets' short 400 short 150 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 400 long 150 long 0 long 0 long 1 long 1 short 0
}
# The linear gradient's angle (0 to 360, the buttons 0, 90 and other) and the radial one's
# centre (0 to 100 each way).
'PPob' 7304 {
    object 'view'
        long 'line' short 400 short 100 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 400 long 100 long 0 long 0 long 1 long 1 short 0
    begin
        object 'slid'
            long 'angl' short 180 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 0 long 0 long -1
            long -10726 long 0 long 0 long 360
        object 'etxt' long 'anga' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 0 long 0 long -1
            long -10727 text "" short 0 short 5 byte 1
        object 'popb'
            long 'angt' short 120 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 40 long 0 long -1
            long -10730 long 1 long 0 long 0
            text "" short 0 short 7311 short 0
    end
}
'RidL' 10762 { 'angl' 'anga' 'angt' }
'PPob' 7305 {
    object 'view'
        long 'radl' short 400 short 100 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 400 long 100 long 0 long 0 long 1 long 1 short 0
    begin
        object 'slid'
            long 'cntx' short 180 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 0 long 0 long -1
            long -10722 long 50 long 0 long 100
        object 'slid'
            long 'cnty' short 180 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 30 long 0 long -1
            long -10724 long 50 long 0 long 100
        object 'etxt' long 'xcta' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 0 long 0 long -1
            long -10723 text "" short 0 short 5 byte 1
        object 'etxt' long 'ycta' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 30 long 0 long -1
            long -10725 text "" short 0 short 5 byte 1
    end
}
'RidL' 10763 { 'cntx' 'cnty' 'xcta' 'ycta' }
