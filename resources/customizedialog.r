# The Customize dialog (Customize, and Edit Selection of symbols, shapes and graphics): the
# preview of the working site over the effects gallery with its add and remove buttons, beside
# the tabs of the effect, the colours and the shape; Cancel (901) and OK (-10700).
'WIND' 10700 { $"0050 0050 01F4 02A8 0005 0000 0100 0000 0000 0943 7573 746F 6D69 7A65" }

'PPob' 10700 {
    object 'dlog'
        short 10700 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 400 short 300 short 1000 short 1000 short 600 short 420 long 0
        long 'ok  ' long 'Cncl'
    begin
        object 'prev' long 'prev' short 200 short 200 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 12 long 12 long 0 long -1
        object 'Srsg' long 'eftg' short 200 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 12 long 224 long 0 long -1
            long 200 long 64 long 0 long 0 long 1 long 1 short 0
            long 1 long 0 long 64 long 66
            long -10711 type 'Efct' type 'PICT' short 3  # selection message, entries, pictures, across
        object 'pbut' long 'egad' short 96 short 22 bool true bool false byte 0 byte 0 byte 0 byte 0
            long 12 long 294 long 0 long -1
            long -10712 long 0 long 0 long 0
            short 0 short 0 text "Add" long 0
        object 'pbut' long 'egrm' short 96 short 22 bool true bool false byte 0 byte 0 byte 0 byte 0
            long 116 long 294 long 0 long -1
            long -10713 long 0 long 0 long 0
            short 0 short 0 text "Remove" long 0
        object 'tabs'
            long 'tabs' short 364 short 360 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 224 long 12 long 0 long -1
            long -10710 long 1 long 0 long 0
            short 0 short 3 text "Effect" text "Colors" text "Shape"
        object 'mpvw'
            long 'tabv' short 356 short 328 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 228 long 40 long 0 long -1
            long 356 long 328 long 0 long 0 long 1 long 1 short 0
            short 3 short 10711 short 10712 short 10713 short 1 long -10710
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

# The captions of the effect's parameter lists: with choices, and greyed without.
'Txtr' 10700 { $"000C 0000 0000 0001 0000 0000 0000 FFFF 0B 44656A615675205361 6E73" }
'Txtr' 10703 { $"000C 0000 0000 0001 8000 8000 8000 FFFF 0B 44656A615675205361 6E73" }

# The popups' menus, which the dialog fills: the effects, the shapes, and the colour choices of
# gradients before the colour sets.
'MENU' 10702 { title "Effect" }
'MENU' 10703 { title "Shape" }
'MENU' 10704 { title "Colors" item "Linear Gradient" item "Radial Gradient" }

# The effect tab: the effect popup, its four parameter lists in their captioned boxes, and the
# button back to the first effect.
'PPob' 10711 {
    object 'view'
        long 'teff' short 356 short 328 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 356 long 328 long 0 long 0 long 1 long 1 short 0
    begin
        object 'popb'
            long 'eftm' short 340 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
            long -10703 long 1 long 0 long 0
            text "Effect:" short 0 short 10702 short 60
        object 'tgbx' long 'efgb' short 166 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 42 long 0 long -1
            long 166 long 120 long 0 long 0 long 1 long 1 short 0
            text "Effect" short 10700
        begin
            object 'elst' long 'efct' short 150 short 92 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 8 long 20 long 0 long -1
                long 150 long 92 long 0 long 0 long 1 long 1 short 0
                long 0 long 1 long 16 long 150  short 0 long 0
        end
        object 'tgbx' long 'v1gb' short 166 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 182 long 42 long 0 long -1
            long 166 long 120 long 0 long 0 long 1 long 1 short 0
            text "Variation" short 10700
        begin
            object 'elst' long 'var1' short 150 short 92 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 8 long 20 long 0 long -1
                long 150 long 92 long 0 long 0 long 1 long 1 short 0
                long 0 long 1 long 16 long 150  short 0 long 0
        end
        object 'tgbx' long 'v2gb' short 166 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 168 long 0 long -1
            long 166 long 120 long 0 long 0 long 1 long 1 short 0
            text "Detail" short 10700
        begin
            object 'elst' long 'var2' short 150 short 92 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 8 long 20 long 0 long -1
                long 150 long 92 long 0 long 0 long 1 long 1 short 0
                long 0 long 1 long 16 long 150  short 0 long 0
        end
        object 'tgbx' long 'v3gb' short 166 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 182 long 168 long 0 long -1
            long 166 long 120 long 0 long 0 long 1 long 1 short 0
            text "Finish" short 10700
        begin
            object 'elst' long 'var3' short 150 short 92 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 8 long 20 long 0 long -1
                long 150 long 92 long 0 long 0 long 1 long 1 short 0
                long 0 long 1 long 16 long 150  short 0 long 0
        end
        object 'pbut' long 'rvte' short 120 short 24 bool true bool false byte 0 byte 0 byte 0 byte 0
            long 8 long 296 long 0 long -1
            long -10701 long 0 long 0 long 0
            short 0 short 0 text "Revert" long 0
    end
}

# The colours tab: the colour-set popup, the layers beside the colouring views (the gradient's
# controls, the transforms of the site's own list, or the preset modifiers of a colour set),
# the palette, and the buttons of the colours: lighten and reverse, blend, flash the current
# layer, and print a swatch sheet.
'PPob' 10712 {
    object 'view'
        long 'tcol' short 356 short 328 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 356 long 328 long 0 long 0 long 1 long 1 short 0
    begin
        object 'popb'
            long 'clrm' short 340 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
            long -10808 long 1 long 0 long 0
            text "Colors:" short 0 short 10704 short 60
        object 'llst' long 'clay' short 150 short 116 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 40 long 0 long -1
            long 150 long 116 long 0 long 0 long 1 long 1 short 0
            long 0 long 1 long 16 long 150  short 0 long -10809   # double click flashes the layer
        object 'mpvw'
            long 'wgmv' short 182 short 116 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 166 long 40 long 0 long -1
            long 182 long 116 long 0 long 0 long 1 long 1 short 0
            short 3 short 10764 short 10765 short 10766 short 2 long 0
        object 'cplt' long 'cpal' short 252 short 144 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 164 long 0 long -1
            long 252 long 144 long 0 long 0 long 1 long 1 short 0
            long 0 long 0 long 1 long 1
            long 12 long 21 long 0 long -10802           # rows, columns, no double click, selection
        object 'pbut' long 'lght' short 80 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 268 long 164 long 0 long -1
            long -10805 long 0 long 0 long 0
            short 0 short 0 text "Lighten" long 0
        object 'pbut' long 'rvrs' short 80 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 268 long 190 long 0 long -1
            long -10806 long 0 long 0 long 0
            short 0 short 0 text "Reverse" long 0
        object 'pbut' long 'blnd' short 80 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 268 long 216 long 0 long -1
            long -10811 long 0 long 0 long 0
            short 0 short 0 text "Blend" long 0
        object 'pbut' long 'flsh' short 80 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 268 long 242 long 0 long -1
            long -10809 long 0 long 0 long 0
            short 0 short 0 text "Flash" long 0
        object 'pbut' long 'pswt' short 80 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 268 long 286 long 0 long -1
            long -10815 long 0 long 0 long 0
            short 0 short 0 text "Swatches…" long 0
    end
}
'RidL' 10720 { 'clrm' 'lght' 'rvrs' 'blnd' 'flsh' 'pswt' }

# The shape tab: the shape popup.
'PPob' 10713 {
    object 'view'
        long 'tshp' short 356 short 328 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 356 long 328 long 0 long 0 long 1 long 1 short 0
    begin
        object 'popb'
            long 'shpm' short 340 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
            long -10704 long 1 long 0 long 0
            text "Shape:" short 0 short 10703 short 60
    end
}

# The colouring views' first panel, a gradient's: the linear or radial controls over the
# outline's width (0 to 10).
'PPob' 10764 {
    object 'view'
        long 'wgrd' short 182 short 116 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 182 long 116 long 0 long 0 long 1 long 1 short 0
    begin
        object 'mpvw'
            long 'gdmv' short 182 short 80 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 0 long 0 long -1
            long 182 long 80 long 0 long 0 long 1 long 1 short 0
            short 2 short 10762 short 10763 short 1 long 0
        object 'capt' long 0 short 60 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 90 long 0 long -1
            text "Outline:" short 0
        object 'slid'
            long 'outw' short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 60 long 90 long 0 long -1
            long -10728 long 1 long 0 long 10
        object 'nmft' long 'outa' short 44 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 136 long 88 long 0 long -1
            long -10729 text "1" short 0 short 2 byte 1
            long 0 long 10
    end
}
'RidL' 10764 { 'outw' 'outa' }

# The colouring views' second panel, of the site's own colour list: its transforms.
'PPob' 10765 {
    object 'view'
        long 'wown' short 182 short 116 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 182 long 116 long 0 long 0 long 1 long 1 short 0
    begin
        object 'pbut' long 'base' short 86 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 0 long 0 long -1
            long -10801 long 0 long 0 long 0
            short 0 short 0 text "Original" long 0
        object 'pbut' long 'invt' short 86 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 94 long 0 long 0 long -1
            long -10804 long 0 long 0 long 0
            short 0 short 0 text "Invert" long 0
        object 'pbut' long 'rott' short 86 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 28 long 0 long -1
            long -10807 long 0 long 0 long 0
            short 0 short 0 text "Rotate" long 0
        object 'pbut' long 'mono' short 86 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 94 long 28 long 0 long -1
            long -10812 long 0 long 0 long 0
            short 0 short 0 text "Mono" long 0
    end
}
'RidL' 10765 { 'base' 'invt' 'rott' 'mono' }

# The colouring views' third panel, of a colour set: the reversed and lightened modifiers.
'PPob' 10766 {
    object 'view'
        long 'wset' short 182 short 116 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 182 long 116 long 0 long 0 long 1 long 1 short 0
    begin
        object 'cbox' long 'pcrv' short 170 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 0 long 0 long -1
            long -10827 long 0 long 0 long 1
            short 0 short 0 text "Reversed" long 0
        object 'cbox' long 'pclt' short 170 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 26 long 0 long -1
            long -10826 long 0 long 0 long 1
            short 0 short 0 text "Lightened" long 0
    end
}
'RidL' 10766 { 'pcrv' 'pclt' }

# The gradient views' first panel, a linear gradient's angle (0 to 359): its slider, the typed
# angle and the buttons of 0, 90 and the typed angle.
'PPob' 10762 {
    object 'view'
        long 'glin' short 182 short 80 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 182 long 80 long 0 long 0 long 1 long 1 short 0
    begin
        object 'capt' long 0 short 60 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 4 long 0 long -1
            text "Angle:" short 0
        object 'slid'
            long 'angl' short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 60 long 4 long 0 long -1
            long -10726 long 45 long 0 long 359
        object 'nmft' long 'anga' short 44 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 136 long 2 long 0 long -1
            long -10727 text "45" short 0 short 3 byte 1
            long 0 long 359
        object 'rgpv' long 'angt' short 182 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 36 long 0 long -1
            long 182 long 24 long 0 long 0 long 1 long 1 short 0
            long 'angc'
        begin
            object 'rdbt' long 'ang0' short 50 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 0 long 2 long 0 long -1
                long -10730 long 0 long 0 long 1
                short 0 short 0 text "0°" long 0
            object 'rdbt' long 'ang9' short 56 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 52 long 2 long 0 long -1
                long -10730 long 0 long 0 long 1
                short 0 short 0 text "90°" long 0
            object 'rdbt' long 'angc' short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 110 long 2 long 0 long -1
                long -10730 long 0 long 0 long 1
                short 0 short 0 text "Other" long 0
        end
    end
}
'RidL' 10762 { 'angl' 'anga' 'ang0' 'ang9' 'angc' }

# The gradient views' second panel, a radial gradient's centre (0 to 100 each way).
'PPob' 10763 {
    object 'view'
        long 'grad' short 182 short 80 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 182 long 80 long 0 long 0 long 1 long 1 short 0
    begin
        object 'capt' long 0 short 60 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 4 long 0 long -1
            text "Across:" short 0
        object 'slid'
            long 'cntx' short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 60 long 4 long 0 long -1
            long -10722 long 50 long 0 long 100
        object 'nmft' long 'xcta' short 44 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 136 long 2 long 0 long -1
            long -10723 text "50" short 0 short 3 byte 1
            long 0 long 100
        object 'capt' long 0 short 60 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 0 long 36 long 0 long -1
            text "Down:" short 0
        object 'slid'
            long 'cnty' short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 60 long 36 long 0 long -1
            long -10724 long 50 long 0 long 100
        object 'nmft' long 'ycta' short 44 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 136 long 34 long 0 long -1
            long -10725 text "50" short 0 short 3 byte 1
            long 0 long 100
    end
}
'RidL' 10763 { 'cntx' 'cnty' 'xcta' 'ycta' }

# The name of a new gallery entry, asked when the site gives none.
'WIND' 10705 { $"0078 0078 0104 0208 0005 0000 0100 0000 0000 0B45 6666 6563 7420 4E61 6D65" }
'PPob' 10705 {
    object 'dlog'
        short 10705 $"8000C300"
        short 200 short 100 short 1000 short 1000 short 400 short 140 long 0
        long 'ok  ' long 'Cncl'
    begin
        object 'capt' long 0 short 360 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 16 long 0 long -1
            text "Name of the effect:" short 0
        object 'etxt' long 'text' short 360 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 44 long 0 long -1
            long 0 text "" short 0 short 63 byte 1
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 210 long 100 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 300 long 100 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 10705 { 'ok  ' 'Cncl' }
