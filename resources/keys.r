# The key-command table of the project window's canvas: a 16-bit count, then per record the
# command (32-bit), the key (character code in the low byte, virtual key code above it or 0
# for any key), the modifiers and the modifier mask (16-bit each). The canvas's keys reach it
# through the menus' command keys and its own arrow-key handling, so the table binds nothing
# yet.
'KCmd' 2200 { $"0000" }
