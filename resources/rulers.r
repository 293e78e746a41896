# The text of the project window's rulers and captions; the rulers' cursors are with the
# others (3001 to 3003).

# Text traits (size, style, justification, mode, colour, font number -1 and the font's name):
# the numbers of the horizontal and the vertical ruler, 9 points centred; the captions under
# the canvas (the site's description, its position or size, the zoom), 10 points flush left.
'Txtr' 2201 { $"0009 0000 0001 0001 0000 0000 0000 FFFF 0B 44656A615675205361 6E73" }
'Txtr' 2202 { $"0009 0000 0001 0001 0000 0000 0000 FFFF 0B 44656A615675205361 6E73" }
'Txtr' 2203 { $"000A 0000 FFFE 0001 0000 0000 0000 FFFF 0B 44656A615675205361 6E73" }
'Txtr' 2204 { $"000A 0000 FFFE 0001 0000 0000 0000 FFFF 0B 44656A615675205361 6E73" }
'Txtr' 2205 { $"000A 0000 FFFE 0001 0000 0000 0000 FFFF 0B 44656A615675205361 6E73" }
