# The container entry dialog: the entry's name, type, category and mask as texts, which OK
# (900) hands back to the entry; Cancel 901.

'WIND' 4102 { $"0050 0064 0122 01E0 0005 0000 0100 0000 0000 05 456E 7472 79" }

'PPob' 4102 {
    object 'dlog'
        short 4102 $"8000C300"                         # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 380 short 210 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'capt' long 0 short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 24 long 0 long -1
            text "Name:" short 0
        object 'etxt' long 'name' short 250 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 110 long 20 long 0 long -1
            long 0 text "" short 0 short 255 byte 1
        object 'capt' long 0 short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 58 long 0 long -1
            text "Type:" short 0
        object 'etxt' long 'type' short 120 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 110 long 54 long 0 long -1
            long 0 text "" short 0 short 10 byte 1
        object 'capt' long 0 short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 92 long 0 long -1
            text "Category:" short 0
        object 'etxt' long 'cate' short 120 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 110 long 88 long 0 long -1
            long 0 text "" short 0 short 10 byte 1
        object 'capt' long 0 short 80 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 126 long 0 long -1
            text "Mask:" short 0
        object 'etxt' long 'mask' short 120 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 110 long 122 long 0 long -1
            long 0 text "" short 0 short 10 byte 1
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 190 long 166 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 280 long 166 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}

'RidL' 4102 { 'ok  ' 'Cncl' }
