# The description caption of a project window. Item 1: nothing selected (or nothing to say of
# the site); 2 a shape; 3 a group; 4 a graphic or symbol (^n the first word of its name); 5 one
# with a file (^f); 6 a text printed on every label; 7 a text of merge records (^r the current
# record, ^c their count). Items 8 to 11 are the keys the templates hold.
'STR#' 2203 "Description caption" {
    "",
    "Shape",
    "Group",
    "Graphic: ^n",
    "Graphic: ^n (^f)",
    "Text: ^n",
    "Text: ^n (record ^r of ^c)",
    "^n",
    "^f",
    "^r",
    "^c"
}

# The position caption of a project window. Item 1: nothing shown; 2, 3 and 4 the number
# formats of positions, sizes and angles, written with the symbols of 'NoPt' 200; 5 and 6 a
# position in inches and in centimetres (^1 across, ^2 down); 7 and 8 a size (^1 wide, ^2 high)
# with the rotation (^3) and the arc angle (^4). Items 9 to 12 are the keys, in that order.
'STR#' 2204 "Position caption" {
    "",
    "#0.00",
    "#0.00",
    "#0",
    "X: ^1 in  Y: ^2 in",
    "X: ^1 cm  Y: ^2 cm",
    "W: ^1 in  H: ^2 in  Angle: ^3°  Arc: ^4°",
    "W: ^1 cm  H: ^2 cm  Angle: ^3°  Arc: ^4°",
    "^1",
    "^2",
    "^3",
    "^4"
}
