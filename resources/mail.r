# The alert that reports a mail that could not be handed to the mail program: ^0 the error
# number of the desktop's mail composer, ^1 its message.
'ALRT' 3002 "Mail failed" {
    rect 80 100 210 460 items 3002 stages $"5555" position 0
}
'DITL' 3002 {
    button 100 270 120 350 "OK"
    static 10 70 40 350 "The project could not be handed to your mail program."
    static 45 70 80 350 "^1"
    static 82 70 98 260 "Error ^0"
}
# The File menu's Send submenu: the current face as a JPEG picture, or the project file.
'MENU' 150 {
    title "Send"
    item "Send as JPEG…"
    item "Send as Attachment"
}
'Mcmd' 150 { $"0002 0000 0493 0000 0494" }
