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
