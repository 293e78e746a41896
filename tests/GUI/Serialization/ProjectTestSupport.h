/*
 * Builds site lists whose stored fields follow from a seed, and checks that a list read back from
 * a stream matches the one that was written. The path starts at EveryKindOfSite, which makes
 * single sites through StoredSite and ends the list with a group. A test puts the list in a panel,
 * saves and reopens the project, then hands both panels to ExpectSameSites. That walks the two
 * lists in step, so the order of sites is checked along with their fields. Nothing is shared
 * between calls: equal seeds give equal field values.
 */
#pragma once
// Projects of every kind of site for the stream tests: sites with every field a project stores
// set to a value of its own, and the comparison of two sites field by field as a file keeps
// them.

#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ProjectTest {

// The size counts the terminating zero, so "Hello 0" takes 8 bytes and an empty string takes 1.
inline Handle Block(const std::string& text) {
    Handle block = GlobalAlloc(0, SInt32(text.size() + 1));
    std::memcpy(*block, text.c_str(), text.size() + 1);
    return block;
}

inline std::string TextOf(const SSite& site) {
    // strnlen stops at the block's size, so a text without a terminating zero is not read past its
    // end. A null handle reads as an empty string.
    Handle text = site.MiscMessage();
    return text == nullptr ? std::string() : std::string(*text, strnlen(*text, GlobalSize(text)));
}

// A site of the kind whose stored fields all differ from a new site's; seed varies them.
inline HORef<SSite> StoredSite(UInt16 kind, int seed) {
    // The second offset is negative for a positive seed, so the sign has to survive the stream as
    // well: seed 2 gives {20, -14}.
    HORef<SSite> site = new SSite(kind, 0, {SInt16(10 * seed), SInt16(-7 * seed)},
                                  UInt16(200 + seed), UInt16(90 + seed), 1, "Times");
    Site& s = site->GetSite();
    s.status = UInt16(kind | kSiteScalable);
    s.placement.baselineAngle = UInt16(30 + seed);
    s.placement.skew = UInt16(seed);
    s.placement.placementType = 1;
    s.crop = {UInt16(100 * seed), 200, 300, UInt16(400 + seed)};
    s.alignment = 0x23;
    s.foreShape = UInt8(seed);
    for (int i = 0; i < kSiteColorCount; ++i) {
        // The two colour tables get different values, so a mix-up between them shows: with seed 2,
        // entry 5 is 7 here and 105 in the mono table.
        s.colorSetColors[i] = UInt8(i + seed);
        s.monoSetColors[i] = UInt8(100 + i);
    }
    switch (kind) {
    case kTextSite:
        s.modifier = 0x0402;
        s.effectCode = UInt16(5 + seed);
        std::strcpy(s.kind.text.miscFontName, "Garamond");
        s.kind.text.miscPointSize = UInt16(24 + seed);
        s.kind.text.miscCharWidth = 900;
        s.kind.text.allLabels = 1;
        site->AdoptMiscMessage(Block("Hello " + std::to_string(seed)));
        break;
    case kSymbolSite:
    case kShapeSite:
        s.modifier = 0x0204;
        s.effectCode = UInt16(3 + seed);
        // Two strings lie back to back in one field, so the copy goes by byte count, as strcpy
        // would stop at the first zero: 4 + 1 + 13 + 1 = 19.
        if (kind == kSymbolSite) std::memcpy(s.kind.miscGraphicName, "Star\0/symbols/star", 19);
        s.miscGraphicRefType = GraphicReferenceType(2);
        s.gradient = {2, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 3, 45, 20, 80};
        break;
    case kGraphicSite:
        s.modifier = 0x0200;
        s.effectCode = UInt16(1 + seed);
        std::memcpy(s.kind.miscGraphicName, "Rose\0/graphics/rose.vex", 24);
        s.miscGraphicCategory = 12;
        s.miscGraphicColor = 0x8003;
        s.miscGraphicMonoColor = 0x8003;
        s.miscGraphicRefType = GraphicReferenceType(1);
        for (int i = 17; i < kSiteColorCount; ++i)
            s.colorSetColors[i] = s.monoSetColors[i] = 0; // graphics store 17 colours
        break;
    default:
        break;
    }
    return site;
}

// A group of two members: the group site, then its members.
inline void AddGroup(SiteList& sites, int seed) {
    HORef<SSite> group = StoredSite(kGraphicSite, seed);
    Site& s = group->GetSite();
    // Replaces the whole status, so the graphic kind set by StoredSite gives way to the group
    // kind.
    s.status = UInt16(kGroupSite | kSiteScalable);
    s.miscGraphicCategory = 254;
    s.effectCode = 0;
    // Must equal the number of member sites pushed right after the group.
    s.groupCount = 2;
    sites.push_back(group);
    sites.push_back(StoredSite(kShapeSite, seed + 1));
    sites.push_back(StoredSite(kTextSite, seed + 2));
}

// Every kind of site, a group among them.
inline SiteList EveryKindOfSite(int seed) {
    SiteList sites;
    // The text site has to stay first, because the label round trip takes the front of the list as
    // its text. Each site gets the next seed: from 0, the single sites use 0 to 3, the group 4 and
    // its members 5 and 6.
    for (UInt16 kind : {kTextSite, kGraphicSite, kSymbolSite, kShapeSite})
        sites.push_back(StoredSite(kind, seed++));
    AddGroup(sites, seed);
    return sites;
}

// The arguments are not interchangeable: state bits are masked off the made site only, so a read
// site with one of them set fails. The made site's kind picks which further fields are compared.
inline void ExpectSameStoredSite(const SSite& read, const SSite& made) {
    const Site& a = read.GetSite();
    const Site& b = made.GetSite();
    // The state bits are never stored.
    EXPECT_EQ(a.status, b.status & ~(kSiteCurrent | kSiteSelected | kSiteSubSelected));
    EXPECT_EQ(0, std::memcmp(&a.placement, &b.placement, sizeof a.placement));
    EXPECT_EQ(0, std::memcmp(&a.crop, &b.crop, sizeof a.crop));
    EXPECT_EQ(a.modifier, b.modifier);
    EXPECT_EQ(a.effectCode, b.effectCode);
    EXPECT_EQ(a.foreShape, b.foreShape);
    EXPECT_EQ(a.alignment, b.alignment);
    EXPECT_EQ(a.groupCount, b.groupCount);
    EXPECT_EQ(0, std::memcmp(a.colorSetColors, b.colorSetColors, kSiteColorCount));
    EXPECT_EQ(0, std::memcmp(a.monoSetColors, b.monoSetColors, kSiteColorCount));
    const UInt16 kind = made.SiteType();
    if (kind == kTextSite) {
        EXPECT_EQ(TextOf(read), TextOf(made));
        EXPECT_EQ(read.MiscMessageLength(), made.MiscMessageLength());
        EXPECT_STREQ(read.MiscFontName(), made.MiscFontName());
        EXPECT_EQ(read.MiscPointSize(), made.MiscPointSize());
        EXPECT_EQ(read.MiscCharWidth(), made.MiscCharWidth());
        EXPECT_EQ(read.GetAllLabels(), made.GetAllLabels());
        EXPECT_EQ(read.GetNumRecords(), made.GetNumRecords());
    } else {
        // Groups come through here too, since everything but text does.
        EXPECT_STREQ(read.MiscGraphicName(), made.MiscGraphicName());
        EXPECT_STREQ(read.MiscGraphicFile(), made.MiscGraphicFile());
        EXPECT_EQ(read.MiscGraphicRefType(), made.MiscGraphicRefType());
    }
    if (kind == kGraphicSite || kind == kGroupSite) {
        EXPECT_EQ(read.MiscGraphicCategory(), made.MiscGraphicCategory());
        EXPECT_EQ(read.MiscGraphicColor(), made.MiscGraphicColor());
    }
    if (kind == kSymbolSite || kind == kShapeSite) {
        EXPECT_EQ(0, std::memcmp(&a.gradient, &b.gradient, sizeof a.gradient));
    }
}

inline void ExpectSameSites(const SPanel& read, const SPanel& made) {
    // Equal sizes are required before the walk, because the loop tests only the made list's end
    // and would run the other iterator past its own. A failure leaves just this function, and the
    // caller goes on.
    ASSERT_EQ(read.GetSiteList().size(), made.GetSiteList().size());
    auto r = read.begin();
    int index = 0;
    for (auto m = made.begin(); m != made.end(); ++m, ++r, ++index) {
        SCOPED_TRACE("site " + std::to_string(index));
        ExpectSameStoredSite(**r, **m);
    }
}

} // namespace ProjectTest
