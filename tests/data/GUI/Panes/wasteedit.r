# The text fields' dialog: an OK button and, in a tab group, two fields that broadcast their
# messages (changed, be-target, dont-be-target: 2001 to 2003 and 2011 to 2013) and one that
# broadcasts none. The fields edit and select (attributes $6000) in DejaVu Sans 12. Its window:
# bounds 60 60 260 400, a movable modal kind, hidden, no close box, "Fields".
'WIND' 7300 { $"003C 003C 0104 0190 0005 0000 0000 0000 0000 0646 6965 6C64 73" }

'Txtr' 7300 { $"000C 0000 0000 0001 0000 0000 0000 FFFF 0B44 656A 6156 7520 5361 6E73" }

'PPob' 7300 {
    object 'dlog'
        short 7300 $"80004300"                         # 'WIND' id; modal, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 340 short 200 long 0
        long 'OKbt' long 0                             # default button, no cancel button
    begin
        object 'pbut'
            long 'OKbt' short 70 short 24 bool true bool true byte 0 byte 0 byte 1 byte 1
            long 250 long 160 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
        object 'tabg'
        begin
            object 'SWSE'
                long 'Frst' short 300 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 20 long 10 long 0 long -1
                long 300 long 40 long 0 long 0 long 1 long 1 short 0   # image, scroll, units
                short 24576 short 7300                  # text attributes $6000, text traits
                long 2001 long 2002 long 2003          # changed, be-target, dont-be-target
            object 'SWSE'
                long 'Scnd' short 300 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 20 long 60 long 0 long -1
                long 300 long 40 long 0 long 0 long 1 long 1 short 0
                short 24576 short 7300
                long 2011 long 2012 long 2013
            object 'SWSE'
                long 'Mute' short 300 short 40 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 20 long 110 long 0 long -1
                long 300 long 40 long 0 long 0 long 1 long 1 short 0
                short 24576 short 7300
                long 0 long 0 long 0
        end
    end
}
