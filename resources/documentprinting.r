# Printing a project: the merge range dialog and its record count, the question between the two
# sides of a two-sided card, the warning before a label sheet is merged, the reduced-colour
# question and the print preview's failure alerts.

# The merge range: 'all ' and 'rang' choose all records or the range 'mrgb' to 'mrge'; 'recs'
# shows the record count from 'STR ' 10232 ("^0" the count).
'WIND' 10230 { $"0050 0064 0118 01E0 0005 0000 0100 0000 0000 0D4D 6572 6765 2052 6563 6F72 6473" }
'PPob' 10230 {
    object 'dlog'
        short 10230 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 380 short 200 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'capt' long 'recs' short 340 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 16 long 0 long -1
            text "" short 0
        object 'rdbt' long 'all ' short 200 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 48 long 0 long -1
            long -10236 long 1 long 0 long 1
            short 0 short 0 text "All records" long 0
        object 'rdbt' long 'rang' short 110 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 80 long 0 long -1
            long -10234 long 0 long 0 long 1
            short 0 short 0 text "Records from" long 0
        object 'etxt' long 'mrgb' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 136 long 76 long 0 long -1
            long -10239 text "" short 0 short 6 byte 1
        object 'capt' long 0 short 24 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 204 long 80 long 0 long -1
            text "to" short 0
        object 'etxt' long 'mrge' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 232 long 76 long 0 long -1
            long -10238 text "" short 0 short 6 byte 1
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 190 long 156 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 280 long 156 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
    object 'radg' long 0 bool false bool true short 2 long 'all ' long 'rang'
}
'RidL' 10230 { 'ok  ' 'Cncl' 'all ' 'rang' 'mrgb' 'mrge' }
'STR ' 10232 { $"1C5E 3020 7265 636F 7264 7320 696E 2074 6865 206D 6572 6765 2064 6174 61" }

# Between the sides of a two-sided card: OK (900) prints the second side, Cancel (901) stops.
'WIND' 3000 { $"0050 0064 00DC 021C 0005 0000 0100 0000 0000 0B53 6563 6F6E 6420 5369 6465" }
'PPob' 3000 {
    object 'dlog'
        short 3000 $"8000C300"
        short 100 short 100 short 1000 short 1000 short 440 short 140 long 0
        long 'ok  ' long 'Cncl'
    begin
        object 'capt' long 'mess' short 400 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 20 long 0 long -1
            text "The first side is printed. Put the printed sheet back into the printer, turned over as your printer needs it, to print the second side." short 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 250 long 100 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 340 long 100 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "Print" long 0
    end
}
'RidL' 3000 { 'ok  ' 'Cncl' }

# Before a label sheet with merge data is previewed: OK (900) goes on, Cancel (901) stops.
'WIND' 10234 { $"0050 0064 00E6 021C 0005 0000 0100 0000 0000 184C 6162 656C 7320 616E 6420 4D65 7267 6520 5265 636F 7264 73" }
'PPob' 10234 {
    object 'dlog'
        short 10234 $"8000C300"
        short 100 short 100 short 1000 short 1000 short 440 short 150 long 0
        long 'ok  ' long 'Cncl'
    begin
        object 'capt' long 'mess' short 400 short 74 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 20 long 0 long -1
            text "This sheet has several labels. Each label takes the next merge record, so one sheet holds as many records as it has labels." short 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 250 long 110 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 340 long 110 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 10234 { 'ok  ' 'Cncl' }

# The printer ran out of memory: item 1 tries again in reduced colour, item 2 gives up, item 4
# keeps printing in reduced colour from now on.
'DLOG' 10284 "Reduced Colour" {
    rect 80 100 240 520 proc 5 visible false goaway false refcon 0 items 10284
    title "Reduced Colour" position 0
}
'DITL' 10284 {
    button 125 320 145 400 "Try Again"
    button 125 220 145 300 "Cancel"
    static 14 20 80 400 "There is not enough memory to print this project in full colour. Try again with reduced colour?"
    checkbox 90 20 110 400 "Always print with reduced colour"
}

# The print preview failed: ^0 the error's code.
'ALRT' 10278 "Preview memory" {
    rect 80 100 200 460 items 10278 stages $"5555" position 0
}
'DITL' 10278 {
    button 90 270 110 350 "OK"
    static 10 70 80 350 "There is not enough memory to show the print preview (error ^0)."
}
'ALRT' 10279 "Preview failed" {
    rect 80 100 200 460 items 10279 stages $"5555" position 0
}
'DITL' 10279 {
    button 90 270 110 350 "OK"
    static 10 70 80 350 "The print preview could not be shown because of an unexpected error (^0)."
}

# Printing is not possible: no printer and no way to print to a file.
'ALRT' 2210 "No printer" {
    rect 80 100 190 460 items 2210 stages $"5555" position 0
}
'DITL' 2210 {
    button 75 270 95 350 "OK"
    static 10 70 65 350 "No printer is available, and printing to a file is not possible either."
}
