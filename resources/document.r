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
