# Layouts for the offscreen view tests.

# An offscreen view of 80 by 60, 32 bits deep, placed at (30, 20) inside the enclosing view
# and with no scroll units, which the view overrides: it lies at its own port's origin. The
# recording panes after it, with no begin and end, go inside it because it is the default
# view: one filling it and bound on every side, and a small one.
'PPob' 4000 {
    object 'Sgwv'
        long 'Sgwv' short 80 short 60 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 30 long 20 long 0 long -1
        long 80 long 60 long 0 long 0 long 0 long 0 short 0
        short 32 long 0                          # the world: 32 bits, no flags
    object 'Trec'
        long 'fill' short 80 short 60 bool true bool true byte 1 byte 1 byte 1 byte 1
        long 0 long 0 long 0 long -1
        long 80 long 60 long 0 long 0 long 1 long 1 short 0
    object 'Trec'
        long 'spot' short 10 short 10 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 50 long 10 long 0 long -1
        long 10 long 10 long 0 long 0 long 1 long 1 short 0
}

# A layout whose first object is a recording pane, with an offscreen view after it that
# nothing holds.
'PPob' 4001 {
    object 'Trec'
        long 'lone' short 10 short 10 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 10 long 10 long 0 long 0 long 1 long 1 short 0
    object 'Sgwv'
        long 'Sgwv' short 20 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long 0
        long 20 long 20 long 0 long 0 long 1 long 1 short 0
        short 8 long 0
}
