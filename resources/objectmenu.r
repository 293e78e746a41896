# The Object menu of project windows: the Effect (142), Shape (143) and Align Text (146)
# submenus, whose items carry the menus' title commands (3530, 3720, 3800); the effect
# modifiers (3511 to 3515), the placement types (3701 to 3703), the text modifiers (3821 to
# 3825), the gradient types (3642, 3643), the Colors submenu (140, title command 3630) and the
# colour modifiers (3611 to 3613).
'MENU' 134 {
    title "Object"
    item "Effect" submenu 142
    item "Shape" submenu 143
    item "-" disabled
    item "Thick"
    item "Thicker"
    item "Cutout"
    item "Flip Horizontal"
    item "Keep In Frame"
    item "-" disabled
    item "Straight Frame"
    item "Clockwise Arc"
    item "Anticlockwise Arc"
    item "-" disabled
    item "Align Text" submenu 146
    item "Word Wrap"
    item "Quarter-Spaced Letters"
    item "Spaced Letters"
    item "Spaced Words"
    item "Vertical Text"
    item "-" disabled
    item "Linear Gradient"
    item "Radial Gradient"
    item "-" disabled
    item "Colors" submenu 140
    item "Background"
    item "Reversed"
    item "Lightened"
}
'Mcmd' 134 {
    $"001B 0000 0DCA 0000 0E88 0000 0000 0000 0DB7 0000 0DB8 0000 0DB9 0000 0DBA 0000 0DBB"
    $"0000 0000 0000 0E75 0000 0E76 0000 0E77 0000 0000 0000 0ED8 0000 0EED 0000 0EEE 0000"
    $"0EEF 0000 0EF0 0000 0EF1 0000 0000 0000 0E3A 0000 0E3B 0000 0000 0000 0E2E 0000 0E1B"
    $"0000 0E1C 0000 0E1D"
}

# The Shape menu: one item a canned shape of the drawing library, in its order (item i is fore
# shape i - 1), reached through the synthetic commands of its items; then the Customize item.
'MENU' 143 {
    title "Shape"
    item "Straight"
    item "Slope Down"
    item "Slope Up"
    item "Gentle Slope Down"
    item "Gentle Slope Up"
    item "Taper Left"
    item "Taper Right"
    item "Lean Left"
    item "Perspective Left"
    item "Lean Right"
    item "Perspective Right"
    item "Rise"
    item "Fall"
    item "Swoop Left"
    item "Swoop Right"
    item "Valley"
    item "Arch"
    item "Peak"
    item "Bridge"
    item "Arch Down"
    item "Inverted Bridge"
    item "Round Arch"
    item "Low Arch"
    item "Wave Up"
    item "Wave Down"
    item "Flag Up"
    item "Flag Down"
    item "Circle"
    item "Twirl"
    item "Ribbon Left"
    item "Ribbon Right"
    item "Spiral"
    item "Swirl"
    item "Customize…"
}
'Mcmd' 143 {
    $"0022 FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF"
    $"FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF"
    $"FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF"
    $"FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF 0000"
    $"0DAD"
}

# The Align Text menu: the horizontal choices (3801 to 3807), then the vertical ones (3811 to
# 3817); the default choices follow the site's effect and shape.
'MENU' 146 {
    title "Align Text"
    item "Left"
    item "Center"
    item "Right"
    item "Justify Letters"
    item "Justify Words"
    item "Stretch"
    item "Default Horizontal"
    item "-" disabled
    item "Top"
    item "Middle"
    item "Bottom"
    item "Justify Vertically"
    item "Stretch Vertically"
    item "Default Vertical"
}
'Mcmd' 146 {
    $"000E 0000 0ED9 0000 0EDA 0000 0EDB 0000 0EDC 0000 0EDD 0000 0EDE 0000 0EDF 0000 0000"
    $"0000 0EE3 0000 0EE4 0000 0EE5 0000 0EE7 0000 0EE8 0000 0EE9"
}

# The redo and undo texts of the shape, placement type, alignment and text modifier actions
# (item 1 the redo text, item 2 the undo text), each list under its command's resource id.
'STR#' 3721 "Shape" { "Redo Shape", "Undo Shape" }
'STR#' 3701 "Straight Frame" { "Redo Straight Frame", "Undo Straight Frame" }
'STR#' 3702 "Clockwise Arc" { "Redo Clockwise Arc", "Undo Clockwise Arc" }
'STR#' 3703 "Anticlockwise Arc" { "Redo Anticlockwise Arc", "Undo Anticlockwise Arc" }
'STR#' 3800 "Alignment" { "Redo Alignment", "Undo Alignment" }
'STR#' 3801 "Align Left" { "Redo Align Left", "Undo Align Left" }
'STR#' 3802 "Center" { "Redo Center", "Undo Center" }
'STR#' 3803 "Align Right" { "Redo Align Right", "Undo Align Right" }
'STR#' 3804 "Justify Letters" { "Redo Justify Letters", "Undo Justify Letters" }
'STR#' 3805 "Justify Words" { "Redo Justify Words", "Undo Justify Words" }
'STR#' 3806 "Stretch" { "Redo Stretch", "Undo Stretch" }
'STR#' 3807 "Default Horizontal Alignment" {
    "Redo Default Horizontal Alignment",
    "Undo Default Horizontal Alignment"
}
'STR#' 3811 "Align Top" { "Redo Align Top", "Undo Align Top" }
'STR#' 3812 "Middle" { "Redo Middle", "Undo Middle" }
'STR#' 3813 "Align Bottom" { "Redo Align Bottom", "Undo Align Bottom" }
'STR#' 3815 "Justify Vertically" { "Redo Justify Vertically", "Undo Justify Vertically" }
'STR#' 3816 "Stretch Vertically" { "Redo Stretch Vertically", "Undo Stretch Vertically" }
'STR#' 3817 "Default Vertical Alignment" {
    "Redo Default Vertical Alignment",
    "Undo Default Vertical Alignment"
}
'STR#' 3821 "Word Wrap" { "Redo Word Wrap", "Undo Word Wrap" }
'STR#' 3822 "Quarter-Spaced Letters" {
    "Redo Quarter-Spaced Letters",
    "Undo Quarter-Spaced Letters"
}
'STR#' 3823 "Spaced Letters" { "Redo Spaced Letters", "Undo Spaced Letters" }
'STR#' 3824 "Spaced Words" { "Redo Spaced Words", "Undo Spaced Words" }
'STR#' 3825 "Vertical Text" { "Redo Vertical Text", "Undo Vertical Text" }
