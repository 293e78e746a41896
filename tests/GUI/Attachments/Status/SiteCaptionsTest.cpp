// The captions of the selected site: its description, and its position or size in the units of
// new documents, with the project window's own string lists.

#include "GUI/Attachments/Status/SSiteDescriptionAttachment.h"
#include "GUI/Attachments/Status/SSitePositionAttachment.h"

#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"
#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/Resources/MacResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Drives the two caption attachments by hand, through messages and direct update calls on a
// caption that belongs to no window, and compares the text left in the caption with expected
// strings or with the application's string lists. The helpers build a site of a given kind, and
// tables of cases feed the longer tests. The string lists come from the application's resources,
// so the fixture opens them before each test. The units registry is state shared by all the tests,
// so a change of units must not outlive the test that made it.
constexpr char kDegree = char(0xA1); // Mac Roman

// Reads a Pascal string: byte 0 is the length and the characters start at byte 1, so "\x05stale"
// gives "stale".
std::string Text(const unsigned char* text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The index counts from 1, as GetIndString does. The zeroed buffer reads as an empty string until
// it is filled.
std::string Item(SInt16 list, SInt16 index) {
    Str255 item = {};
    GetIndString(item, list, index);
    return Text(item);
}

// A caption that counts the texts it is given.
class TestCaption : public LCaption {
public:
    // Starts with the text "stale", so a caption set to an empty text can be told from one never
    // set.
    explicit TestCaption(SInt16 width = 400)
        : LCaption(
              SPaneInfo{
                  FourCC("desc"), width, 16, true, true, {false, false, false, false}, 0, 0, 0, 0},
              reinterpret_cast<const unsigned char*>("\x05stale")) {}
    // Counts every call, even one that repeats the text already shown; the tests rely on this to
    // see needless updates.
    void SetDescriptor(ConstStr255Param text) override {
        LCaption::SetDescriptor(text);
        ++sets;
    }
    std::string Shown() const {
        Str255 text;
        return Text(GetDescriptor(text));
    }
    int sets = 0;
};

HORef<SSite> NewSite(UInt16 kind) {
    return new SSite(kind, 0, APoint{0, 0}, 100, 40, 1, nullptr);
}

// The block holds the text and its closing zero, hence size + 1. It is handed to the site and not
// disposed of here.
HORef<SSite> TextSite(const std::string& text, bool allLabels = false) {
    HORef<SSite> site = NewSite(kTextSite);
    site->SetAllLabels(allLabels ? 1 : 0);
    Handle block = GlobalAlloc(0, SInt32(text.size() + 1));
    std::memcpy(*block, text.c_str(), text.size() + 1);
    site->AdoptMiscMessage(block);
    return site;
}

HORef<SSite> GraphicSite(UInt16 kind, const char* name, const char* file) {
    HORef<SSite> site = NewSite(kind);
    site->SetMiscGraphicName(name);
    site->SetMiscGraphicFile(file);
    return site;
}

class SiteCaptionsTest : public ::testing::Test {
protected:
    void SetUp() override { OpenApplicationResources(); }
    // Puts the inches back even when a failed assertion ended a test early in centimetres, so the
    // next test starts from the same units.
    void TearDown() override {
        SUnitsRegistry::SetUnits(SQuilloryModel::Inches);
        MacResources::CloseAll();
    }
};

// --- The description ---

struct DescriptionCase {
    const char* name;
    // A function rather than a finished site, so each site is made inside the running test, after
    // SetUp, and not while the static table is initialised.
    HORef<SSite> (*make)();
    SInt16 index;       // the template the description comes from
    const char* filled; // its keys replaced, in the project window's list
};

// The first word ends at a space, a tab or a return: "Heart\tshape" gives "Heart" and
// "Dear\rfriend" gives "Dear". A file loses its leading colon, and an empty name still leaves its
// place in the template, hence the two spaces in "Graphic:  (Flowers.gfx)".
const DescriptionCase kDescriptions[] = {
    {"nothing", [] { return HORef<SSite>(nullptr); }, 1, ""},
    {"empty_text", [] { return TextSite(""); }, 1, ""},
    {"shape", [] { return NewSite(kShapeSite); }, 2, "Shape"},
    {"group", [] { return NewSite(kGroupSite); }, 3, "Group"},
    {"graphic_of_several_words", [] { return GraphicSite(kGraphicSite, "Red Rose in Bloom", ""); },
     4, "Graphic: Red"},
    {"symbol_with_a_file",
     [] { return GraphicSite(kSymbolSite, "Heart\tshape", ":Basic Shapes.gfx"); }, 5,
     "Graphic: Heart (Basic Shapes.gfx)"},
    {"graphic_without_a_name", [] { return GraphicSite(kGraphicSite, "", ":Flowers.gfx"); }, 5,
     "Graphic:  (Flowers.gfx)"},
    {"text_on_all_labels", [] { return TextSite("Happy birthday, Anna", true); }, 6, "Text: Happy"},
    {"text_of_records",
     [] {
         HORef<SSite> site = TextSite("Anna Smith\tBert Jones\tCarl");
         // Records are split at tabs and counted from 0 here but from 1 in the caption: record 1
         // is "Bert Jones", shown as "Bert" and "record 2 of 3".
         site->SetCurrentRecord(1);
         return site;
     },
     7, "Text: Bert (record 2 of 3)"},
    {"text_on_a_new_line", [] { return TextSite("Dear\rfriend"); }, 7,
     "Text: Dear (record 1 of 1)"},
};

TEST_F(SiteCaptionsTest, TheDescriptionNamesTheSiteByItsFirstWord) {
    for (const DescriptionCase& c : kDescriptions) {
        SCOPED_TRACE(c.name);
        TestCaption caption;
        // Made with new and not deleted here, because the caption deletes its attachments.
        auto* description = new SSiteDescriptionAttachment(
            &caption, nullptr, SSiteDescriptionAttachment::kDescriptionStringsID);
        HORef<SSite> site = c.make();
        // The message carries a pointer to the reference, not to the site. In the "nothing" case
        // the pointer is valid and the reference is empty.
        description->ListenToMessage(SSiteDescriptionAttachment::msg_SiteSelected, &site);
        EXPECT_EQ(caption.Shown(), c.filled);
        // The first three templates hold no keys, so the list's item must be shown unchanged. From
        // the fourth on, keys are replaced and the item itself would differ.
        if (c.index <= 3) {
            EXPECT_EQ(caption.Shown(),
                      Item(SSiteDescriptionAttachment::kDescriptionStringsID, c.index));
        }
        // One set even where the result is empty, since "stale" had to be replaced.
        EXPECT_EQ(caption.sets, 1);
        // The same selection again sets nothing.
        description->UpdateDescription(&site);
        EXPECT_EQ(caption.sets, 1);
    }
}

TEST_F(SiteCaptionsTest, NoSelectionAtAllShowsTheFirstItem) {
    TestCaption caption;
    auto* description = new SSiteDescriptionAttachment(
        &caption, nullptr, SSiteDescriptionAttachment::kDescriptionStringsID);
    // Here the pointer itself is null, unlike the table's "nothing" case, and the result must be
    // the same.
    description->ListenToMessage(SSiteDescriptionAttachment::msg_SiteSelected, nullptr);
    EXPECT_EQ(caption.Shown(), Item(SSiteDescriptionAttachment::kDescriptionStringsID, 1));
    HORef<SSite> shape = NewSite(kShapeSite);
    // The shape would turn the caption into "Shape" if the neighbouring message were taken for a
    // selection.
    description->ListenToMessage(SSiteDescriptionAttachment::msg_SiteSelected + 1, &shape);
    EXPECT_EQ(caption.sets, 1) << "other messages change nothing";
}

TEST_F(SiteCaptionsTest, ADescriptionThatReachesTheCaptionsWidthIsCutAtTheEnd) {
    // TextWidth measures in the current port with its current font, so both are set before any
    // width is taken.
    TestWorld world({0, 0, 20, 400});
    UTextTraits::SetPortTextTraits(kSystemTextTraits);
    const std::string whole = "Graphic: Rose (Wildflowers of the northern prairie.gfx)";
    // The caption widths below derive from this measured width, so the cases hold whatever the
    // font's metrics are.
    const SInt16 wholeWidth = TextWidth(whole.data(), 0, SInt16(whole.size()));
    struct Case {
        SInt16 width;
        bool cut;
    };
    // Cut when the text is as wide as the caption or wider; the cut text is narrower.
    for (const Case& c : {Case{SInt16(wholeWidth + 1), false}, Case{wholeWidth, true},
                          Case{SInt16(wholeWidth / 2), true}}) {
        SCOPED_TRACE(c.width);
        TestCaption caption(c.width);
        auto* description = new SSiteDescriptionAttachment(
            &caption, nullptr, SSiteDescriptionAttachment::kDescriptionStringsID);
        HORef<SSite> site =
            GraphicSite(kGraphicSite, "Rose", ":Wildflowers of the northern prairie.gfx");
        description->UpdateDescription(&site);
        const std::string shown = caption.Shown();
        if (!c.cut) {
            EXPECT_EQ(shown, whole);
            continue;
        }
        // Must stop the test here, as back() on an empty string is undefined.
        ASSERT_FALSE(shown.empty());
        // Without the cast, 0xC9 would compare as -55 where char is signed.
        EXPECT_EQ(UInt8(shown.back()), 0xC9) << "an ellipsis at the end";
        // Everything before the ellipsis must be an unchanged beginning of the whole text.
        EXPECT_EQ(whole.compare(0, shown.size() - 1, shown, 0, shown.size() - 1), 0);
        EXPECT_LE(TextWidth(shown.data(), 0, SInt16(shown.size())), c.width - 1);
    }
}

// --- The position and size ---

struct AngleCase {
    const char* name;
    UInt16 angle;
    double rotation; // as shown
    double arc;
};

// A full turn is 65536, so 16384 is 90 degrees. The rotation shows with its sign reversed, the arc
// with its sign kept, and both lie within a half turn either way. 91 is just under half a degree
// and shows as 0. 32700 is about 179.63 degrees: the rotation snaps to 180, but the arc does not.
const AngleCase kAngles[] = {
    {"none", 0, 0, 0},
    {"quarter_turn", 16384, -90, 90},
    {"three_quarters", 49152, 90, -90},
    {"half_turn", 32768, 180, 180},
    {"half_a_degree", 91, 0, 0},
    {"half_a_degree_back", 65536 - 91, 0, 0},
    {"nearly_a_half_turn", 32700, 180, 179.62646484375},
    {"a_degree_and_a_bit", 200, -1.0986328125, 1.0986328125},
};

TEST_F(SiteCaptionsTest, AnglesShowAsTurnsEitherWay) {
    for (const AngleCase& c : kAngles) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(SSitePositionAttachment::ShownRotation(c.angle), c.rotation);
        EXPECT_DOUBLE_EQ(SSitePositionAttachment::ShownArc(c.angle), c.arc);
    }
}

// Expected texts write '~' where the caption holds the Mac Roman degree byte.
std::string Degrees(const char* text) {
    std::string s = text;
    for (char& ch : s)
        if (ch == '~') ch = kDegree;
    return s;
}

TEST_F(SiteCaptionsTest, TheSizeShowsWidthHeightAndAnglesInTheUnits) {
    TestCaption caption;
    auto* position =
        new SSitePositionAttachment(&caption, SSitePositionAttachment::kPositionStringsID);
    Placement placement{};
    // At 256 units to the inch, 512 shows as 2.00 in and 64 as 0.25 in.
    placement.length = 512;
    placement.breadth = 64;
    placement.baselineAngle = 16384;
    placement.skew = 49152;
    position->ListenToMessage(SSitePositionAttachment::msg_SiteSized, &placement);
    EXPECT_EQ(caption.Shown(), Degrees("W: 2.00 in  H: 0.25 in  Angle: -90~  Arc: -90~"));
    placement.baselineAngle = 49152;
    // Just under half a degree, so the arc reads 0.
    placement.skew = 91;
    position->UpdateDimensions(&placement);
    EXPECT_EQ(caption.Shown(), Degrees("W: 2.00 in  H: 0.25 in  Angle: 90~  Arc: 0~"));
    position->UpdateDimensions(nullptr);
    EXPECT_EQ(caption.Shown(), Item(SSitePositionAttachment::kPositionStringsID, 1));
}

TEST_F(SiteCaptionsTest, ChangingTheUnitsShowsTheLastPositionOrSizeAgain) {
    TestCaption caption;
    auto* position =
        new SSitePositionAttachment(&caption, SSitePositionAttachment::kPositionStringsID);
    // 256 and -128 units are 1.00 and -0.50 in, or 2.54 and -1.27 cm.
    APoint point{256, -128};
    position->ListenToMessage(SSitePositionAttachment::msg_SitePositioned, &point);
    EXPECT_EQ(caption.Shown(), "X: 1.00 in  Y: -0.50 in");
    point = APoint{0, 0}; // the canvas's point may change; the caption kept its own
    SUnitsRegistry::SetUnits(SQuilloryModel::Centimetres);
    EXPECT_EQ(caption.Shown(), "X: 2.54 cm  Y: -1.27 cm");

    Placement placement{};
    placement.length = 256;
    placement.breadth = 128;
    // The size now replaces the position as what a change of units shows again.
    position->UpdateDimensions(&placement);
    EXPECT_EQ(caption.Shown(), Degrees("W: 2.54 cm  H: 1.27 cm  Angle: 0~  Arc: 0~"));
    SUnitsRegistry::SetUnits(SQuilloryModel::Inches);
    EXPECT_EQ(caption.Shown(), Degrees("W: 1.00 in  H: 0.50 in  Angle: 0~  Arc: 0~"));
}

TEST_F(SiteCaptionsTest, WithNothingShownAChangeOfUnitsLeavesTheCaptionEmpty) {
    TestCaption caption;
    auto* position =
        new SSitePositionAttachment(&caption, SSitePositionAttachment::kPositionStringsID);
    SUnitsRegistry::SetUnits(SQuilloryModel::Centimetres);
    EXPECT_EQ(caption.sets, 0) << "a new caption shows nothing new";
    APoint point{256, 256};
    position->UpdatePosition(&point);
    // Clearing must also forget the point, or the change of units below would bring the old
    // position back.
    position->UpdatePosition(nullptr);
    EXPECT_EQ(caption.Shown(), "");
    // Taken after the clearing, so only a set caused by the change of units would raise it.
    const int sets = caption.sets;
    SUnitsRegistry::SetUnits(SQuilloryModel::Inches);
    EXPECT_EQ(caption.Shown(), "");
    EXPECT_EQ(caption.sets, sets);
}

TEST_F(SiteCaptionsTest, ACaptionGoneLeavesTheUnitsRegistry) {
    {
        // The inner block ends the caption's life before the units change.
        TestCaption caption;
        new SSitePositionAttachment(&caption, SSitePositionAttachment::kPositionStringsID);
    }
    // The caption deleted its attachment, which no longer hears the registry.
    SUnitsRegistry::SetUnits(SQuilloryModel::Centimetres);
    // The second call makes another change of units, so the registry tells its listeners again.
    // There is nothing to compare: an attachment still listed would be called after its deletion.
    SUnitsRegistry::SetUnits(SQuilloryModel::Inches);
}

} // namespace
