# The Insert menu of project windows: the music library's playlists (command 1190), enabled
# when start-up found the library; a message written in the message dialog (3101), the
# signature (3111) and the date and time (3112).
'MENU' 133 {
    title "Insert"
    item "Playlist…"
    item "Message…"
    item "Signature"
    item "Date and Time…"
}
'Mcmd' 133 { $"0004 0000 04A6 0000 0C1D 0000 0C27 0000 0C28" }
# The undo texts of inserted text: the sites Insert Playlist puts in and a text dropped on
# the canvas.
'STR#' 3914 "Insert Text" {
    "Redo Insert Text",
    "Undo Insert Text"
}
