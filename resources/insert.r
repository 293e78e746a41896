# The Insert menu of project windows. So far it holds the music library's playlists (command
# 1190), enabled when start-up found the library.
'MENU' 133 { title "Insert" item "Playlist…" }
'Mcmd' 133 { $"0001 0000 04A6" }
# The undo texts of inserted text: the sites Insert Playlist puts in and a text dropped on
# the canvas.
'STR#' 3914 "Insert Text" {
    "Redo Insert Text",
    "Undo Insert Text"
}
