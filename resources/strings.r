# String lists of the application.

# The preferences: the folder in the user's preferences folder, the preferences file, the
# text the Finder shows when the user opens one of the two files, and the effects file.
'STR#' 1000 "Preferences" {
    "Brindlemark",
    "Brindlemark Preferences",
    "This file holds settings of Brindlemark. It cannot be opened by itself.",
    "Brindlemark Effects"
}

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
