# The Effect menu, a submenu of the Object menu: one item an entry of the drawing library's
# full canned-effect menu, in its order (item i is entry i - 1), reached through the synthetic
# commands of its items; then the Customize item (3501).
'MENU' 142 {
    title "Effect"
    item "Plain"
    item "Plain Multicolour"
    item "Outline"
    item "Double Outline"
    item "Triple Outline"
    item "Strata"
    item "Strata Across"
    item "Strata Rising"
    item "Balloon"
    item "Drop Shadow"
    item "Floating Shadow"
    item "Layers"
    item "Layers Deep"
    item "Layers Deeper"
    item "Block"
    item "Block Deep"
    item "Block Deeper"
    item "Block Deepest"
    item "Perspective 1"
    item "Perspective 2"
    item "Perspective 3"
    item "Perspective 4"
    item "Perspective 5"
    item "Perspective 6"
    item "Perspective 7"
    item "Perspective 8"
    item "Perspective 9"
    item "Perspective 10"
    item "Perspective 11"
    item "Perspective 12"
    item "Customize…"
}
'Mcmd' 142 {
    $"001F FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF"
    $"FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF"
    $"FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF"
    $"FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF 0000 0DAD"
}

# The names of the entries of the sixteen custom-effect parameter lists: the effect groups
# (1 to 26), colour counts (27 to 30), outline styles (31 to 33) and counts (34 to 41), strata
# spans, flows and band counts (42 to 49), shadow directions and depths (50 to 61), stripe
# counts (62 to 65), directions with the perspectives' centre and flat (66 to 75), layer depths
# (76 to 79), layer counts (80 to 83) and segment counts (84 to 87).
'STR#' 10700 "Custom Effect Parameters" {
    "Plain",
    "Outlines",
    "Strata",
    "Strata Across",
    "Strata Rising",
    "Balloon",
    "Shadow",
    "Floating Shadow",
    "Layers",
    "Block",
    "Perspective 1",
    "Perspective 2",
    "Perspective 3",
    "Perspective 4",
    "Perspective 5",
    "Perspective 6",
    "Perspective 7",
    "Perspective 8",
    "Perspective 9",
    "Perspective 10",
    "Perspective 11",
    "Perspective 12",
    "Perspective 13",
    "Perspective 14",
    "Perspective 15",
    "Perspective 16",
    "One Colour",
    "Two Colours",
    "Three Colours",
    "Four Colours",
    "Outline",
    "Inline",
    "Contour",
    "1 Outline",
    "2 Outlines",
    "3 Outlines",
    "4 Outlines",
    "5 Outlines",
    "6 Outlines",
    "7 Outlines",
    "8 Outlines",
    "Across the Text",
    "Each Letter",
    "Downward",
    "Upward",
    "2 Bands",
    "3 Bands",
    "4 Bands",
    "5 Bands",
    "Down Right",
    "Down",
    "Down Left",
    "Left",
    "Up Left",
    "Up",
    "Up Right",
    "Right",
    "Shallow",
    "Medium",
    "Deep",
    "Deepest",
    "No Stripes",
    "1 Stripe",
    "2 Stripes",
    "3 Stripes",
    "Down Right",
    "Down",
    "Down Left",
    "Left",
    "Up Left",
    "Up",
    "Up Right",
    "Right",
    "Centre",
    "Flat",
    "Shallow",
    "Medium",
    "Deep",
    "Deepest",
    "1 Layer",
    "2 Layers",
    "3 Layers",
    "4 Layers",
    "1 Segment",
    "2 Segments",
    "3 Segments",
    "4 Segments"
}
