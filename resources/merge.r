# Mail merge: the texts of the merge fields and of the data file's chooser, the chooser's kind
# pop-up, and the alert shown when a project's data file cannot be found.

# Item 1 the name of a default field, in which item 2 is replaced by the field's number; items
# 3 and 4 wrap a field's name where the project shows it; item 5 the chooser's button, item 6
# its title.
'STR#' 11060 "Merge" {
    "Field ^n", "^n", "«", "»",
    "Choose", "Choose a Merge Data File"
}

# The chooser's kinds of data file: a creator code, a file type and a name for each. The
# creator 'tab ' splits the fields at tabs, any other at commas. The first is what the chooser
# starts with (commas, text files).
'NavM' 11060 "Merge file kinds" {
    "csv " "TEXT" "Comma-separated text"
    "tab " "TEXT" "Tab-delimited text"
}

# The data file is missing: ^0 in the message is its name. OK (900) chooses another file,
# Cancel (901) goes on without merge data.
'WIND' 11061 { $"0050 0064 00DC 0226 0005 0000 0100 0000 0000 0C4D 6973 7369 6E67 2046 696C 65" }
'PPob' 11061 {
    object 'dlog'
        short 11061 $"8000C300"                        # 'WIND' id; modal, close box, title bar, enabled, targetable
        short 100 short 100 short 1000 short 1000 short 450 short 140 long 0
        long 'ok  ' long 'Cncl'                        # default and cancel buttons
    begin
        object 'capt' long 'mess' short 410 short 60 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 20 long 20 long 0 long -1
            text "The merge data file “^0” of this project cannot be found. Choose another file?" short 0
        object 'pbut' long 'Cncl' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 260 long 96 long 0 long -1
            long 901 long 0 long 0 long 0
            short 0 short 0 text "Cancel" long 0
        object 'pbut' long 'ok  ' short 80 short 24 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 350 long 96 long 0 long -1
            long 900 long 0 long 0 long 0
            short 0 short 0 text "OK" long 0
    end
}
'RidL' 11061 { 'ok  ' 'Cncl' }
