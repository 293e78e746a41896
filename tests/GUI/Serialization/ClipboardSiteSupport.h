#pragma once
// What the clipboard site tests and their child process share: sites of every kind that a list
// carries, a description of a site's every plain field to compare them by, and the flattened
// bytes of a list as the clipboard holds them.

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexMessage.h"

#include "Toolbox/MAEList.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Memory/MacMemory.h"

#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>

namespace ClipboardSiteTest {

inline void SetText(SSite& site, const std::string& text) {
    Handle block = GlobalAlloc(0, SInt32(text.size() + 1));
    std::memcpy(*block, text.data(), text.size());
    site.AdoptMiscMessage(block);
}

// The graphic name area holds the name and the file path, each with its NUL.
inline void SetNameAndPath(SSite& site, const std::string& name, const std::string& path) {
    char* area = site.GetSite().kind.miscGraphicName;
    std::memset(area, 0, kSiteKindAreaSize);
    std::memcpy(area, name.c_str(), name.size() + 1);
    std::memcpy(area + name.size() + 1, path.c_str(), path.size() + 1);
}

// A site whose every field holds a value of its own, so a field read into the wrong place shows.
inline HORef<SSite> NewSite(UInt16 kind, int seed) {
    HORef<SSite> site = new SSite(kind, 0, APoint{SInt16(-120 - seed), 340}, 900, 450, 1, "Arial");
    Site& s = site->GetSite();
    s.instanceWord = 0x01020304u + UInt32(seed);
    s.internalStatus = UInt16(0x0104 | (seed & 1));
    s.doLevel = UInt16(0x1200 + seed);
    s.prechartFlags = 0x10;
    s.placement.baselineAngle = 0x2000;
    s.placement.skew = 0x0300;
    s.placement.stretch = -4000;
    s.placement.lengthFraction = 7;
    s.modifier = 0x8421;
    s.effectCode = UInt16(4801 + seed);
    s.foreShape = 6;
    s.alignment = 0x21;
    s.bounds = Rect{-10, -20, 30, 40};
    s.crop = Unrectangle{0x0100, 0x0200, 0x0300, 0x0400};
    s.hasCrop = 1;
    s.currentSurface = 3;
    for (int i = 0; i < kSiteColorCount; ++i) {
        s.colorSetColors[i] = UInt8(10 + i + seed);
        s.monoSetColors[i] = UInt8(100 + i);
    }
    s.gradient = GradientSiteData{2,
                                  {0x1111, 0x2222, 0x3333},
                                  {0x4444, 0x5555, 0x6666},
                                  {0x7777, 0x8888, 0x9999},
                                  -3,
                                  -45,
                                  40,
                                  60};
    s.miscGraphicCategory = 0x0123;
    s.miscGraphicColor = 0x8005;
    s.miscGraphicMonoColor = 0x0006;
    s.miscGraphicAutoRotate = 1;
    s.miscGraphicRefType = GraphicReferenceType(2);
    return site;
}

inline HORef<SSite> TextSite(const std::string& text, int seed) {
    HORef<SSite> site = NewSite(kTextSite, seed);
    SetText(*site, text);
    site->SetMiscPointSize(UInt16(24 + seed));
    site->SetMiscCharWidth(900);
    return site;
}

inline HORef<SSite> GraphicSite(const std::string& name, const std::string& path, int seed) {
    HORef<SSite> site = NewSite(kGraphicSite, seed);
    SetNameAndPath(*site, name, path);
    return site;
}

// A merge field of the message text: the escape, 'M' and the field's number in two hex digits.
inline std::string MergeField(int number) {
    char field[5];
    std::snprintf(field, sizeof field, "%cM%02X", SVexMessage::sFieldEscape, number);
    return field;
}

// Sites of every kind a list carries: texts with and without merge records, a group with its
// two members, graphics with their names and paths, a shape.
inline SiteList SampleSites() {
    SiteList sites;
    // Two text records, one per label: the tab parts them.
    HORef<SSite> records = TextSite("", 1);
    records->SetAllLabels(0);
    SetText(*records, "Dear " + MergeField(3) + ",\tHello " + MergeField(7));
    sites.push_back(records);
    sites.push_back(TextSite("", 2));
    HORef<SSite> group = NewSite(kGroupSite, 3);
    group->SetGroupCount(2);
    SetNameAndPath(*group, "Group", "");
    sites.push_back(group);
    sites.push_back(GraphicSite("Rose", "/usr/share/brindlemark/Flowers.gfx", 4));
    sites.push_back(TextSite("Member text", 5));
    sites.push_back(GraphicSite("Balloons and streamers", "Party/Balloons.eps", 6));
    sites.push_back(NewSite(kShapeSite, 7));
    return sites;
}

// Every plain field of the site by name, then its message text; the references are left out.
inline std::string SiteFields(const SSite& site) {
    const Site& s = site.GetSite();
    std::ostringstream out;
    auto field = [&](const char* name, long value) { out << name << '=' << value << '\n'; };
    auto bytes = [&](const char* name, const UInt8* run, int count) {
        out << name << '=';
        for (int i = 0; i < count; ++i)
            out << std::hex << std::setw(2) << std::setfill('0') << int(run[i]);
        out << std::dec << '\n';
    };
    field("instanceWord", long(s.instanceWord));
    field("status", s.status);
    field("internalStatus", s.internalStatus);
    field("groupCount", s.groupCount);
    field("doLevel", s.doLevel);
    field("prechartFlags", s.prechartFlags);
    field("length", s.placement.length);
    field("breadth", s.placement.breadth);
    field("pivot.x", s.placement.pivot.x);
    field("pivot.y", s.placement.pivot.y);
    field("baselineAngle", s.placement.baselineAngle);
    field("skew", s.placement.skew);
    field("stretch", s.placement.stretch);
    field("placementType", s.placement.placementType);
    field("lengthFraction", s.placement.lengthFraction);
    field("modifier", s.modifier);
    field("effectCode", s.effectCode);
    field("foreShape", s.foreShape);
    field("alignment", s.alignment);
    field("bounds.top", s.bounds.top);
    field("bounds.left", s.bounds.left);
    field("bounds.bottom", s.bounds.bottom);
    field("bounds.right", s.bounds.right);
    field("crop.left", s.crop.left);
    field("crop.top", s.crop.top);
    field("crop.right", s.crop.right);
    field("crop.bottom", s.crop.bottom);
    field("currentSurface", s.currentSurface);
    bytes("colorSetColors", s.colorSetColors, kSiteColorCount);
    bytes("monoSetColors", s.monoSetColors, kSiteColorCount);
    field("isThumbnail", s.isThumbnail);
    field("hasCrop", s.hasCrop);
    field("isReplacing", s.isReplacing);
    bytes("gradient", reinterpret_cast<const UInt8*>(&s.gradient), int(sizeof s.gradient));
    if (site.SiteType() == kTextSite) {
        field("miscMessageLength", site.MiscMessageLength());
        field("numRecords", site.GetNumRecords());
        field("currentRecord", site.GetCurrentRecord());
        out << "miscFontName=" << site.MiscFontName() << '\n';
        field("miscPointSize", site.MiscPointSize());
        field("miscCharWidth", site.MiscCharWidth());
        field("allLabels", site.GetAllLabels());
        const Handle message = site.MiscMessage();
        out << "message=" << (message != nullptr ? std::string(*message) : "(none)") << '\n';
    } else {
        out << "miscGraphicName=" << site.MiscGraphicName() << '\n';
        out << "miscGraphicFile=" << site.MiscGraphicFile() << '\n';
    }
    field("miscGraphicCategory", s.miscGraphicCategory);
    field("miscGraphicColor", s.miscGraphicColor);
    field("miscGraphicMonoColor", s.miscGraphicMonoColor);
    field("miscGraphicAutoRotate", s.miscGraphicAutoRotate);
    field("miscGraphicRefType", long(s.miscGraphicRefType));
    return out.str();
}

inline std::string SiteListFields(const SiteList& sites) {
    std::string all;
    for (const HORef<SSite>& site : sites)
        all += SiteFields(*site) + "--\n";
    return all;
}

// The list's flattened bytes in a new handle, owned by the caller.
inline Handle FlattenedList(const MAEList& list) {
    const AEDesc& desc = list;
    const Size size = AESizeOfFlattenedDesc(&desc);
    Handle flat = NewHandle(size);
    AEFlattenDesc(&desc, *flat, size, nullptr);
    return flat;
}

} // namespace ClipboardSiteTest
