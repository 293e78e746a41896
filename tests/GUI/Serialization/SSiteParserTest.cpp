/*
 * Feeds SSiteParser records built by hand for several format versions and checks the sites that
 * come out, then the failures for damaged input and the texts and images a site takes while being
 * read. Graphic, Symbol and Message build a record as the given version lays it out, and a table
 * pairs the bytes with a check of the values. Each table entry is followed by a known shape
 * record, so that reading too much or too little shows at once. Records are parsed first and their
 * texts afterwards, from the same stream and in the same order.
 */
#include "GUI/Serialization/SSiteParser.h"
#include "GUI/Serialization/SCardSiteParser.h"
#include "GUI/Serialization/SLabelSiteParser.h"

#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/GraphicsTable/TestGraphicCollection.h"
#include "GUI/Serialization/SiteRecordBytes.h"

#include "Platform/Quartz/CGColorSpace.h"

#include "Platform/Quartz/OnePixelImage.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

using SiteRecordTest::RecordBytes;

namespace {

struct OldRecordCase {
    const char* name;
    UInt16 version;
    std::string bytes;
    // Receives the parsed site and checks what is special to its case; the test body checks what
    // holds for all of them.
    std::function<void(const SSite&)> check;
};

// A second record after the first one shows that the first was read to its end exactly.
std::string FollowedByShape(const RecordBytes& first, UInt16 version) {
    RecordBytes next;
    // The layout grows with the version: the crop comes at 257, a reference type follows the name
    // as digits at 257 and as a 16-bit number from 258, and the gradient comes at 259. The shape
    // has its body at version 5 as well, where a graphic is its head alone.
    next.Head(kShapeSite | 0x4000, 10, 10, 0, 0);
    if (version >= 257) next.Crop(0, 0, 0, 0);
    next.SymbolBody(0, 77, 0, 1, 1, 0x12).U8(0);
    if (version == 257) next.Text("0");
    if (version >= 258) next.U16(0);
    if (version >= 259) next.Gradient(0);
    return first.str() + next.str();
}

void ExpectNextShape(SSiteParser& parser, UInt16 version) {
    HORef<SSite> next = parser.Parse(version);
    EXPECT_EQ(next->SiteType(), kShapeSite);
    // 77 is the marker value that FollowedByShape wrote. After a misread first record, other bytes
    // would stand in its place.
    EXPECT_EQ(next->EffectCode(), 77) << "the stream is out of step after the first record";
    EXPECT_EQ(next->GetSite().alignment, 0x12);
}

class OldSiteRecords : public testing::TestWithParam<OldRecordCase> {};

TEST_P(OldSiteRecords, ReadIntoTheDocumentedValues) {
    const OldRecordCase& c = GetParam();
    std::istringstream in(c.bytes);
    SSiteParser parser(in);
    HORef<SSite> site = parser.Parse(c.version);
    c.check(*site);
    EXPECT_EQ(site->DoLevel(), kRedoAll);
    // The second record must be read by the same parser from the same stream, after the first one.
    // The end of the stream is then expected at once, so the shape's own length is checked too.
    ExpectNextShape(parser, c.version);
    EXPECT_EQ(in.peek(), EOF);
}

RecordBytes Graphic(int version, int category, int graphicColor = 5, int alignment = 0x12,
                    int status = kGraphicSite | 0x4000) {
    RecordBytes r;
    r.Head(status, 300, 200, -40, 60);
    if (version >= 257) r.Crop(0x1000, 0x2000, 0x3000, 0x4000);
    // Before version 6 a graphic has no body, so the arguments for category, colour and alignment
    // have no effect there.
    if (version >= 6) {
        r.GraphicBody(category, 0xFFFF, 3, graphicColor, 7, 8, alignment).Name("Tree");
        // The same reference type, 2, is one character at version 257 and two bytes from 258.
        if (version == 257) r.U8('2');
        if (version >= 258) r.U16(2);
    }
    return r;
}

// An empty name is stored as a count of 0, or with countedEmpty as one unit of two NULs.
RecordBytes Symbol(int version, const std::string& name, const std::string& typeText = "3",
                   bool countedEmpty = false) {
    RecordBytes r;
    // The three state bits are set in the stored status on purpose; the version 256 case checks
    // that they do not reach the site.
    r.Head(kSymbolSite | 0x4000 | kSiteCurrent | kSiteSelected | kSiteSubSelected, 300, 200, 10,
           20);
    if (version >= 257) r.Crop(0, 0, 0, 0);
    r.SymbolBody(0xFFFF, 9, 4, 0x21, 0x22, 0x75);
    if (name.empty() && !countedEmpty)
        r.U8(0);
    else
        r.Name(name);
    // typeText is used at version 257 only. From 258 on the type is the number 3, whatever the
    // argument says.
    if (version == 257) r.Text(typeText);
    if (version >= 258) r.U16(3);
    if (version >= 259) r.Gradient(2);
    return r;
}

RecordBytes Message(int version, const std::string& font, int alignment = 0x34,
                    int status = kTextSite | 0x4000) {
    RecordBytes r;
    r.Head(status, 300, 200, 10, 20);
    if (version >= 257) r.Crop(0, 0, 0, 0);
    r.MessageBody(4, 24, 1024, 0xFFFF, 6, 0x31, 0x32, alignment);
    // The font name is stored with its NUL, padded to an even length and counted in units of two
    // bytes. "Arial" is 5 + 1 = 6 bytes and gets a count of 3; "Ryan BT" is 7 + 1 = 8 and gets 4.
    std::string payload = font + '\0';
    if (payload.size() % 2 != 0) payload.push_back('\0');
    r.U8(int(payload.size() / 2)).Text(payload);
    return r;
}

const OldRecordCase kOldRecords[] = {
    {"graphic at version 5 is its head, doubled", 5, FollowedByShape(Graphic(5, 0), 5),
     [](const SSite& s) {
         EXPECT_EQ(s.SiteType(), kGraphicSite);
         // Graphic writes a length of 300, a breadth of 200 and a pivot of -40, 60, so each of the
         // four is expected at twice its stored value.
         EXPECT_EQ(s.GetPlacement().length, 600);
         EXPECT_EQ(s.GetPlacement().breadth, 400);
         EXPECT_EQ(s.Pivot().x, -80);
         EXPECT_EQ(s.Pivot().y, 120);
         EXPECT_EQ(s.GetPlacement().baselineAngle, 0x0100) << "only the size and pivot double";
         EXPECT_EQ(s.MiscGraphicCategory(), 0);
         EXPECT_STREQ(s.MiscGraphicName(), "");
     }},
    {"graphic at version 6 has a body, no crop, no doubling", 6,
     FollowedByShape(Graphic(6, 150), 6),
     [](const SSite& s) {
         EXPECT_EQ(s.GetPlacement().length, 300);
         EXPECT_EQ(s.Pivot().x, -40);
         EXPECT_EQ(s.MiscGraphicCategory(), 100) << "categories 100 to 199 read as 100";
         EXPECT_STREQ(s.MiscGraphicName(), "Tree");
         EXPECT_EQ(s.MiscGraphicRefType(), 0);
         // The builder puts 0xFFFF into the body, so this value shows which bits the parser lets
         // through for a graphic. The symbol and text cases below do the same and expect other
         // bits.
         EXPECT_EQ(s.GetSite().modifier, 0x0201);
         EXPECT_EQ(s.EffectCode(), 3);
         EXPECT_EQ(s.ForeShape(), 2);
         EXPECT_EQ(s.MiscGraphicColor(), 5);
         EXPECT_TRUE(s.DefaultColor());
         EXPECT_FALSE(s.Bitmap());
         EXPECT_EQ(s.Color(16), 7);
         EXPECT_EQ(s.Color(17), 0) << "a graphic stores 17 colours";
         EXPECT_EQ(s.GetMonoSetColors()[16], 8);
         EXPECT_EQ(s.GetCrop().left, 0);
     }},
    {"graphic category 255 reads as 0", 256, FollowedByShape(Graphic(256, 255), 256),
     [](const SSite& s) { EXPECT_EQ(s.MiscGraphicCategory(), 0); }},
    {"graphic category 230 is a bitmap", 258, FollowedByShape(Graphic(258, 230, -1), 258),
     [](const SSite& s) {
         // 230 is kept as it is, although 100 to 199 are gathered into 100 and 255 becomes 0.
         EXPECT_EQ(s.MiscGraphicCategory(), 230);
         EXPECT_TRUE(s.Bitmap());
         EXPECT_FALSE(s.DefaultColor()) << "a negative graphic colour is no default colour";
         EXPECT_EQ(s.MiscGraphicRefType(), 2);
         EXPECT_EQ(s.GetCrop().bottom, 0x4000);
     }},
    {"graphic at version 257 reads its reference type as one digit", 257,
     FollowedByShape(Graphic(257, 10), 257),
     [](const SSite& s) {
         EXPECT_EQ(s.MiscGraphicRefType(), 2);
         EXPECT_EQ(s.GetCrop().left, 0x1000);
         EXPECT_EQ(s.GetCrop().top, 0x2000);
         EXPECT_EQ(s.GetCrop().right, 0x3000);
         EXPECT_EQ(s.GetCrop().bottom, 0x4000);
         EXPECT_TRUE(s.HasCrop());
     }},
    {"graphic category 254 is a group", 259, FollowedByShape(Graphic(259, 254), 259),
     [](const SSite& s) {
         EXPECT_EQ(s.SiteType(), kGroupSite);
         // The stored effect code, 3, is taken as the number of members, and the effect code
         // itself is then 0.
         EXPECT_EQ(s.GroupCount(), 3);
         EXPECT_EQ(s.EffectCode(), 0);
     }},
    {"symbol at version 256 has no crop, type or gradient", 256,
     FollowedByShape(Symbol(256, "Star"), 256),
     [](const SSite& s) {
         EXPECT_EQ(s.SiteType(), kSymbolSite);
         EXPECT_EQ(s.StatusFlags() & (kSiteCurrent | kSiteSelected | kSiteSubSelected), 0);
         EXPECT_STREQ(s.MiscGraphicName(), "Star");
         EXPECT_EQ(s.MiscGraphicRefType(), 0);
         EXPECT_EQ(s.GetSite().modifier, 0x863C);
         EXPECT_EQ(s.EffectCode(), 9);
         EXPECT_EQ(s.ForeShape(), 4);
         EXPECT_EQ(s.Color(22), 0x21);
         EXPECT_EQ(s.GetMonoSetColors()[22], 0x22);
         // The record holds 0x75.
         EXPECT_EQ(s.GetSite().alignment, 0xFF) << "nibbles past the last alignment";
         EXPECT_EQ(s.GetGradientData().style, 0);
     }},
    {"symbol at version 257 reads its reference type as a number", 257,
     FollowedByShape(Symbol(257, "Star", "12"), 257),
     [](const SSite& s) {
         // Two digits are written here, so a parser that took a single character, as for a graphic
         // at this version, would return 1 and leave the stream one byte off.
         EXPECT_EQ(s.MiscGraphicRefType(), 12);
         EXPECT_EQ(s.GetGradientData().style, 0);
     }},
    {"symbol at version 258 has no gradient", 258, FollowedByShape(Symbol(258, "Star"), 258),
     [](const SSite& s) {
         EXPECT_EQ(s.MiscGraphicRefType(), 3);
         EXPECT_EQ(s.GetGradientData().style, 0);
         EXPECT_EQ(s.GetGradientData().start.red, 0);
     }},
    {"symbol at version 259 has its gradient", 259, FollowedByShape(Symbol(259, "Star"), 259),
     [](const SSite& s) {
         const GradientSiteData& g = s.GetGradientData();
         EXPECT_EQ(g.style, 2);
         EXPECT_EQ(g.start.red, 0x1111);
         EXPECT_EQ(g.end.green, 0x5555);
         EXPECT_EQ(g.outline.blue, 0x9999);
         EXPECT_EQ(g.outlineWidth, 3);
         EXPECT_EQ(g.angle, 45);
         EXPECT_EQ(g.radialCenterX, 40);
         EXPECT_EQ(g.radialCenterY, 60);
     }},
    {"symbol without a graphic name is a shape", 259, FollowedByShape(Symbol(259, ""), 259),
     [](const SSite& s) {
         // The record's status says symbol; the missing name alone turns it into a shape. A count
         // of 0 and a single unit of two NULs have the same effect.
         EXPECT_EQ(s.SiteType(), kShapeSite);
         EXPECT_STREQ(s.MiscGraphicName(), "");
     }},
    {"symbol with an empty name of one unit is a shape", 259,
     FollowedByShape(Symbol(259, "", "3", true), 259),
     [](const SSite& s) { EXPECT_EQ(s.SiteType(), kShapeSite); }},
    {"text at version 6 renames an old font", 6, FollowedByShape(Message(6, "Ryan BT"), 6),
     [](const SSite& s) {
         EXPECT_EQ(s.SiteType(), kTextSite);
         // The record holds "Ryan BT", and the site gets the font's later name.
         EXPECT_STREQ(s.MiscFontName(), "Ryan BT Heavy");
         EXPECT_EQ(s.MiscMessageLength(), 4);
         EXPECT_EQ(s.MiscPointSize(), 24);
         EXPECT_EQ(s.MiscCharWidth(), 1024);
         EXPECT_EQ(s.NeedsPointSizePrechart(), 0x10);
         EXPECT_EQ(s.GetSite().modifier, 0xFFFE);
         EXPECT_EQ(s.EffectCode(), 6);
         EXPECT_EQ(s.ForeShape(), 3);
         EXPECT_EQ(s.Color(22), 0x31);
         EXPECT_EQ(s.GetMonoSetColors()[22], 0x32);
         EXPECT_EQ(s.GetSite().alignment, 0x34);
         EXPECT_EQ(s.GetAllLabels(), 1);
         EXPECT_EQ(s.GetNumRecords(), 1);
         // The bit told the parser that the record's alignment counts; it is not kept in the
         // site's status. Without it a text reads its alignment as 0xFF, as a case below shows.
         EXPECT_EQ(s.StatusFlags() & 0x4000, 0);
     }},
    {"text keeps a leading prefix byte after the name", 259,
     FollowedByShape(Message(259, "@Hank BT"), 259),
     [](const SSite& s) {
         EXPECT_STREQ(s.MiscFontName(), "Hank BT") << "the prefix comes off before renaming";
         // '@' is 0x40. "Hank BT" has 7 characters, so its NUL is at index 7 and the prefix is
         // kept at 8, out of sight of string functions.
         EXPECT_EQ(UInt8(s.MiscFontName()[8]), 0x40);
     }},
    {"text without the alignment bit has no alignment", 259,
     FollowedByShape(Message(259, "Arial", 0x34, kTextSite), 259),
     [](const SSite& s) { EXPECT_EQ(s.GetSite().alignment, 0xFF); }},
    {"text with a font name longer than its field reads it empty", 259,
     FollowedByShape(Message(259, std::string(70, 'F')), 259),
     [](const SSite& s) { EXPECT_STREQ(s.MiscFontName(), ""); }},
};

INSTANTIATE_TEST_SUITE_P(Versions, OldSiteRecords, testing::ValuesIn(kOldRecords),
                         DescribedCaseName());

TEST(SSiteParser, KindsWithoutARecordReadTheHeadAlone) {
    // These statuses have no body to read. That includes kGroupSite, since groups are stored as
    // graphics of category 254. The shape that follows shows that nothing past the head and crop
    // was taken.
    for (int status : {0x0040, 0x0000, int(kGroupSite)}) {
        RecordBytes r;
        r.Head(status, 300, 200, 10, 20).Crop(0, 0, 0, 0);
        std::istringstream in(FollowedByShape(r, 259));
        SSiteParser parser(in);
        EXPECT_EQ(parser.Parse(259)->SiteType(), status);
        ExpectNextShape(parser, 259);
    }
}

// Every record cut short anywhere is refused with the damaged-record failure, never read as a
// site with what happened to be there.
TEST(SSiteParser, RefusesEveryCutRecord) {
    RecordBytes text = Message(259, "Arial");
    // The message length in the record is 4, so its text takes 4 bytes, a NUL and a pad. With
    // these added, the cuts also fall within the text and not just in the record.
    text.Text(std::string("Rose\0\0", 6));
    const std::string records[] = {Graphic(259, 10).str(), Symbol(259, "Star").str(),
                                   Symbol(259, "").str(), text.str()};
    for (const std::string& whole : records) {
        // The cut runs from 0, an empty stream, to one byte short of the whole.
        for (std::size_t cut = 0; cut < whole.size(); ++cut) {
            std::istringstream in(whole.substr(0, cut));
            SSiteParser parser(in);
            try {
                HORef<SSite> site = parser.Parse(259);
                // A cut in the record fails in Parse and a cut in the text fails here, so both
                // calls are needed to cover every length.
                parser.ParseMessageText(*site, false);
                ADD_FAILURE() << "a record cut to " << cut << " of " << whole.size()
                              << " bytes was read";
            } catch (const LException& e) {
                EXPECT_EQ(e.GetErrorCode(), kDamagedSiteRecord);
            }
        }
    }
}

TEST(SSiteParser, TextLengthBeyondTheStreamIsRefusedBeforeAnyAllocation) {
    RecordBytes r;
    r.Head(kTextSite, 300, 200, 10, 20).Crop(0, 0, 0, 0);
    // The record claims 65535 characters, but only the 5 of "short" follow.
    r.MessageBody(0xFFFF, 24, 1024, 0, 0, 0, 0, 0).Name("Arial").Text("short");
    std::istringstream in(r.str());
    SSiteParser parser(in);
    // Parse succeeds, because the length is just a number in a complete record; the failure
    // belongs to reading the text.
    HORef<SSite> site = parser.Parse(259);
    EXPECT_THROW(parser.ParseMessageText(*site, false), LException);
}

// A text whose NUL is missing ends at the length its record gives: it can be written again
// with the same length.
TEST(SSiteParser, CutsATextWithoutItsNulAtItsLength) {
    RecordBytes r;
    r.Head(kTextSite, 300, 200, 10, 20).Crop(0, 0, 0, 0);
    // The length is 4, but an 'X' stands where the NUL should be. The text must stop after "Rose"
    // and not run on into "XY".
    r.MessageBody(4, 24, 1024, 0, 0, 0, 0, 0).Name("Arial").Text("RoseXY");
    std::istringstream in(r.str());
    SSiteParser parser(in);
    HORef<SSite> site = parser.Parse(259);
    parser.ParseMessageText(*site, false);
    EXPECT_EQ(std::string(*site->MiscMessage()), "Rose");
    EXPECT_EQ(site->MiscMessageLength(), 4);
}

struct TextCase {
    const char* name;
    // Each parser is built on the test's own stream, so the table holds functions and returns them
    // all as the base class.
    std::function<std::unique_ptr<SSiteParser>(std::istream&)> make;
    // What GetAllLabels gives for a text of three records: 1 from the plain parser, which takes it
    // as one text, and 0 from the label and card parsers, which count the records.
    UInt8 allLabelsForThreeRecords;
};

const TextCase kTextParsers[] = {
    {"plain parser", [](std::istream& in) { return std::make_unique<SSiteParser>(in); }, 1},
    {"label parser", [](std::istream& in) { return std::make_unique<SLabelSiteParser>(in); }, 0},
    {"card parser", [](std::istream& in) { return std::make_unique<SCardSiteParser>(in); }, 0},
};

class SiteTexts : public testing::TestWithParam<TextCase> {};

// Texts follow the records: each is its text, its NUL and a pad byte to an even count.
TEST_P(SiteTexts, FollowTheRecordsInListOrder) {
    RecordBytes r;
    // Tabs separate the three records of this text.
    const std::string three = "Ann\tBob\tCy";
    r.Head(kTextSite, 300, 200, 10, 20).Crop(0, 0, 0, 0);
    r.MessageBody(int(three.size()), 24, 1024, 0, 0, 0, 0, 0).Name("Arial");
    r.Head(kTextSite, 300, 200, 10, 20).Crop(0, 0, 0, 0);
    r.MessageBody(3, 24, 1024, 0, 0, 0, 0, 0).Name("Arial");
    // The first text is 10 characters, so a NUL and a pad byte bring it to 12. "Ann" and its NUL
    // are already an even 4.
    r.Text(three).Run(2, 0).Text("Ann").U8(0);
    std::istringstream in(r.str());
    auto parser = GetParam().make(in);
    HORef<SSite> first = parser->Parse(259);
    HORef<SSite> second = parser->Parse(259);
    parser->ParseMessageText(*first, false);
    parser->ParseMessageText(*second, false);
    EXPECT_EQ(std::string(*first->MiscMessage()), three);
    EXPECT_EQ(first->GetAllLabels(), GetParam().allLabelsForThreeRecords);
    // Where all labels share the text it counts as one record; otherwise the tabs split it into 3.
    EXPECT_EQ(first->GetNumRecords(), GetParam().allLabelsForThreeRecords ? 1 : 3);
    EXPECT_EQ(first->GetCurrentRecord(), 0);
    EXPECT_EQ(std::string(*second->MiscMessage()), "Ann");
    EXPECT_EQ(second->GetAllLabels(), 1) << "a text of one record is one text for all labels";
    EXPECT_EQ(second->MiscMessageLength(), 3);
    EXPECT_EQ(in.peek(), EOF);
}

INSTANTIATE_TEST_SUITE_P(Parsers, SiteTexts, testing::ValuesIn(kTextParsers), DescribedCaseName());

CGImageAutoRef NewImage() {
    return CGImageAutoRef(NewOnePixelImage(), false);
}

// The site is a temporary and is gone when this returns, so the pointer is meant only for
// comparing and not for use as an image.
CGImageRef ReadImageOf(int category) {
    std::istringstream in(Graphic(259, category).str());
    SSiteParser parser(in);
    return parser.Parse(259)->GetCGImageRef().Get();
}

// Picture graphics take their image from the registry as they are read; without a registry,
// or with one that does not know the graphic, they read without one.
TEST(SSiteParser, PictureGraphicsTakeTheirImageFromTheRegistry) {
    // The cases depend on the registry in place, so the test stops here if another one is still
    // there.
    ASSERT_EQ(SGraphicRegistry::TheGraphicRegistry(), nullptr);
    EXPECT_EQ(ReadImageOf(242), nullptr);
    {
        // The parser is not handed a registry but finds the current one by itself. This one ends
        // with its block, before the next is made.
        SGraphicRegistry empty(nullptr);
        EXPECT_EQ(ReadImageOf(242), nullptr);
    }
    auto* collection = new GraphicsTest::TestGraphicCollection;
    const CGImageAutoRef image = NewImage();
    // "Tree" is the name that Graphic gives its records, and the lookup goes by it.
    collection->AddImage("Tree", image);
    SGraphicRegistry registry(collection);
    EXPECT_EQ(ReadImageOf(242), image.Get());
    EXPECT_EQ(ReadImageOf(246), image.Get());
    EXPECT_EQ(ReadImageOf(10), nullptr) << "other categories are not looked up";
}

} // namespace
