# The number parts table that the application's number formats are written with: the US
# symbols, stored as the Text Utilities store a table (the 172-byte record, its 16-bit fields
# little-endian). A test checks these bytes against the Text Utilities' own US table.
'NoPt' 200 {
    $"0100"                                      # version 1
    # The symbols, each a pair of bytes (0 first for a one-byte symbol):
    $"0027 0027 005E 0020 0023 0030 0025 002B"   # ' ' ^, the blank leader, # 0 % +
    $"002D 002C 0000 003B 005C 002E 452B 452D"   # - , (reserved) ; \ . E+ E-
    $"0000 0000 0000 0000 0000 0000 0000 0000"   # symbols 17 to 31: none
    $"0000 0000 0000 0000 0000 0000 0000"
    # Further signs read as plus, and as minus (the en dash), each a count and ten symbols:
    $"0000" $"0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"
    $"0100" $"00D0 0000 0000 0000 0000 0000 0000 0000 0000 0000"
    # Unused: minus-plus signs, alternate digits and the reserved bytes.
    $"0000" $"0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"
    $"0000" $"0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"
    $"0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"
}
