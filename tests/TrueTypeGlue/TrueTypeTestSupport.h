#pragma once
// Fonts for the TrueType glue's tests: the installed fonts through the Font Manager, the same
// fonts as sfnt bytes for the resource route and for fontTools, sfnt files put together from
// tables (to damage a real font or make a small one), and fontTools' decoding of glyphs.

#include "TrueTypeGlue/GlyphOutline.h"
#include "TrueTypeGlue/TrueTypeFoundry.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Fonts/Fonts.h"
#include "Platform/Memory/MacMemory.h"

#include "Support/DebianPython.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace TrueTypeTest {

inline constexpr const char* kDejaVuSans = "DejaVu Sans";
inline constexpr const char* kLiberationSerif = "Liberation Serif";

inline FMFont FontRef(const char* family) {
    Str255 name;
    name[0] = UInt8(std::strlen(family));
    std::memcpy(name + 1, family, name[0]);
    SInt16 number = 0;
    GetFNum(name, &number);
    FMFont font = 0;
    EXPECT_NE(number, 0) << family << " is not installed";
    EXPECT_EQ(FMGetFontFromFontFamilyInstance(number, 0, &font, nullptr), noErr);
    return font;
}

inline PolyFont FontRecord(const char* family) {
    PolyFont font{};
    font.fontRef = FontRef(family);
    font.fontType = FourCC("sfnt");
    std::strncpy(font.fontName, family, sizeof font.fontName - 1);
    return font;
}

using Tables = std::map<std::string, std::string>; // tag -> bytes

inline std::string Tag(UInt32 tag) {
    return {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)};
}

inline UInt32 TagCode(const std::string& tag) {
    return ReadBE32(reinterpret_cast<const UInt8*>(tag.data()));
}

// An sfnt file of the tables, each at an offset of its own in tag order.
inline std::string MakeSfnt(const Tables& tables) {
    std::vector<UInt8> out;
    AppendBE32(out, 0x00010000);
    AppendBE16(out, UInt16(tables.size()));
    for (int i = 0; i < 3; ++i)
        AppendBE16(out, 0);
    UInt32 offset = UInt32(12 + 16 * tables.size());
    for (const auto& [tag, bytes] : tables) {
        AppendBE32(out, TagCode(tag));
        AppendBE32(out, 0);
        AppendBE32(out, offset);
        AppendBE32(out, UInt32(bytes.size()));
        offset += UInt32((bytes.size() + 3) & ~size_t(3));
    }
    std::string sfnt(out.begin(), out.end());
    for (const auto& entry : tables) {
        sfnt += entry.second;
        sfnt.resize((sfnt.size() + 3) & ~size_t(3), '\0');
    }
    return sfnt;
}

// The tables of an sfnt file.
inline Tables TablesOf(const std::string& sfnt) {
    const auto* bytes = reinterpret_cast<const UInt8*>(sfnt.data());
    Tables tables;
    for (UInt16 i = 0, n = ReadBE16(bytes + 4); i < n; ++i) {
        const UInt8* entry = bytes + 12 + 16 * i;
        tables[Tag(ReadBE32(entry))] = sfnt.substr(ReadBE32(entry + 8), ReadBE32(entry + 12));
    }
    return tables;
}

// The Font Manager's font as an sfnt file of its tables.
inline std::string SfntOfFont(FMFont font) {
    ByteCount size = 0;
    EXPECT_EQ(FMGetFontTableDirectory(font, 0, 0, nullptr, &size), noErr);
    std::string directory(size, '\0');
    FMGetFontTableDirectory(font, 0, size, directory.data(), &size);
    Tables tables;
    const auto* bytes = reinterpret_cast<const UInt8*>(directory.data());
    for (UInt16 i = 0, n = ReadBE16(bytes + 4); i < n; ++i) {
        const UInt32 tag = ReadBE32(bytes + 12 + 16 * i);
        ByteCount length = 0;
        FMGetFontTable(font, tag, 0, 0, nullptr, &length);
        std::string table(length, '\0');
        FMGetFontTable(font, tag, 0, length, table.data(), &length);
        tables[Tag(tag)] = table;
    }
    return MakeSfnt(tables);
}

inline std::string SfntOfFamily(const char* family) {
    return SfntOfFont(FontRef(family));
}

struct Pt {
    SInt32 x, y;
    bool on = true;
};
using Contour = std::vector<Pt>;

inline void PutBE16(std::string& out, SInt32 v) {
    out += char(UInt8(UInt16(v) >> 8));
    out += char(UInt8(v));
}

// A simple glyph's bytes: short deltas where they fit, the same-value flags for zero deltas, and
// runs of equal flags written with the repeat flag when asked.
inline std::string SimpleGlyph(const std::vector<Contour>& contours, bool repeatFlags = true) {
    std::vector<Pt> points;
    std::string ends;
    for (const Contour& c : contours) {
        points.insert(points.end(), c.begin(), c.end());
        PutBE16(ends, SInt32(points.size()) - 1);
    }
    SInt32 box[4] = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Pt& p : points) {
        box[0] = std::min(box[0], p.x);
        box[1] = std::min(box[1], p.y);
        box[2] = std::max(box[2], p.x);
        box[3] = std::max(box[3], p.y);
    }
    std::string out, flags, xs, ys;
    PutBE16(out, SInt32(contours.size()));
    for (SInt32 v : box)
        PutBE16(out, v);
    out += ends;
    PutBE16(out, 0); // no instructions
    std::vector<UInt8> flagList;
    Pt last{0, 0};
    for (const Pt& p : points) {
        UInt8 flag = p.on ? 1 : 0;
        for (int axis = 0; axis < 2; ++axis) {
            const SInt32 d = axis == 0 ? p.x - last.x : p.y - last.y;
            std::string& bytes = axis == 0 ? xs : ys;
            const UInt8 isShort = axis == 0 ? 0x02 : 0x04, same = axis == 0 ? 0x10 : 0x20;
            if (d == 0) {
                flag |= same;
            } else if (d >= -255 && d <= 255) {
                flag |= UInt8(isShort | (d > 0 ? same : 0));
                bytes += char(UInt8(d > 0 ? d : -d));
            } else {
                PutBE16(bytes, d);
            }
        }
        flagList.push_back(flag);
        last = p;
    }
    for (size_t i = 0; i < flagList.size();) {
        size_t run = 1;
        while (repeatFlags && i + run < flagList.size() && flagList[i + run] == flagList[i] &&
               run < 256)
            ++run;
        if (run > 1) {
            flags += char(flagList[i] | 0x08);
            flags += char(UInt8(run - 1));
        } else {
            flags += char(flagList[i]);
        }
        i += run;
    }
    return out + flags + xs + ys;
}

// A composite glyph's bytes: components of (glyph, dx, dy), placed by offsets.
inline std::string CompositeGlyph(const std::vector<std::array<SInt32, 3>>& components) {
    std::string out;
    PutBE16(out, -1);
    for (int i = 0; i < 4; ++i)
        PutBE16(out, 0);
    for (size_t i = 0; i < components.size(); ++i) {
        PutBE16(out, 0x0001 | 0x0002 | (i + 1 < components.size() ? 0x0020 : 0));
        PutBE16(out, components[i][0]);
        PutBE16(out, components[i][1]);
        PutBE16(out, components[i][2]);
    }
    return out;
}

// A font of the glyphs (glyph 0 first) with an em of 1000 and 32-bit 'loca' offsets; each glyph
// advances 500 with its bearing its xMin, and Mac Roman codes from 'A' on map to glyphs 1 on.
inline std::string MinimalFont(const std::vector<std::string>& glyphs) {
    std::string head(54, '\0'), hhea(36, '\0'), maxp(6, '\0'), hmtx, loca, glyf, cmap;
    auto put = [](std::string& table, size_t at, SInt32 v) {
        table[at] = char(UInt8(UInt16(v) >> 8));
        table[at + 1] = char(UInt8(v));
    };
    put(head, 18, 1000);
    put(head, 38, -200);
    put(head, 40, 1000);
    put(head, 42, 800);
    put(head, 50, 1);
    put(hhea, 4, 800);
    put(hhea, 6, -200);
    put(hhea, 34, SInt32(glyphs.size()));
    put(maxp, 4, SInt32(glyphs.size()));
    for (const std::string& g : glyphs) {
        const SInt32 offset = SInt32(glyf.size());
        PutBE16(loca, offset >> 16);
        PutBE16(loca, offset);
        glyf += g;
        glyf.resize((glyf.size() + 3) & ~size_t(3), '\0');
        PutBE16(hmtx, 500);
        PutBE16(hmtx, g.size() >= 10
                          ? SInt16(ReadBE16(reinterpret_cast<const UInt8*>(g.data()) + 2))
                          : 0);
    }
    PutBE16(loca, SInt32(glyf.size()) >> 16);
    PutBE16(loca, SInt32(glyf.size()));
    const SInt32 mapped = SInt32(glyphs.size()) - 1;
    for (SInt32 v : {0, 1, 1, 0, 0, 12, 6, 10 + 2 * mapped, 0, SInt32('A'), mapped})
        PutBE16(cmap, v);
    for (SInt32 i = 1; i <= mapped; ++i)
        PutBE16(cmap, i);
    return MakeSfnt({{"cmap", cmap},
                     {"glyf", glyf},
                     {"head", head},
                     {"hhea", hhea},
                     {"hmtx", hmtx},
                     {"loca", loca},
                     {"maxp", maxp}});
}

// One command of the TrueType foundry for the font.
inline UInt16 Foundry(FoundryCommand command, void* answer, PolyFont& font, UInt16 character = 0) {
    return TrueTypeFoundryFunction(command, answer, reinterpret_cast<UInt8*>(&font), character, 0,
                                   0);
}

// A handle holding bytes, disposed of when it goes.
class BytesHandle {
public:
    explicit BytesHandle(const std::string& bytes) {
        EXPECT_EQ(PtrToHand(bytes.data(), &mHandle, Size(bytes.size())), noErr);
    }
    ~BytesHandle() { DisposeHandle(mHandle); }
    BytesHandle(const BytesHandle&) = delete;
    BytesHandle& operator=(const BytesHandle&) = delete;
    operator Handle() const { return mHandle; }

private:
    Handle mHandle = nullptr;
};

// An outline that kills its blocks when it goes.
struct OwnedOutline {
    OwnedOutline() { EXPECT_EQ(InitGlyphOutline(&outline), noErr); }
    ~OwnedOutline() { KillGlyphOutline(&outline); }
    OwnedOutline(const OwnedOutline&) = delete;
    OwnedOutline& operator=(const OwnedOutline&) = delete;
    GlyphOutline* operator->() { return &outline; }
    GlyphOutline outline;
};

// A glyph's contours and points: fontTools' decoding or the glue's.
struct Decoded {
    SInt32 glyph = -1;
    SInt32 advance = 0;
    bool shifted = false; // some simple glyph of it starts its x from xMin less its bearing
    SInt32 ownShift = 0;  // that start, for a simple glyph
    SInt32 box[4] = {};   // xMin, yMin, xMax, yMax
    std::vector<SInt32> ends;
    std::vector<SInt32> points; // x, y, on-curve, one triple a point

    bool SameOutline(const Decoded& other) const {
        return ends == other.ends && points == other.points;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Decoded& d) {
    out << "glyph " << d.glyph << " advance " << d.advance << " ends";
    for (SInt32 e : d.ends)
        out << ' ' << e;
    out << " points";
    for (SInt32 p : d.points)
        out << ' ' << p;
    return out;
}

inline Decoded FromOutline(const GlyphOutline& o, SInt32 glyph = -1) {
    Decoded d;
    d.glyph = glyph;
    d.advance = o.advanceX;
    const auto* ends = reinterpret_cast<const UInt16*>(*o.endPoints);
    for (SInt32 c = 0; c < o.contourCount; ++c)
        d.ends.push_back(ends[c]);
    for (SInt32 i = 0; i < o.pointCount; ++i) {
        d.points.push_back(reinterpret_cast<const SInt32*>(*o.xCoords)[i]);
        d.points.push_back(reinterpret_cast<const SInt32*>(*o.yCoords)[i]);
        d.points.push_back(reinterpret_cast<const UInt8*>(*o.onCurve)[i]);
    }
    return d;
}

// fontTools' decoding of the font file's glyphs for the requests ("code N", "glyph N", "all").
inline std::vector<Decoded> FontToolsGlyphs(const std::string& fontPath,
                                            const std::vector<std::string>& requests) {
    std::string input = fontPath + "\n";
    for (const std::string& r : requests)
        input += r + "\n";
    const std::string program =
        TestFiles::ReadFile(std::string(BM_TRUETYPE_SCRIPTS) + "/glyph_points.py");
    std::istringstream lines(DebianPython::Output(program, input));
    std::vector<Decoded> glyphs;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        Decoded d;
        std::vector<SInt32>* list = nullptr;
        while (words >> word) {
            if (word == "G")
                words >> d.glyph;
            else if (word == "A")
                words >> d.advance;
            else if (word == "S")
                words >> d.shifted;
            else if (word == "X")
                words >> d.ownShift;
            else if (word == "Y")
                words >> d.box[0] >> d.box[1] >> d.box[2] >> d.box[3];
            else if (word == "E")
                list = &d.ends;
            else if (word == "P")
                list = &d.points;
            else if (list != nullptr)
                list->push_back(std::stoi(word));
        }
        glyphs.push_back(d);
    }
    return glyphs;
}

// The sfnt written to a file of a scratch folder, for fontTools.
inline std::string WriteFont(const ExternalTool::Scratch& scratch, const std::string& sfnt,
                             const std::string& name = "font.ttf") {
    const std::string path = (scratch / name).string();
    TestFiles::WriteFile(path, sfnt);
    return path;
}

// The small font of composites that composite_font.py writes.
inline std::string CompositeFont(const ExternalTool::Scratch& scratch) {
    const std::string path = (scratch / "composites.ttf").string();
    DebianPython::Output(
        TestFiles::ReadFile(std::string(BM_TRUETYPE_SCRIPTS) + "/composite_font.py"), path);
    return TestFiles::ReadFile(path);
}

} // namespace TrueTypeTest
