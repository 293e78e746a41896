# Layouts of the dialog handler's tests. Their window: bounds 60 60 220 400, a movable modal
# kind, hidden, with a close box, "Dialog".
'WIND' 5000 { $"003C 003C 00DC 0190 0005 0000 0100 0000 0000 0644 6961 6C6F 67" }

# OK, Cancel, a disabled help button of help number 1234 and an edit field of up to 1000
# characters.
'PPob' 5000 {
    object 'dlog'
        short 5000 $"8000C300"                         # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 340 short 160 long 0
        long 'OKbt' long 'Cncl'                        # default and cancel buttons
    begin
        object 'pbut'
            long 'OKbt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 250 long 120 long 0 long -1
            long 900 long 0 long 0 long 0              # value message, value, minimum, maximum
            short 0 short 0 text "OK" long 0           # kind, text traits, title, reference
        object 'pbut'
            long 'Cncl' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 170 long 120 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut'
            long 'help' short 24 short 24 bool true bool false byte 0 byte 0 byte 0 byte 0
            long 16 long 120 long 1234 long -1         # the user constant is the help number
            long 'help' long 0 long 0 long 0
            short 0 short 0 text "?" long 0
        object 'etxt'
            long 'Name' short 300 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 30 long 0 long -1
            long 1003 text "" short 0 short 1000 byte 1
    end
}
'RidL' 5000 { 'OKbt' 'Cncl' 'help' }

# A help button without a help number, and a check box where the edit field would be.
'PPob' 5001 {
    object 'dlog'
        short 5000 $"8000C300"
        short 100 short 100 short 1000 short 1000 short 340 short 160 long 0
        long 'OKbt' long 'Cncl'
    begin
        object 'pbut'
            long 'OKbt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 250 long 120 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
        object 'pbut'
            long 'Cncl' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 170 long 120 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut'
            long 'help' short 24 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 16 long 120 long 0 long -1
            long 'help' long 0 long 0 long 0
            short 0 short 0 text "?" long 0
        object 'cbox'
            long 'Name' short 200 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 30 long 0 long -1
            long 1001 long 0 long 0 long 1
            short 0 short 0 text "Not a field" long 0
    end
}
'RidL' 5001 { 'OKbt' 'Cncl' 'help' }

# No help button at all.
'PPob' 5002 {
    object 'dlog'
        short 5000 $"8000C300"
        short 100 short 100 short 1000 short 1000 short 340 short 160 long 0
        long 'OKbt' long 'Cncl'
    begin
        object 'pbut'
            long 'OKbt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 250 long 120 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}

'STR#' 1300 { "Test Help" }

# A modal dialog whose scroller shows a view of 184 by 300 in 184 by 104, scrolling by 16
# pixels a step, with an OK button.
'PPob' 5003 {
    object 'dlog'
        short 5000 $"8000C300"
        short 100 short 100 short 1000 short 1000 short 340 short 160 long 0
        long 'OKbt' long 0
    begin
        object 'sclv'
            long 'scrl' short 200 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 10 long 0 long -1
            long 200 long 120 long 0 long 0 long 1 long 1 short 0
            short 16                                     # bar thickness
            short 0 short 0 short 0 short 0 long 'imag'  # indents, the view scrolled
        begin
            object 'view'
                long 'imag' short 184 short 104 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 0 long 0 long 0 long -1
                long 184 long 300 long 0 long 0 long 1 long 16 short 0
        end
        object 'pbut'
            long 'OKbt' short 70 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 250 long 120 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 5003 { 'OKbt' }

# A document window elsewhere on the screen with the same scroller.
'WIND' 5004 { $"012C 01F4 01F4 0320 0000 0000 0100 0000 0000 0657 696E 646F 77" }
'PPob' 5004 {
    object 'wind'
        short 5004 $"20000300"                         # regular, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 0 short 0 long 0
    begin
        object 'sclv'
            long 'scrl' short 200 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 10 long 0 long -1
            long 200 long 120 long 0 long 0 long 1 long 1 short 0
            short 16
            short 0 short 0 short 0 short 0 long 'imag'
        begin
            object 'view'
                long 'imag' short 184 short 104 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 0 long 0 long 0 long -1
                long 184 long 300 long 0 long 0 long 1 long 16 short 0
        end
    end
}
