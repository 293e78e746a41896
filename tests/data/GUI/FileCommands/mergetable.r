# The merge table's tests: a table 301 pixels wide from its layout.

'PPob' 7700 {
    object 'mmtb' long 'mmtb' short 301 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 301 long 64 long 0 long 0 long 1 long 16 short 0
        long 0 long 0 long 16 long 150
        short 0 short 16 byte 1 byte 0 long 0 long 0 short 0 short 0 short 0 short 0
}
