# String lists of the application.

# The preferences: the folder in the user's preferences folder, the preferences file, the
# text the Finder shows when the user opens one of the two files, the effects file, and the
# note shown when damaged ones were kept aside (^0 the names they were kept under).
'STR#' 1000 "Preferences" {
    "Brindlemark",
    "Brindlemark Preferences",
    "This file holds settings of Brindlemark. It cannot be opened by itself.",
    "Brindlemark Effects",
    "Damaged settings of Brindlemark were kept as ^0 in the preferences folder, and new ones were made."
}

# The name of the data folder beside the program.
'STR ' 1006 { $"1042 7269 6E64 6C65 6D61 726B 2044 6174 61" }

# Folders inside the data folder: item 1 holds the PostScript interpreter's resources.
'STR#' 1006 "Data folders" {
    "PostScript"
}

# The mailer's folder of mail scripts inside the data folder, and the name of the handler each
# script has for sending a file.
'STR ' 1171 { $"0C4D 6169 6C20 5363 7269 7074 73" }
'STR ' 1172 { $"0F73 656E 645F 6174 7461 6368 6D65 6E74" }

# The calendar's day names, Sunday first, when the system gives none.
'STR#' 1007 "Day names" {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"
}

# The calendar's month names, when the system gives none.
'STR#' 1008 "Month names" {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"
}

# The names of the project kinds, in the catalogue's order of 'TNm#' 10062 (item n + 1 names
# entry n).
'STR#' 10062 "Project kinds" {
    "Sign", "Letterhead", "Certificate", "Business Card", "Greeting Card", "Banner",
    "Postcard", "Envelope", "Calendar", "Crafts", "Label", "Photo Card", "E-Greeting",
    "Invitation", "T-Shirt Transfer", "Scrapbook", "Matching Set"
}

# The folder of ready-made layouts beside the application.
'STR ' 1003 "Layouts folder" {
    $"07 4C61 796F 7574 73"   # "Layouts"
}

# The program's own graphics folder beside the application.
'STR ' 1004 "Graphics folder" {
    $"08 4772 6170 6869 6373"   # "Graphics"
}

# The graphics collections: the names of the borders', basic shapes' and backgrounds'
# containers in a collection folder (items 1 to 3), the names of the numbered favourite folders
# and containers (items 5 and 6, "^0" standing for the number), the desktop's name (item 7), the
# name of a collection folder's table (item 8), the kinds of graphic files (items 10 to 18
# and 22, item 10 for a file of no known kind and 11 for a graphics container), and the photo
# albums' collection (item 21), which the graphics dialog knows by this name.
'STR#' 1004 "Graphics collections" {
    "Borders", "Basic Shapes", "Backgrounds.gfx", "", "Favorites ^0", "Favorites ^0.gfx",
    "Desktop", "Collections.txt", "", "Graphic", "Graphics Collection", "EPS Picture",
    "GIF Picture", "JPEG Picture", "PICT Picture", "TIFF Picture", "PNG Picture", "BMP Picture",
    "", "", "iPhoto", "PDF Document"
}

# Web addresses: item 3 is the page the Help menu's last item opens in the user's browser.
'STR#' 1311 "Web addresses" {
    "", "", "https://www.example.com/brindlemark/"
}
