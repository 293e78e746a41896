# Layouts of the control panes' tests.

# The options dialog: a default and a cancel button, a check box, a popup button and an edit
# field. Its window: bounds 60 60 260 400, a movable modal kind, hidden, no close box, "Options".
'WIND' 300 { $"003C 003C 0104 0190 0005 0000 0000 0000 0000 074F 7074 696F 6E73" }

'MENU' 300 {
    title "Units"
    item "Inches"
    item "Millimetres"
    item "Points"
}

'PPob' 300 {
    object 'dlog'
        short 300 $"80004300"                          # 'WIND' id; modal, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 340 short 200 long 0
        long 'OKbt' long 'Cncl'                        # default and cancel buttons
    begin
        object 'pbut'
            long 'OKbt' short 70 short 24 bool true bool true byte 0 byte 0 byte 1 byte 1
            long 250 long 160 long 0 long -1
            long 900 long 0 long 0 long 0              # value message, value, minimum, maximum
            short 0 short 0 text "OK" long 0           # kind, text traits, title, reference
        object 'pbut'
            long 'Cncl' short 70 short 24 bool true bool true byte 0 byte 0 byte 1 byte 1
            long 170 long 160 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'cbox'
            long 'Chek' short 200 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 16 long 0 long -1
            long 1001 long 0 long 0 long 1
            short 0 short 0 text "Show rulers" long 0
        object 'popb'
            long 'Unit' short 220 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 46 long 0 long -1
            long 1002 long 1 long 0 long 0
            text "Units:" short 0 short 300 short 60   # title, text traits, menu, title width
        object 'tabg'
        begin
            object 'etxt'
                long 'Name' short 220 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 20 long 86 long 0 long -1
                long 1003 text "Untitled" short 0 short 31 byte 1
            object 'etxt'
                long 'Note' short 220 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 20 long 118 long 0 long -1
                long 1004 text "" short 0 short 31 byte 1
        end
    end
}

# Two radio buttons in a group and a key-scrolled view with a border and an erased background.
'PPob' 301 {
    object 'view'
        long 'Base' short 300 short 200 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long 0
        long 300 long 1000 long 0 long 0 long 1 long 10 short 1
    begin
        object 'rdbt'
            long 'Rad1' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 2001 long 1 long 0 long 1
            short 0 short 0 text "First" long 0
        object 'rdbt'
            long 'Rad2' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 40 long 0 long -1
            long 2002 long 0 long 0 long 1
            short 0 short 0 text "Second" long 0
        object 'lbox'
            long 'List' short 120 short 60 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 150 long 10 long 0 long -1
            long 2010 short 0 short 3 text "Red" text "Green" text "Blue"
    end
    object 'radg' long 0 bool false bool true short 3 long 'Rad1' long 'Rad2' long 'gone'
    object 'ksca' long 814 bool true bool true long 0
    object 'brda' long 811 bool true bool true
        short 0 short 0 short 2 short 2 short 8 $"FFFF FFFF FFFF FFFF"
        short 0 short 0 short -1 short -1 short -1 short -1
}

# Text traits: 10 points, bold, centred, red, the font named "DejaVu Sans".
'Txtr' 130 { $"000A 0001 0001 0001 FFFF 0000 0000 FFFF 0B44 656A 6156 7520 5361 6E73" }

# A window of two tabs over a multi-panel view of the panels 311 and 312 (the tabs' value
# message is the view's switch message), with a slider from 0 to 10 below them. Bounds 80 80
# 300 420, hidden, "Tabs".
'WIND' 310 { $"0050 0050 012C 01A4 0005 0000 0000 0000 0000 0454 6162 73" }

'PPob' 310 {
    object 'dlog'
        short 310 $"80004300"
        short 100 short 100 short 1000 short 1000 short 340 short 220 long 0
        long 0 long 0
    begin
        object 'tabs'
            long 'Tabs' short 300 short 150 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 10 long 0 long -1
            long 1100 long 1 long 0 long 0             # value message, value, minimum, maximum
            short 0 short 2 text "First" text "Second" # text traits, the tabs' titles
        object 'mpvw'
            long 'Tbvw' short 290 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 25 long 36 long 0 long -1
            long 290 long 120 long 0 long 0 long 1 long 1 short 0
            short 2 short 311 short 312 short 1 long 1100   # panels, the first shown, switch
        object 'slid'
            long 'Slid' short 240 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 180 long 0 long -1
            long 1101 long 5 long 0 long 10
    end
}

# The tabs' panels: a view each with one check box.
'PPob' 311 {
    object 'view'
        long 'pnl1' short 290 short 120 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 290 long 120 long 0 long 0 long 1 long 1 short 0
    begin
        object 'cbox'
            long 'chk1' short 200 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 1102 long 0 long 0 long 1
            short 0 short 0 text "One" long 0
    end
}
'PPob' 312 {
    object 'view'
        long 'pnl2' short 290 short 120 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 290 long 120 long 0 long 0 long 1 long 1 short 0
    begin
        object 'cbox'
            long 'chk2' short 200 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 40 long 0 long -1
            long 1103 long 0 long 0 long 1
            short 0 short 0 text "Two" long 0
    end
}

# A view of the ranged controls: a number field of 0 to 359, a radio group view of three buttons (the second on first) and a popup of three.
'PPob' 320 {
    object 'view'
        long 'Rngd' short 300 short 200 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 300 long 200 long 0 long 0 long 1 long 1 short 0
    begin
        object 'nmft' long 'Numb' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
            long 3201 text "45" short 0 short 3 byte 1
            long 0 long 359                            # minimum, maximum
        object 'rgpv' long 'Grup' short 200 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 110 long 0 long -1
            long 200 long 24 long 0 long 0 long 1 long 1 short 0
            long 'Two '
        begin
            object 'rdbt' long 'One ' short 60 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 0 long 2 long 0 long -1  long 3202 long 0 long 0 long 1
                short 0 short 0 text "One" long 0
            object 'rdbt' long 'Two ' short 60 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 64 long 2 long 0 long -1  long 3202 long 0 long 0 long 1
                short 0 short 0 text "Two" long 0
            object 'rdbt' long 'Thre' short 60 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 128 long 2 long 0 long -1  long 3202 long 0 long 0 long 1
                short 0 short 0 text "Three" long 0
        end
        object 'popb' long 'Popu' short 200 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 150 long 0 long -1
            long 3203 long 1 long 0 long 0
            text "" short 0 short 300 short 0
    end
}
