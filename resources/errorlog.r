# The error-log menu, appended to the menu bar while logging is on: its one item shows the log
# (command 5202).
'MENU' 1152 { title "Error Log" item "View Error Log…" }
'Mcmd' 1152 { $"0001 0000 1452" }
