# The canvas pane's offscreen layout: an offscreen view ('Sgwv') holding the backing store
# ('Sbsv') under the canvas pane's own pane id, bound on every side so it follows the world's
# size. The canvas pane sizes both to itself when it makes them.
'PPob' 2205 {
    object 'Sgwv'
        long 'Sgwv' short 100 short 100 bool true bool true
        byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long 0
        long 100 long 100 long 0 long 0 long 1 long 1 short 1
        short 32 long 0                          # the world: 32 bits, no flags
    begin
        object 'Sbsv'
            long 'qlpn' short 100 short 100 bool true bool true
            byte 1 byte 1 byte 1 byte 1          # bound on every side
            long 0 long 0 long 0 long -1
            long 100 long 100 long 0 long 0 long 1 long 1 short 0
    end
}

# The project windows: a project window ('DocW') whose ruler scroller ('rscr') holds the canvas
# ('QLPN', pane id 'qlpn') with its offscreen layout 2205, the rulers above and left of it
# ('hrul', 'vrul') with their corner ('rset'), the pane the guides are drawn on ('rule') and,
# left of the horizontal bar, the captions of the selected site's description ('desc'), its
# position or size ('pos ') and the zoom ('zoom'). 2200 is the window of a project of one face,
# 2206 of several faces. The document titles the window; it is made hidden and shown by the
# document, cascaded and widened by it.
'WIND' 2200 {
    $"003C 0014 0208 0230"   # top, left, bottom, right: content 540 by 460 at (20, 60)
    $"0008 0000 0001"        # zoomable document window, made hidden, with a close box
    $"0000 0000"             # reference value
    $"00"                    # no title of its own
}

'PPob' 2200 {
    object 'DocW'
        short 2200 long 64272                   # 'WIND' id; close box, title bar, resizable,
                                                # size box, zoomable, enabled, targetable
        short 320 short 240 short -1 short -1   # minimum and maximum size
        short 0 short 0 long 0                  # standard size, user constant
    begin
        object 'rscr'
            long 'scrl' short 540 short 460 bool true bool true
            byte 1 byte 1 byte 1 byte 1                  # bound on every side
            long 0 long 0 long 0 long -1
            long 540 long 460 long 0 long 0 long 1 long 1 short 0
            short 16                                     # bar thickness
            short 398 short 16 short 16 short 16         # bar indents: captions, rulers, size box
            long 'qlpn'                                  # the view scrolled
        begin
            object 'pane'                                # the corner where the rulers meet
                long 'rset' short 16 short 16 bool true bool true
                byte 1 byte 1 byte 0 byte 0
                long 0 long 0 long 0 long -1
            object 'pane'                                # the horizontal ruler
                long 'hrul' short 508 short 16 bool true bool true
                byte 1 byte 1 byte 1 byte 0
                long 16 long 0 long 0 long -1
            object 'pane'                                # the vertical ruler
                long 'vrul' short 16 short 428 bool true bool true
                byte 1 byte 1 byte 0 byte 1
                long 0 long 16 long 0 long -1
            object 'QLPN'
                long 'qlpn' short 508 short 428 bool true bool true
                byte 1 byte 1 byte 1 byte 1
                long 16 long 16 long 0 long -1
                long 508 long 428 long 0 long 0 long 1 long 1 short 0
                short 2205                               # the offscreen layout
            object 'pane'                                # the guides, over the canvas: drawn
                long 'rule' short 508 short 428 bool true bool false   # after it, never hit
                byte 1 byte 1 byte 1 byte 1
                long 16 long 16 long 0 long -1
            object 'capt'                                # the selected site's description
                long 'desc' short 180 short 16 bool true bool true
                byte 1 byte 0 byte 0 byte 1
                long 2 long 444 long 0 long -1
                text "" short 2203
            object 'capt'                                # its position or size
                long 'pos ' short 160 short 16 bool true bool true
                byte 1 byte 0 byte 0 byte 1
                long 186 long 444 long 0 long -1
                text "" short 2204
            object 'capt'                                # the zoom
                long 'zoom' short 44 short 16 bool true bool true
                byte 1 byte 0 byte 0 byte 1
                long 350 long 444 long 0 long -1
                text "" short 2205
        end
    end
}

'WIND' 2206 {
    $"003C 0014 0208 0230"
    $"0008 0000 0001"
    $"0000 0000"
    $"00"
}

'PPob' 2206 {
    object 'DocW'
        short 2206 long 64272
        short 320 short 240 short -1 short -1
        short 0 short 0 long 0
    begin
        object 'rscr'
            long 'scrl' short 540 short 460 bool true bool true
            byte 1 byte 1 byte 1 byte 1                  # bound on every side
            long 0 long 0 long 0 long -1
            long 540 long 460 long 0 long 0 long 1 long 1 short 0
            short 16                                     # bar thickness
            short 398 short 16 short 16 short 16         # bar indents: captions, rulers, size box
            long 'qlpn'                                  # the view scrolled
        begin
            object 'pane'                                # the corner where the rulers meet
                long 'rset' short 16 short 16 bool true bool true
                byte 1 byte 1 byte 0 byte 0
                long 0 long 0 long 0 long -1
            object 'pane'                                # the horizontal ruler
                long 'hrul' short 508 short 16 bool true bool true
                byte 1 byte 1 byte 1 byte 0
                long 16 long 0 long 0 long -1
            object 'pane'                                # the vertical ruler
                long 'vrul' short 16 short 428 bool true bool true
                byte 1 byte 1 byte 0 byte 1
                long 0 long 16 long 0 long -1
            object 'QLPN'
                long 'qlpn' short 508 short 428 bool true bool true
                byte 1 byte 1 byte 1 byte 1
                long 16 long 16 long 0 long -1
                long 508 long 428 long 0 long 0 long 1 long 1 short 0
                short 2205                               # the offscreen layout
            object 'pane'                                # the guides, over the canvas: drawn
                long 'rule' short 508 short 428 bool true bool false   # after it, never hit
                byte 1 byte 1 byte 1 byte 1
                long 16 long 16 long 0 long -1
            object 'capt'                                # the selected site's description
                long 'desc' short 180 short 16 bool true bool true
                byte 1 byte 0 byte 0 byte 1
                long 2 long 444 long 0 long -1
                text "" short 2203
            object 'capt'                                # its position or size
                long 'pos ' short 160 short 16 bool true bool true
                byte 1 byte 0 byte 0 byte 1
                long 186 long 444 long 0 long -1
                text "" short 2204
            object 'capt'                                # the zoom
                long 'zoom' short 44 short 16 bool true bool true
                byte 1 byte 0 byte 0 byte 1
                long 350 long 444 long 0 long -1
                text "" short 2205
        end
    end
}

# The small floating window that stands in for a project's window while it prints; the
# document gives it its own title.
'WIND' 2204 { $"0064 0064 0078 0190 0004 0000 0000 0000 0000 00" }
'PPob' 2204 {
    object 'wind'
        short 2204 $"40004200"                         # 'WIND' id; floating, title bar, enabled
        short 100 short 20 short -1 short -1 short 0 short 0 long 0
}

# Item 1: the program's name, as the questions about a document's changes name it.
'STR#' 200 "Application" {
    "Brindlemark"
}

# The titles of untitled projects: item 1 for the first, item 2 with a number for the others.
'STR#' 2200 "Untitled" {
    "untitled", "untitled "
}

# A modified project's file went to the Trash (^0 the program, ^1 the file): item 1 saves into
# the file in the Trash and closes, item 2 puts the file back, item 3 closes without saving.
'ALRT' 2202 "In Trash" {
    rect 80 100 230 560 items 2202 stages $"5555" position 0
}
'DITL' 2202 {
    button 115 320 135 450 "Save and Close"
    button 115 210 135 310 "Put Back"
    button 115 20 135 190 "Close Without Saving"
    static 10 70 105 450 "The project \"^1\" has been moved to the Trash, and it has changes that are not saved. ^0 can save them into the file in the Trash and close it, put the file back where it was, or close it without saving."
}

# A project opened from a read-only file (^0 the file).
'ALRT' 2203 "Read-only" {
    rect 80 100 200 480 items 2203 stages $"5555" position 0
}
'DITL' 2203 {
    button 85 290 105 370 "OK"
    static 10 70 75 370 "The project \"^0\" is read-only. You can change it, but its changes can be saved only under another name."
}

# The small icon of the notification that a project's file is in the Trash.
'ics#' 2202 "In Trash" {
    "................"
    "......####......"
    "....########...."
    "...#oooooooo#..."
    "...##########..."
    "....#oooooo#...."
    "....#o#oo#o#...."
    "....#o#oo#o#...."
    "....#o#oo#o#...."
    "....#o#oo#o#...."
    "....#o#oo#o#...."
    "....#o#oo#o#...."
    "....#oooooo#...."
    "....########...."
    "................"
    "................"
}
