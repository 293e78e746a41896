# Layouts of the graphics browsers' tests.

# The browser over every collection: the basic-shapes browser's panes with the collections
# popup 'colm' (menu 10450 of the application's resources; a change sends -10505).
'WIND' 7800 { $"0064 0064 01A8 0230 0005 0000 0100 0000 0000 0B43 6F6C 6C65 6374 696F 6E73" }

'PPob' 7800 {
    object 'dlog'
        short 7800 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 460 short 324 short 2000 short 2000 short 460 short 324 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'popb' long 'colm' short 200 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 224 long 258 long 0 long -1
            long -10505 long 1 long 0 long 0
            text "" short 0 short 10450 short 0            # title, text traits, menu, title width
        object 'chtb' long 'glst' short 200 short 256 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 12 long 12 long 0 long -1
            long 200 long 256 long 0 long 0 long 1 long 16 short 0   # image, scroll, unit, reconcile
            long 0 long 0 long 16 long 200                          # rows, columns, their sizes
            short 0 short 16 byte 1 byte 0 long -10501 long -10504  # width, height, single, drag, messages
            short 0 short 0 short 16 short 12                       # traits, indents
            byte 1                                                  # graphics listed
        object 'prev' long 'prev' short 224 short 216 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 224 long 12 long 0 long -1
        object 'capt' long 'stat' short 224 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 224 long 240 long 0 long -1
            text "" short 0
        object 'pbut'
            long 'del ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 12 long 288 long 0 long -1
            long -10502 long 0 long 0 long 0
            short 0 short 0 text "Delete" long 0
        object 'pbut'
            long 'prnt' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 100 long 288 long 0 long -1
            long -10503 long 0 long 0 long 0
            short 0 short 0 text "Print" long 0
        object 'pbut'
            long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 280 long 288 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut'
            long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 368 long 288 long 0 long -1
            long -10501 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 7800 { 'colm' 'del ' 'prnt' 'Cncl' 'ok  ' }
