# The print preview: the view the preview's printout prints a sheet in, inside the offscreen
# world the sheet is drawn into.

# A GrafPort view over the world (its size 0: it takes the world's), holding the placeholder
# 'plac' the printout is lent to; the printout keeps its own size there.
'PPob' 10276 {
    object 'gpvw'
        long 0 short 0 short 0 bool true bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long 0
        long 0 long 0 long 0 long 0 long 1 long 1 short 0
    begin
        object 'plcd'
            long 'plac' short 100 short 100 bool true bool true
            byte 1 byte 1 byte 1 byte 1
            long 0 long 0 long 0 long -1
            long 100 long 100 long 0 long 0 long 1 long 1 short 0
            short 1                                         # the occupant keeps its size
    end
}
