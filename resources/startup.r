# Start-up: the platform requirements and the alerts that show a requirement that is not met
# (^0 the requirement's text).
'STR#' 1011 "Platform requirements" {
    "Brindlemark needs a newer version of the system."
    "Brindlemark needs a file chooser."
    "Brindlemark needs the desktop's appearance services."
    "Brindlemark needs a display of at least 640 by 440 pixels with at least 256 colours."
    "Brindlemark can neither print to a file nor find a printer. You can design projects, but you cannot print them."
}

'ALRT' 1011 "Requirement (caution)" {
    rect 80 100 200 460 items 1011 stages $"5555" position 0
}
'DITL' 1011 {
    button 90 270 110 350 "OK"
    static 10 70 80 350 "^0"
}

'ALRT' 1012 "Requirement (stop)" {
    rect 80 100 200 460 items 1012 stages $"5555" position 0
}
'DITL' 1012 {
    button 90 270 110 350 "Quit"
    static 10 70 80 350 "^0"
}

# The preferences file could not be made or opened (^0 the message with the error number, ^1
# the folder and the file).
'ALRT' 1013 "Preferences file (stop)" {
    rect 80 100 230 520 items 1013 stages $"5555" position 0
}
'DITL' 1013 {
    button 120 330 140 410 "Quit"
    static 10 70 60 410 "^0"
    static 66 70 110 410 "^1"
}
