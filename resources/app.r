# The application's menu bar, in the classic layout: About in the application menu, Quit in
# the File menu and Preferences in the Edit menu, as ordinary items; the View (131) and Arrange
# (132) menus follow the Edit menu, whose Select Special submenu is menu 149, and the Object
# menu (134) follows the Arrange menu. The Window menu gets "Color Palette" as its third item
# at start-up.
'MBAR' 128 { 128 129 130 131 133 132 134 144 145 }
'MENU' 128 { title "Brindlemark" item "About Brindlemark…" }
'Mcmd' 128 { $"0001 0000 0001" }
'MENU' 129 {
    title "File"
    item "New…" key "N"
    item "Open…" key "O"
    item "Open Recent" submenu 148
    item "-" disabled
    item "Close" key "W"
    item "Save" key "S"
    item "Save As…"
    item "Publish as HTML…"
    item "Merge…"
    item "Import…"
    item "Launch Photo Editor"
    item "-" disabled
    item "Page Setup…"
    item "Change Dimensions…"
    item "Print…" key "P"
    item "Print Preview…"
    item "Send" submenu 150
    item "-" disabled
    item "Quit" key "Q"
}
'Mcmd' 129 {
    $"0013 0000 0002 0000 0003 0000 0000 0000 0000 0000 0004 0000 0005 0000 0006 0000 049C"
    $"0000 047F 0000 046B 0000 046D 0000 0000 0000 0008 0000 04D2 0000 0009 0000 0466 0000"
    $"0492 0000 0000 0000 000A"
}
'MENU' 130 {
    title "Edit"
    item "Undo" key "Z"
    item "Redo" key "Z" shift
    item "-" disabled
    item "Cut" key "X"
    item "Copy" key "C"
    item "Paste" key "V"
    item "Paste Into"
    item "Clear"
    item "Select All" key "A"
    item "Select Special" submenu 149
    item "Select All Same"
    item "-" disabled
    item "Duplicate" key "D"
    item "Edit Selection…"
    item "Change Calendar Date…"
    item "-" disabled
    item "Preferences…"
}
'Mcmd' 130 {
    $"0011 0000 000B 0000 001C 0000 0000 0000 000C 0000 000D 0000 000E 0000 04CF 0000 000F"
    $"0000 0010 0000 04C4 0000 04C8 0000 0000 0000 04D0 0000 04D1 0000 04D3 0000 0000"
    $"0000 001B"
}
# Select Special: the kinds of sites, then the calendar's date items.
'MENU' 149 {
    title "Select Special"
    item "All Texts"
    item "All Graphics"
    item "All Fills"
    item "-" disabled
    item "All Date Graphics"
    item "All Date Numbers"
    item "All Date Texts"
}
'Mcmd' 149 { $"0007 0000 04C5 0000 04C6 0000 04C7 0000 0000 0000 04C9 0000 04CA 0000 04CB" }
# The recent documents, filled from the preferences file.
'MENU' 148 { title "Open Recent" }

# The Font menu: the type styles, then the installed fonts as the font registry lists them.
'MENU' 144 {
    title "Font"
    item "Plain"
    item "Bold"
    item "Italic"
    item "Tilted"
    item "Wacky"
    item "Staggered"
    item "-" disabled
}
'Mcmd' 144 { $"0007 0000 0191 0000 0192 0000 0193 0000 0D55 0000 0D56 0000 0D57 0000 0000" }

# The Window menu: the palettes' and the inspector's toggle commands.
'MENU' 145 { title "Window" item "Label Toolbar" item "Text Inspector" }
'Mcmd' 145 { $"0002 0000 0834 0000 0E26" }

# The splash screen: a plain box in the middle of the screen, shown for at least its user
# constant in ticks (60: a second).
'WIND' 10951 { $"0096 0104 0186 0294 0002 0000 0000 0000 0000 0B42 7269 6E64 6C65 6D61 726B" }
'PPob' 10951 {
    object 'dlog'
        short 10951 $"80000200"                        # 'WIND' id; modal, enabled
        short 100 short 100 short 1000 short 1000 short -1 short -1 long 60
        long 0 long 0                                  # no default or cancel button
    begin
        object 'capt' long 'Name' short 360 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 80 long 0 long -1
            text "Brindlemark" short 0
        object 'capt' long 'Stat' short 360 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 140 long 0 long -1
            text "Starting up…" short 0
    end
}

# The palettes: floating windows with a close box (closing one hides it). The label toolbar
# ('lpal') along the top of the screen: buttons for the first, previous, next and last label,
# the current label and the label count as the titles of buttons of their status commands (2105,
# 2104), buttons for New, Delete and Reset Label, and under them the slider of the labels (pane
# id and value message 2115, the given-label command). It floats where it was left.
'WIND' 2100 { $"002C 0010 0064 023C 0004 0000 0100 0000 0000 0D4C 6162 656C 2054 6F6F 6C62 6172" }
'PPob' 2100 {
    object 'lpal'
        short 2100 $"4000C200"                         # 'WIND' id; floating, close box, title bar, enabled
        short 100 short 40 short -1 short -1 short 0 short 0 long 0
        long 0 long 0                                  # no default or cancel button
        short 0                                        # docks nowhere
    begin
        object 'pbut' long 'frst' short 56 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 4 long 4 long 0 long -1
            long 2111 long 0 long 0 long 0
            short 0 short 0 text "First" long 0
        object 'pbut' long 'prev' short 72 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 64 long 4 long 0 long -1
            long 2112 long 0 long 0 long 0
            short 0 short 0 text "Previous" long 0
        object 'pbut' long 'curr' short 36 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 140 long 4 long 0 long -1
            long 2105 long 0 long 0 long 0
            short 0 short 0 text "1" long 0
        object 'capt' long 'of  ' short 20 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 176 long 4 long 0 long -1
            text "of" short 0
        object 'pbut' long 'cnt ' short 36 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 196 long 4 long 0 long -1
            long 2104 long 0 long 0 long 0
            short 0 short 0 text "1" long 0
        object 'pbut' long 'next' short 56 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 236 long 4 long 0 long -1
            long 2113 long 0 long 0 long 0
            short 0 short 0 text "Next" long 0
        object 'pbut' long 'last' short 56 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 296 long 4 long 0 long -1
            long 2114 long 0 long 0 long 0
            short 0 short 0 text "Last" long 0
        object 'pbut' long 'new ' short 56 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 364 long 4 long 0 long -1
            long 2102 long 0 long 0 long 0
            short 0 short 0 text "New" long 0
        object 'pbut' long 'del ' short 64 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 424 long 4 long 0 long -1
            long 2103 long 0 long 0 long 0
            short 0 short 0 text "Delete" long 0
        object 'pbut' long 'rset' short 60 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 492 long 4 long 0 long -1
            long 1250 long 0 long 0 long 0
            short 0 short 0 text "Reset" long 0
        object 'slid' long 2115 short 548 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 4 long 30 long 0 long -1
            long 2115 long 1 long 1 long 1           # value message, value, minimum, maximum
    end
}
# The colour palette below it: the popup of the current site's layers (its items the
# select-layer commands from 4101) over the grid of the 252 swatches in 12 rows of 21, 12 pixels
# each, whose swatches are the layer-colour commands from 4201. Without a saved position it
# docks at the left of the screen; it may dock at the right too.
'WIND' 10850 { $"0064 0010 0118 0114 0004 0000 0100 0000 0000 0D43 6F6C 6F72 2050 616C 6574 7465" }
'PPob' 10850 {
    object 'cpal'
        short 10850 $"4000C200"
        short 100 short 100 short -1 short -1 short 0 short 0 long 0
        long 0 long 0                                  # no default or cancel button
        short 10                                       # docks at the left or the right
    begin
        object 'popb' long 'laym' short 252 short 22 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 4 long 4 long 0 long -1
            long 4100 long 0 long 0 long 0
            text "" short 0 short 0 short 0            # title, text traits, no menu, title width
        object 'cplt' long 'cpal' short 252 short 144 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 4 long 32 long 0 long -1
            long 252 long 144 long 0 long 0 long 1 long 1 short 0
            long 0 long 0 long 1 long 1
            long 12 long 21 long 0 long 4200             # rows, columns, no double click, selection
    end
}

# The alert that a file handed to the program (named on the command line, by the file manager
# or in an open event) did not open: ^0 the file's name, ^1 why. Its string list gives the
# reasons of the program's own; other failures take their text from the error table 'ERR#' 1060.
'ALRT' 1070 "Cannot open" {
    rect 80 100 210 460 items 1070 stages $"5555" position 0
}
'DITL' 1070 {
    button 100 270 120 350 "OK"
    static 10 70 40 350 "The file \"^0\" could not be opened."
    static 45 70 95 350 "^1"
}
'STR#' 1070 "Cannot open" {
    "It is damaged, or it is not a Brindlemark project.",
    "It is not a kind of file Brindlemark opens."
}
