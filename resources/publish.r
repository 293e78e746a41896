# Publish as HTML: the pictures' file name pattern (the face number, from 1, in place of
# "^0"), its placeholder, and the folder of the HTML templates in the data folder.
'STR#' 1180 "Publish as HTML" {
    "Face^0.jpg", "^0", "HTML Templates"
}

# The template folder of each project kind in the HTML templates folder, in the order of
# 'TNm#' 10062 (item n + 1 for kind n); empty for a kind that is not published.
'STR#' 1181 "HTML template folders" {
    "", "", "Certificates", "", "Greeting Cards", "", "Postcards", "", "Calendars", "", "",
    "", "Email Greetings", "", "", "", ""
}
