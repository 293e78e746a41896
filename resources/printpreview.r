# The print preview: its dialog on paper of either orientation with its captions' texts, the
# T-shirt's preview background, and the view the preview's printout prints a sheet in, inside
# the offscreen world the sheet is drawn into.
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

# The print preview dialog: the sheet ('prtp') over the background picture ('shrt') inside the
# view sized to the paper's proportions ('aspc'); the page control and its caption, the merge
# record control and its caption, the outside and inside of a two-sided card (radio buttons
# that tell the dialog with the button clicked), the wait message's caption, Cancel (901) and
# Print (-10278). The page control sends -10275, the merge control -10281.

# On paper taller than wide.
'WIND' 10275 { $"003C 0064 0298 0208 0005 0000 0100 0000 0000 0D50 7269 6E74 2050 7265 7669 6577" }

'PPob' 10275 {
    object 'dlog'
        short 10275 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 420 short 604 short 420 short 604 short 420 short 604 long 0
        long 'prnt' long 'Cncl'                        # default and cancel buttons
    begin
        object 'view' long 'aspc' short 340 short 440 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 20 long 0 long -1
            long 340 long 440 long 0 long 0 long 1 long 1 short 0   # sized to the paper
        begin
            object 'Spct' long 'shrt' short 340 short 440 bool true bool true byte 1 byte 1 byte 1 byte 1
                long 0 long 0 long 0 long -1
                long 340 long 440 long 0 long 0 long 1 long 1 short 0 short 0   # no picture
            object 'Poff' long 'prtp' short 340 short 440 bool true bool true byte 1 byte 1 byte 1 byte 1
                long 0 long 0 long 0 long -1
        end
        object 'sbar' long 'scrl' short 200 short 16 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 476 long 0 long -1
            long -10275 long 1 long 1 long 1
        object 'capt' long 'page' short 170 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 230 long 474 long 0 long -1
            text "" short 0
        object 'sbar' long 'scrm' short 200 short 16 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 504 long 0 long -1
            long -10281 long 1 long 1 long 1
        object 'capt' long 'merg' short 170 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 230 long 502 long 0 long -1
            text "" short 0
        object 'rgpv' long 'side' short 220 short 20 bool false bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 532 long 0 long -1
            long 220 long 20 long 0 long 0 long 1 long 1 short 0 long 'frnt'   # shown for two-sided cards
        begin
            object 'rdbt' long 'frnt' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 0 long 0 long 0 long -1
                long 0 long 1 long 0 long 1
                short 0 short 0 text "Outside" long 0
            object 'rdbt' long 'back' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 110 long 0 long 0 long -1
                long 0 long 0 long 0 long 1
                short 0 short 0 text "Inside" long 0
        end
        object 'capt' long 'stat' short 200 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 566 long 0 long -1
            text "" short 0   # the wait message
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 230 long 564 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'prnt' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 320 long 564 long 0 long -1
            long -10278 long 0 long 0 long 0
            short 0 short 0 text "Print" long 0
    end
}

'RidL' 10275 { 'scrl' 'scrm' 'frnt' 'back' 'Cncl' 'prnt' }

# On paper wider than tall.
'WIND' 10277 { $"003C 0064 0290 02BC 0005 0000 0100 0000 0000 0D50 7269 6E74 2050 7265 7669 6577" }

'PPob' 10277 {
    object 'dlog'
        short 10277 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 600 short 596 short 600 short 596 short 600 short 596 long 0
        long 'prnt' long 'Cncl'                        # default and cancel buttons
    begin
        object 'view' long 'aspc' short 560 short 432 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 20 long 0 long -1
            long 560 long 432 long 0 long 0 long 1 long 1 short 0   # sized to the paper
        begin
            object 'Spct' long 'shrt' short 560 short 432 bool true bool true byte 1 byte 1 byte 1 byte 1
                long 0 long 0 long 0 long -1
                long 560 long 432 long 0 long 0 long 1 long 1 short 0 short 0   # no picture
            object 'Poff' long 'prtp' short 560 short 432 bool true bool true byte 1 byte 1 byte 1 byte 1
                long 0 long 0 long 0 long -1
        end
        object 'sbar' long 'scrl' short 200 short 16 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 468 long 0 long -1
            long -10275 long 1 long 1 long 1
        object 'capt' long 'page' short 350 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 230 long 466 long 0 long -1
            text "" short 0
        object 'sbar' long 'scrm' short 200 short 16 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 496 long 0 long -1
            long -10281 long 1 long 1 long 1
        object 'capt' long 'merg' short 350 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 230 long 494 long 0 long -1
            text "" short 0
        object 'rgpv' long 'side' short 220 short 20 bool false bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 524 long 0 long -1
            long 220 long 20 long 0 long 0 long 1 long 1 short 0 long 'frnt'   # shown for two-sided cards
        begin
            object 'rdbt' long 'frnt' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 0 long 0 long 0 long -1
                long 0 long 1 long 0 long 1
                short 0 short 0 text "Outside" long 0
            object 'rdbt' long 'back' short 100 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
                long 110 long 0 long 0 long -1
                long 0 long 0 long 0 long 1
                short 0 short 0 text "Inside" long 0
        end
        object 'capt' long 'stat' short 380 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 558 long 0 long -1
            text "" short 0   # the wait message
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 410 long 556 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'prnt' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 500 long 556 long 0 long -1
            long -10278 long 0 long 0 long 0
            short 0 short 0 text "Print" long 0
    end
}

'RidL' 10277 { 'scrl' 'scrm' 'frnt' 'back' 'Cncl' 'prnt' }

# The page caption and the record caption: "^0" the page or record, "^1" the count or the last
# record.
'TEXT' 10154 { $"5061 6765 205E 3020 6F66 205E 31" }   # "Page ^0 of ^1"
'TEXT' 10156 { $"5265 636F 7264 205E 3020 6F66 205E 31" }   # "Record ^0 of ^1"

# The T-shirt type's preview background: its picture (previewbackground.r).
'Ppbg' 128 { $"2EE4" }   # 12004

# Present: the sheet's place on a background picture comes from the description file,
# PrintPreviewDialog.xml in the resources folder's XML.
'vELN' 128 { $"01" }
