# The change dimensions dialogs: the page size (11000), with the project type's preset sizes
# (11030), with the label layout (11040) and with both (11010), each a size tab and the guide
# tab (11002) beside the preview of the page's proportion. The fields send their edited
# messages (-11004, -11005, -11011 to -11018), the width and height arrows -11002 and -11003
# and the arrows of the margins and gaps -11024 to -11029 (top, left, bottom, right, across,
# down); the presets -11019, the guide's check box -11098 and radios -11096 and -11097, its
# diameters -11022 and -11023. OK sends -11000, Revert -11001, Cancel 901. Item 3 of each
# string list is the number format of the range alert, written with the symbols of 'NoPt' 200.

'MENU' 11001 { title "Presets" item "Custom" }

# The page size.
'WIND' 11000 { $"0050 0064 01B8 02D0 0005 0000 0100 0000 0000 09506167652053697A65" }
'STR#' 11000 "Page Size" {
    "in"
    "cm"
    "##0.00;-##0.00"
}
'ALRT' 11000 "Value out of range" {
    rect 80 100 180 440 items 11000 stages $"5555" position 0
}
'DITL' 11000 {
    button 65 250 85 330 "OK"
    static 10 70 55 330 "Please enter a value between ^0 and ^1."
}
'PPob' 11000 {
    object 'dlog'
        short 11000 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 620 short 360 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'tabs' long 'tabs' short 412 short 300 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
            long -11099 long 1 long 0 long 0
            short 0 short 2 text "Size" text "Guide"
        object 'mpvw' long 'tabv' short 400 short 250 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 14 long 40 long 0 long -1
            long 400 long 250 long 0 long 0 long 1 long 1 short 0
            short 2 short 11003 short 11002 short 1 long -11099
        object 'view' long 'back' short 180 short 180 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 428 long 40 long 0 long -1
            long 180 long 180 long 0 long 0 long 1 long 1 short 0
        begin
            object 'pane' long 'prev' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 40 long 40 long 0 long -1
        end
        object 'pbut' long 'rvrt' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 320 long 0 long -1
            long -11001 long 0 long 0 long 0
            short 0 short 0 text "Revert" long 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 430 long 320 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 520 long 320 long 0 long -1
            long -11000 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 11000 { 'ok  ' 'Cncl' 'rvrt' }

'PPob' 11003 {
    object 'view'
        long 'size' short 400 short 250 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 400 long 250 long 0 long 0 long 1 long 1 short 0
    begin
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 14 long 0 long -1
            text "Width:" short 0
        object 'etxt' long 'wtxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 10 long 0 long -1
            long -11004 text "" short 0 short 12 byte 1
        object 'larr' long 'wide' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 10 long 0 long -1
            long -11002 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'wuni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 188 long 14 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 14 long 0 long -1
            text "Height:" short 0
        object 'etxt' long 'htxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 10 long 0 long -1
            long -11005 text "" short 0 short 12 byte 1
        object 'larr' long 'high' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 358 long 10 long 0 long -1
            long -11003 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'huni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 378 long 14 long 0 long -1
            text "" short 0
        object 'cbox' long 'sobj' short 300 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 44 long 0 long -1
            long -11006 long 1 long 0 long 1
            short 0 short 0 text "Resize objects with the page" long 0
    end
}
'RidL' 11003 { 'wtxt' 'wide' 'htxt' 'high' 'sobj' }

# The page size with the preset sizes.
'WIND' 11030 { $"0050 0064 01B8 02D0 0005 0000 0100 0000 0000 09506167652053697A65" }
'STR#' 11030 "Page Size" {
    "in"
    "cm"
    "##0.00;-##0.00"
}
'ALRT' 11030 "Value out of range" {
    rect 80 100 180 440 items 11030 stages $"5555" position 0
}
'DITL' 11030 {
    button 65 250 85 330 "OK"
    static 10 70 55 330 "Please enter a value between ^0 and ^1."
}
'PPob' 11030 {
    object 'dlog'
        short 11030 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 620 short 360 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'tabs' long 'tabs' short 412 short 300 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
            long -11099 long 1 long 0 long 0
            short 0 short 2 text "Size" text "Guide"
        object 'mpvw' long 'tabv' short 400 short 250 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 14 long 40 long 0 long -1
            long 400 long 250 long 0 long 0 long 1 long 1 short 0
            short 2 short 11033 short 11002 short 1 long -11099
        object 'view' long 'back' short 180 short 180 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 428 long 40 long 0 long -1
            long 180 long 180 long 0 long 0 long 1 long 1 short 0
        begin
            object 'pane' long 'prev' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 40 long 40 long 0 long -1
        end
        object 'pbut' long 'rvrt' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 320 long 0 long -1
            long -11001 long 0 long 0 long 0
            short 0 short 0 text "Revert" long 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 430 long 320 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 520 long 320 long 0 long -1
            long -11000 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 11030 { 'ok  ' 'Cncl' 'rvrt' }

'PPob' 11033 {
    object 'view'
        long 'size' short 400 short 250 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 400 long 250 long 0 long 0 long 1 long 1 short 0
    begin
        object 'popb' long 'type' short 300 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long -11019 long 1 long 0 long 0
            text "Preset:" short 0 short 11001 short 60
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 48 long 0 long -1
            text "Width:" short 0
        object 'etxt' long 'wtxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 44 long 0 long -1
            long -11004 text "" short 0 short 12 byte 1
        object 'larr' long 'wide' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 44 long 0 long -1
            long -11002 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'wuni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 188 long 48 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 48 long 0 long -1
            text "Height:" short 0
        object 'etxt' long 'htxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 44 long 0 long -1
            long -11005 text "" short 0 short 12 byte 1
        object 'larr' long 'high' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 358 long 44 long 0 long -1
            long -11003 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'huni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 378 long 48 long 0 long -1
            text "" short 0
        object 'cbox' long 'sobj' short 300 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 78 long 0 long -1
            long -11006 long 1 long 0 long 1
            short 0 short 0 text "Resize objects with the page" long 0
    end
}
'RidL' 11033 { 'type' 'wtxt' 'wide' 'htxt' 'high' 'sobj' }

# The label size and the sheet's label layout.
'WIND' 11040 { $"0050 0064 01B8 02D0 0005 0000 0100 0000 0000 0B4C6162656C205368656574" }
'STR#' 11040 "Label Sheet" {
    "in"
    "cm"
    "##0.00;-##0.00"
}
'ALRT' 11040 "Value out of range" {
    rect 80 100 180 440 items 11040 stages $"5555" position 0
}
'DITL' 11040 {
    button 65 250 85 330 "OK"
    static 10 70 55 330 "Please enter a value between ^0 and ^1."
}
'PPob' 11040 {
    object 'dlog'
        short 11040 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 620 short 360 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'tabs' long 'tabs' short 412 short 300 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
            long -11099 long 1 long 0 long 0
            short 0 short 2 text "Size" text "Guide"
        object 'mpvw' long 'tabv' short 400 short 250 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 14 long 40 long 0 long -1
            long 400 long 250 long 0 long 0 long 1 long 1 short 0
            short 2 short 11043 short 11002 short 1 long -11099
        object 'view' long 'back' short 180 short 180 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 428 long 40 long 0 long -1
            long 180 long 180 long 0 long 0 long 1 long 1 short 0
        begin
            object 'pane' long 'prev' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 40 long 40 long 0 long -1
        end
        object 'pbut' long 'rvrt' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 320 long 0 long -1
            long -11001 long 0 long 0 long 0
            short 0 short 0 text "Revert" long 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 430 long 320 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 520 long 320 long 0 long -1
            long -11000 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 11040 { 'ok  ' 'Cncl' 'rvrt' }

'PPob' 11043 {
    object 'view'
        long 'size' short 400 short 250 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 400 long 250 long 0 long 0 long 1 long 1 short 0
    begin
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 14 long 0 long -1
            text "Width:" short 0
        object 'etxt' long 'wtxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 10 long 0 long -1
            long -11004 text "" short 0 short 12 byte 1
        object 'larr' long 'wide' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 10 long 0 long -1
            long -11002 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'wuni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 188 long 14 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 14 long 0 long -1
            text "Height:" short 0
        object 'etxt' long 'htxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 10 long 0 long -1
            long -11005 text "" short 0 short 12 byte 1
        object 'larr' long 'high' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 358 long 10 long 0 long -1
            long -11003 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'huni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 378 long 14 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 48 long 0 long -1
            text "Top:" short 0
        object 'etxt' long 'ttxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 44 long 0 long -1
            long -11013 text "" short 0 short 12 byte 1
        object 'larr' long 'tspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 44 long 0 long -1
            long -11024 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'tuni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 188 long 48 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 48 long 0 long -1
            text "Bottom:" short 0
        object 'etxt' long 'btxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 44 long 0 long -1
            long -11015 text "" short 0 short 12 byte 1
        object 'larr' long 'bspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 358 long 44 long 0 long -1
            long -11026 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'buni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 378 long 48 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 82 long 0 long -1
            text "Left:" short 0
        object 'etxt' long 'ltxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 78 long 0 long -1
            long -11014 text "" short 0 short 12 byte 1
        object 'larr' long 'lspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 78 long 0 long -1
            long -11025 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'luni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 188 long 82 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 82 long 0 long -1
            text "Right:" short 0
        object 'etxt' long 'rtxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 78 long 0 long -1
            long -11016 text "" short 0 short 12 byte 1
        object 'larr' long 'rspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 358 long 78 long 0 long -1
            long -11027 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'runi' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 378 long 82 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 116 long 0 long -1
            text "Across gap:" short 0
        object 'etxt' long 'Htxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 112 long 0 long -1
            long -11017 text "" short 0 short 12 byte 1
        object 'larr' long 'Hspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 112 long 0 long -1
            long -11028 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'Huni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 188 long 116 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 116 long 0 long -1
            text "Down gap:" short 0
        object 'etxt' long 'Vtxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 112 long 0 long -1
            long -11018 text "" short 0 short 12 byte 1
        object 'larr' long 'Vspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 358 long 112 long 0 long -1
            long -11029 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'Vuni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 378 long 116 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 150 long 0 long -1
            text "Across:" short 0
        object 'etxt' long 'atxt' short 50 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 146 long 0 long -1
            long -11011 text "" short 0 short 4 byte 1
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 150 long 0 long -1
            text "Down:" short 0
        object 'etxt' long 'dtxt' short 50 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 146 long 0 long -1
            long -11012 text "" short 0 short 4 byte 1
        object 'cbox' long 'sobj' short 300 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 180 long 0 long -1
            long -11006 long 1 long 0 long 1
            short 0 short 0 text "Resize objects with the page" long 0
    end
}
'RidL' 11043 { 'wtxt' 'wide' 'htxt' 'high' 'ttxt' 'tspn' 'btxt' 'bspn' 'ltxt' 'lspn' 'rtxt' 'rspn' 'Htxt' 'Hspn' 'Vtxt' 'Vspn' 'atxt' 'dtxt' 'sobj' }

# The label size and the sheet's label layout with the preset sheets.
'WIND' 11010 { $"0050 0064 01B8 02D0 0005 0000 0100 0000 0000 0B4C6162656C205368656574" }
'STR#' 11010 "Label Sheet" {
    "in"
    "cm"
    "##0.00;-##0.00"
}
'ALRT' 11010 "Value out of range" {
    rect 80 100 180 440 items 11010 stages $"5555" position 0
}
'DITL' 11010 {
    button 65 250 85 330 "OK"
    static 10 70 55 330 "Please enter a value between ^0 and ^1."
}
'PPob' 11010 {
    object 'dlog'
        short 11010 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 620 short 360 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'tabs' long 'tabs' short 412 short 300 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
            long -11099 long 1 long 0 long 0
            short 0 short 2 text "Size" text "Guide"
        object 'mpvw' long 'tabv' short 400 short 250 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 14 long 40 long 0 long -1
            long 400 long 250 long 0 long 0 long 1 long 1 short 0
            short 2 short 11013 short 11002 short 1 long -11099
        object 'view' long 'back' short 180 short 180 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 428 long 40 long 0 long -1
            long 180 long 180 long 0 long 0 long 1 long 1 short 0
        begin
            object 'pane' long 'prev' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 40 long 40 long 0 long -1
        end
        object 'pbut' long 'rvrt' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 320 long 0 long -1
            long -11001 long 0 long 0 long 0
            short 0 short 0 text "Revert" long 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 430 long 320 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 520 long 320 long 0 long -1
            long -11000 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 11010 { 'ok  ' 'Cncl' 'rvrt' }

'PPob' 11013 {
    object 'view'
        long 'size' short 400 short 250 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 400 long 250 long 0 long 0 long 1 long 1 short 0
    begin
        object 'popb' long 'type' short 300 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long -11019 long 1 long 0 long 0
            text "Preset:" short 0 short 11001 short 60
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 48 long 0 long -1
            text "Width:" short 0
        object 'etxt' long 'wtxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 44 long 0 long -1
            long -11004 text "" short 0 short 12 byte 1
        object 'larr' long 'wide' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 44 long 0 long -1
            long -11002 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'wuni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 188 long 48 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 48 long 0 long -1
            text "Height:" short 0
        object 'etxt' long 'htxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 44 long 0 long -1
            long -11005 text "" short 0 short 12 byte 1
        object 'larr' long 'high' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 358 long 44 long 0 long -1
            long -11003 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'huni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 378 long 48 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 82 long 0 long -1
            text "Top:" short 0
        object 'etxt' long 'ttxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 78 long 0 long -1
            long -11013 text "" short 0 short 12 byte 1
        object 'larr' long 'tspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 78 long 0 long -1
            long -11024 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'tuni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 188 long 82 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 82 long 0 long -1
            text "Bottom:" short 0
        object 'etxt' long 'btxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 78 long 0 long -1
            long -11015 text "" short 0 short 12 byte 1
        object 'larr' long 'bspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 358 long 78 long 0 long -1
            long -11026 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'buni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 378 long 82 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 116 long 0 long -1
            text "Left:" short 0
        object 'etxt' long 'ltxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 112 long 0 long -1
            long -11014 text "" short 0 short 12 byte 1
        object 'larr' long 'lspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 112 long 0 long -1
            long -11025 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'luni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 188 long 116 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 116 long 0 long -1
            text "Right:" short 0
        object 'etxt' long 'rtxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 112 long 0 long -1
            long -11016 text "" short 0 short 12 byte 1
        object 'larr' long 'rspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 358 long 112 long 0 long -1
            long -11027 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'runi' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 378 long 116 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 150 long 0 long -1
            text "Across gap:" short 0
        object 'etxt' long 'Htxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 146 long 0 long -1
            long -11017 text "" short 0 short 12 byte 1
        object 'larr' long 'Hspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 146 long 0 long -1
            long -11028 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'Huni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 188 long 150 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 150 long 0 long -1
            text "Down gap:" short 0
        object 'etxt' long 'Vtxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 146 long 0 long -1
            long -11018 text "" short 0 short 12 byte 1
        object 'larr' long 'Vspn' short 16 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 358 long 146 long 0 long -1
            long -11029 long 0 long 0 long 0          # message, value; the field sets the range
        object 'capt' long 'Vuni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 378 long 150 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 184 long 0 long -1
            text "Across:" short 0
        object 'etxt' long 'atxt' short 50 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 180 long 0 long -1
            long -11011 text "" short 0 short 4 byte 1
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 184 long 0 long -1
            text "Down:" short 0
        object 'etxt' long 'dtxt' short 50 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 286 long 180 long 0 long -1
            long -11012 text "" short 0 short 4 byte 1
        object 'cbox' long 'sobj' short 300 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 214 long 0 long -1
            long -11006 long 1 long 0 long 1
            short 0 short 0 text "Resize objects with the page" long 0
    end
}
'RidL' 11013 { 'type' 'wtxt' 'wide' 'htxt' 'high' 'ttxt' 'tspn' 'btxt' 'bspn' 'ltxt' 'lspn' 'rtxt' 'rspn' 'Htxt' 'Hspn' 'Vtxt' 'Vspn' 'atxt' 'dtxt' 'sobj' }

# The guide tab: shown or not, black or white, the outer and inner diameter (in inches, as
# the project keeps them).
'PPob' 11002 {
    object 'view'
        long 'gtab' short 400 short 250 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 400 long 250 long 0 long 0 long 1 long 1 short 0
    begin
        object 'cbox' long 'guid' short 200 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long -11098 long 0 long 0 long 1
            short 0 short 0 text "Show the guide" long 0
        object 'rdbt' long 'blac' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 30 long 40 long 0 long -1
            long -11096 long 1 long 0 long 1
            short 0 short 0 text "Black" long 0
        object 'rdbt' long 'whit' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 140 long 40 long 0 long -1
            long -11097 long 0 long 0 long 1
            short 0 short 0 text "White" long 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 78 long 0 long -1
            text "Outer:" short 0
        object 'etxt' long 'otxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 74 long 0 long -1
            long -11022 text "" short 0 short 12 byte 1
        object 'capt' long 'ouni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 170 long 78 long 0 long -1
            text "" short 0
        object 'capt' long 0 short 84 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 112 long 0 long -1
            text "Inner:" short 0
        object 'etxt' long 'itxt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 96 long 108 long 0 long -1
            long -11023 text "" short 0 short 12 byte 1
        object 'capt' long 'iuni' short 40 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 170 long 112 long 0 long -1
            text "" short 0
    end
}
'RidL' 11002 { 'guid' 'blac' 'whit' 'otxt' 'itxt' }

# The card fold dialog: the fold (item 1 at the top, item 2 at the side) and the style (item 1
# half-fold, item 2 quarter-fold); both popups send -11021, OK -11020, Cancel 901.
'WIND' 11020 { $"0050 0064 0118 01E0 0005 0000 0100 0000 0000 0943 6172 6420 466F 6C64" }
'MENU' 11021 { title "Fold" item "Fold at the top" item "Fold at the side" }
'MENU' 11022 { title "Style" item "Half-fold" item "Quarter-fold" }
'PPob' 11020 {
    object 'dlog'
        short 11020 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 340 short 150 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'popb' long 'fold' short 300 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 20 long 0 long -1
            long -11021 long 1 long 0 long 0
            text "Fold:" short 0 short 11021 short 60
        object 'popb' long 'fols' short 300 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 54 long 0 long -1
            long -11021 long 1 long 0 long 0
            text "Style:" short 0 short 11022 short 60
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 150 long 110 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 240 long 110 long 0 long -1
            long -11020 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 11020 { 'ok  ' 'Cncl' 'fold' 'fols' }

# The change dimensions command's undo texts and the number format of its fields.
'STR#' 1234 "Change Dimensions" {
    "Redo Change Dimensions"
    "Undo Change Dimensions"
    "##0.00;-##0.00"
}

# The preset page sizes of signs (named by the type's file type): width and height only.
'DSet' 11000 "BMSN" {
    $"0004064C657474657208800B0000000000000000000000000000000000054C65"
    $"67616C08800E000000000000000000000000000000000002413408450BB10000"
    $"0000000000000000000000000000075461626C6F69640B001100000000000000"
    $"00000000000000000000"
}

# The preset label sheets of labels: the label's size, the sheet's margins, gaps and counts.
'DSet' 11001 "BMLB" {
    $"00021741646472657373206C6162656C732C203320627920313002A001000080"
    $"003000800030002000000003000A175368697070696E67206C6162656C732C20"
    $"3220627920350400020000800028008000280030000000020005"
}
