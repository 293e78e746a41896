# The colour registry's names: the colours of the swatch grid, the colour surfaces (layers) of
# the type effects, and the three surfaces of a gradient fill.
#
# Surface names, in the order the registry's surface table refers to them: "^0" stands for the
# surface's number among the surfaces that share the name.
'STR#' 2213 "Surface Names" {
    "Background",           # 1: every effect's surface 0
    "Face",                 # 2
    "Letters",              # 3
    "Back Face",            # 4
    "Depth",                # 5
    "Stripe ^0",            # 6
    "Outline ^0",           # 7
    "Shadow ^0",            # 8
    "Band ^0",              # 9
    "Layer ^0",             # 10
    "Shade ^0",             # 11: also the shades of pictures
    "Balloon ^0",           # 12
    "Shadow",               # 13
    "Extrusion",            # 14
    "Drop Shadow",          # 15
    "Highlight",            # 16
    "String",               # 17
    "Background Frame",     # 18: every effect's surface 1
    "Outline",              # 19
    "Face Outline",         # 20
    "Back Outline",         # 21
    "Outer Outline",        # 22
    "Edge",                 # 23
    "Shadow Outline",       # 24
    "Rails",                # 25
    "Ladder",               # 26
    "Ladder Outline",       # 27
    "Balloon Outline",      # 28
    "Knot"                  # 29
}

# The surfaces of a gradient fill: its outline, and the colours it starts and ends with.
'STR#' 2214 "Gradient Surface Names" {
    "Outline",
    "Start Color",
    "End Color"
}

# The colour names of the swatch grid, one per swatch position of the swatch map ('BmCp'
# 12000 in colormaps.r): item p + 1 names the colour that position p shows.
'STR#' 10855 "Color Names" {
    "No Color",                     # 0: colour 0
    "White",                        # 1: colour 1
    "Gray 6.2%",                    # 2: colour 2
    "Gray 12.5%",                   # 3: colour 3
    "Gray 18.8%",                   # 4: colour 4
    "Gray 25%",                     # 5: colour 5
    "Gray 31.2%",                   # 6: colour 6
    "Gray 37.5%",                   # 7: colour 7
    "Gray 43.8%",                   # 8: colour 8
    "Gray 50%",                     # 9: colour 9
    "Gray 56.2%",                   # 10: colour 10
    "Gray 62.5%",                   # 11: colour 11
    "Gray 68.8%",                   # 12: colour 12
    "Gray 75%",                     # 13: colour 13
    "Gray 81.2%",                   # 14: colour 14
    "Gray 87.5%",                   # 15: colour 15
    "Gray 93.8%",                   # 16: colour 16
    "Black",                        # 17: colour 17
    "Fine Gray 1.6%",               # 18: colour 18
    "Fine Gray 3.1%",               # 19: colour 19
    "Fine Gray 6.2%",               # 20: colour 20
    "Fine Gray 12.5%",              # 21: colour 21
    "Fine Gray 18.8%",              # 22: colour 22
    "Fine Gray 31.2%",              # 23: colour 24
    "Fine Gray 37.5%",              # 24: colour 25
    "Fine Gray 43.8%",              # 25: colour 26
    "Fine Gray 56.2%",              # 26: colour 28
    "Fine Gray 62.5%",              # 27: colour 29
    "Fine Gray 68.8%",              # 28: colour 30
    "Fine Gray 81.2%",              # 29: colour 32
    "Fine Gray 87.5%",              # 30: colour 33
    "Fine Gray 93.8%",              # 31: colour 34
    "Pale Red",                     # 32: colour 35
    "Pale Vermilion",               # 33: colour 36
    "Pale Orange",                  # 34: colour 37
    "Pale Yellow",                  # 35: colour 38
    "Pale Lime",                    # 36: colour 39
    "Pale Chartreuse",              # 37: colour 40
    "Pale Green",                   # 38: colour 41
    "Pale Emerald",                 # 39: colour 42
    "Pale Spring Green",            # 40: colour 43
    "Pale Cyan",                    # 41: colour 44
    "Pale Azure",                   # 42: colour 45
    "Pale Sky Blue",                # 43: colour 46
    "Pale Blue",                    # 44: colour 47
    "Pale Indigo",                  # 45: colour 48
    "Pale Violet",                  # 46: colour 49
    "Pale Magenta",                 # 47: colour 50
    "Pale Fuchsia",                 # 48: colour 51
    "Pale Crimson",                 # 49: colour 52
    "Light Red",                    # 50: colour 53
    "Light Vermilion",              # 51: colour 54
    "Light Orange",                 # 52: colour 55
    "Light Yellow",                 # 53: colour 56
    "Light Lime",                   # 54: colour 57
    "Light Chartreuse",             # 55: colour 58
    "Light Green",                  # 56: colour 59
    "Light Emerald",                # 57: colour 60
    "Light Spring Green",           # 58: colour 61
    "Light Cyan",                   # 59: colour 62
    "Light Azure",                  # 60: colour 63
    "Light Sky Blue",               # 61: colour 64
    "Light Blue",                   # 62: colour 65
    "Light Indigo",                 # 63: colour 66
    "Light Violet",                 # 64: colour 67
    "Light Magenta",                # 65: colour 68
    "Light Fuchsia",                # 66: colour 69
    "Light Crimson",                # 67: colour 70
    "Pastel Red",                   # 68: colour 71
    "Pastel Vermilion",             # 69: colour 72
    "Pastel Orange",                # 70: colour 73
    "Pastel Yellow",                # 71: colour 74
    "Pastel Lime",                  # 72: colour 75
    "Pastel Chartreuse",            # 73: colour 76
    "Pastel Green",                 # 74: colour 77
    "Pastel Emerald",               # 75: colour 78
    "Pastel Spring Green",          # 76: colour 79
    "Pastel Cyan",                  # 77: colour 80
    "Pastel Azure",                 # 78: colour 81
    "Pastel Sky Blue",              # 79: colour 82
    "Pastel Blue",                  # 80: colour 83
    "Pastel Indigo",                # 81: colour 84
    "Pastel Violet",                # 82: colour 85
    "Pastel Magenta",               # 83: colour 86
    "Pastel Fuchsia",               # 84: colour 87
    "Pastel Crimson",               # 85: colour 88
    "Red",                          # 86: colour 89
    "Vermilion",                    # 87: colour 90
    "Orange",                       # 88: colour 91
    "Yellow",                       # 89: colour 92
    "Lime",                         # 90: colour 93
    "Chartreuse",                   # 91: colour 94
    "Green",                        # 92: colour 95
    "Emerald",                      # 93: colour 96
    "Spring Green",                 # 94: colour 97
    "Cyan",                         # 95: colour 98
    "Azure",                        # 96: colour 99
    "Sky Blue",                     # 97: colour 100
    "Blue",                         # 98: colour 101
    "Indigo",                       # 99: colour 102
    "Violet",                       # 100: colour 103
    "Magenta",                      # 101: colour 104
    "Fuchsia",                      # 102: colour 105
    "Crimson",                      # 103: colour 106
    "Dark Red",                     # 104: colour 107
    "Dark Vermilion",               # 105: colour 108
    "Dark Orange",                  # 106: colour 109
    "Dark Yellow",                  # 107: colour 110
    "Dark Lime",                    # 108: colour 111
    "Dark Chartreuse",              # 109: colour 112
    "Dark Green",                   # 110: colour 113
    "Dark Emerald",                 # 111: colour 114
    "Dark Spring Green",            # 112: colour 115
    "Dark Cyan",                    # 113: colour 116
    "Dark Azure",                   # 114: colour 117
    "Dark Sky Blue",                # 115: colour 118
    "Dark Blue",                    # 116: colour 119
    "Dark Indigo",                  # 117: colour 120
    "Dark Violet",                  # 118: colour 121
    "Dark Magenta",                 # 119: colour 122
    "Dark Fuchsia",                 # 120: colour 123
    "Dark Crimson",                 # 121: colour 124
    "Deep Red",                     # 122: colour 125
    "Deep Vermilion",               # 123: colour 126
    "Deep Orange",                  # 124: colour 127
    "Deep Yellow",                  # 125: colour 128
    "Deep Lime",                    # 126: colour 129
    "Deep Chartreuse",              # 127: colour 130
    "Deep Green",                   # 128: colour 131
    "Deep Emerald",                 # 129: colour 132
    "Deep Spring Green",            # 130: colour 133
    "Deep Cyan",                    # 131: colour 134
    "Deep Azure",                   # 132: colour 135
    "Deep Sky Blue",                # 133: colour 136
    "Deep Blue",                    # 134: colour 137
    "Deep Indigo",                  # 135: colour 138
    "Deep Violet",                  # 136: colour 139
    "Deep Magenta",                 # 137: colour 140
    "Deep Fuchsia",                 # 138: colour 141
    "Deep Crimson",                 # 139: colour 142
    "Soft Red",                     # 140: colour 143
    "Soft Scarlet",                 # 141: colour 144
    "Soft Orange",                  # 142: colour 145
    "Soft Amber",                   # 143: colour 146
    "Soft Yellow",                  # 144: colour 147
    "Soft Lime",                    # 145: colour 148
    "Soft Chartreuse",              # 146: colour 149
    "Soft Green",                   # 147: colour 150
    "Soft Emerald",                 # 148: colour 151
    "Soft Jade",                    # 149: colour 152
    "Soft Teal",                    # 150: colour 153
    "Soft Cyan",                    # 151: colour 154
    "Soft Azure",                   # 152: colour 155
    "Soft Cornflower",              # 153: colour 156
    "Soft Blue",                    # 154: colour 157
    "Soft Indigo",                  # 155: colour 158
    "Soft Violet",                  # 156: colour 159
    "Soft Purple",                  # 157: colour 160
    "Soft Magenta",                 # 158: colour 161
    "Soft Fuchsia",                 # 159: colour 162
    "Soft Crimson",                 # 160: colour 163
    "Muted Red",                    # 161: colour 164
    "Muted Scarlet",                # 162: colour 165
    "Muted Orange",                 # 163: colour 166
    "Muted Amber",                  # 164: colour 167
    "Muted Yellow",                 # 165: colour 168
    "Muted Lime",                   # 166: colour 169
    "Muted Chartreuse",             # 167: colour 170
    "Muted Green",                  # 168: colour 171
    "Muted Emerald",                # 169: colour 172
    "Muted Jade",                   # 170: colour 173
    "Muted Teal",                   # 171: colour 174
    "Muted Cyan",                   # 172: colour 175
    "Muted Azure",                  # 173: colour 176
    "Muted Cornflower",             # 174: colour 177
    "Muted Blue",                   # 175: colour 178
    "Muted Indigo",                 # 176: colour 179
    "Muted Violet",                 # 177: colour 180
    "Muted Purple",                 # 178: colour 181
    "Muted Magenta",                # 179: colour 182
    "Muted Fuchsia",                # 180: colour 183
    "Muted Crimson",                # 181: colour 184
    "Rich Red",                     # 182: colour 185
    "Rich Scarlet",                 # 183: colour 186
    "Rich Orange",                  # 184: colour 187
    "Rich Amber",                   # 185: colour 188
    "Rich Yellow",                  # 186: colour 189
    "Rich Lime",                    # 187: colour 190
    "Rich Chartreuse",              # 188: colour 191
    "Rich Green",                   # 189: colour 192
    "Rich Emerald",                 # 190: colour 193
    "Rich Jade",                    # 191: colour 194
    "Rich Teal",                    # 192: colour 195
    "Rich Cyan",                    # 193: colour 196
    "Rich Azure",                   # 194: colour 197
    "Rich Cornflower",              # 195: colour 198
    "Rich Blue",                    # 196: colour 199
    "Rich Indigo",                  # 197: colour 200
    "Rich Violet",                  # 198: colour 201
    "Rich Purple",                  # 199: colour 202
    "Rich Magenta",                 # 200: colour 203
    "Rich Fuchsia",                 # 201: colour 204
    "Rich Crimson",                 # 202: colour 205
    "Dusky Red",                    # 203: colour 206
    "Dusky Scarlet",                # 204: colour 207
    "Dusky Orange",                 # 205: colour 208
    "Dusky Amber",                  # 206: colour 209
    "Dusky Yellow",                 # 207: colour 210
    "Dusky Lime",                   # 208: colour 211
    "Dusky Chartreuse",             # 209: colour 212
    "Dusky Green",                  # 210: colour 213
    "Dusky Emerald",                # 211: colour 214
    "Dusky Jade",                   # 212: colour 215
    "Dusky Teal",                   # 213: colour 216
    "Dusky Cyan",                   # 214: colour 217
    "Dusky Azure",                  # 215: colour 218
    "Dusky Cornflower",             # 216: colour 219
    "Dusky Blue",                   # 217: colour 220
    "Dusky Indigo",                 # 218: colour 221
    "Dusky Violet",                 # 219: colour 222
    "Dusky Purple",                 # 220: colour 223
    "Dusky Magenta",                # 221: colour 224
    "Dusky Fuchsia",                # 222: colour 225
    "Dusky Crimson",                # 223: colour 226
    "Light Brown",                  # 224: colour 227
    "Pale Brown",                   # 225: colour 228
    "Medium Brown",                 # 226: colour 229
    "Warm Brown",                   # 227: colour 230
    "Dark Brown",                   # 228: colour 231
    "Deep Brown",                   # 229: colour 232
    "Light Olive",                  # 230: colour 233
    "Pale Olive",                   # 231: colour 234
    "Medium Olive",                 # 232: colour 235
    "Warm Olive",                   # 233: colour 236
    "Dark Olive",                   # 234: colour 237
    "Deep Olive",                   # 235: colour 238
    "Light Slate",                  # 236: colour 239
    "Pale Slate",                   # 237: colour 240
    "Medium Slate",                 # 238: colour 241
    "Warm Slate",                   # 239: colour 242
    "Dark Slate",                   # 240: colour 243
    "Deep Slate",                   # 241: colour 244
    "Light Rose",                   # 242: colour 245
    "Pale Rose",                    # 243: colour 246
    "Medium Rose",                  # 244: colour 247
    "Warm Rose",                    # 245: colour 248
    "Dark Rose",                    # 246: colour 249
    "Deep Rose",                    # 247: colour 250
    "Navy",                         # 248: colour 251
    "Maroon",                       # 249: colour 252
    "Forest Green",                 # 250: colour 253
    "Deep Purple"                   # 251: colour 254
}
