# The error-log menu, appended to the menu bar while logging is on: its first item shows the log
# (command 5202); its second opens the thumbnail viewer of the front project window (command
# 5203, which project windows have only while logging is on).
'MENU' 1152 { title "Error Log" item "View Error Log…" item "Document Thumbnail Options…" }
'Mcmd' 1152 { $"0002 0000 1452 0000 1453" }
