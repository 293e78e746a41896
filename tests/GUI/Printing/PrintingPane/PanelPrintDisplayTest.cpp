// Panels printed by panes of the tests' own through real jobs into PDF files at 72 dots per
// inch, read back with Ghostscript at that resolution and measured against where the margins
// modes put them: turned, monochrome, mirrored, with crop marks, failing, in the project's
// colour profile, over a pre-drawn background, and as vectors (poppler's pdfimages lists the
// pictures a page holds).

#include "PaneTestSupport.h"
#include "PrintedPageSupport.h"

#include "GUI/Printing/PrintTestSupport.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Sites/ReferencePanel.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/d_settings.h"
#include "Platform/ColorSync/ColorSyncSupport.h"
#include "Platform/Core/LException.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Printing/PdfPages.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Support/CaseNames.h"
#include "TrueTypeGlue/TableGlyphCache.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace PaneTest;

// What the library's session was asked while the panels drew.
struct Seen {
    int devices = 0;
    SInt16 rotation = -1;
    UInt8 libraryMono = 0;
    bool registryMono = false;
    short resolution = 0;
};

// The drawing library's session, which notes the settings of each printing device opened and
// can fail the drawing as the library would.
class WatchedLibrary : public SVexLib {
public:
    void InitPrintingDevice(unsigned char colour, const Rect& bounds, short value) override {
        ++seen.devices;
        seen.rotation = TSDraw_PrintingRotation();
        seen.libraryMono = TSDraw_Monochrome();
        seen.registryMono = SPrintRegistry::Monochrome();
        seen.resolution = value;
        if (failWith != 0) LException::Throw(failWith);
        SVexLib::InitPrintingDevice(colour, bounds, value);
    }
    Seen seen;
    ExceptionCode failWith = 0;
};

// Places the project's panel with the best and the layout rectangle, as the engines do, and
// draws it with the quarter turns given.
class OnePanelPane : public Pane {
public:
    using Pane::Pane;
    void DrawSelf() override {
        ++sheets;
        STypeRect rect(0, 0, 0, 0);
        GetBestRect(rect);
        SPrintingPane::GetLayoutRect(rect);
        placed = rect;
        DrawPanel(GetModel()->Panel(), rect, turns);
    }
    UInt16 turns = 0;
    int sheets = 0;
    STypeRect placed{};
};

// Draws three copies of the project's panel side by side over a background drawn once, as the
// label engine does.
class ThreeCopiesPane : public Pane {
public:
    using Pane::Pane;
    static constexpr SInt32 kStep = 100;
    void DrawSelf() override {
        HORef<SPanel> panel = GetModel()->Panel();
        STypeRect first(100, 100, 100, 100);
        SPrintingPane::GetLayoutRect(first);
        CountBackgroundSites(panel);
        MakeBackgroundBitmap(panel, first, 0);
        hadBackground = BackgroundBitmap() != nullptr;
        for (SInt32 i = 0; i < 3; ++i) {
            STypeRect copy = first;
            copy.Offset(i * kStep, 0);
            DrawPanel(panel, copy, 0);
        }
    }
    bool hadBackground = false;
};

// Draws the pane's own marks: the margin box, the test page's circle and a grid.
class MarksPane : public Pane {
public:
    using Pane::Pane;
    void DrawSelf() override {
        DrawMarginBox();
        DrawTestPage();
        DrawParanoidLines(Rect{40, 40, 70, 70});
    }
};

// The pictures of a PDF file's pages as pdfimages lists them: width and height of each.
std::vector<std::pair<int, int>> Pictures(const fs::path& pdf) {
    const fs::path listing = pdf.parent_path() / "pictures.txt";
    EXPECT_TRUE(ExternalTool::RunProgram({"pdfimages", "-list", pdf.string()},
                                         std::chrono::seconds(30), listing));
    std::ifstream file(listing);
    std::vector<std::pair<int, int>> pictures;
    std::string line;
    for (int header = 0; header < 2 && std::getline(file, line); ++header) {
    }
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        int page = 0, number = 0, width = 0, height = 0;
        std::string type;
        if (fields >> page >> number >> type >> width >> height && type == "image")
            pictures.emplace_back(width, height);
    }
    return pictures;
}

class PanelPrinting : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PrintTest::OpenPrinting());
        mLibrary = std::make_unique<WatchedLibrary>();
        mPanelLibrary = std::make_unique<reference_panel::PanelLibrary>(mCache);
        mFolder = fs::temp_directory_path() / ("bm-panelprint-" + std::to_string(getpid()));
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
        ASSERT_NO_FATAL_FAILURE(SetPaper(mSpec, Paper{612, 792, 18, 18, 18, 18, 72}));
    }
    void TearDown() override {
        QDSetNewGWorldFailureForTesting(noErr);
        mPanelLibrary.reset();
        mLibrary.reset();
        MacResources::CloseAll();
        WindowsReset();
        EventsReset();
        fs::remove_all(mFolder);
    }
    fs::path Pdf() const { return mFolder / "job.pdf"; }

    std::optional<ExceptionCode> Print(SPrintingPane& pane) { return PrintJob(mSpec, pane, Pdf()); }

    // The first page of the job just printed, which has the pages given.
    PdfPages::Page Page(size_t sheets = 1) {
        std::vector<PdfPages::Page> pages = PdfPages::Render(Pdf(), 72);
        EXPECT_EQ(pages.size(), sheets);
        return pages.empty() ? PdfPages::Page() : std::move(pages[0]);
    }

    SPrintSpec mSpec;
    std::unique_ptr<WatchedLibrary> mLibrary;
    TrueTypeTest::TableGlyphCache mCache;
    std::unique_ptr<reference_panel::PanelLibrary> mPanelLibrary;
    fs::path mFolder;
};

constexpr UInt8 kRed = 89, kBlue = 101;
constexpr UInt16 kMarks = 0x0040, kCustom = 0x0080, kMinimal = 0x0100, kEqual = 0x0200,
                 kMonochrome = 0x0800, kMirror = 0x1000, kNeverRotate = 0x0010,
                 kAlwaysRotate = 0x0020;

// A project whose panel (width by height layout units) is a red rectangle with a blue square
// of a quarter inch (18 dots) at its top left corner.
HORef<SQuilloryModel> MarkedPanel(UInt16 width, UInt16 height, UInt16 flags) {
    HORef<SQuilloryModel> model = Project(sSign, width, height, flags);
    SiteList& sites = model->Panel()->GetSiteList();
    sites.push_back(Rectangle({0, 0}, width, height, kRed));
    sites.push_back(
        Rectangle({SInt16(-(width / 2) + 32), SInt16(-(height / 2) + 32)}, 64, 64, kBlue));
    return model;
}

struct PlaceCase {
    const char* name;
    UInt16 flags;
    DocSettings doc;
    Box red;       // the panel cut to the printable area
    int left, top; // where the panel's top left corner lands
    size_t sheets = 1;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class PanelPlacement : public PanelPrinting, public testing::WithParamInterface<PlaceCase> {};

DocSettings Margins(UInt16 left, UInt16 top, UInt16 right, UInt16 bottom, UInt16 multiple = 1) {
    DocSettings doc;
    doc.margins[0] = left;
    doc.margins[1] = top;
    doc.margins[2] = right;
    doc.margins[3] = bottom;
    doc.multiple = multiple;
    return doc;
}

// A panel 8 by 3 inches (576 by 216 dots) on a printer with margins of 18 dots at the top and
// right, 9 at the left and 36 at the bottom: symmetrical margins leave 576 dots across, equal
// ones 540, minimal ones 585.
TEST_P(PanelPlacement, LandsWhereTheMarginsModePutsIt) {
    const PlaceCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SetPaper(mSpec, Paper{612, 792, 18, 9, 36, 18, 72}));
    HORef<SQuilloryModel> model = MarkedPanel(2048, 768, c.flags);
    OnePanelPane pane(mSpec, model, c.doc);
    ASSERT_FALSE(Print(pane).has_value());
    EXPECT_EQ(pane.placed.left, c.left);
    EXPECT_EQ(pane.placed.top, c.top);
    const PdfPages::Page page = Page(c.sheets);
    const Box red = Find(page, Red);
    EXPECT_TRUE(Near(red, c.red)) << red;
    const Box blue = Find(page, Blue);
    EXPECT_TRUE(Near(blue, Box{c.left, c.top, c.left + 18, c.top + 18})) << blue;
    EXPECT_EQ(mLibrary->seen.resolution, 72);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PanelPlacement,
    testing::Values(
        PlaceCase{"symmetrical", 0, {}, {18, 288, 594, 504}, 18, 288},
        PlaceCase{"minimal", kMinimal, {}, {13, 279, 589, 495}, 13, 279},
        PlaceCase{
            "equal, cut to the area", kEqual | kNeverRotate, {}, {36, 288, 576, 504}, 36, 288, 2},
        PlaceCase{"custom margins of a quarter inch",
                  kCustom,
                  Margins(64, 64, 64, 64),
                  {18, 18, 594, 234},
                  18,
                  18},
        PlaceCase{"zero margins for a document printing singly",
                  0,
                  Margins(0, 0, 0, 0, 0),
                  {0, 0, 576, 216},
                  0,
                  0}),
    DescribedCaseName());

// A face turned twice on a printout the pane turned once is drawn three quarter turns round;
// the printing rotation is the earlier one again afterwards.
TEST_F(PanelPrinting, TurnsAreThePanelsAndThePrintoutsTogether) {
    HORef<SQuilloryModel> model = MarkedPanel(512, 768, kAlwaysRotate);
    OnePanelPane pane(mSpec, model);
    ASSERT_EQ(pane.Rotated(), 1);
    pane.turns = 2;
    TSDraw_SetPrintingRotation(45);
    ASSERT_FALSE(Print(pane).has_value());
    EXPECT_EQ(mLibrary->seen.rotation, 270);
    EXPECT_EQ(TSDraw_PrintingRotation(), 45);
    TSDraw_SetPrintingRotation(0);
    const Box red = Find(Page(), Red);
    EXPECT_EQ(red.right - red.left, 216) << "turned: " << red;
    EXPECT_EQ(red.bottom - red.top, 144);
}

TEST_F(PanelPrinting, APanelWithoutSitesDrawsNothing) {
    HORef<SQuilloryModel> model = Project(sSign, 512, 768, kMarks | kMonochrome);
    OnePanelPane pane(mSpec, model);
    ASSERT_FALSE(Print(pane).has_value());
    EXPECT_EQ(pane.sheets, 1);
    EXPECT_EQ(mLibrary->seen.devices, 0);
    EXPECT_EQ(Find(Page(), Inked), Box{}) << "not even crop marks";
    EXPECT_EQ(TSDraw_Monochrome(), 0);
    EXPECT_FALSE(SPrintRegistry::Monochrome());
}

TEST_F(PanelPrinting, AMonochromePanelPrintsGreysAndPutsBothSettingsBack) {
    HORef<SQuilloryModel> model = MarkedPanel(512, 768, kMonochrome);
    OnePanelPane pane(mSpec, model);
    ASSERT_FALSE(Print(pane).has_value());
    EXPECT_EQ(mLibrary->seen.libraryMono, 1);
    EXPECT_TRUE(mLibrary->seen.registryMono);
    EXPECT_EQ(TSDraw_Monochrome(), 0);
    EXPECT_FALSE(SPrintRegistry::Monochrome());
    const PdfPages::Page page = Page();
    EXPECT_TRUE(Near(Find(page, Inked), Box{234, 288, 378, 504}));
    int coloured = 0;
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x) {
            const unsigned p = page.Pixel(x, y);
            const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
            if (std::abs(r - g) > 2 || std::abs(g - b) > 2) ++coloured;
        }
    EXPECT_EQ(coloured, 0);
}

// Minimal margins on a printer with 9 dots at the left and 18 at the right put a panel of 144
// dots at 229: mirrored about the port's width (612) it lies at 239 to 383, cut to the clip at
// 373; the crop marks, drawn after the mirror, stay at the clip's corners.
TEST_F(PanelPrinting, AMirroredPanelIsTurnedOverAboutThePortsWidth) {
    ASSERT_NO_FATAL_FAILURE(SetPaper(mSpec, Paper{612, 792, 18, 9, 18, 18, 72}));
    HORef<SQuilloryModel> model = Project(sSign, 512, 768, kMirror | kMarks | kMinimal);
    model->Panel()->GetSiteList().push_back(Rectangle({0, 0}, 512, 768, kRed));
    OnePanelPane pane(mSpec, model);
    ASSERT_FALSE(Print(pane).has_value());
    const SInt32 left = pane.placed.left, top = pane.placed.top;
    ASSERT_EQ(left, 229);
    const PdfPages::Page page = Page();
    const Box red = Find(page, Red);
    EXPECT_NEAR(red.left, 612 - (left + 144), 1) << red;
    EXPECT_NEAR(red.right, left + 144, 1) << "cut to the clip: " << red;
    EXPECT_TRUE(Inked(page.Pixel(left - 2, top))) << "the crop mark left of the clip's corner";
    EXPECT_FALSE(Inked(page.Pixel(612 - left + 2, top))) << "no crop mark mirrored";
}

// Crop marks start one pixel outside each corner of the clip and run 10 pixels; nothing is
// drawn further than 10 pixels outside the clip.
TEST_F(PanelPrinting, CropMarksLieJustOutsideTheClipsCorners) {
    HORef<SQuilloryModel> model = MarkedPanel(512, 768, kMarks);
    OnePanelPane pane(mSpec, model);
    ASSERT_FALSE(Print(pane).has_value());
    const PdfPages::Page page = Page();
    const int l = pane.placed.left, t = pane.placed.top, r = pane.placed.right,
              b = pane.placed.bottom;
    ASSERT_EQ(r - l, 144);
    EXPECT_TRUE(Near(Find(page, Red), Box{l, t, r, b}));
    const struct {
        int x, y;
    } marked[] = {{l - 2, t}, {l - 10, t}, {l, t - 2}, {l, t - 10}, {r + 1, t}, {r + 9, t},
                  {r, t - 2}, {r, t - 10}, {l - 2, b}, {l - 10, b}, {l, b + 1}, {l, b + 9},
                  {r + 1, b}, {r + 9, b},  {r, b + 1}, {r, b + 9}};
    for (const auto& m : marked)
        EXPECT_TRUE(Inked(page.Pixel(m.x, m.y))) << m.x << ", " << m.y;
    EXPECT_EQ(Find(page, Inked), (Box{l - 10, t - 10, r + 10, b + 10}));
}

// The failure of the drawing (memory, here) is recorded and ends the job before its second
// sheet; nothing of the job is left.
TEST_F(PanelPrinting, AFailureWhileDrawingEndsTheJob) {
    HORef<SQuilloryModel> model = MarkedPanel(2560, 768, kNeverRotate);
    OnePanelPane pane(mSpec, model, {}, nullptr, true);
    UInt32 across = 0, down = 0;
    pane.CountPanels(across, down);
    ASSERT_EQ(across, 2u);
    mLibrary->failWith = -108;
    PrintTest::Answers answers;
    const std::optional<ExceptionCode> thrown = Print(pane);
    EXPECT_EQ(SPrintingPane::CheckException(), -108);
    EXPECT_EQ(pane.sheets, 1);
    EXPECT_FALSE(fs::exists(Pdf()));
    EXPECT_EQ(thrown.value_or(0), -108) << "thrown on for the retry in reduced colour";
}

// A project whose profile has sRGB's blue for its red prints its red in the colour transicc
// gives for the profile's red in sRGB.
TEST_F(PanelPrinting, TheProjectsProfileIsMatchedToTheSystemsColours) {
    HORef<SQuilloryModel> model = MarkedPanel(512, 768, 0);
    {
        OnePanelPane plain(mSpec, model);
        ASSERT_FALSE(Print(plain).has_value());
    }
    const PdfPages::Page plainPage = Page();
    const ColorSyncSupport::RGB8 drawn = ColorSyncSupport::FromPixel(plainPage.Pixel(300, 400));
    ASSERT_TRUE(Red(plainPage.Pixel(300, 400)));

    const fs::path swapPath = mFolder / "swap.icc", systemPath = mFolder / "system.icc";
    TestProfiles::WriteFile(swapPath, TestProfiles::Make({"Swap", FourCC("mntr"), true}));
    CMProfileRef system = nullptr;
    ASSERT_EQ(CMGetSystemProfile(&system), noErr);
    const std::span<const UInt8> systemBytes = CMProfileBytes(system);
    TestProfiles::WriteFile(systemPath, {systemBytes.begin(), systemBytes.end()});
    CMCloseProfile(system);
    const std::vector<ColorSyncSupport::RGB8> expected =
        ColorSyncSupport::Transicc(swapPath, systemPath, {drawn}, mFolder);
    ASSERT_EQ(expected.size(), 1u);

    model->SetProfile(new MCMProfileRef(ColorSyncSupport::Open(swapPath), false));
    OnePanelPane matched(mSpec, model);
    ASSERT_FALSE(Print(matched).has_value());
    const ColorSyncSupport::RGB8 printed = ColorSyncSupport::FromPixel(Page().Pixel(300, 400));
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(std::abs(printed[i] - expected[0][i]), 1) << printed << " for " << expected[0];
}

HORef<SSite> Text(const char* message, UInt8 allLabels) {
    HORef<SSite> text = reference_panel::NewSite(kTextSite, {0, 0}, 200, 80);
    text->SetAllLabels(allLabels);
    const size_t size = std::strlen(message) + 1;
    Handle block = NewHandle(Size(size));
    std::memcpy(*block, message, size);
    text->AdoptMiscMessage(block);
    text->SetMiscPointSize(240);
    return text;
}

struct BackgroundCase {
    const char* name;
    const char* text; // a text leading the sites, or none
    UInt8 allLabels;  // the text is on all labels
    bool worldFails;  // the background's offscreen world is refused
    SInt32 count;     // background sites counted
    bool background;  // a background bitmap was made
    size_t pictures;  // pictures on the page
};

void PrintTo(const BackgroundCase& c, std::ostream* os) {
    *os << c.name;
}

class Backgrounds : public PanelPrinting, public testing::WithParamInterface<BackgroundCase> {};

// A panel of an inch square (72 dots) drawn three times, 100 dots apart.
TEST_P(Backgrounds, AreDrawnOnceAndCopiedOrLeftToTheSites) {
    const BackgroundCase& c = GetParam();
    HORef<SQuilloryModel> model = Project(sSign, 256, 256, 0);
    SiteList& sites = model->Panel()->GetSiteList();
    if (c.text != nullptr) sites.push_back(Text(c.text, c.allLabels));
    sites.push_back(Rectangle({0, 0}, 256, 256, kRed));
    sites.push_back(Rectangle({-96, -96}, 64, 64, kBlue));
    QDSetNewGWorldFailureForTesting(c.worldFails ? QDErr(memFullErr) : QDErr(noErr));
    ThreeCopiesPane pane(mSpec, model);
    ASSERT_FALSE(Print(pane).has_value());
    QDSetNewGWorldFailureForTesting(noErr);
    EXPECT_EQ(pane.BackgroundSiteCount(), c.count);
    EXPECT_EQ(pane.hadBackground, c.background);
    EXPECT_EQ(SPrintingPane::CheckException(), 0);
    const PdfPages::Page page = Page();
    for (int i = 0; i < 3; ++i) {
        const int left = 100 + i * ThreeCopiesPane::kStep;
        const Box area{left - 5, 95, left + 77, 177};
        EXPECT_TRUE(Near(Find(page, Red, area), (Box{left, 100, left + 72, 172}))) << i;
        EXPECT_TRUE(Near(Find(page, Blue, area), (Box{left, 100, left + 18, 118}))) << i;
    }
    EXPECT_EQ(Pictures(Pdf()).size(), c.pictures);
}

INSTANTIATE_TEST_SUITE_P(Sheets, Backgrounds,
                         testing::Values(BackgroundCase{"a text first: every site drawn each time",
                                                        "A", 0, false, 0, true, 3},
                                         BackgroundCase{"merge fields on all labels first: every "
                                                        "site drawn each time",
                                                        "\x01M01 \x01M02", 1, false, 0, true, 3},
                                         BackgroundCase{"all on all labels: the bitmap only",
                                                        nullptr, 0, false, 2, true, 3},
                                         BackgroundCase{"a background that fails: every site",
                                                        nullptr, 0, true, 2, false, 0}),
                         DescribedCaseName());

// Shapes and text reach the PDF as paths: no picture at all; crop marks, which QuickDraw draws
// on the port, come as small pictures of the marks alone.
TEST_F(PanelPrinting, PagesKeepTheirVectors) {
    for (UInt16 flags : {UInt16(0), kMarks}) {
        HORef<SQuilloryModel> model = MarkedPanel(512, 768, flags);
        model->Panel()->GetSiteList().push_back(Text("Vectors", 1));
        OnePanelPane pane(mSpec, model);
        ASSERT_FALSE(Print(pane).has_value());
        const std::vector<std::pair<int, int>> pictures = Pictures(Pdf());
        if (flags == 0) {
            EXPECT_TRUE(pictures.empty()) << pictures.size();
        } else {
            EXPECT_LE(pictures.size(), 4u);
            for (const auto& [w, h] : pictures) {
                EXPECT_LE(w, 12);
                EXPECT_LE(h, 12);
            }
        }
    }
}

// The margin box frames the printable area (18 dots in from each edge) with a 3-dot pen; the
// test page's circle of radius 10 is centred in it, its PostScript not sent; the grid's lines
// lie 10 dots apart.
TEST_F(PanelPrinting, ThePanesOwnMarks) {
    HORef<SQuilloryModel> model = Project(sSign, 512, 768, 0);
    MarksPane pane(mSpec, model, {}, nullptr, true);
    ASSERT_FALSE(Print(pane).has_value());
    const PdfPages::Page page = Page();
    const struct {
        int x, y;
        bool inked;
    } pixels[] = {{18, 400, true},   {20, 400, true},   {21, 400, false}, {593, 400, true},
                  {590, 400, false}, {300, 18, true},   {300, 773, true}, {296, 396, true},
                  {306, 386, true},  {306, 396, false}, {45, 50, true},   {50, 45, true},
                  {45, 45, false},   {71, 45, false}};
    for (const auto& p : pixels)
        EXPECT_EQ(Inked(page.Pixel(p.x, p.y)), p.inked) << p.x << ", " << p.y;
}

} // namespace
