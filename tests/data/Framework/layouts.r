# Layouts for the framework's reanimator tests.

# An offscreen view: the pane record, the view record and the world's depth and flags, with
# two buttons inside it, an attachment of the first button and one of the view itself.
'PPob' 200 {
    object 'Tvew'
        long 'Bkst' short 320 short 200 bool true bool true   # pane id, size, visible, enabled
        byte 1 byte 1 byte 0 byte 0                             # frame bindings
        long 0 long 0 long 42 long -1                           # left, top, user constant, superview
        long 640 long 400 long 3 long 4 long 1 long 2 short 1   # image, scroll position and unit
        short 32 long 268435456                                 # depth, world flags
    begin
        object 'Tbtn'
            long 'OKbt' short 60 short 20 bool true bool false byte 0 byte 0 byte 0 byte 0
            long 10 long 170 long 0 long -1
            long 900                                            # the message it broadcasts
        object 'Tatt' long -2 bool true bool true type 'TEXT'  # attached to the OK button
        object 'Tbtn'
            long 'Cncl' short 60 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 80 long 170 long 0 long -1
            long 901
    end
    object 'Tatt' long 811 bool false bool true type 'PICT'    # attached to the view
}

'RidL' 200 { 'OKbt' 'Cncl' 'gone' }
