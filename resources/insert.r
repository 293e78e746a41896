# The Insert menu of project windows. So far it holds the music library's playlists (command
# 1190), enabled when start-up found the library.
'MENU' 133 { title "Insert" item "Playlist…" }
'Mcmd' 133 { $"0001 0000 04A6" }
# The undo texts of the sites Insert Playlist puts in.
'STR#' 3914 "Insert Playlist" {
    "Redo Insert Playlist",
    "Undo Insert Playlist"
}
