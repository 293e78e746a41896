// The preview's placement table read from description files the tests write, the shipped file
// among them, and the placements of pictures made for several document widths.

#include "GUI/Printing/PreviewDialog/SPreviewPlacementTable.h"

#include "Toolbox/FileTestSupport.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Table = SPreviewPlacementTable;

// A row's elements: the picture and a position.
std::string Row(const std::string& picture, const std::string& posX = "1") {
    // Only the picture and PosX vary; PosY is fixed at 2. The Other element stands for a name the
    // table does not use, which must not make the row fail.
    return "<ProjectType><PictureID Value=\"" + picture + "\"/><PosX Value=\"" + posX +
           "\"/><PosY Value=\"2\"/><Other Value=\"9\"/></ProjectType>\n";
}

// A description of the children given, padded with comments to the count.
std::string Description(const std::string& children, int count) {
    // The root ends up with the given children plus count comments, so one Row with 8 comments
    // makes nine. The line breaks between them must not count as children, or the nine-child case
    // would be refused.
    std::string text = "<?xml version=\"1.0\"?>\n<PrintPreviewDialog>\n" + children;
    for (int i = 0; i < count; ++i)
        text += "<!-- free -->\n";
    return text + "</PrintPreviewDialog>\n";
}

// The values of row 0 are expected even where read is false, since a refused file may have filled
// part of the row before the failure.
struct FileCase {
    const char* name;
    std::string text;
    bool read;
    SInt32 picture, posX; // of row 0 afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

// Serves both TEST_P and TEST_F. The TEST_F tests have no parameter, so GetParam must stay out of
// the shared helpers.
class PlacementFile : public ToolboxFileTest::FileTest,
                      public testing::WithParamInterface<FileCase> {
protected:
    // Goes through a real file because ParseXML takes a URL. The URL was made by a Create
    // function, so it is released here once parsing is over, whatever the answer.
    bool Read(const std::string& text) {
        const std::filesystem::path path = Work() / "PrintPreviewDialog.xml";
        ToolboxFileTest::WriteFile(path, text);
        CFURLRef url = CFURLCreateFromFileSystemPath(nullptr, path.string(), false);
        const bool read = mTable.ParseXML(url);
        CFRelease(url);
        return read;
    }
    // Whether the table logged a failure.
    bool Logged() const {
        return ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                   .find("SPreviewPlacementTable") != std::string::npos;
    }
    // GoogleTest builds a new fixture for each test, so no rows carry over from one case to the
    // next.
    Table mTable;
};

TEST_P(PlacementFile, IsReadOrRefused) {
    const FileCase& c = GetParam();
    EXPECT_EQ(Read(c.text), c.read);
    EXPECT_EQ(mTable.GetRow(0)[Table::PictureID], c.picture);
    EXPECT_EQ(mTable.GetRow(0)[Table::PosX], c.posX);
    for (int row = 2; row < Table::kRowCount; ++row)
        EXPECT_EQ(mTable.GetRow(row)[Table::PictureID], 0) << "row " << row;
}

// The table must have exactly nine children; with eight or ten, row 0 stays at zero. Elements are
// taken in order, so a sixteen-character PosX refuses the file after PictureID 12004 is already
// stored. Three spaces and twelve digits make fifteen characters, which are accepted, and
// 123456789012 is held at 2147483647. Numbers are read up to the first character that does not
// fit: "12abc" gives 12, "-7x" gives -7 and "abc" gives 0.
INSTANTIATE_TEST_SUITE_P(
    Files, PlacementFile,
    testing::Values(
        FileCase{"nine children", Description(Row("12004", "105"), 8), true, 12004, 105},
        FileCase{"eight children", Description(Row("12004"), 7), false, 0, 0},
        FileCase{"ten children", Description(Row("12004"), 9), false, 0, 0},
        FileCase{"a value of sixteen characters", Description(Row("12004", "1234567890123456"), 8),
                 false, 12004, 0},
        FileCase{"a value of fifteen characters", Description(Row("12004", "   123456789012"), 8),
                 true, 12004, 2147483647},
        FileCase{"digits and then letters", Description(Row("12abc", "-7x"), 8), true, 12, -7},
        FileCase{"no digits", Description(Row("abc", " +5"), 8), true, 0, 5},
        FileCase{"a row element without Value",
                 Description("<ProjectType><PictureID Value=\"3\"/><PosX/></ProjectType>", 8),
                 false, 3, 0},
        FileCase{"an empty row", Description("<ProjectType/>", 8), false, 0, 0},
        FileCase{"a root of another name taken as the last node",
                 "<Other>" + Row("12004") + "<a/><a/><a/><a/><a/><a/><a/><a/></Other>", true, 12004,
                 1},
        FileCase{"not XML", "<PrintPreviewDialog>", false, 0, 0},
        FileCase{"no file at all", "", false, 0, 0}),
    DescribedCaseName());

// Where the row stands among the nine is where it goes; other elements are no rows.
TEST_F(PlacementFile, RowsTakeTheirPlaces) {
    // The comment is child 0, Other is child 1 and the row is child 2; six more comments make
    // nine. The row must therefore land at index 2, with row 0 left empty.
    ASSERT_TRUE(Read(Description("<!-- first -->\n<Other/>\n" + Row("12008", "40"), 6)));
    EXPECT_EQ(mTable.GetRow(0)[Table::PictureID], 0);
    EXPECT_EQ(mTable.GetRow(2)[Table::PictureID], 12008);
    // Zeroed first, so the 40 and 2 below can only come from SetPreview.
    Table::Placement placement{};
    ASSERT_TRUE(mTable.SetPreview(12008, placement));
    EXPECT_EQ(Table::At(placement, Table::PosX), 40);
    EXPECT_EQ(Table::At(placement, Table::PosY), 2);
    // Checked before the failing lookup, because the log keeps its lines and could not show
    // afterwards that the successful one wrote nothing.
    EXPECT_FALSE(Logged());
    EXPECT_FALSE(mTable.SetPreview(12001, placement)) << "a picture without a row";
    EXPECT_TRUE(Logged());
}

// Asks only that the row for 12004 exists and has a positive extent, so the shipped position and
// size can be tuned without touching this test.
TEST_F(PlacementFile, TheShippedFilePlacesTheTShirtTransfer) {
    CFURLRef url = CFURLCreateFromFileSystemPath(nullptr, BM_PRINT_PREVIEW_XML, false);
    ASSERT_TRUE(mTable.ParseXML(url));
    CFRelease(url);
    Table::Placement placement{};
    ASSERT_TRUE(mTable.SetPreview(12004, placement));
    EXPECT_GT(Table::At(placement, Table::ExtentX), 0);
    EXPECT_GT(Table::At(placement, Table::ExtentY), 0);
}

// Widths are in layout units of 256 to the inch: 2560 is ten inches and 2176 is eight and a half.
// The last three fields are the values expected after the adjustment.
struct WidthCase {
    const char* name;
    SInt32 picture, width;
    bool known;
    SInt32 posX, extentX, extentY;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacementWidths : public ToolboxFileTest::FileTest,
                        public testing::WithParamInterface<WidthCase> {};

// The row's values: PosX 1, ExtentX 2, ExtentY 3, then the landscape and portrait positions
// 10 and 11, the chair's 20 to 22, the fabric's 30 to 32 and the scrapbook's 40 to 42.
TEST_P(PlacementWidths, TakeTheDocumentsSize) {
    const WidthCase& c = GetParam();
    Table::Placement p{};
    // Each column gets a number of its own, so a value copied from the wrong column shows in the
    // result.
    Table::At(p, Table::PosX) = 1;
    Table::At(p, Table::PosY) = 7;
    Table::At(p, Table::ExtentX) = 2;
    Table::At(p, Table::ExtentY) = 3;
    Table::At(p, Table::PosXLandscape) = 10;
    Table::At(p, Table::PosXPortrait) = 11;
    Table::At(p, Table::PosXChair) = 20;
    Table::At(p, Table::ExtentXChair) = 21;
    Table::At(p, Table::ExtentYChair) = 22;
    Table::At(p, Table::PosXFabric) = 30;
    Table::At(p, Table::ExtentXFabric) = 31;
    Table::At(p, Table::ExtentYFabric) = 32;
    Table::At(p, Table::PosXScrap) = 40;
    Table::At(p, Table::ExtentXScrap) = 41;
    Table::At(p, Table::ExtentYScrap) = 42;
    // Changes the placement in place; the answer tells whether the width is one the picture is
    // made for.
    EXPECT_EQ(Table::AdjustForDocumentWidth(c.picture, c.width, p), c.known);
    EXPECT_EQ(Table::At(p, Table::PosX), c.posX);
    EXPECT_EQ(Table::At(p, Table::ExtentX), c.extentX);
    EXPECT_EQ(Table::At(p, Table::ExtentY), c.extentY);
    EXPECT_EQ(Table::At(p, Table::PosY), 7) << "the vertical position is never replaced";
}

// For 12008 the width chooses a whole triple: 2560 puts 20, 21 and 22 over 1, 2 and 3. Landscape
// and portrait widths replace PosX alone, so 12000 at 2816 gives 10, 2 and 3. An unknown width
// answers false and leaves the placement as it was, while 12005 answers true and also changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Widths, PlacementWidths,
    testing::Values(WidthCase{"a chair ten inches wide", 12008, 2560, true, 20, 21, 22},
                    WidthCase{"fabric eight and a half inches wide", 12008, 2176, true, 30, 31, 32},
                    WidthCase{"a scrapbook page eight inches wide", 12008, 2048, true, 40, 41, 42},
                    WidthCase{"the chair picture at another width", 12008, 2816, false, 1, 2, 3},
                    WidthCase{"eleven inches landscape", 12000, 2816, true, 10, 2, 3},
                    WidthCase{"eight and a half inches portrait", 12010, 2176, true, 11, 2, 3},
                    WidthCase{"ten inches landscape", 12001, 2560, true, 10, 2, 3},
                    WidthCase{"eight inches portrait", 12001, 2048, true, 11, 2, 3},
                    WidthCase{"six and a half inches portrait", 12009, 1664, true, 11, 2, 3},
                    WidthCase{"a width of no size", 12002, 1000, false, 1, 2, 3},
                    WidthCase{"a picture of one size", 12005, 2560, true, 1, 2, 3}),
    DescribedCaseName());

} // namespace
