# The Insert menu of project windows: the music library's playlists (command 1190), enabled
# when start-up found the library; a message written in the message dialog (3101), the
# signature (3111) and the date and time (3112); a graphic (3102), a fill (3103), a graphic
# border (3104), a graphic background (3105), a fill background (3106), a frame (3107), a basic
# shape (3108) and a double arc of text (3109).
'MENU' 133 {
    title "Insert"
    item "Playlist…"
    item "Message…"
    item "Signature"
    item "Date and Time…"
    item "Graphic…"
    item "Fill"
    item "Graphic Border…"
    item "Graphic Background…"
    item "Fill Background"
    item "Frame"
    item "Basic Shape…"
    item "Double Arc…"
}
'Mcmd' 133 { $"000C 0000 04A6 0000 0C1D 0000 0C27 0000 0C28 0000 0C1E 0000 0C1F 0000 0C20 0000 0C21 0000 0C22 0000 0C23 0000 0C24 0000 0C25" }
# The undo texts of inserted text: the sites Insert Playlist puts in and a text dropped on
# the canvas.
'STR#' 3914 "Insert Text" {
    "Redo Insert Text",
    "Undo Insert Text"
}
# The undo texts of the Insert menu's graphics, shapes and double arcs (item 1 the redo text,
# item 2 the undo text).
'STR#' 3102 "Insert Graphic" { "Redo Insert Graphic", "Undo Insert Graphic" }
'STR#' 3103 "Insert Fill" { "Redo Insert Fill", "Undo Insert Fill" }
'STR#' 3104 "Insert Graphic Border" { "Redo Insert Graphic Border", "Undo Insert Graphic Border" }
'STR#' 3105 "Insert Graphic Background" {
    "Redo Insert Graphic Background",
    "Undo Insert Graphic Background"
}
'STR#' 3106 "Insert Fill Background" { "Redo Insert Fill Background", "Undo Insert Fill Background" }
'STR#' 3107 "Insert Frame" { "Redo Insert Frame", "Undo Insert Frame" }
'STR#' 3108 "Insert Basic Shape" { "Redo Insert Basic Shape", "Undo Insert Basic Shape" }
'STR#' 3109 "Insert Double Arc" { "Redo Insert Double Arc", "Undo Insert Double Arc" }
