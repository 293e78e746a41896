# Layouts for the tests of printouts.

# A printout whose placeholder 'TBox' fills the page, bound on every side (the sizes here are
# replaced by the page's).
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

# A layout whose first object is a placeholder, not a printout.
'PPob' 2202 {
    object 'plcd'
        long 'TBox' short 100 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long 0
        long 100 long 100 long 0 long 0 long 1 long 1 short 0
        short 0
}
