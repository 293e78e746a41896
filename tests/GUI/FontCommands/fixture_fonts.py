# Writes small fonts made from DejaVu Sans (the glyphs of "Ab" only) with the names the input asks
# for. Each line of the input file (sys.argv[1]) is: the output path, a tab, what the full name
# (name id 4) is: "name:TEXT" for TEXT in Mac Roman and Unicode, "empty" for an empty Mac Roman
# one, "missing" for none. The family (name id 1) is the file's own stem, so every font is a
# family of its own.
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def small_font():
    font = TTFont(SOURCE)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="Ab")
    subsetter.subset(font)
    # The Mac Roman map (platform 1, encoding 0) of the source, which the subset leaves out.
    roman = CmapSubtable.newSubtable(6)
    roman.platformID, roman.platEncID, roman.language = 1, 0, 0
    roman.cmap = {c: g for c, g in font.getBestCmap().items() if c < 0x80}
    font["cmap"].tables.append(roman)
    return font


def main():
    with open(sys.argv[1], encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line:
                continue
            path, full = line.split("\t")
            font = small_font()
            names = font["name"]
            names.names = [n for n in names.names if n.nameID not in (1, 4, 16)]
            family = os.path.splitext(os.path.basename(path))[0]
            names.setName(family, 1, 1, 0, 0)
            names.setName(family, 1, 3, 1, 0x409)
            if full.startswith("name:"):
                text = full[len("name:"):]
                names.setName(text, 4, 1, 0, 0)
                names.setName(text, 4, 3, 1, 0x409)
            elif full == "empty":
                names.setName("", 4, 1, 0, 0)
            font.save(path)


main()
