# The dock command tests' palette: the dialog box's data and a dock word of every edge, its
# content at (100, 200), 100 wide and 50 high; and the texts of the test's dock command 3622.
'WIND' 300 {
    $"0064 00C8 0096 012C"
    $"0004 0000 0000"
    $"0000 0000"
    $"05 546F6F6C73"
}
'PPob' 300 {
    object 'Tpal'
        short 300 $"40004600" short 50 short 30 short -1 short -1 short 0 short 0 long 0
        long 0 long 0
        short 15
}
'STR#' 3622 "Dock Palette" {
    "Docks the palette",
    "Floats the palette",
    "Dock Palette",
    "Float Palette"
}
