# The preview table's display tests: a window holding a table of small graphic thumbnails,
# three cells of 68 by 92 pixels across, its captions in 9-point text.

'WIND' 7800 {
    $"0064 0064 0140 01A4"   # top, left, bottom, right: 320 by 220
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"04 4772 5072"          # "GrPr"
}

'Txtr' 7801 { $"0009 0000 FFFE 0001 0000 0000 0000 0000 00" }

'PPob' 7800 {
    object 'wind'
        short 7800 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'GrPr' long 'GrPr' short 204 short 184 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 204 long 184 long 0 long 0 long 1 long 1 short 0   # image, scroll, unit, reconcile
            long 0 long 0 long 1 long 1                             # rows, columns, their sizes
            short 83 short 7801 long -10453                         # small, traits, message
    end
}
