// Every engine family printed through a real job into a PDF file at 72 dots per inch, read back
// with Ghostscript at that resolution: each face is a filled rectangle of its own colour with a
// black square at its top left corner, so that its place and its quarter turns can be read off
// the page. The places are the ones the engine drew at (which the headless tests work out from
// the sizes and margins), the banner's sheets share the strip of its overlap, the label cells
// lie where the sheet's specification puts them, and each family's first page matches its
// reference render in tests/data (BM_WRITE_REFERENCES=1 writes them afresh).

#include "EngineTestSupport.h"

#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/Printing/PrintTestSupport.h"
#include "GUI/Printing/PrintingPane/PrintedPageSupport.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/ReferencePanel.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Windows/Windows.h"
#include "Support/CaseNames.h"
#include "TrueTypeGlue/TableGlyphCache.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace EngineTest;
using PaneTest::Box;
using PaneTest::Find;
using PaneTest::Near;
using PaneTest::Paper;
using PaneTest::Project;
using PaneTest::Rectangle;
using PaneTest::SetPaper;

constexpr UInt16 kNever = 0x0010, kAlways = 0x0020, kCustom = 0x0080, kAllTiles = 0x0400;
const Paper kPortrait{612, 792, 18, 18, 18, 18, 72};
const Paper kLandscape{792, 612, 18, 18, 18, 18, 72};

// A drawing colour of the library's palette and its colour on the page.
struct Ink {
    UInt8 index;
    unsigned rgb;
};

bool Like(unsigned pixel, unsigned rgb) {
    for (int shift : {16, 8, 0})
        if (std::abs(int(pixel >> shift & 0xFF) - int(rgb >> shift & 0xFF)) > 40) return false;
    return true;
}

// Four face colours far apart from each other and from black and white, and black.
class Inks {
public:
    Inks() {
        CTabHandle table = SBitmap::GetDrawLibCTable();
        EXPECT_NE(table, nullptr);
        if (table == nullptr) return;
        auto rgbOf = [&](int i) {
            const RGBColor& c = (*table)->ctTable[i].rgb;
            return unsigned(c.red >> 8) << 16 | unsigned(c.green >> 8) << 8 | unsigned(c.blue >> 8);
        };
        for (int i = 1; i <= (*table)->ctSize && i < 256; ++i) {
            const unsigned rgb = rgbOf(i);
            if (rgb == 0 && black.index == 0) black = {UInt8(i), 0};
            if (faces.size() == 4) continue;
            bool apart = true;
            for (unsigned plain : {0u, 0xFFFFFFu}) {
                int distance = 0;
                for (int shift : {16, 8, 0})
                    distance += std::abs(int(rgb >> shift & 0xFF) - int(plain >> shift & 0xFF));
                apart = apart && distance > 200;
            }
            for (const Ink& ink : faces) {
                int distance = 0;
                for (int shift : {16, 8, 0})
                    distance += std::abs(int(rgb >> shift & 0xFF) - int(ink.rgb >> shift & 0xFF));
                apart = apart && distance > 200;
            }
            if (apart) faces.push_back({UInt8(i), rgb});
        }
        DisposeCTable(table);
        EXPECT_EQ(faces.size(), 4u);
        EXPECT_NE(black.index, 0);
    }
    std::vector<Ink> faces;
    Ink black{0, 0};
};

// Fills the panel with the colour and puts a black square of an eighth of its width at its top
// left corner.
void MarkFace(SPanel& panel, const Ink& colour, const Ink& black) {
    const SInt16 w = SInt16(panel.LayoutWidth()), h = SInt16(panel.LayoutHeight());
    const UInt16 s = UInt16(w / 8);
    panel.GetSiteList().push_back(Rectangle({0, 0}, UInt16(w), UInt16(h), colour.index));
    panel.GetSiteList().push_back(
        Rectangle({SInt16(-(w / 2) + s / 2), SInt16(-(h / 2) + s / 2)}, s, s, black.index));
}

// The corner of the face's box its black square lies in: the face's quarter turns clockwise
// (0 top left, 1 top right, 2 bottom right, 3 bottom left), or -1 when it lies in none.
int TurnsOf(const PdfPages::Page& page, const Box& face, unsigned black) {
    const Box square = Find(
        page, [black](unsigned p) { return Like(p, black); }, face);
    if (square.right <= square.left) return -1;
    const bool left = square.left - face.left <= 1, top = square.top - face.top <= 1;
    const bool right = face.right - square.right <= 1, bottom = face.bottom - square.bottom <= 1;
    if (top && left) return 0;
    if (top && right) return 1;
    if (bottom && right) return 2;
    if (bottom && left) return 3;
    return -1;
}

Box BoxOf(const STypeRect& r) {
    return Box{int(r.left), int(r.top), int(r.right), int(r.bottom)};
}

class EnginePrinting : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PrintTest::OpenPrinting());
        mLibrary = std::make_unique<SVexLib>();
        mPanelLibrary = std::make_unique<reference_panel::PanelLibrary>(mCache);
        mFolder = fs::temp_directory_path() / ("bm-engineprint-" + std::to_string(getpid()));
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
        mInks = std::make_unique<Inks>();
    }
    void TearDown() override {
        SPrintRegistry::SetAllTiles(1);
        SPrintRegistry::SetTileRange(0, 0, 0, 0);
        mInks.reset();
        mPanelLibrary.reset();
        mLibrary.reset();
        MacResources::CloseAll();
        WindowsReset();
        EventsReset();
        fs::remove_all(mFolder);
    }
    fs::path Pdf() const { return mFolder / "job.pdf"; }

    // Prints the engine and reads its pages back, as many as told.
    std::vector<PdfPages::Page> PrintPages(SPrintSpec& spec, SPrintingPane& engine, size_t count) {
        EXPECT_FALSE(PaneTest::PrintJob(spec, engine, Pdf()).has_value());
        std::vector<PdfPages::Page> pages = PdfPages::Render(Pdf(), 72);
        EXPECT_EQ(pages.size(), count);
        return pages;
    }

    // Each face drawn fills the box of its colour, its rectangle within the printable area,
    // and shows the turns it was drawn with, the printout's own added.
    template <class Engine>
    void ExpectFacesAsDrawn(const PdfPages::Page& page, Recording<Engine>& engine) {
        for (const Drawn& d : engine.drawn) {
            SCOPED_TRACE("face " + std::to_string(d.face));
            const unsigned rgb = mInks->faces[d.face].rgb;
            const Box box = Find(page, [rgb](unsigned p) { return Like(p, rgb); });
            STypeRect visible = d.rect;
            visible *= engine.Full();
            EXPECT_TRUE(Near(box, BoxOf(visible))) << box;
            EXPECT_EQ(TurnsOf(page, box, mInks->black.rgb), (d.turns + engine.Rotated()) % 4);
        }
    }

    // The page against the family's reference render: at most one pixel in 200 differs.
    void ExpectReference(const PdfPages::Page& page, const std::string& name) {
        const fs::path reference = fs::path(BM_TEST_DATA) / "LayoutEngines" / (name + ".png");
        if (std::getenv("BM_WRITE_REFERENCES") != nullptr) {
            fs::create_directories(reference.parent_path());
            ASSERT_EQ(cairo_surface_write_to_png(page.surface, reference.c_str()),
                      CAIRO_STATUS_SUCCESS);
            return;
        }
        PdfPages::Page expected(cairo_image_surface_create_from_png(reference.c_str()));
        ASSERT_EQ(cairo_surface_status(expected.surface), CAIRO_STATUS_SUCCESS) << reference;
        ASSERT_EQ(expected.Width(), page.Width());
        ASSERT_EQ(expected.Height(), page.Height());
        int differing = 0;
        for (int y = 0; y < page.Height(); ++y)
            for (int x = 0; x < page.Width(); ++x)
                if (!Like(page.Pixel(x, y), expected.Pixel(x, y))) ++differing;
        EXPECT_LE(differing, page.Width() * page.Height() / 200) << name;
    }

    // A greeting card of the card type, each face marked in its colour.
    HORef<SQuilloryModel> Card(UInt32 cardType, UInt16 width, UInt16 height, UInt16 flags) {
        HORef<SQuilloryModel> model = new SQuilloryModel(sGreetingCard.GetPanelType(0, cardType),
                                                         "Times", &sGreetingCard, cardType);
        for (UInt32 face = 0; face < 4; ++face) {
            HORef<SPanel> panel = model->GetPanel(face);
            panel->SetLayoutWidth(width);
            panel->SetLayoutHeight(height);
            panel->SetSourceMap(0);
            panel->SetPrintingFlags(flags);
            MarkFace(*panel, mInks->faces[face], mInks->black);
        }
        return model;
    }

    std::unique_ptr<SVexLib> mLibrary;
    TrueTypeTest::TableGlyphCache mCache;
    std::unique_ptr<reference_panel::PanelLibrary> mPanelLibrary;
    std::unique_ptr<Inks> mInks;
    fs::path mFolder;
};

struct HalfFoldPrint {
    const char* name;
    Paper paper;
    UInt16 width, height;
    UInt16 flags;
    unsigned startFace;
};

void PrintTo(const HalfFoldPrint& c, std::ostream* os) {
    *os << c.name;
}

class HalfFoldPrinting : public EnginePrinting,
                         public testing::WithParamInterface<HalfFoldPrint> {};

TEST_P(HalfFoldPrinting, PrintsBothFacesOfTheSideTurnedToReadAfterTheFold) {
    const HalfFoldPrint& c = GetParam();
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, c.paper));
    HORef<SQuilloryModel> model = Card(4, c.width, c.height, c.flags);
    Recording<SHalfFoldPrinter> engine(spec, model, {}, true, c.startFace);
    std::vector<PdfPages::Page> pages = PrintPages(spec, engine, 1);
    ASSERT_EQ(engine.drawn.size(), 2u);
    ASSERT_EQ(pages.size(), 1u);
    ExpectFacesAsDrawn(pages[0], engine);
    if (c.paper.width > c.paper.height && c.startFace == 0 && c.width < c.height)
        ExpectReference(pages[0], "half-fold");
}

INSTANTIATE_TEST_SUITE_P(
    Sides, HalfFoldPrinting,
    testing::Values(HalfFoldPrint{"a tall card, outside", kLandscape, 1280, 1792, 0, 0},
                    HalfFoldPrint{"a tall card, inside", kLandscape, 1280, 1792, 0, 2},
                    HalfFoldPrint{"a wide card, outside", kPortrait, 1792, 1280, 0, 0},
                    HalfFoldPrint{"a square card", kPortrait, 1280, 1280, 0, 0},
                    HalfFoldPrint{"a tall card turned", kPortrait, 1280, 1792, 0, 0}),
    DescribedCaseName());

struct QuadFoldPrint {
    const char* name;
    UInt32 cardType;
    Paper paper;
    UInt8 rotated;
};

void PrintTo(const QuadFoldPrint& c, std::ostream* os) {
    *os << c.name;
}

class QuadFoldPrinting : public EnginePrinting,
                         public testing::WithParamInterface<QuadFoldPrint> {};

// Faces of a quarter of the sheet each (306 by 396 dots) fill the page's quarters.
TEST_P(QuadFoldPrinting, FillsTheQuartersOfTheSheet) {
    const QuadFoldPrint& c = GetParam();
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, c.paper));
    HORef<SQuilloryModel> model = Card(c.cardType, 2176, 2816, c.rotated != 0 ? 0x0300 : kNever);
    Recording<SQuadFoldPrinter> engine(spec, model, {}, true);
    ASSERT_EQ(engine.Rotated(), c.rotated);
    std::vector<PdfPages::Page> pages = PrintPages(spec, engine, 1);
    ASSERT_EQ(engine.drawn.size(), 4u);
    ASSERT_EQ(pages.size(), 1u);
    ExpectFacesAsDrawn(pages[0], engine);
    const int qw = int(c.paper.width) / 2, qh = int(c.paper.height) / 2;
    for (const Drawn& d : engine.drawn)
        EXPECT_TRUE(d.rect.left % qw == 0 && d.rect.top % qh == 0 && d.rect.Width() == qw &&
                    d.rect.Height() == qh)
            << "face " << d.face << " fills a quarter";
    if (c.cardType == 0 && c.rotated == 0) ExpectReference(pages[0], "quarter-fold");
}

INSTANTIATE_TEST_SUITE_P(CardTypes, QuadFoldPrinting,
                         testing::Values(QuadFoldPrint{"card type 0", 0, kPortrait, 0},
                                         QuadFoldPrint{"card type 1", 1, kPortrait, 0},
                                         QuadFoldPrint{"card type 2", 2, kPortrait, 0},
                                         QuadFoldPrint{"card type 3", 3, kPortrait, 0},
                                         QuadFoldPrint{"card type 0 turned", 0, kLandscape, 1}),
                         DescribedCaseName());

// A banner of 5600 by 512 units (1575 by 144 dots) in stripes of 40 units of two colours, with
// an overlap of a quarter inch (18 dots): three sheets of the printable 576 dots, each starting
// 558 dots further into the banner, so that neighbouring sheets share a strip of 18 dots. Turned
// on its sheets, the strip lies across the sheets' 756 dots instead.
class BannerPrinting : public EnginePrinting, public testing::WithParamInterface<UInt16> {};

TEST_P(BannerPrinting, SharesTheOverlapBetweenNeighbouringSheets) {
    const UInt16 flags = GetParam();
    const bool turned = (flags & kAlways) != 0;
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kPortrait));
    HORef<SQuilloryModel> model = Project(sSign, 5600, 512, flags);
    for (SInt16 x = -2800 + 20, i = 0; x < 2800; x = SInt16(x + 40), ++i)
        model->Panel()->GetSiteList().push_back(
            Rectangle({x, 0}, 40, 512, mInks->faces[i % 2].index));
    DocSettings doc;
    doc.overlap = 64;
    Recording<SSignPrinter> engine(spec, model, doc, true);
    ASSERT_EQ(engine.Rotated(), turned ? 1 : 0);
    UInt32 across = 0, down = 0;
    engine.CountPanels(across, down);
    EXPECT_EQ(turned ? down : across, 3u);
    std::vector<PdfPages::Page> pages = PrintPages(spec, engine, 3);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(engine.drawn.size(), 3u);
    const int span = turned ? 756 : 576, overlap = 18;
    for (size_t s = 0; s + 1 < pages.size(); ++s) {
        SCOPED_TRACE("sheets " + std::to_string(s + 1) + " and " + std::to_string(s + 2));
        int differing = 0, inked = 0;
        for (int along = 0; along < overlap; ++along)
            for (int across_ = 0; across_ < (turned ? 612 : 792); ++across_) {
                const int end = 18 + span - overlap + along, start = 18 + along;
                const unsigned a =
                    turned ? pages[s].Pixel(across_, end) : pages[s].Pixel(end, across_);
                const unsigned b = turned ? pages[s + 1].Pixel(across_, start)
                                          : pages[s + 1].Pixel(start, across_);
                if (a != b) ++differing;
                if (PaneTest::Inked(a)) ++inked;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(inked, overlap * 100) << "the strip shows the banner";
    }
    if (!turned) ExpectReference(pages[1], "banner");
}

INSTANTIATE_TEST_SUITE_P(Rotations, BannerPrinting, testing::Values(kNever, kAlways));

// A number 10 envelope (684 by 297 dots) of a type with a margin of 9 dots, over a backdrop
// larger than it: with custom margins its layout rectangle (702 by 315) lies at the paper's
// corner, and the backdrop shows to the margin beyond the envelope and no further.
TEST_F(EnginePrinting, AnEnvelopePrintsAtThePapersCornerWithItsMargin) {
    static const SEnvelopeModelType type(FourCC("TSEN"), 0x1000, 32, SPanel::BlankPanelCode(7018),
                                         0x0080);
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kLandscape));
    HORef<SQuilloryModel> model = Project(type, 2432, 1056, kCustom | kNever);
    model->Panel()->GetSiteList().push_back(
        Rectangle({0, 0}, 2432 + 256, 1056 + 256, mInks->faces[1].index));
    MarkFace(*model->Panel(), mInks->faces[0], mInks->black);
    Recording<SEnvelopePrinter> engine(spec, model, {}, true);
    std::vector<PdfPages::Page> pages = PrintPages(spec, engine, 1);
    ASSERT_EQ(pages.size(), 1u);
    const unsigned face = mInks->faces[0].rgb, backdrop = mInks->faces[1].rgb;
    EXPECT_TRUE(
        Near(Find(pages[0], [face](unsigned p) { return Like(p, face); }), Box{9, 9, 693, 306}));
    EXPECT_TRUE(Near(Find(pages[0], [backdrop](unsigned p) { return Like(p, backdrop); }),
                     Box{0, 0, 702, 315}));
    ExpectReference(pages[0], "envelope");
}

// Labels of 2.625 by 0.875 inches (189 by 63 dots) on a sheet of 3 by 10 with margins of half
// an inch at the top and 3/16 at the left, gaps of an eighth across and 1/16 down: each label a
// background rectangle, drawn once a sheet, and its own text, which only label 0 has (drawn as
// a black box), so that the cell label 0 prints in can be read off the sheet.
struct LabelPrint {
    const char* name;
    bool allTiles;
    SInt16 range[4];
    UInt16 labels;
    size_t sheets;
    SInt32 firstCell; // of the first sheet
    SInt32 labelZero; // the cell of the last sheet that shows label 0
};

void PrintTo(const LabelPrint& c, std::ostream* os) {
    *os << c.name;
}

class LabelPrinting : public EnginePrinting, public testing::WithParamInterface<LabelPrint> {};

TEST_P(LabelPrinting, PutsEachLabelInItsCell) {
    const LabelPrint& c = GetParam();
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kPortrait));
    LabelSpecFormat sheet{};
    sheet.columns = 3;
    sheet.rows = 10;
    sheet.topMargin = 128;
    sheet.leftMargin = 48;
    sheet.horizontalGap = 32;
    sheet.verticalGap = 16;
    HORef<SQuilloryModel> model = Project(sLabel, 672, 224, kAllTiles | kNever);
    model->Panel()->SetLabelSpec(sheet);
    SiteList& sites = model->Panel()->GetSiteList();
    sites.push_back(Rectangle({0, 0}, 672, 224, mInks->faces[1].index));
    HORef<SSite> text = reference_panel::NewSite(kTextSite, {0, 0}, 560, 160);
    for (UInt8& colour : text->GetSite().colorSetColors)
        colour = mInks->black.index;
    text->SetNotDefaultColor();
    text->SetAllLabels(0);
    static constexpr char kText[] = "Label";
    Handle message = NewHandle(Size(sizeof kText));
    std::memcpy(*message, kText, sizeof kText);
    text->AdoptMiscMessage(message);
    sites.push_back(text);
    model->SetLabelCount(c.labels);
    SPrintRegistry::SetAllTiles(c.allTiles ? 1 : 0);
    SPrintRegistry::SetTileRange(c.range[0], c.range[1], c.range[2], c.range[3]);
    Recording<SLabelPrinter> engine(spec, model, {}, true);
    std::vector<PdfPages::Page> pages = PrintPages(spec, engine, c.sheets);
    ASSERT_EQ(pages.size(), c.sheets);

    // Each cell's background rectangle starts at the top margin + (vertical gap + height) ×
    // rows and the left margin + (horizontal gap + width) × columns, rounded to the dot.
    const double dot = 72.0 / 256.0;
    const unsigned background = mInks->faces[1].rgb, black = mInks->black.rgb;
    for (size_t s = 0; s < pages.size(); ++s) {
        const PdfPages::Page& page = pages[s];
        const SInt32 first = s == 0 ? c.firstCell : 0;
        for (SInt32 cell = 0; cell < 30; ++cell) {
            SCOPED_TRACE("sheet " + std::to_string(s + 1) + ", cell " + std::to_string(cell));
            const int top = int(std::trunc(128 * dot + (16 * dot + 63) * (cell / 3) + 0.5));
            const int left = int(std::trunc(48 * dot + (32 * dot + 189) * (cell % 3) + 0.5));
            const Box area{left - 2, top - 2, left + 191, top + 65};
            if (cell < first) {
                EXPECT_EQ(Find(page, PaneTest::Inked, area), Box{}) << "nothing in the cell";
                continue;
            }
            const Box found = Find(
                page, [background](unsigned p) { return Like(p, background); }, area);
            EXPECT_NEAR(found.left, left, 1);
            EXPECT_NEAR(found.top, top, 1);
            EXPECT_NEAR(found.right - found.left, 189, 2);
            EXPECT_NEAR(found.bottom - found.top, 63, 2);
            const bool labelZero = s + 1 == pages.size() ? cell == c.labelZero : cell == first;
            EXPECT_EQ(Find(
                          page, [black](unsigned p) { return Like(p, black); }, area) != Box{},
                      labelZero)
                << "label 0's text";
        }
    }
    if (c.allTiles) ExpectReference(pages.back(), "labels");
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, LabelPrinting,
    // The second sheet shows labels 30 to 44 and then 0 to 14: label 0 in cell 15.
    testing::Values(LabelPrint{"45 labels on two sheets", true, {0, 0, 0, 0}, 45, 2, 0, 15},
                    LabelPrint{"from cell 5", false, {1, 2, 9, 2}, 30, 1, 5, 5}),
    DescribedCaseName());

} // namespace
