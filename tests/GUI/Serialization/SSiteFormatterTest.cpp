/*
 * Builds sites of each kind, writes them with SSiteFormatter and checks either the bytes or what
 * SSiteParser reads back from them. The site makers fill the fields with distinct values, Write
 * and Read run the formatter and the parser over a list, and ExpectSameStoredSite compares what a
 * record keeps. Both directions take two passes over the same list, first the records and then the
 * texts, so the order of the sites must not change between them. Many tests put a second site
 * after the one of interest, because a wrong length shows first in what follows.
 */
#include "GUI/Serialization/SSiteFormatter.h"
#include "GUI/Serialization/SSiteParser.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/Serialization/SiteRecordBytes.h"
#include "GUI/Sites/SiteFormats.h"

#include "Support/CaseNames.h"

#include "Toolbox/HostFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using SiteRecordTest::RecordBytes;

namespace {

// The fields common to all kinds get values that differ from one another and from zero, so a field
// that is dropped or swapped on the way shows in the comparison. The makers below add what belongs
// to their kind.
HORef<SSite> NewSite(UInt16 kind) {
    HORef<SSite> site = new SSite(kind, 0, APoint{-120, 340}, 900, 450, 1, "Arial");
    Site& s = site->GetSite();
    s.placement.baselineAngle = 0x2000;
    s.placement.skew = 0x0300;
    s.placement.stretch = 4000;
    s.placement.placementType = 2;
    s.placement.lengthFraction = 7;
    s.crop = Unrectangle{0x0100, 0x0200, 0x0300, 0x0400};
    s.effectCode = 4801;
    s.foreShape = 6;
    s.alignment = 0x21;
    for (int i = 0; i < kSiteColorCount; ++i) {
        s.colorSetColors[i] = UInt8(10 + i);
        s.monoSetColors[i] = UInt8(100 + i); // a monochrome set of its own
    }
    return site;
}

// The graphic name area holds the name and the file path, each with its NUL.
void SetGraphicName(SSite& site, const std::string& name, const std::string& file) {
    // The two strings lie back to back: "Oak" takes bytes 0 to 3 with its NUL and the path starts
    // at byte 4. Both lengths and the two NULs must fit in kSiteKindAreaSize.
    char* area = site.GetSite().kind.miscGraphicName;
    std::memset(area, 0, kSiteKindAreaSize);
    std::memcpy(area, name.c_str(), name.size() + 1);
    std::memcpy(area + name.size() + 1, file.c_str(), file.size() + 1);
}

void SetGraphic(SSite& site, const char* name, const char* file, UInt16 category) {
    SetGraphicName(site, name, file);
    site.SetMiscGraphicCategory(category);
    site.SetMiscGraphicColor(12);
    site.SetMiscGraphicRefType(GraphicReferenceType(1));
}

HORef<SSite> TextSite(const char* text, const char* font) {
    HORef<SSite> site = NewSite(kTextSite);
    site->SetMiscFontName(font);
    site->SetCurrentText(text);
    site->SetMiscPointSize(36);
    site->SetMiscCharWidth(900);
    site->GetSite().modifier = 0x0806;
    return site;
}

HORef<SSite> SymbolSite(UInt16 kind, const char* name) {
    HORef<SSite> site = NewSite(kind);
    // Only a symbol is given a graphic name. For a shape the name argument is ignored, and the
    // parser reads a symbol record without a name as a shape.
    if (kind == kSymbolSite) SetGraphic(*site, name, "", 0);
    site->GetSite().modifier = 0x0634;
    site->GetSite().gradient = GradientSiteData{2, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 4, 30, 25, 75};
    return site;
}

HORef<SSite> GraphicSite(UInt16 category) {
    HORef<SSite> site = NewSite(kGraphicSite);
    SetGraphic(*site, "Oak", "/pictures/oak.vex", category);
    site->GetSite().modifier = 0x0201;
    return site;
}

HORef<SSite> GroupSite(UInt16 members) {
    HORef<SSite> site = NewSite(kGroupSite);
    site->SetGroupCount(members);
    site->GetSite().modifier = 0x0200;
    // NewSite set the effect code to 4801, but a group's record has its member count in that place
    // and reads back with effect code 0. Leaving 4801 here would make the round trip differ.
    site->SetEffectCode(0);
    return site;
}

// What a stored site keeps: everything the records hold, the state bits aside.
void ExpectSameStoredSite(const SSite& a, const SSite& b) {
    const Site& x = a.GetSite();
    const Site& y = b.GetSite();
    // Only the original is masked, so the site read back must have its six low bits clear. That is
    // what the "selected text" case relies on, where the state bits are set before writing.
    EXPECT_EQ(x.status & 0xFFC0, y.status) << "the six low bits are not stored";
    EXPECT_EQ(0, std::memcmp(&x.placement, &y.placement, sizeof x.placement));
    EXPECT_EQ(0, std::memcmp(&x.crop, &y.crop, sizeof x.crop));
    EXPECT_EQ(x.modifier, y.modifier);
    EXPECT_EQ(x.effectCode, y.effectCode);
    EXPECT_EQ(x.foreShape, y.foreShape);
    EXPECT_EQ(x.alignment, y.alignment);
    EXPECT_EQ(x.groupCount, y.groupCount);
    // Graphics and groups store fewer colours than the other kinds, so only those are compared.
    // NewSite fills the whole set, and the rest does not come back.
    const int colors = a.SiteType() == kGraphicSite || a.SiteType() == kGroupSite
                           ? kGraphicColorCount
                           : kSiteColorCount;
    EXPECT_EQ(0, std::memcmp(x.colorSetColors, y.colorSetColors, colors));
    EXPECT_EQ(0, std::memcmp(x.monoSetColors, y.monoSetColors, colors))
        << "the monochrome colours are stored with their values";
    if (a.SiteType() == kTextSite) {
        EXPECT_STREQ(a.MiscFontName(), b.MiscFontName());
        EXPECT_EQ(a.MiscPointSize(), b.MiscPointSize());
        EXPECT_EQ(a.MiscCharWidth(), b.MiscCharWidth());
        EXPECT_EQ(a.MiscMessageLength(), b.MiscMessageLength());
        EXPECT_EQ(std::string(*a.MiscMessage()), std::string(*b.MiscMessage()));
        EXPECT_EQ(a.GetNumRecords(), b.GetNumRecords());
        // The checks below are for names, categories and gradients of graphics, which a text site
        // does not have.
        return;
    }
    EXPECT_STREQ(a.MiscGraphicName(), b.MiscGraphicName());
    EXPECT_STREQ(a.MiscGraphicFile(), b.MiscGraphicFile());
    // Graphics and groups carry a category and a graphic colour, while symbols and shapes carry a
    // gradient in their records.
    if (a.SiteType() == kGraphicSite || a.SiteType() == kGroupSite) {
        EXPECT_EQ(a.MiscGraphicCategory(), b.MiscGraphicCategory());
        EXPECT_EQ(a.MiscGraphicColor(), b.MiscGraphicColor());
    } else {
        EXPECT_EQ(0, std::memcmp(&x.gradient, &y.gradient, sizeof x.gradient));
    }
    EXPECT_EQ(a.MiscGraphicRefType(), b.MiscGraphicRefType());
}

// The panel's order: every record, then every text.
std::string Write(const std::vector<HORef<SSite>>& sites,
                  ByteOrder order = ByteOrder::LittleEndian) {
    std::ostringstream out;
    // The byte order belongs to the stream and is set before the first record. Read has to be
    // given the same order.
    SetStreamByteOrder(out, order);
    SSiteFormatter formatter(out);
    for (const auto& site : sites)
        formatter.Format(*site);
    // The call is made for every site, since FormatMessageText writes nothing for a site that is
    // not a text.
    for (const auto& site : sites)
        formatter.FormatMessageText(*site);
    return out.str();
}

// The bytes hold no count of sites, so the caller passes it.
std::vector<HORef<SSite>> Read(const std::string& bytes, std::size_t count,
                               ByteOrder order = ByteOrder::LittleEndian) {
    std::istringstream in(bytes);
    SetStreamByteOrder(in, order);
    SSiteParser parser(in);
    std::vector<HORef<SSite>> sites;
    for (std::size_t i = 0; i < count; ++i)
        sites.push_back(parser.Parse(SSiteFormatter::sFormatVersion));
    // A text carries no mark of its site. Its length comes from the record parsed above, so the
    // texts must be taken in the order of the records.
    for (const auto& site : sites)
        parser.ParseMessageText(*site, false);
    EXPECT_EQ(in.peek(), EOF) << "bytes left over after the last text";
    return sites;
}

struct RoundTripCase {
    const char* name;
    // A function rather than a site, so each site is built when its test runs and not while the
    // table is initialised.
    std::function<HORef<SSite>()> make;
};

const RoundTripCase kRoundTrips[] = {
    {"text", [] { return TextSite("Happy birthday", "Hank BT Roman"); }},
    {"text of odd length", [] { return TextSite("Ann", "Arial"); }},
    {"text with a kept font prefix",
     [] {
         HORef<SSite> site = TextSite("Hi", "Ryan BT Heavy");
         // "Ryan BT Heavy" has 13 characters, so its NUL is at index 13 and the prefix byte
         // follows at 14. The comparison stops at the NUL, so this case checks that the name
         // survives a prefix; the byte itself is checked in CutsAPrefixedFontNameSoItReadsBack.
         site->GetSite().kind.text.miscFontName[14] = char(0xE3);
         return site;
     }},
    {"text without alignment",
     [] {
         HORef<SSite> site = TextSite("Hi", "Arial");
         // 0xFF stands for no alignment and has to come back as 0xFF.
         site->GetSite().alignment = 0xFF;
         return site;
     }},
    {"selected text",
     [] {
         HORef<SSite> site = TextSite("Hi", "Arial");
         site->SetCurrent();
         site->SetSelected();
         site->SetSubSelected();
         return site;
     }},
    {"symbol with gradient", [] { return SymbolSite(kSymbolSite, "Star"); }},
    {"shape with gradient", [] { return SymbolSite(kShapeSite, ""); }},
    {"graphic with file path", [] { return GraphicSite(10); }},
    {"catalogue graphic", [] { return GraphicSite(100); }},
    {"bitmap graphic", [] { return GraphicSite(230); }},
    {"group of three", [] { return GroupSite(3); }},
};

class SiteRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(SiteRoundTrip, ReadsBackFieldByField) {
    // Between two other sites, so that a record of the wrong length shows in its neighbours.
    const std::vector<HORef<SSite>> sites = {TextSite("first", "Arial"), GetParam().make(),
                                             SymbolSite(kShapeSite, "")};
    const std::vector<HORef<SSite>> back = Read(Write(sites), sites.size());
    ASSERT_EQ(back.size(), sites.size());
    for (std::size_t i = 0; i < sites.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameStoredSite(*sites[i], *back[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SiteRoundTrip, testing::ValuesIn(kRoundTrips), DescribedCaseName());

std::string TextBytes(const char* text) {
    std::ostringstream out;
    SSiteFormatter(out).FormatMessageText(*TextSite(text, "Arial"));
    return out.str();
}

TEST(SSiteFormatter, WritesTextsPaddedWithCarriageReturns) {
    // A text is written with its NUL, and with one more when the count would be odd: "Rose" is 4 +
    // 1 = 5 bytes and becomes 6, "Ann" is 3 + 1 = 4 and stays. The expected strings are given
    // their length because a plain literal would end at the first NUL.
    EXPECT_EQ(TextBytes("Rose"), std::string("Rose\0\0", 6));
    EXPECT_EQ(TextBytes("Ann"), std::string("Ann\0", 4));
    // Line feeds become carriage returns in the file. The four characters and the NUL make 5
    // bytes, padded to 6.
    EXPECT_EQ(TextBytes("a\nb\n"), std::string("a\rb\r\0\0", 6));
    std::ostringstream out;
    SSiteFormatter(out).FormatMessageText(*SymbolSite(kSymbolSite, "Star"));
    EXPECT_EQ(out.str(), "") << "only text sites have texts";
}

TEST(SSiteFormatter, WritesTheHeadAndBodyOfAGroupAsAGraphic) {
    HORef<SSite> group = GroupSite(3);
    // The group is made current, yet the expected head holds no bit for it, so the state must not
    // reach the record.
    group->SetCurrent();
    std::ostringstream out;
    SSiteFormatter(out).Format(*group);
    RecordBytes expected;
    // The head says graphic and not group. What tells a group apart in the file is category 254,
    // which the parser turns back into kGroupSite.
    expected.Head(kGraphicSite | 0x4000, 900, 450, -120, 340);
    const std::string& bytes = out.str();
    ASSERT_GE(bytes.size(), 21u);
    EXPECT_EQ(bytes.substr(0, 8), expected.str().substr(0, 8));
    EXPECT_EQ(UInt8(bytes[28]), 254) << "category";
    EXPECT_EQ(UInt8(bytes[32]), 3) << "the member count in the effect code's place";
}

TEST(SSiteFormatter, StoresCategoriesInOneByte) {
    // Large categories are not cut to their low byte, which would make 44 of 300. Both 300 and
    // 16383 are stored as 100 and 16384 as 0, while 242 fits and stays as it is.
    for (auto [category, stored] :
         {std::pair<UInt16, UInt8>{100, 100}, {300, 100}, {16383, 100}, {16384, 0}, {242, 242}}) {
        std::ostringstream out;
        SSiteFormatter(out).Format(*GraphicSite(category));
        EXPECT_EQ(UInt8(out.str()[28]), stored) << category;
    }
}

TEST(SSiteFormatter, CutsAPrefixedFontNameSoItReadsBack) {
    // The longest name that leaves a byte for its prefix, and the longest without one.
    const std::string longest(kSiteFontNameSize - 1, 'N');
    const std::vector<HORef<SSite>> back =
        Read(Write({TextSite("Hi", longest.c_str()), GraphicSite(5)}), 2);
    EXPECT_EQ(std::string(back[0]->MiscFontName()), longest);
    EXPECT_STREQ(back[1]->MiscGraphicName(), "Oak");

    HORef<SSite> prefixed = TextSite("Hi", longest.substr(0, 62).c_str());
    // With 62 characters the NUL is at index 62, which leaves index 63 for the prefix byte.
    prefixed->GetSite().kind.text.miscFontName[63] = 0x40;
    const std::vector<HORef<SSite>> again = Read(Write({prefixed}), 1);
    EXPECT_EQ(std::string(again[0]->MiscFontName()), longest.substr(0, 62));
    EXPECT_EQ(UInt8(again[0]->MiscFontName()[63]), 0x40);
}

// A text too long for the 16-bit length field would read back cut and put every record after
// it out of step: the save is refused before the site's record is begun.
TEST(SSiteFormatter, RefusesATextLongerThanItsLengthField) {
    // 70000 does not fit in 16 bits; its low 16 bits would give a length of 4464.
    const std::string longText(70000, 'x');
    HORef<SSite> site = TextSite(longText.c_str(), "Arial");
    std::ostringstream out;
    SSiteFormatter formatter(out);
    try {
        formatter.Format(*site);
        ADD_FAILURE() << "a text of 70000 characters was written";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), kSiteNotStorable);
    }
    // The text pass refuses the site on its own account too, and after both refusals the stream is
    // still empty.
    EXPECT_THROW(formatter.FormatMessageText(*site), LException);
    EXPECT_EQ(out.str(), "");

    // 65535 is the largest length the field can hold, and it must still be written and read back
    // in full.
    const std::string longest(65535, 'y');
    const std::vector<HORef<SSite>> back = Read(Write({TextSite(longest.c_str(), "Arial")}), 1);
    EXPECT_EQ(back[0]->MiscMessageLength(), 65535);
}

TEST(SSiteFormatter, CutsAFilePathToItsLengthByte) {
    HORef<SSite> site = GraphicSite(10);
    // The path's length is kept in one byte, so 300 characters are cut to 255. The text after it
    // shows that the length written matches the bytes that follow.
    const std::string path(300, 'p');
    SetGraphicName(*site, "Oak", path);
    const std::vector<HORef<SSite>> back = Read(Write({site, TextSite("after", "Arial")}), 2);
    EXPECT_EQ(std::string(back[0]->MiscGraphicFile()), path.substr(0, 255));
    EXPECT_EQ(std::string(*back[1]->MiscMessage()), "after");
}

} // namespace
