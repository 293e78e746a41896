# The message field's dialog: an OK button and one message field ('text') that broadcasts
# 2001 to 2003 (changed, be-target, dont-be-target), editing and selecting (attributes $6000)
# in DejaVu Sans 12. Its window: bounds 60 60 260 400, a movable modal kind, hidden, no close
# box, "Fields". The version resource gives the version fields "1.2" and "1.2 (test build)".
'WIND' 7400 { $"003C 003C 0104 0190 0005 0000 0000 0000 0000 0646 6965 6C64 73" }

'Txtr' 7400 { $"000C 0000 0000 0001 0000 0000 0000 FFFF 0B44 656A 6156 7520 5361 6E73" }

'vers' 1 { $"0120 8000 0000 0331 2E32 1031 2E32 2028 7465 7374 2062 7569 6C64 29" }

'PPob' 7400 {
    object 'dlog'
        short 7400 $"80004300"                         # 'WIND' id; modal, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 340 short 200 long 0
        long 'OKbt' long 0                             # default button, no cancel button
    begin
        object 'pbut'
            long 'OKbt' short 70 short 24 bool true bool true byte 0 byte 0 byte 1 byte 1
            long 250 long 160 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
        object 'SVME'
            long 'text' short 300 short 100 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 10 long 0 long -1
            long 300 long 100 long 0 long 0 long 1 long 1 short 0   # image, scroll, units
            short 24576 short 7400                  # text attributes $6000, text traits
            long 2001 long 2002 long 2003          # changed, be-target, dont-be-target
    end
}
