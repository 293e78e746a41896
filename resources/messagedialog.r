# The message dialog (Insert Message and the editing of text sites): the preview of the working
# site over the effects gallery, beside the tabs of the text ('ttxt'), the type ('ttyp') and the
# Customize dialog's effect and shape; OK sends -10700, Cancel 901, the tabs -10710.
'WIND' 10701 { $"0050 0050 01F4 02A8 0005 0000 0100 0000 0000 074D 6573 7361 6765" }

'PPob' 10701 {
    object 'dlog'
        short 10701 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 400 short 300 short 1000 short 1000 short 600 short 420 long 0
        long 'ok  ' long 'Cncl'
    begin
        object 'prev' long 'prev' short 200 short 200 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 12 long 12 long 0 long -1
        object 'tabs'
            long 'tabs' short 364 short 360 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 224 long 12 long 0 long -1
            long -10710 long 1 long 0 long 0
            short 0 short 4 text "Text" text "Type" text "Effect" text "Shape"
        object 'mpvw'
            long 'tabv' short 356 short 328 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 228 long 40 long 0 long -1
            long 356 long 328 long 0 long 0 long 1 long 1 short 0
            short 4 short 10731 short 10732 short 10711 short 10713 short 1 long -10710
        object 'Srsg' long 'eftg' short 200 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 12 long 224 long 0 long -1
            long 200 long 64 long 0 long 0 long 1 long 1 short 0
            long 1 long 0 long 64 long 66
            long -10711 type 'Efct' type 'PICT' short 3  # selection message, entries, pictures, across
        object 'pbut' long 'egad' short 96 short 22 bool true bool false byte 0 byte 0 byte 0 byte 0
            long 12 long 294 long 0 long -1
            long -10712 long 0 long 0 long 0
            short 0 short 0 text "Add" long 0
        object 'pbut' long 'egrm' short 96 short 22 bool true bool false byte 0 byte 0 byte 0 byte 0
            long 116 long 294 long 0 long -1
            long -10713 long 0 long 0 long 0
            short 0 short 0 text "Remove" long 0
        object 'pbut'
            long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 412 long 384 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut'
            long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 500 long 384 long 0 long -1
            long -10700 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 10701 { 'ok  ' 'Cncl' }
# The controls of the customize dialog's frame.
'RidL' 10710 { 'tabs' 'eftm' 'shpm' 'rvte' 'egad' 'egrm' }

# The menus the text tab fills: the fonts of the font registry and the document's merge fields.
'MENU' 10731 { title "Font" }
'MENU' 10733 { title "Merge Fields" }

# The text tab: the message field, the font, the merge fields and special characters, and the
# texts of several sentiments.
'PPob' 10731 {
    object 'view'
        long 'ttxt' short 356 short 328 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 356 long 328 long 0 long 0 long 1 long 1 short 0
    begin
        object 'SVME'
            long 'text' short 340 short 120 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
            long 340 long 120 long 0 long 0 long 1 long 1 short 0
            short 24576 short 0                        # text attributes $6000, text traits
            long -10732 long 0 long 0                  # changed, be-target, dont-be-target
        object 'popb'
            long 'font' short 340 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 136 long 0 long -1
            long -10731 long 1 long 0 long 0
            text "Font:" short 0 short 10731 short 50
        object 'bbut'
            long 'merg' short 160 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 170 long 0 long -1
            long -10304 long 0 long 0 long 0
            short 33 short 0 short 0 short 0 short 0   # bevel kind, behaviour, content, its id, traits
            text "Insert Field"
            short 0 short 0 short 0 short 0 short 0 short 0 byte 0
            short 10733 short 0                        # menu, menu placement
        object 'pbut'
            long 'spcl' short 172 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 176 long 170 long 0 long -1
            long -10303 long 0 long 0 long 0
            short 0 short 0 text "Special Characters…" long 0
        object 'capt' long 'snam' short 90 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 206 long 0 long -1
            text "" short 0
        object 'slid'
            long 'ssld' short 180 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 100 long 206 long 0 long -1
            long 0 long 1 long 1 long 1
        object 'capt' long 'snum' short 64 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 284 long 206 long 0 long -1
            text "" short 0
        object 'pbut'
            long 'news' short 100 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 236 long 0 long -1
            long -17050 long 0 long 0 long 0
            short 0 short 0 text "New" long 0
        object 'pbut'
            long 'dels' short 100 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 116 long 236 long 0 long -1
            long -17052 long 0 long 0 long 0
            short 0 short 0 text "Delete" long 0
        object 'pbut'
            long 'conv' short 208 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 268 long 0 long -1
            long -17058 long 0 long 0 long 0
            short 0 short 0 text "" long 0
    end
}
'RidL' 10731 { 'font' 'merg' 'spcl' 'ssld' 'news' 'dels' 'conv' }

# The text tab of projects of label sheets: one text for all labels or one for each, the
# labels' navigation and the labels' texts as sentiments.
'PPob' 10743 {
    object 'view'
        long 'ttxt' short 356 short 328 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 356 long 328 long 0 long 0 long 1 long 1 short 0
    begin
        object 'SVME'
            long 'text' short 340 short 90 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1
            long 340 long 90 long 0 long 0 long 1 long 1 short 0
            short 24576 short 0
            long -10732 long 0 long 0
        object 'popb'
            long 'font' short 340 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 104 long 0 long -1
            long -10731 long 1 long 0 long 0
            text "Font:" short 0 short 10731 short 50
        object 'bbut'
            long 'merg' short 160 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 134 long 0 long -1
            long -10304 long 0 long 0 long 0
            short 33 short 0 short 0 short 0 short 0
            text "Insert Field"
            short 0 short 0 short 0 short 0 short 0 short 0 byte 0
            short 10733 short 0
        object 'pbut'
            long 'spcl' short 172 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 176 long 134 long 0 long -1
            long -10303 long 0 long 0 long 0
            short 0 short 0 text "Special Characters…" long 0
        object 'rdbt' long 'all ' short 170 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 164 long 0 long -1
            long -10311 long 1 long 0 long 1
            short 0 short 0 text "One text for all labels" long 0
        object 'rdbt' long 'each' short 170 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 180 long 164 long 0 long -1
            long -10312 long 0 long 0 long 1
            short 0 short 0 text "A text for each label" long 0
        object 'capt' long 'labl' short 140 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 192 long 0 long -1
            text "" short 0
        object 'pbut'
            long 'frst' short 30 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 150 long 190 long 0 long -1
            long -10321 long 0 long 0 long 0
            short 0 short 0 text "|<" long 0
        object 'pbut'
            long 'prev' short 30 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 182 long 190 long 0 long -1
            long -10322 long 0 long 0 long 0
            short 0 short 0 text "<" long 0
        object 'pbut'
            long 'next' short 30 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 214 long 190 long 0 long -1
            long -10323 long 0 long 0 long 0
            short 0 short 0 text ">" long 0
        object 'pbut'
            long 'last' short 30 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 246 long 190 long 0 long -1
            long -10324 long 0 long 0 long 0
            short 0 short 0 text ">|" long 0
        object 'pbut'
            long 'new ' short 46 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 278 long 190 long 0 long -1
            long -10313 long 0 long 0 long 0
            short 0 short 0 text "Add" long 0
        object 'pbut'
            long 'del ' short 30 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 318 long 190 long 0 long -1
            long -10314 long 0 long 0 long 0
            short 0 short 0 text "–" long 0
        object 'capt' long 'snam' short 90 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 226 long 0 long -1
            text "" short 0
        object 'slid'
            long 'ssld' short 180 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 100 long 226 long 0 long -1
            long 0 long 1 long 1 long 1
        object 'capt' long 'snum' short 64 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 284 long 226 long 0 long -1
            text "" short 0
        object 'pbut'
            long 'news' short 100 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 256 long 0 long -1
            long -17050 long 0 long 0 long 0
            short 0 short 0 text "New" long 0
        object 'pbut'
            long 'dels' short 100 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 116 long 256 long 0 long -1
            long -17052 long 0 long 0 long 0
            short 0 short 0 text "Delete" long 0
        object 'pbut'
            long 'conv' short 208 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 288 long 0 long -1
            long -17058 long 0 long 0 long 0
            short 0 short 0 text "" long 0
    end
    object 'radg' long 0 bool false bool true short 2 long 'all ' long 'each'
}
'RidL' 10743 {
    'font' 'merg' 'spcl' 'all ' 'each' 'frst' 'prev' 'next' 'last' 'new ' 'del ' 'ssld' 'news'
    'dels' 'conv'
}

# The type tab: the type styles, the text modifiers and the alignments.
'MENU' 10741 {
    title "Horizontal"
    item "Left" item "Right" item "Centered" item "Stretched" item "Letter Justified"
    item "Word Justified" item "Default"
}
'MENU' 10742 {
    title "Vertical"
    item "Top" item "Bottom" item "Centered" item "Stretched" item "Justified" item "Default"
}
'PPob' 10732 {
    object 'view'
        long 'ttyp' short 356 short 328 bool false bool true byte 0 byte 0 byte 0 byte 0
        long 0 long 0 long 0 long -1
        long 356 long 328 long 0 long 0 long 1 long 1 short 0
    begin
        object 'cbox' long 'tspl' short 150 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 8 long 0 long -1  long -10734 long 0 long 0 long 1  short 0 short 0 text "Plain" long 0
        object 'cbox' long 'tsbl' short 150 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 30 long 0 long -1  long -10735 long 0 long 0 long 1  short 0 short 0 text "Bold" long 0
        object 'cbox' long 'tsit' short 150 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 52 long 0 long -1  long -10736 long 0 long 0 long 1  short 0 short 0 text "Italic" long 0
        object 'cbox' long 'tstl' short 150 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 74 long 0 long -1  long -10737 long 0 long 0 long 1  short 0 short 0 text "Tilted" long 0
        object 'cbox' long 'tswl' short 150 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 96 long 0 long -1  long -10738 long 0 long 0 long 1  short 0 short 0 text "Wild" long 0
        object 'cbox' long 'tsst' short 150 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 118 long 0 long -1  long -10739 long 0 long 0 long 1  short 0 short 0 text "Staggered" long 0
        object 'cbox' long 'tpl4' short 180 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 8 long 0 long -1  long -10744 long 0 long 0 long 1  short 0 short 0 text "Quarter letter spacing" long 0
        object 'cbox' long 'tpl2' short 180 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 30 long 0 long -1  long -10745 long 0 long 0 long 1  short 0 short 0 text "Half letter spacing" long 0
        object 'cbox' long 'tpln' short 180 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 52 long 0 long -1  long -10746 long 0 long 0 long 1  short 0 short 0 text "Word spacing" long 0
        object 'cbox' long 'txww' short 180 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 74 long 0 long -1  long -10747 long 0 long 0 long 1  short 0 short 0 text "Word wrap" long 0
        object 'cbox' long 'txvt' short 180 short 20 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 168 long 96 long 0 long -1  long -10748 long 0 long 0 long 1  short 0 short 0 text "Vertical" long 0
        object 'popb'
            long 'tahm' short 340 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 150 long 0 long -1
            long -10741 long 1 long 0 long 0
            text "Horizontal:" short 0 short 10741 short 90
        object 'popb'
            long 'tavm' short 340 short 26 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 8 long 182 long 0 long -1
            long -10742 long 1 long 0 long 0
            text "Vertical:" short 0 short 10742 short 90
    end
}
'RidL' 10732 { 'tspl' 'tsbl' 'tsit' 'tstl' 'tswl' 'tsst' 'tpl4' 'tpl2' 'tpln' 'txww' 'txvt' 'tahm' 'tavm' }

# The label caption (^0 the label shown, ^1 the labels), the sentiment names and the convert
# button's title, and the sentiment range caption (^0 the slider's value, ^1 its maximum).
'STR#' 10300 { "Label ^0 of ^1" }
'STR#' 10702 { "Label:", "Sentiment:", "Convert to ", "Labels", "Sentiments" }
'TEXT' 17050 { $"5E30 206F 6620 5E31" }   # "^0 of ^1"
# The undo texts of Insert Message.
'STR#' 3101 "Insert Message" {
    "Redo Insert Message",
    "Undo Insert Message"
}
