# The application's own Apple events: 'aedt' records of event class, event id and the number
# under which the application handles the event.
'aedt' 128 "Application events" {
    $"6165 7674 7072 6566 0000 03EF"   # 'aevt' 'pref' 1007: show the preferences (the Preferences command sends it)
    $"6170 7072 7468 6D65 0000 1389"   # 'appr' 'thme' 5001: the appearance changed
    $"6170 7072 7379 7366 0000 138A"   # 'appr' 'sysf' 5002: the system font changed
    $"6170 7072 7373 666E 0000 138B"   # 'appr' 'ssfn' 5003: the small system font changed
    $"6170 7072 7666 6E74 0000 138C"   # 'appr' 'vfnt' 5004: the views font changed
    $"424D 726B 6473 706C 0000 03EE"   # 'BMrk' 'dspl' 1006: the display configuration changed
    $"424D 726B 6772 6368 0000 2B7D"   # 'BMrk' 'grch' 11133: graphic files changed (a list of files)
    $"484C 424D 696D 7074 0000 2B7B"   # 'HLBM' 'impt' 11131: import a picture file into a project
    $"4856 424D 6578 6567 0000 2B7C"   # 'HVBM' 'exeg' 11132: hand a site's picture to the image editor
    $"4856 424D 696D 7074 0000 2B7B"   # 'HVBM' 'impt' 11131: the same, as the Import command and dropped files send it
    $"6D69 7363 636F 7079 0000 0BBB"   # 'misc' 'copy' 3003: copy the selection of a project
    $"6D69 7363 6375 7420 0000 0BBD"   # 'misc' 'cut ' 3005: cut the selection of a project
    $"6D69 7363 7061 7374 0000 0BC4"   # 'misc' 'past' 3012: paste into a project
    $"7356 6578 696D 706F 0000 0FA1"   # 'sVex' 'impo' 4001: import files into a container document
}
