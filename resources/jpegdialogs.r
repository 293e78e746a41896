# The JPEG size and options dialogs, their popup menus and the range alert of their fields.
# Each control's message is its pane id. The image size dialog ends with 900 (OK) and 901
# (Cancel), as does the options dialog.

'WIND' 2250 { $"0050 0064 01A0 021C 0005 0000 0100 0000 0000 0A49 6D61 6765 2053 697A 65" }
'MENU' 2250 { title "Size units" item "inches" item "cm" item "pixels" }
'MENU' 2252 { title "Screen sizes" item "640 x 480" item "800 x 600" item "1024 x 768" }
'MENU' 2253 { title "Resolution units" item "pixels/inch" item "pixels/cm" }

'PPob' 2250 {
    object 'dlog'
        short 2250 $"8000C300"                         # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 440 short 336 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'cbox' long 'useS' short 160 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 18 long 0 long -1
            long 'useS' long 0 long 0 long 1
            short 0 short 0 text "Screen size:" long 0
        object 'popb' long 'sSiz' short 150 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 190 long 14 long 0 long -1
            long 'sSiz' long 1 long 0 long 0
            text "" short 0 short 2252 short 0             # title, text traits, menu, title width
        object 'gbox' long 'oSiz' short 408 short 136 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 16 long 50 long 0 long -1
            long 408 long 136 long 0 long 0 long 1 long 1 short 0
            text "Custom size" short 0
        begin
            object 'capt' long 0 short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 16 long 30 long 0 long -1
                text "Width:" short 0
            object 'etxt' long 'widt' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 90 long 26 long 0 long -1
                long 'widt' text "" short 0 short 12 byte 1
            object 'popb' long 'widU' short 110 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 180 long 26 long 0 long -1
                long 'widU' long 1 long 0 long 0
                text "" short 0 short 2250 short 0
            object 'capt' long 0 short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 16 long 64 long 0 long -1
                text "Height:" short 0
            object 'etxt' long 'heig' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 90 long 60 long 0 long -1
                long 'heig' text "" short 0 short 12 byte 1
            object 'popb' long 'heiU' short 110 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 180 long 60 long 0 long -1
                long 'heiU' long 1 long 0 long 0
                text "" short 0 short 2250 short 0
            object 'capt' long 'grou' short 90 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 300 long 46 long 0 long -1
                text "} linked" short 0
            object 'cbox' long 'aspe' short 250 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 16 long 100 long 0 long -1
                long 'aspe' long 1 long 0 long 1
                short 0 short 0 text "Maintain proportions" long 0
        end
        object 'capt' long 0 short 90 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 32 long 208 long 0 long -1
            text "Resolution:" short 0
        object 'etxt' long 'reso' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 122 long 204 long 0 long -1
            long 'reso' text "" short 0 short 12 byte 1
        object 'popb' long 'resU' short 130 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 212 long 204 long 0 long -1
            long 'resU' long 1 long 0 long 0
            text "" short 0 short 2253 short 0
        object 'pbut' long 'opti' short 100 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 290 long 0 long -1
            long 'opti' long 0 long 0 long 0
            short 0 short 0 text "Options…" long 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 250 long 290 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 340 long 290 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 2250 { 'ok  ' 'Cncl' 'opti' 'useS' 'sSiz' 'aspe' 'widt' 'heig' 'widU' 'heiU' 'reso' 'resU' }

'WIND' 2251 { $"005A 0078 01FE 0244 0005 0000 0100 0000 0000 0C4A 5045 4720 4F70 7469 6F6E 73" }
'MENU' 2254 { title "Quality" item "Lowest" item "Low" item "Medium" item "High" item "Highest" }

'PPob' 2251 {
    object 'dlog'
        short 2251 $"8000C300"                         # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 460 short 420 long 0
        long 'ok  ' long 'Cncl'
    begin
        object 'capt' long 0 short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 18 long 0 long -1
            text "Format:" short 0
        object 'rdbt' long 'Kjps' short 200 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 100 long 18 long 0 long -1
            long 'Kjps' long 1 long 0 long 1
            short 0 short 0 text "Baseline (standard)" long 0
        object 'rdbt' long 'Kjpo' short 200 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 100 long 42 long 0 long -1
            long 'Kjpo' long 0 long 0 long 1
            short 0 short 0 text "Baseline optimized" long 0
        object 'rdbt' long 'Kjpp' short 200 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 100 long 66 long 0 long -1
            long 'Kjpp' long 0 long 0 long 1
            short 0 short 0 text "Progressive" long 0
        object 'capt' long 0 short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 104 long 0 long -1
            text "Quality:" short 0
        object 'popb' long 'qual' short 150 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 100 long 100 long 0 long -1
            long 'qual' long 3 long 0 long 0
            text "" short 0 short 2254 short 0
        object 'cbox' long 'doPr' short 160 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 280 long 102 long 0 long -1
            long 'doPr' long 0 long 0 long 1
            short 0 short 0 text "Show preview" long 0
        object 'view' long 'prev' short 420 short 220 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 136 long 0 long -1
            long 0 long 0 long 0 long 0 long 1 long 1 short 0
        object 'capt' long 'size' short 260 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 372 long 0 long -1
            text "" short 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 280 long 372 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 370 long 372 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
    object 'radg' long 0 bool false bool true short 3 long 'Kjps' long 'Kjpo' long 'Kjpp'
}
'RidL' 2251 { 'ok  ' 'Cncl' 'Kjps' 'Kjpo' 'Kjpp' 'qual' 'doPr' }

# A field's value out of range: ^0 the smallest and ^1 the largest value it takes.
'ALRT' 2250 "Value out of range" {
    rect 80 100 180 440 items 2250 stages $"5555" position 0
}
'DITL' 2250 {
    button 65 250 85 330 "OK"
    static 10 70 55 330 "Please enter a value between ^0 and ^1."
}
