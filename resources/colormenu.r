# The Colors menu (140), a submenu of the Object menu: Preset Colors, then the colour sets,
# reached through the synthetic commands of their items. Items 3 and 4 both stand for colour
# set 0, the site's own colour list (item 4 is the line under it); items 5 on are the canned
# colour sets from 1; the last item, Customize, is the Customize dialog's and not a colour set.
'MENU' 140 {
    title "Colors"
    item "Preset Colors"
    item "-" disabled
    item "Own Colors"
    item "-" disabled
    item "Color Set 1"
    item "Color Set 2"
    item "Color Set 3"
    item "Color Set 4"
    item "Color Set 5"
    item "Color Set 6"
    item "Color Set 7"
    item "Color Set 8"
    item "Color Set 9"
    item "Color Set 10"
    item "Color Set 11"
    item "Color Set 12"
    item "Color Set 13"
    item "Color Set 14"
    item "Color Set 15"
    item "Color Set 16"
    item "Color Set 17"
    item "Color Set 18"
    item "Color Set 19"
    item "Color Set 20"
    item "Color Set 21"
    item "Color Set 22"
    item "Color Set 23"
    item "Color Set 24"
    item "Color Set 25"
    item "Color Set 26"
    item "Color Set 27"
    item "Color Set 28"
    item "Color Set 29"
    item "Color Set 30"
    item "Color Set 31"
    item "Color Set 32"
    item "Color Set 33"
    item "Color Set 34"
    item "Color Set 35"
    item "Color Set 36"
    item "Color Set 37"
    item "Customize…"
}
'Mcmd' 140 {
    $"002A 0000 0E39 0000 0000 FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF"
    $"FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF"
    $"FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF"
    $"FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF"
    $"FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF 0000 0DAD"
}

# The redo and undo texts of the colour actions (item 1 the redo text, item 2 the undo text),
# each list under its command's resource id; the list's name also names the command in error
# reports, so the layer choice, which is not undone, has one too.
'STR#' 3611 "Background" { "Redo Background", "Undo Background" }
'STR#' 3612 "Reversed Colors" { "Redo Reversed Colors", "Undo Reversed Colors" }
'STR#' 3613 "Lightened Colors" { "Redo Lightened Colors", "Undo Lightened Colors" }
'STR#' 3631 "Color Set" { "Redo Color Set", "Undo Color Set" }
'STR#' 3641 "Preset Colors" { "Redo Preset Colors", "Undo Preset Colors" }
'STR#' 4100 "Layer" { "Redo Layer", "Undo Layer" }
'STR#' 4200 "Layer Color" { "Redo Layer Color", "Undo Layer Color" }
