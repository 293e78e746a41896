# The program's buttons in a window: push buttons, a group view of two radio buttons, and two
# radio buttons whose minimum equals their maximum. The click sounds are short and told apart
# by their lengths: 4 samples for radio buttons, 6 for push buttons.

'WIND' 7200 {
    $"0064 0064 012C 01F4"   # top, left, bottom, right: 400 by 200
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"07 427574746F6E73"     # "Buttons"
}

'snd ' 7200 "Radio click" {
    $"0001 0001 0005 0000 0000 0001 8051 0000 0000 0014"
    $"0000 0000 0000 0004 5622 0000 0000 0000 0000 0000 003C 80A0 8060"
}
'snd ' 7201 "Push click" {
    $"0001 0001 0005 0000 0000 0001 8051 0000 0000 0014"
    $"0000 0000 0000 0006 5622 0000 0000 0000 0000 0000 003C 80A0 C0A0 8060"
}

'PPob' 7200 {
    object 'wind'
        short 7200 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'pbut' long 'Push' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 1000 long 0 long 0 long 0          # value message, value, minimum, maximum
            short 0 short 0 text "Push" long 0      # kind, text traits, title, reference
        object 'pbut' long 'Dis1' short 80 short 24 bool true bool false byte 0 byte 0 byte 0 byte 0
            long 10 long 44 long 0 long -1
            long 1001 long 1 long 0 long 1
            short 0 short 0 text "Off" long 0
        object 'rgpv' long 'Grup' short 120 short 80 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 110 long 10 long 0 long -1
            long 120 long 80 long 0 long 0 long 1 long 1 short 0
            long 0                                  # no button turned on first
        begin
            object 'Srad' long 'Rad1' short 32 short 32 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 0 long 0 long 3001 long -1     # user constant: the double-click message
                long 2001 long 0 long 0 long 1
                type 'ICN#' short 128 short 129 short 130
            object 'Srad' long 'Rad2' short 32 short 32 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 40 long 0 long 0 long -1
                long 2002 long 0 long 0 long 1
                type 'ICN#' short 128 short 129 short 0
        end
        object 'Srad' long 'Zero' short 32 short 32 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 250 long 10 long 3003 long -1
            long 2003 long 0 long 0 long 0
            type 'ICN#' short 128 short 129 short 0
        object 'Srad' long 'One1' short 32 short 32 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 290 long 10 long 0 long -1
            long 2004 long 1 long 1 long 1
            type 'ICN#' short 128 short 129 short 0
    end
}
