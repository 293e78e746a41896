# The small questions of a project document: whether to save its changes before it closes, and
# the month and year of a new calendar.

# Save the changes before the project closes (201) or before the program quits (202)? ^0 the
# program, ^1 the project. Item 1 saves, item 2 cancels, item 3 closes without saving; the
# first letter of a button's title presses it.
'ALRT' 201 "Save Changes Closing" {
    rect 80 100 210 520 items 201 stages $"5555" position 0
}
'DITL' 201 {
    button 95 320 115 400 "Save"
    button 95 220 115 300 "Cancel"
    button 95 20 115 130 "Don't Save"
    static 10 70 80 400 "Save the changes to the project \"^1\" before closing it? If you don't save, your changes will be lost."
}
'ALRT' 202 "Save Changes Quitting" {
    rect 80 100 210 520 items 202 stages $"5555" position 0
}
'DITL' 202 {
    button 95 320 115 400 "Save"
    button 95 220 115 300 "Cancel"
    button 95 20 115 130 "Don't Save"
    static 10 70 80 400 "Save the changes to the project \"^1\" before ^0 quits? If you don't save, your changes will be lost."
}

# The month and year of a new calendar: the month popup 'mnth' (item n is month n - 1), the
# year's text 'ytxt' and its little arrows 'year', whose range is the years a calendar can lay
# out. OK sends -10070, the arrows -10071, the text -10072; Cancel 901.
'WIND' 10070 { $"0050 0064 00E6 0190 0005 0000 0100 0000 0000 0D43 616C 656E 6461 7220 4461 7465" }
'MENU' 10070 {
    title "Month"
    item "January" item "February" item "March" item "April" item "May" item "June"
    item "July" item "August" item "September" item "October" item "November" item "December"
}
'PPob' 10070 {
    object 'dlog'
        short 10070 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 300 short 150 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'capt' long 0 short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 24 long 0 long -1
            text "Month:" short 0
        object 'popb' long 'mnth' short 170 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 100 long 20 long 0 long -1
            long 0 long 1 long 0 long 0
            text "" short 0 short 10070 short 0            # title, text traits, menu, title width
        object 'capt' long 0 short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 60 long 0 long -1
            text "Year:" short 0
        object 'etxt' long 'ytxt' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 100 long 56 long 0 long -1
            long -10072 text "" short 0 short 4 byte 1
        object 'larr' long 'year' short 16 short 28 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 164 long 54 long 0 long -1
            long -10071 long 2000 long 1901 long 2099     # message, value, the years a calendar lays out
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 110 long 106 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 200 long 106 long 0 long -1
            long -10070 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 10070 { 'ok  ' 'Cncl' 'mnth' 'year' 'ytxt' }
