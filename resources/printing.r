# Printing: the printouts a print job and the print preview print through, and the alerts of
# printing failures.

# The printout of a print job: a placeholder 'TBox' that fills the sheet, bound on every side
# (the sizes here are replaced by the sheet's), into which the document puts its printing pane.
'PPob' 2201 {
    object 'prnt'
        long 'prnt' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long 0
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
    begin
        object 'plcd'
            long 'TBox' short 100 short 100 bool true bool true
            byte 1 byte 1 byte 1 byte 1
            long 0 long 0 long 0 long -1
            long 100 long 100 long 0 long 0 long 1 long 1 short 0
            short 0                                         # the occupant takes the frame
    end
}

# The printout of the print preview, of the class the preview registers while it runs.
'PPob' 2202 {
    object 'prtP'
        long 'prtP' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long 0
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
    begin
        object 'plcd'
            long 'TBox' short 100 short 100 bool true bool true
            byte 1 byte 1 byte 1 byte 1
            long 0 long 0 long 0 long -1
            long 100 long 100 long 0 long 0 long 1 long 1 short 0
            short 0
    end
}

# A print job that ran out of memory while printing in reduced colour (^0 the error number).
'ALRT' 2200 "Print memory" {
    rect 80 100 200 460 items 2200 stages $"5555" position 0
}
'DITL' 2200 {
    button 85 270 105 350 "OK"
    static 10 70 75 350 "There is not enough memory to print the project, even with reduced colour (error ^0). Close some windows and try again."
}

# A print job that failed (^0 the error number).
'ALRT' 2201 "Print failed" {
    rect 80 100 190 460 items 2201 stages $"5555" position 0
}
'DITL' 2201 {
    button 75 270 95 350 "OK"
    static 10 70 65 350 "The project could not be printed (error ^0)."
}

# The question before printing a project that takes several sheets: item 1 prints it as it is,
# item 2 cancels, item 3 fits it to one sheet; item 5 stops the question from now on.
'DLOG' 10283 "Multiple pages" {
    rect 80 100 230 520 proc 1 visible false goaway false refcon 0 items 10283
    title "Print" position 0
}
'DITL' 10283 {
    button 115 320 135 400 "Print"
    button 115 230 135 310 "Cancel"
    button 115 110 135 220 "Fit to Page"
    static 10 20 65 400 "The project is larger than the printable area of the paper and will be printed on several sheets. You can print it as it is, or fit it to one sheet."
    checkbox 80 20 100 400 "Don't ask again"
}

# The program's items in the page setup and print dialogs, appended below the platform dialog's
# own (their numbers from 1 here): 1 full resolution, 2 the rotation caption, 3 and 4 rotate
# automatically and always (with full controls, which 32 stands for in the short form), 5 the
# margins' caption, 6 the printer's minimal margins, 7 the options' caption, 8 colouring book,
# 9 alternate printing, 10 fit to page, 11 to 22 the range of labels (12 all, 13 a range from
# row 15 and column 17 to row 19 and column 21, 22 the sheet's rows and columns), 23 to 25 the
# overlap of tiled pages with its caption and unit, 26 monochrome, 27 to 30 the top, left,
# bottom and right margins with their unit 31, 33 help and 34 mirrored printing.
'DITL' 10280 {
    checkbox 214 10 232 230 "Print at full resolution"
    static 10 10 26 230 "Rotation"
    radio 30 10 48 230 "Rotate automatically"
    radio 50 10 68 230 "Always rotate"
    static 10 240 26 500 "Margins (top, left, bottom, right)"
    checkbox 30 240 48 500 "Use the printer's smallest margins"
    static 74 10 90 230 "Options"
    checkbox 94 10 112 230 "Colouring book"
    checkbox 114 10 132 230 "Alternate printing"
    checkbox 134 10 152 230 "Fit to page"
    static 136 240 152 500 "Labels"
    radio 156 240 174 500 "All labels"
    radio 178 240 196 360 "Labels from row"
    static 246 240 262 500 "Rows and columns count from 1."
    edit 178 362 194 398 "1"
    static 178 404 194 450 "column"
    edit 178 452 194 488 "1"
    static 202 290 218 360 "to row"
    edit 202 362 218 398 "1"
    static 202 404 218 450 "column"
    edit 202 452 218 488 "1"
    static 222 240 242 500 ""
    edit 104 240 120 300 "0.00"
    static 84 240 100 500 "Overlap of tiled pages"
    static 104 306 120 360 "in."
    checkbox 154 10 172 230 "Monochrome"
    edit 52 240 68 285 ""
    edit 52 290 68 335 ""
    edit 52 340 68 385 ""
    edit 52 390 68 435 ""
    static 52 440 68 500 "in."
    checkbox 30 10 48 230 "Rotate automatically"
    button 270 10 290 90 "Help"
    checkbox 174 10 192 230 "Mirror (for transfers)"
}

# The items the short form of the dialog leaves out: alternate printing.
'RidL' 10282 { 9 }

# The help of the print dialog's items.
'hSeq' 10299 { $"0C50" }

# The label sheet's description in the print dialog: ^0 the rows down, ^1 the labels across.
'TEXT' 10230 { $"5468 6520 7368 6565 7420 686F 6C64 7320 5E30 2072 6F77 7320 6F66 205E 3120 6C61 6265 6C73 2065 6163 682E" }

# The question before printing a mirrored-printing project unmirrored: item 1 prints it as it
# is, item 2 cancels the print dialog, item 3 prints it mirrored; item 5 stops the question from
# now on.
'DLOG' 10282 "Mirrored printing" {
    rect 80 100 230 520 proc 1 visible false goaway false refcon 0 items 10282
    title "Print" position 0
}
'DITL' 10282 {
    button 115 320 135 400 "Print"
    button 115 230 135 310 "Cancel"
    button 115 110 135 220 "Print Mirrored"
    static 10 20 65 400 "This project is meant to be printed mirrored (for iron-on transfers), but mirrored printing is off. You can print it as it is, or mirrored."
    checkbox 80 20 100 400 "Don't ask again"
}
