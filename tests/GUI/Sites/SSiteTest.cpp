/*
 * Checks how a site starts out, copies itself, takes a paste and keeps its text records, and how
 * its edits, bounds and scaling decide how much must be redone. That decision is kept in the
 * site's level: a new site starts at kRedoAll, so tests set it to 0 before the call whose effect
 * they watch. Text lives in a memory block in which tabs separate the records and a NUL ends them,
 * and it is compared byte by byte, including that NUL. Edits run in a fixed order: BeginEdit fills
 * a memento, the site is changed, and EndEdit uses the memento to settle the level.
 */
#include "GUI/Sites/SSite.h"

#include "GUI/Sites/SSiteMemento.h"
#include "SitesTestSupport.h"

#include "Drawlib/d_colorset.h"
#include "Drawlib/v_canned.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace SitesTest;

namespace {

// Turns the colour entries into a string for comparison. The length is explicit because an entry
// may be 0.
std::string Colors(const UInt8* colors) {
    return std::string(reinterpret_cast<const char*>(colors), kSiteColorCount);
}

// Expected colours are loaded from the library's own colour sets, so the cases below name a class
// and a number and not the bytes themselves.
std::string CannedColors(SInt16 classIndex, UInt16 number) {
    UInt8 colors[kSiteColorCount] = {};
    LoadColorset(colors, UInt16(classIndex), number, nullptr, kNoCustomColorset);
    return Colors(colors);
}

struct NewSiteCase {
    const char* name;
    UInt16 kind;
    UInt16 flags;
    // Chooses between two colourings of the same kind: a shape loads number 16 with 1 and number
    // 80 with 0, a symbol 24 and 112.
    int colourFlag;
    UInt16 status;
    UInt8 alignment;
    UInt16 effectCode;
    UInt16 modifier;
    UInt16 internalStatus;
    // Null skips the comparison, while an empty string demands an empty name.
    const char* graphicName;
    std::string colors; // empty: not compared
};

class NewSites : public testing::TestWithParam<NewSiteCase> {};

TEST_P(NewSites, StartAsTheirKindSays) {
    const NewSiteCase& c = GetParam();
    SSite site(c.kind, c.flags, APoint{100, 80}, 40, 30, c.colourFlag, nullptr);
    EXPECT_EQ(site.StatusFlags(), c.status);
    // The kind argument may carry status bits as well. The selected group passes kSiteSelected
    // with its kind, and the mask must remove it from the type while the status keeps it.
    EXPECT_EQ(site.SiteType(), c.kind & kSiteKindMask);
    // The mask 0xFF asks for both halves of the alignment byte at once.
    EXPECT_EQ(site.Alignment(0xFF), c.alignment);
    EXPECT_EQ(site.EffectCode(), c.effectCode);
    EXPECT_EQ(site.GetSite().modifier, c.modifier);
    EXPECT_EQ(site.InternalStatusFlags(), c.internalStatus);
    // A site that has never been drawn has nothing to reuse, so it starts at the level that redoes
    // everything.
    EXPECT_EQ(site.DoLevel(), kRedoAll);
    EXPECT_EQ(site.GetSite().currentSurface, 0x7FFF);
    EXPECT_EQ(site.GetPlacement().stretch, 4096);
    EXPECT_EQ(site.GetPlacement().placementType, RectFrame);
    if (c.graphicName != nullptr) {
        EXPECT_STREQ(site.MiscGraphicName(), c.graphicName);
    }
    if (!c.colors.empty()) {
        EXPECT_EQ(Colors(site.GetColorSetColors()), c.colors);
    }
    // The stored gradient is the same for all kinds in the table, even for graphics and groups,
    // whose accessors answer neutral values.
    const GradientSiteData& gradient = site.GetGradientData();
    EXPECT_EQ(gradient.style, 0);
    EXPECT_EQ(gradient.start, (RGBColor{0x270A, 0x3E35, 0x853F}));
    EXPECT_EQ(gradient.end, (RGBColor{0xFFFF, 0xFFFF, 0xFFFF}));
    EXPECT_EQ(gradient.angle, 45);
    EXPECT_EQ(gradient.outlineWidth, 1);
    EXPECT_EQ(gradient.radialCenterX, 50);
    EXPECT_EQ(gradient.radialCenterY, 50);
}

// Border and background shapes start with effect 4800, so their colours come from that effect's
// class and not from class 0. The constant is defined ahead of the table that uses it.
const SInt16 kFramedShapeClass = CannedEffectClass(4800);

// The border and background flags change several fields together: alignment becomes 0x54 where the
// others have 0x11, the modifier gains 0x8000, and the flag itself appears in the internal status.
// The border shape has 0x0400 in its modifier too, which gives 0x8400. A graphic with a border
// keeps effect 0 and, like the plain graphic, carries kSiteDefaultColor.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, NewSites,
    testing::Values(
        NewSiteCase{"shape", kShapeSite, 0, 1, 0x1080, 0x11, 0, 0, 0, nullptr, CannedColors(0, 16)},
        NewSiteCase{"shape_of_the_second_colouring", kShapeSite, 0, 0, 0x1080, 0x11, 0, 0, 0,
                    nullptr, CannedColors(0, 80)},
        NewSiteCase{"border_shape", kShapeSite, kSiteBorder, 1, 0x1080, 0x54, 4800, 0x8400,
                    kSiteBorder, nullptr, CannedColors(kFramedShapeClass, 24)},
        NewSiteCase{"background_shape", kShapeSite, kSiteBackground, 0, 0x1080, 0x54, 4800, 0x8000,
                    kSiteBackground, nullptr, CannedColors(kFramedShapeClass, 112)},
        NewSiteCase{"text", kTextSite, 0, 1, 0x1100, 0x11, 0, 0x0800, 0, nullptr,
                    CannedColors(0, 40)},
        NewSiteCase{"graphic", kGraphicSite, 0, 1, 0x1200, 0x11, 0, 0, kSiteDefaultColor, "",
                    CannedColors(0, 24)},
        NewSiteCase{"border_graphic", kGraphicSite, kSiteBorder, 1, 0x1200, 0x54, 0, 0x8000,
                    kSiteBorder | kSiteDefaultColor, "", ""},
        NewSiteCase{"symbol", kSymbolSite, 0, 1, 0x1400, 0x11, 0, 0, 0, "Apple",
                    CannedColors(0, 24)},
        NewSiteCase{"symbol_of_the_second_colouring", kSymbolSite, 0, 0, 0x1400, 0x11, 0, 0, 0,
                    "Apple", CannedColors(0, 112)},
        NewSiteCase{"group", kGroupSite, 0, 1, 0x0800, 0x11, 0, 0, 0, "*** GROUP ***", ""},
        NewSiteCase{"selected_group", kGroupSite | kSiteSelected, 0, 1, 0x1802, 0x11, 0, 0, 0,
                    "*** GROUP ***", ""}),
    DescribedCaseName());

TEST(NewSite, TextHasOneEmptyRecordAndItsOwnCustomColours) {
    SSite site(kTextSite, 0, APoint{0, 0}, 10, 10, 1, "Helvetica");
    EXPECT_EQ(site.GetNumRecords(), 1);
    EXPECT_EQ(site.GetCurrentRecord(), 0);
    // A new text site shows the same text on all labels until this flag is cleared, which is why
    // the tests of separate records clear it first.
    EXPECT_EQ(site.GetAllLabels(), 1);
    EXPECT_EQ(site.MiscCharWidth(), 1024);
    EXPECT_EQ(site.MiscMessageLength(), 0);
    ASSERT_NE(site.MiscMessage(), nullptr);
    // An empty text is still a block, holding the single NUL, so the handle is not null although
    // the length is 0.
    EXPECT_EQ(Bytes(site.MiscMessage()), std::string(1, '\0'));
    EXPECT_STREQ(site.MiscFontName(), "Helvetica");
    EXPECT_EQ(site.GetMonoSetColors()[3], 16);
}

// A group's point is the bottom right corner of its frame: with (100, 80) and a size of 40 x 30,
// left is 100 - 40 = 60 and top is 80 - 30 = 50.
TEST(NewSite, GroupFrameEndsAtItsPivot) {
    SSite group(kGroupSite, 0, APoint{100, 80}, 40, 30, 1, nullptr);
    EXPECT_EQ(group.Bounds().top, 50);
    EXPECT_EQ(group.Bounds().left, 60);
    EXPECT_EQ(group.Bounds().bottom, 80);
    EXPECT_EQ(group.Bounds().right, 100);
    EXPECT_EQ(group.MiscGraphicCategory(), 254);
}

// Custom colours are a canned set with one entry replaced by 9. Graphics and shapes use class 41
// and change entry 0, symbols use class 0 and change entry 2.
TEST(NewSite, CustomColoursOfEachKind) {
    const std::string graphicCustom = [] {
        std::string colors = CannedColors(41, 24);
        colors[0] = 9;
        return colors;
    }();
    // The temporary site lives until the end of the full expression, so its colours are copied
    // into the string before it goes.
    EXPECT_EQ(Colors(NewSite(kGraphicSite)->GetMonoSetColors()), graphicCustom);
    EXPECT_EQ(Colors(NewSite(kShapeSite)->GetMonoSetColors()), graphicCustom);
    std::string symbolCustom = CannedColors(0, 24);
    symbolCustom[2] = 9;
    EXPECT_EQ(Colors(NewSite(kSymbolSite)->GetMonoSetColors()), symbolCustom);
}

struct StatusBitCase {
    const char* name;
    std::function<void(SSite&)> set;
    // Left empty for bits that have no getter among the cases. The loop tests for this, since
    // calling an empty std::function throws.
    std::function<bool(const SSite&)> test;
    // Tells which of the two status words holds the bit. The other word must stay as it was.
    bool internal;
    UInt16 bit;
};

// Both words are compared whole and not just the bit in question, so a setter that touches a
// neighbouring bit or the wrong word fails.
TEST(SiteStatus, EachAccessorOwnsItsBit) {
    // The selected and directly noted accessors share the bit kSiteSelected, so setting either one
    // makes both getters true.
    const StatusBitCase cases[] = {
        {"current", &SSite::SetCurrent, &SSite::Current, false, kSiteCurrent},
        {"selected", &SSite::SetSelected, &SSite::Selected, false, kSiteSelected},
        {"directly noted", &SSite::SetDirectlyNoted, &SSite::DirectlyNoted, false, kSiteSelected},
        {"calendar", &SSite::SetCalendarSite, &SSite::CalendarSite, false, kSiteCalendar},
        {"sub-selected", &SSite::SetSubSelected, &SSite::SubSelected, false, kSiteSubSelected},
        {"bitmap", &SSite::SetBitmap, &SSite::Bitmap, true, kSiteBitmap},
        {"hidden", &SSite::SetHidden, &SSite::Hidden, true, kSiteHidden},
        {"undo-selected", &SSite::SetUndoSelected, nullptr, true, kSiteUndoSelected},
        {"date graphic", &SSite::SetDateGraphic, nullptr, true, kSiteDateGraphic},
        {"date number", &SSite::SetDateNumber, nullptr, true, kSiteDateNumber},
        {"date text", &SSite::SetDateText, nullptr, true, kSiteDateText},
        {"default colour", &SSite::SetDefaultColor, &SSite::DefaultColor, true, kSiteDefaultColor},
    };
    for (const StatusBitCase& c : cases) {
        // A fresh site for each case keeps the bits of earlier cases out of the comparison.
        SSite site(kShapeSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
        const UInt16 status = site.StatusFlags();
        const UInt16 internal = site.InternalStatusFlags();
        c.set(site);
        EXPECT_EQ(site.StatusFlags(), c.internal ? status : UInt16(status | c.bit)) << c.name;
        EXPECT_EQ(site.InternalStatusFlags(), c.internal ? UInt16(internal | c.bit) : internal)
            << c.name;
        if (c.test) {
            EXPECT_TRUE(c.test(site)) << c.name;
        }
    }
    SSite site(kShapeSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
    // GroupSelected follows the sub-selected bit and not the current one. CurrentOrGroupSelected
    // is satisfied by either.
    EXPECT_FALSE(site.GroupSelected());
    site.SetSubSelected();
    EXPECT_TRUE(site.GroupSelected());
    site.ToggleSubSelected();
    site.SetCurrent();
    EXPECT_FALSE(site.GroupSelected());
    EXPECT_TRUE(site.CurrentOrGroupSelected());
    // The horizontal alignment sits in the high four bits and the vertical in the low four.
    // Setting one must keep the other: 0x30 and 0x02 give 0x32.
    site.SetAlignmentX(0x30);
    site.SetAlignmentY(0x02);
    EXPECT_EQ(site.Alignment(0xFF), 0x32);
}

TEST(SiteCopy, IsDeepAndCachesNothing) {
    SSite original(kTextSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
    // Without this the tab would not separate records, and the copy would count one record instead
    // of two.
    original.GetSite().kind.text.allLabels = 0;
    // The length 8 takes in the NUL after the seven characters. AdoptMiscMessage takes the block
    // over, so it is not freed here.
    original.AdoptMiscMessage(Block(std::string("one\ttwo", 8)));
    original.GetSite().kind.text.chart = Block("chart");
    original.GetSite().offscreen = Block("offscreen");
    original.GetSite().instanceWord = 77;

    // The text and chart blocks are duplicated, whereas the offscreen block and the instance word
    // belong to the original alone and start empty in the copy. The second argument makes the copy
    // a thumbnail.
    SSite copy(original, true);
    EXPECT_NE(copy.MiscMessage(), original.MiscMessage());
    EXPECT_EQ(Bytes(copy.MiscMessage()), Bytes(original.MiscMessage()));
    ASSERT_NE(copy.GetSite().kind.text.chart, nullptr);
    EXPECT_NE(copy.GetSite().kind.text.chart, original.GetSite().kind.text.chart);
    EXPECT_EQ(Bytes(copy.GetSite().kind.text.chart), "chart");
    EXPECT_EQ(copy.GetSite().offscreen, nullptr);
    EXPECT_EQ(copy.GetSite().instanceWord, 0u);
    EXPECT_TRUE(copy.IsThumbnail());
    EXPECT_EQ(copy.GetNumRecords(), 2);

    // Writing into the copy proves that the blocks are separate. Just the current record, number
    // 0, is replaced, so "two" stays behind the tab.
    copy.SetCurrentText("changed");
    EXPECT_EQ(Bytes(original.MiscMessage()), std::string("one\ttwo", 8));
    EXPECT_EQ(Bytes(copy.MiscMessage()), std::string("changed\ttwo", 12));
}

// A one-pixel image of the test's own.
CGImageAutoRef OnePixel() {
    // The provider keeps a pointer to these bytes and does not copy them, so they are static and
    // outlive the images made from them.
    static UInt8 pixel[4] = {0xFF, 0, 0, 0};
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixel, 4, nullptr);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(1, 1, 8, 32, 4, rgb, kCGImageAlphaFirst, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    // The image holds its own references to the colour space and the provider, so those made here
    // can be released at once.
    CGColorSpaceRelease(rgb);
    CGDataProviderRelease(provider);
    // With false the wrapper takes over the reference that CGImageCreate returned and adds none.
    // The counts of 2 expected below depend on this.
    return CGImageAutoRef(image, false);
}

// The plain record copies every field and takes a reference of its own to each of its two
// images; destroying the copy gives both back.
TEST(SiteRecordCopy, CopiesEveryFieldAndHoldsBothImagesUntilItGoes) {
    const CGImageAutoRef image = OnePixel(), crop = OnePixel();
    Site original{};
    original.instanceWord = 77;
    original.status = 0x202;
    original.miscGraphicCategory = 12;
    std::strcpy(original.kind.miscGraphicName, "Rose");
    // The file name starts right behind the NUL of the graphic name: four letters and the NUL put
    // it at offset 5.
    std::strcpy(original.kind.miscGraphicName + 5, "12:Flowers:Rose.gfx");
    original.cgImage = image;
    original.cropImage = crop;
    // One reference is held by the test's variable and one by the original record.
    ASSERT_EQ(image.GetRefCount(), 2);
    {
        // The inner block ends the copy's life, so the counts can be seen to rise to 3 and fall
        // back to 2.
        const Site copy(original);
        EXPECT_EQ(copy.instanceWord, 77u);
        EXPECT_EQ(copy.status, 0x202);
        EXPECT_EQ(copy.miscGraphicCategory, 12);
        // The whole area is compared, because a string comparison would stop at the first NUL and
        // miss the file name.
        EXPECT_EQ(std::memcmp(copy.kind.miscGraphicName, original.kind.miscGraphicName,
                              kSiteKindAreaSize),
                  0);
        EXPECT_EQ(copy.cgImage.Get(), image.Get());
        EXPECT_EQ(copy.cropImage.Get(), crop.Get());
        EXPECT_EQ(image.GetRefCount(), 3);
        EXPECT_EQ(crop.GetRefCount(), 3);
    }
    EXPECT_EQ(image.GetRefCount(), 2);
    EXPECT_EQ(crop.GetRefCount(), 2);
    EXPECT_EQ(original.cgImage.Get(), image.Get()) << "the original keeps its own";
}

// Record numbers read from a stored site may be out of range. The count is raised to at least 1
// and the current record is brought down to the last valid one.
TEST(SiteRecord, AStoredRecordCountAndCurrentRecordAreKeptInRange) {
    SSite model(kTextSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
    Site record = model.GetSite();
    // The plain copy still holds the handle of the model's text. It is cleared because the
    // constructor receives the text as an argument of its own.
    record.kind.text.miscMessage = nullptr;
    record.kind.text.numRecords = 0;
    record.kind.text.currentRecord = 9;
    // Count 0 becomes 1, so the current record 9 becomes 0. With a count of 3 below, the same 9
    // becomes 2.
    SSite none(record, Block(std::string("a\tb\0", 4)));
    EXPECT_EQ(none.GetNumRecords(), 1);
    EXPECT_EQ(none.GetCurrentRecord(), 0);
    record.kind.text.numRecords = 3;
    SSite three(record, nullptr);
    EXPECT_EQ(three.GetCurrentRecord(), 2);
    // A site may be built with no text block at all, and its record numbers are still put in
    // order.
    EXPECT_EQ(three.MiscMessage(), nullptr);
}

class TextRecords : public testing::Test {
protected:
    // Clears the flag that a new text site starts with, so that tabs divide the text into records.
    // The member below is already constructed when this body runs.
    TextRecords() { site.GetSite().kind.text.allLabels = 0; }
    SSite site{kTextSite, 0, APoint{0, 0}, 10, 10, 1, nullptr};
};

TEST_F(TextRecords, AdoptingCountsTheRecordsAndKeepsTheCurrentOneInside) {
    // Record 5 does not exist in the new text of three records, so adopting must move it to the
    // last one, number 2.
    site.GetSite().kind.text.currentRecord = 5;
    site.GetSite().kind.text.chart = Block("a chart of the old text");
    site.AdoptMiscMessage(Block(std::string("a\tb\tc\0", 6)));
    EXPECT_EQ(site.GetNumRecords(), 3);
    EXPECT_EQ(site.GetCurrentRecord(), 2);
    // The length leaves out the NUL: the block has 6 bytes and the text 5.
    EXPECT_EQ(site.MiscMessageLength(), 5);
    EXPECT_EQ(site.GetSite().kind.text.chart, nullptr); // released, not leaked
    // With one text for all labels a tab no longer divides records, so "a\tb" counts as one.
    site.SetAllLabels(1);
    site.AdoptMiscMessage(Block(std::string("a\tb\0", 4)));
    EXPECT_EQ(site.GetNumRecords(), 1);
    EXPECT_EQ(site.GetCurrentRecord(), 0);
}

TEST_F(TextRecords, ATextWithoutItsNulIsReadToTheBlocksEnd) {
    // The block has exactly three bytes and no NUL, so the size of the block has to end the text.
    // The duplicate gets the missing NUL and is four bytes long.
    site.AdoptMiscMessage(Block("x\ty"));
    EXPECT_EQ(site.MiscMessageLength(), 3);
    EXPECT_EQ(site.GetNumRecords(), 2);
    Handle copy = SSite::DuplicateMessage(site.MiscMessage());
    EXPECT_EQ(Bytes(copy), std::string("x\ty\0", 4));
    // The duplicate belongs to the caller, who has to free it.
    GlobalFree(copy);
    EXPECT_EQ(SSite::DuplicateMessage(nullptr), nullptr);
}

TEST_F(TextRecords, TheCurrentRecordIsChosenModuloTheCount) {
    site.AdoptMiscMessage(Block(std::string("a\tb\tc\0", 6)));
    site.SetDoLevel(0);
    // With three records 3 modulo 3 is 0, which is current already, so the call answers false and
    // the level stays.
    EXPECT_FALSE(site.SetCurrentRecord(3));
    EXPECT_EQ(site.DoLevel(), 0);
    site.GetSite().kind.text.chart = Block("chart");
    // 4 modulo 3 is 1, a real change: the chart made for the old record is released and everything
    // is redone.
    EXPECT_TRUE(site.SetCurrentRecord(4));
    EXPECT_EQ(site.GetCurrentRecord(), 1);
    EXPECT_EQ(site.GetSite().kind.text.chart, nullptr);
    EXPECT_EQ(site.DoLevel(), kRedoAll);
    // The block returned holds the current record with a NUL of its own, and the caller frees it.
    Handle current = site.OrphanCurrentText();
    EXPECT_EQ(Bytes(current), std::string("b\0", 2));
    GlobalFree(current);
}

// The steps build on one another, so their order matters. Record numbers count from 0, and the
// expected blocks show that no stray tab or old tail is left behind.
TEST_F(TextRecords, EditsOfOneLabelsTextLeaveTheOthers) {
    site.AdoptMiscMessage(Block(std::string("a\tb\0", 4)));
    site.SetCurrentRecord(1);
    site.SetCurrentText("B");
    EXPECT_EQ(Bytes(site.MiscMessage()), std::string("a\tB\0", 4));
    site.InsertTextRecord(0, "new");
    EXPECT_EQ(Bytes(site.MiscMessage()), std::string("new\ta\tB\0", 8));
    // Record 1 is "a" by now, because the insertion at 0 moved it up by one.
    site.DeleteTextRecord(1);
    EXPECT_EQ(Bytes(site.MiscMessage()), std::string("new\tB\0", 6));
    // Resetting record 1 replaces its "B" with the text of record 0 here, rather than emptying it.
    site.ResetTextRecord(1);
    EXPECT_EQ(Bytes(site.MiscMessage()), std::string("new\tnew\0", 8));
    // Raising the count from 2 to 3 appends an empty record, seen as one more tab before the NUL.
    site.SetNumRecords(3);
    EXPECT_EQ(site.GetNumRecords(), 3);
    EXPECT_EQ(Bytes(site.MiscMessage()), std::string("new\tnew\t\0", 9));
    // Once the text serves all labels, setting the current text replaces the whole block and no
    // longer a single record.
    site.SetAllLabels(1);
    site.SetCurrentText("all");
    EXPECT_EQ(Bytes(site.MiscMessage()), std::string("all\0", 4));
    // Null removes the block altogether, yet the count stays at 1 and never falls to 0.
    site.SetCurrentText(nullptr);
    EXPECT_EQ(site.MiscMessage(), nullptr);
    EXPECT_EQ(site.GetNumRecords(), 1);
}

struct MergeCase {
    const char* name;
    std::string text;
    // The highest field number in the text, or -1 when there is none.
    SInt16 highest;
    bool found;
};

class MergeFields : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeFields, TheHighestFieldIsFound) {
    const MergeCase& c = GetParam();
    SSite site(kTextSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
    site.AdoptMiscMessage(Block(c.text));
    // Starting from 99 shows that the answer is written even when no field is found.
    SInt16 highest = 99;
    EXPECT_EQ(site.GetMergeInfo(highest), c.found);
    EXPECT_EQ(highest, c.highest);
}

// A field is the byte 1, the letter M and two hexadecimal digits. In "two_fields" 0A is 10 and
// beats 03; in "lower_case_digits" 1f is 1 * 16 + 15 = 31; in "a_letter_that_is_no_digit_counts_0"
// Z4 is 0 * 16 + 4 = 4. A field cut off by the NUL or by the end of the block is not counted. The
// lengths are explicit because the texts contain NULs.
INSTANTIATE_TEST_SUITE_P(
    Texts, MergeFields,
    testing::Values(
        MergeCase{"two_fields", std::string("\x01M0A and \x01M03", 14) + '\0', 10, true},
        MergeCase{"lower_case_digits", std::string("\x01M1f\0", 5), 31, true},
        MergeCase{"no_fields", std::string("plain\0", 6), -1, false},
        MergeCase{"other_fields_skipped", std::string("\x01S\x01VL\x01M02\0", 9), 2, true},
        MergeCase{"a_letter_that_is_no_digit_counts_0", std::string("\x01MZ4\0", 5), 4, true},
        MergeCase{"field_cut_short", std::string("\x01M0\0", 4), -1, false},
        MergeCase{"escape_at_the_end", std::string("ab\x01", 3), -1, false},
        MergeCase{"no_nul_in_the_block", std::string("\x01M05", 4), 5, true},
        MergeCase{"nothing_read_past_the_nul", std::string("\x01\0M09", 5), -1, false}),
    DescribedCaseName());

TEST(MergeFieldsOfOtherKinds, AreNone) {
    SInt16 highest = 0;
    EXPECT_FALSE(NewSite(kGraphicSite)->GetMergeInfo(highest));
    // A site that is no text answers -2, which differs from the -1 of a text without fields.
    EXPECT_EQ(highest, -2);
}

// Holding the recording structures as a member keeps them in use for the whole of each test, so
// the options and levels they note can be read back.
class SiteEdits : public testing::Test {
protected:
    WithRecordingStructures structures;
};

TEST_F(SiteEdits, AMoveLeavesTheLevelToTheLibrary) {
    HORef<SSite> site = NewSite(kShapeSite);
    site->SetDoLevel(0);
    SSiteMemento memento;
    site->BeginEdit(memento, nullptr, nullptr);
    ASSERT_NE(memento.mStructure, nullptr);
    // BeginEdit builds the structure with the option 0x1000 before the site changes.
    EXPECT_EQ(RecordingStructure::sLastOptions, 0x1000);
    site->SetPivot(APoint{5, 5});
    site->EndEdit(memento, nullptr);
    // The level reaches the structure as 0, since a move raises nothing by itself. Afterwards the
    // site takes over the level that the structure answers.
    EXPECT_EQ(RecordingStructure::sLevelSeen, 0);
    EXPECT_EQ(site->DoLevel(), RecordingStructure::sAnswer);
}

TEST_F(SiteEdits, FontNameAndHiddenChangesRedoEverythingBeforeTheUpdate) {
    struct Change {
        const char* name;
        UInt16 kind;
        std::function<void(SSite&)> edit;
    };
    // The graphic name is written straight into the record, past all setters, so no setter can
    // have raised the level. EndEdit has to notice the change itself, by comparing with what
    // BeginEdit remembered.
    const Change changes[] = {
        {"font", kTextSite, [](SSite& s) { s.SetMiscFontName("Another Font"); }},
        {"hidden", kSymbolSite, [](SSite& s) { s.SetHidden(); }},
        {"graphic name", kGraphicSite,
         [](SSite& s) { std::strcpy(s.GetSite().kind.miscGraphicName, "Tree"); }},
    };
    for (const Change& change : changes) {
        HORef<SSite> site = NewSite(change.kind);
        site->SetDoLevel(0);
        SSiteMemento memento;
        site->BeginEdit(memento, nullptr, nullptr);
        EXPECT_EQ(memento.mHidden, false) << change.name;
        change.edit(*site);
        site->EndEdit(memento, nullptr);
        // The structure must see kRedoAll during its update. Raising the level just afterwards
        // would leave the update working with the old one.
        EXPECT_EQ(RecordingStructure::sLevelSeen, kRedoAll) << change.name;
        EXPECT_EQ(site->DoLevel(), kRedoAll) << change.name;
    }
}

TEST(SiteEditWithoutStructure, RedoesEverything) {
    // A site of no kind: no structure serves it.
    HORef<SSite> site = NewSite(0);
    // With no structure to answer how much has changed, EndEdit falls back to redoing everything,
    // even though nothing was edited here.
    site->SetDoLevel(0);
    SSiteMemento memento;
    site->BeginEdit(memento, nullptr, nullptr);
    EXPECT_EQ(memento.mStructure, nullptr);
    site->EndEdit(memento, nullptr);
    EXPECT_EQ(site->DoLevel(), kRedoAll);
}

// The target keeps its position, size, selection and instance word. The effect and the text come
// from the source, the text as a block of its own.
TEST(SitePaste, KeepsPlaceAndSelectionAndTakesTheRest) {
    SSite target(kTextSite, 0, APoint{10, 20}, 30, 40, 1, nullptr);
    target.SetSelected();
    target.GetSite().instanceWord = 5;
    // Both sites get cached blocks, so the paste has to drop the target's old ones and also
    // refrain from taking over the source's.
    target.GetSite().offscreen = Block("target's offscreen");
    target.GetSite().kind.text.chart = Block("target's chart");
    SSite source(kTextSite, 0, APoint{100, 200}, 300, 400, 1, nullptr);
    source.SetCurrentText("pasted");
    source.SetEffectCode(0x7006);
    source.GetSite().offscreen = Block("source's offscreen");
    source.GetSite().kind.text.chart = Block("source's chart");

    target.DoPasteInto(source);
    EXPECT_EQ(target.Pivot().x, 10);
    EXPECT_EQ(target.GetPlacement().length, 30);
    EXPECT_TRUE(target.Selected());
    EXPECT_EQ(target.GetSite().instanceWord, 5u);
    EXPECT_EQ(target.EffectCode(), 0x7006);
    EXPECT_NE(target.MiscMessage(), source.MiscMessage());
    EXPECT_EQ(Bytes(target.MiscMessage()), std::string("pasted\0", 7));
    // The other's blocks stay the other's: the sanitizer sees no double free at the end.
    EXPECT_EQ(target.GetSite().kind.text.chart, nullptr);
    EXPECT_EQ(target.GetSite().offscreen, nullptr);
}

// Bounds are grown by one on each side. With no structure the rectangle is empty at 0, which gives
// -1 to 1 in both directions.
TEST(SiteBounds, WithoutAStructureTheyAreTheGrownEmptyRectangle) {
    HORef<SSite> site = NewSite(0);
    site->CalcBoundingRect(Mapping{}, nullptr);
    EXPECT_EQ(site->Bounds().top, -1);
    EXPECT_EQ(site->Bounds().left, -1);
    EXPECT_EQ(site->Bounds().bottom, 1);
    EXPECT_EQ(site->Bounds().right, 1);
}

TEST(SiteBounds, AMeetingAreaMarksARedraw) {
    WithRecordingStructures structures;
    // The structure reports 0 to 10, and growing it by one gives the bottom of 11 checked below.
    RecordingStructure::sBounds = Rect{0, 0, 10, 10};
    HORef<SSite> site = NewSite(kShapeSite);
    site->CalcBoundingRect(Mapping{}, nullptr);
    EXPECT_EQ(site->Bounds().bottom, 11);
    site->IntersectRect(Rect{20, 20, 30, 30}, nullptr);
    EXPECT_EQ(site->DoLevel(), kRedoAll); // already marked: unchanged
    site->SetDoLevel(0);
    // The bounds run from -1 to 11, so an area starting at 20 misses them and the level stays 0.
    site->IntersectRect(Rect{20, 20, 30, 30}, nullptr);
    EXPECT_EQ(site->DoLevel(), 0);
    // An area starting at 5 overlaps the bounds, and redrawing is enough because the site itself
    // has not changed.
    site->IntersectRect(Rect{5, 5, 30, 30}, nullptr);
    EXPECT_EQ(site->DoLevel(), kRedrawColors);
}

// The layout grows from 1000 to 2000 in both directions. The group stays where it is with its
// level untouched, while the text's point doubles from 100 to 200 and its chart, made for the old
// size, is released.
TEST(SiteScaling, OnlyScalableSitesFollowTheLayout) {
    SSite group(kGroupSite, 0, APoint{100, 100}, 40, 40, 1, nullptr);
    group.SetDoLevel(0);
    group.ScalePlacement(1000, 1000, 2000, 2000, 0);
    EXPECT_EQ(group.Pivot().x, 100);
    EXPECT_EQ(group.DoLevel(), 0);
    SSite text(kTextSite, 0, APoint{100, 100}, 40, 40, 1, nullptr);
    text.SetMiscPointSize(1440);
    text.GetSite().kind.text.chart = Block("chart");
    text.ScalePlacement(1000, 1000, 2000, 2000, 1);
    EXPECT_EQ(text.Pivot().x, 200);
    EXPECT_EQ(text.GetSite().kind.text.chart, nullptr);
    EXPECT_EQ(text.DoLevel(), kRedoAll);
}

TEST(SiteGraphicFile, FollowsTheNameAndTellsBasicShapes) {
    HORef<SSite> graphic = NewSite(kGraphicSite);
    char* area = graphic->GetSite().kind.miscGraphicName;
    std::strcpy(area, "Star");
    // The file begins behind the name's NUL, at offset 5 for "Star".
    std::strcpy(area + 5, ":Basic Shapes:Star");
    EXPECT_STREQ(graphic->MiscGraphicFile(), ":Basic Shapes:Star");
    EXPECT_TRUE(graphic->Basic());
    // The words have to name the folder that holds the graphic. As the last part of a path they
    // are just a graphic's name, so this one is not basic.
    std::strcpy(area + 5, ":Clip Art:Basic Shapes");
    EXPECT_FALSE(graphic->Basic());
    // With no NUL in the area a plain string search would run past its end, so the file has to
    // come back as empty.
    std::memset(area, 'n', kSiteKindAreaSize); // a name that fills the area has no file
    EXPECT_STREQ(graphic->MiscGraphicFile(), "");
    EXPECT_FALSE(graphic->Basic());
}

} // namespace
