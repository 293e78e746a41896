# A view for a dialog's user item, as the user-item view tests build it.
'PPob' 3000 {
    object 'duiv' long 'Item' short 0 short 0 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 200 long 100 long 0 long 0 long 1 long 1 short 0
}
