# One layout per class the program registers for layouts, each naming the class by its class
# id: the registration tests build every one. A pane is the layout's first object; an
# attachment comes after a view it attaches to. The pane record (long id, short width and
# height, bool visible and enabled, four binding bytes, long left, top, user constant and
# superview) is the same throughout.

'WIND' 200 {
    $"0064 0064 0154 01A4"   # top, left, bottom, right
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"05 436C617373"         # "Class"
}
'MENU' 200 { title "Kinds" item "One" item "Two" }

# The framework's panes.
'PPob' 1 {   # a picture button showing icons
    object 'butn' long 'Btn ' short 32 short 32 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 0 long 0 long 0 type 'ICN#' short 128 short 128
}
'PPob' 2 {
    object 'capt' long 'Capt' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        text "Caption" short 0
}
'PPob' 3 {   # the older edit field
    object 'edit' long 'Edit' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 101 text "Text" short 0 short 31 byte 1
}
'PPob' 4 {
    object 'lbox' long 'List' short 100 short 60 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 102 short 0 short 2 text "One" text "Two"
}
'PPob' 5 {
    object 'pane' long 'Pane' short 10 short 10 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
}
'PPob' 6 {   # no picture
    object 'pict' long 'Pict' short 40 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 40 long 40 long 0 long 0 long 1 long 1 short 0
        short 32767
}
'PPob' 7 {
    object 'plcd' long 'Plcd' short 40 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 40 long 40 long 0 long 0 long 1 long 1 short 0
        short 0
}
'PPob' 8 {
    object 'prnt' long 'Prnt' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long 0
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
}
'PPob' 9 {   # both bars; no scrolling view
    object 'scrl' long 'Scrl' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
        short 0 short 0 short 0 short 0 long 0
}
'PPob' 10 {   # a standard control of the push button kind
    object 'sctl' long 'Sctl' short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 103 long 0 long 0 long 0
        short 0 short 0 text "Control" long 0
}
'PPob' 11 {
    object 'pbut' long 'Pbut' short 70 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 104 long 0 long 0 long 0
        short 0 short 0 text "OK" long 0
}
'PPob' 12 {
    object 'cbox' long 'Cbox' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 105 long 0 long 0 long 1
        short 0 short 0 text "Check" long 0
}
'PPob' 13 {
    object 'rdbt' long 'Rdbt' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 106 long 1 long 0 long 1
        short 0 short 0 text "Radio" long 0
}
'PPob' 14 {   # menu 200 as minimum, a title width of 40 as maximum
    object 'popm' long 'Popm' short 150 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 107 long 1 long 200 long 40
        short 0 short 0 text "Kind:" long 0
}
'PPob' 15 {
    object 'view' long 'View' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
}
'PPob' 16 {
    object 'wind'
        short 200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
}
'PPob' 17 {   # a tab group over a field
    object 'tabg'
    begin
        object 'etxt' long 'Etxt' short 100 short 20 bool true bool true
            byte 0 byte 0 byte 0 byte 0 long 0 long 0 long 0 long -1
            long 108 text "" short 0 short 31 byte 1
    end
}
'PPob' 18 {
    object 'ascl' long 'Ascl' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
        short 0 short 0 short 0 short 0 long 0
}
'PPob' 19 {   # a modal dialog box without default or cancel button
    object 'dlog'
        short 200 $"80004300" short 100 short 100 short 1000 short 1000 short 340 short 200 long 0
        long 0 long 0
}
'PPob' 20 {
    object 'gbox' long 'Gbox' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
        text "Group" short 0
}
'PPob' 21 {
    object 'txbt' long 'Txbt' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 109 long 0 long 0 long 1
        text "Text" short 0 short 1
}
'PPob' 22 {
    object 'tggb' long 'Tggb' short 32 short 32 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 110 long 0 long 0 long 1
        type 'ICN#' short 128 short 128 short 128 short 128
}
'PPob' 23 {
    object 'icnp' long 'Icnp' short 32 short 32 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        short 128
}
'PPob' 24 {
    object 'popb' long 'Popb' short 150 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 111 long 1 long 0 long 0
        text "Kind:" short 0 short 200 short 40
}
'PPob' 25 {
    object 'etxt' long 'Etxt' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 112 text "Text" short 0 short 31 byte 1
}
'PPob' 26 {   # a scroller view of 16-pixel bars; no scrolling view
    object 'sclv' long 'Sclv' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
        short 16 short 0 short 0 short 0 short 0 long 0
}

# The framework's attachments, each after the view it attaches to.
# The text engine's views: the framework's text edit view and the kit's pane, each a view with
# its text attributes (editable, selectable) and text traits.
'PPob' 27 {
    object 'txtv' long 'Txtv' short 100 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 40 long 0 long 0 long 1 long 1 short 0
        short 24576 short 0
}
'PPob' 28 {
    object 'WASE' long 'Wase' short 100 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 40 long 0 long 0 long 1 long 1 short 0
        short 24576 short 0
}

'PPob' 40 {
    object 'view' long 'Host' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
    object 'radg' long 0 bool false bool true short 1 long 'none'
}
'PPob' 41 {
    object 'view' long 'Host' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
    object 'brda' long 811 bool true bool true
        short 0 short 0 short 1 short 1 short 8 $"FFFF FFFF FFFF FFFF"
        short 0 short 0 short 0 short -1 short -1 short -1
}
'PPob' 42 {
    object 'view' long 'Host' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
    object 'cers' long 811 bool true bool true
        short 0 short 0 short 1 short 1 short 8 $"FFFF FFFF FFFF FFFF"
        short 0 short 0 short 0 short -1 short -1 short -1
}
'PPob' 43 {
    object 'view' long 'Host' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
    object 'ksca' long 814 bool true bool true long 0
}
'PPob' 44 {
    object 'view' long 'Host' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
    object 'patt' long 811 bool true bool true
        short 0 short 0 short 1 short 1 short 8 $"FFFF FFFF FFFF FFFF"
        short 0 short 0 short 0 short -1 short -1 short -1
}

# The program's attachments, each after the view it attaches to.
'PPob' 60 {   # a double click broadcasts 5555 and sends command 1234
    object 'view' long 'Host' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
    object 'Sdca' long 812 bool true bool true long 5555 long 1234
}

# The program's panes.
'PPob' 61 {   # a scroll bar that steps by one
    object 'Ssba' long 'Scrl' short 16 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 300 long 5 long 0 long 10
}
'PPob' 62 {   # framework panes standing in a dialog's user item
    object 'duiv' long 'Item' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
}
'PPob' 63 {   # an offscreen view of 32 bits
    object 'Sgwv' long 'Offs' short 40 short 30 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long 0
        long 40 long 30 long 0 long 0 long 1 long 1 short 1
        short 32 long 0
}
'PPob' 64 {   # a backing store in a view
    object 'view' long 'Host' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
    begin
        object 'Sbsv' long 'qlpn' short 100 short 100 bool true bool true byte 1 byte 1 byte 1 byte 1
            long 0 long 0 long 0 long -1
            long 100 long 100 long 0 long 0 long 1 long 1 short 0
    end
}
'PPob' 65 {   # a canvas pane naming no offscreen layout
    object 'QLPN' long 'qlpn' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
        short 0
}
'PPob' 66 {   # a project window
    object 'DocW'
        short 200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
}
'PPob' 70 {   # a key button of the character 'k'
    object 'smkb' long 'key ' short 24 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 0 long 0 long 0 long 0 short 0 $"6B"
}
'PPob' 69 {   # a dialog window that snaps its size, without default or cancel button
    object 'SDlg'
        short 200 $"80004300" short 100 short 100 short 1000 short 1000 short 340 short 200 long 0
        long 0 long 0
}
'PPob' 67 {   # the project window's ruler scroller, with nothing to build around
    object 'rscr' long 'Rscr' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
        short 16 short 0 short 0 short 0 short 0 long 0
}
'PPob' 68 {   # a list of a container's entries ('cVxR'), rows of 18 pixels
    object 'MOcv' long 'list' short 200 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 0 long 0 long 0 long 0 long 1 long 1 short 0
        long 0 long 1 long 18 long 200
        short 0 long 4102 long 'cVxR'
}
'PPob' 80 {   # the program's picture button
    object 'Sbut' long 'Sbut' short 32 short 32 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 111 long 0 long 0 long 0 type 'ICN#' short 128 short 128
}
'PPob' 81 {   # a radio button with a rollover picture
    object 'Srad' long 'Srad' short 32 short 32 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 112 long 0 long 0 long 1 type 'ICN#' short 128 short 129 short 130
}
'PPob' 82 {
    object 'Stog' long 'Stog' short 32 short 32 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 113 long 0 long 0 long 1
        type 'ICN#' short 128 short 128 short 128 short 128
}
'PPob' 119 {   # an outline of catalogue categories that lists graphics too
    object 'chtb' long 'chtb' short 150 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 150 long 64 long 0 long 0 long 1 long 16 short 0
        long 0 long 0 long 16 long 150
        short 0 short 16 byte 1 byte 0 long 0 long 0 short 0 short 0 short 16 short 12
        byte 1
}
'PPob' 121 {   # the merge fields' table
    object 'mmtb' long 'mmtb' short 150 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 150 long 64 long 0 long 0 long 1 long 16 short 0
        long 0 long 0 long 16 long 150
        short 0 short 16 byte 1 byte 0 long 0 long 0 short 0 short 0 short 0 short 0
}
'PPob' 122 {   # an effect parameter list: the text column's data
    object 'elst' long 'elst' short 150 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 150 long 64 long 0 long 0 long 1 long 16 short 0
        long 2 long 1 long 16 long 150
        short 0 long 0
}
'PPob' 123 {   # a swatch grid of 12 rows of 21 swatches, 10 pixels each, double click 4201
    object 'cplt' long 'cplt' short 210 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 210 long 120 long 0 long 0 long 1 long 1 short 0
        long 0 long 0 long 1 long 1
        long 12 long 21 long 4201 long 4200
}
'PPob' 124 {   # a layers list: the text column's data
    object 'llst' long 'llst' short 150 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 150 long 64 long 0 long 0 long 1 long 16 short 0
        long 0 long 1 long 16 long 150
        short 0 long 0
}
'PPob' 120 {   # a table of small graphic thumbnails, three across
    object 'GrPr' long 'GrPr' short 204 short 184 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 204 long 184 long 0 long 0 long 1 long 1 short 0
        long 0 long 0 long 1 long 1
        short 83 short 0 long -10453
}
'PPob' 125 {   # a table of small layout thumbnails, three across
    object 'CaPr' long 'CaPr' short 204 short 184 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 204 long 184 long 0 long 0 long 1 long 1 short 0
        long 0 long 0 long 1 long 1
        short 83 short 0 long 0
}
'PPob' 90 {   # a link to an address
    object 'URpb' long 'URpb' short 120 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 114 long 0 long 0 long 0
        text "Example" text "http://example.org/" short 0 short -1 byte 0 short 0
        $"0000 0000 0000 0000 0000 0000 0000 0000"
}

# The program's text field: the kit's pane and its three messages.
'PPob' 96 {
    object 'SWSE' long 'Swse' short 100 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 40 long 0 long 0 long 1 long 1 short 0
        short 24576 short 0
        long 1 long 2 long 3
}

# The message field with fields: the program's text field's data.
'PPob' 97 {
    object 'SVME' long 'Svme' short 100 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 40 long 0 long 0 long 1 long 1 short 0
        short 24576 short 0
        long 1 long 2 long 3
}

# The preview pane, the resource gallery (four cells across), the status caption and the text
# column.
'PPob' 110 {
    object 'prev' long 'prev' short 40 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
}
'PPob' 111 {
    object 'Srsg' long 'Srsg' short 200 short 50 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 200 long 50 long 0 long 0 long 1 long 1 short 0
        long 1 long 0 long 50 long 50
        long 120 type 'Efct' type 'PICT' short 4
}
'PPob' 112 {
    object 'sscp' long 'sscp' short 200 short 16 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        text "Ready" short 0
}
'PPob' 113 {
    object 'txcl' long 'txcl' short 150 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 150 long 64 long 0 long 0 long 1 long 16 short 0
        long 4 long 1 long 16 long 150
        short 0 long 0
}
'PPob' 115 {   # a layout list: the text column's data
    object 'layl' long 'layl' short 150 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 150 long 64 long 0 long 0 long 1 long 16 short 0
        long 0 long 1 long 16 long 150
        short 0 long 0
}
'PPob' 83 {   # a bevel button mirroring menu 200 (its user constant), which no menu bar has
    object 'Sbvm' long 'Sbvm' short 60 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 200 long -1
        long 114 long 0 long 0 long 0
        short 33 short 0 short 0 short 0 short 0 text "Menu"   # kind, behaviour, content and its id, traits
        short 0 short 0 short 0 short 0 short 0 short 0 byte 0   # title and graphic placing
        short 0 short 0                                          # no menu of its own
}
'PPob' 84 {   # a popup mirroring menu 200
    object 'Sshm' long 'Sshm' short 150 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 115 long 1 long 0 long 0
        text "Kind:" short 0 short 0 short 40
        short 200
}
'PPob' 85 {   # a keyboard radio group of three columns
    object 'krgv' long 'Krgv' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
        long 0 long 3
}
'PPob' 86 {   # the arrows stepping a control of the view
    object 'view' long 'Host' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
    object 'Sakc' long 814 bool true bool true long 'Ctrl'
}
'PPob' 130 {   # a fitted picture pane without a picture
    object 'Spct' long 'Spct' short 40 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 40 long 40 long 0 long 0 long 1 long 1 short 0
        short 32767
}
'PPob' 131 {   # a colour swatch: its value message, a blue colour and its title
    object 'Sswt' long 'Sswt' short 40 short 30 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 4242 long 0 long 0 long 0
        short 0 short 0 short -1 text "Fill"
}
'PPob' 132 {   # a toolbar palette that does not dock, without default or cancel button
    object 'tool'
        short 200 $"40004200" short 100 short 80 short -1 short -1 short 0 short 0 long 0
        long 0 long 0
        short 0
}
'PPob' 133 {   # a colour palette without its popup and grid, that does not dock
    object 'cpal'
        short 200 $"40004200" short 100 short 80 short -1 short -1 short 0 short 0 long 0
        long 0 long 0
        short 0
}
