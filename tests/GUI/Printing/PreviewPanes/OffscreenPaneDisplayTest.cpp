// The preview's offscreen sheet drawn into a world standing in for the dialog: a pane of the
// tests' own paints its printable area red through the preview printout on a small sheet of
// 160 by 200 dots at 72 dots per inch, and the pixels of the dialog are read back.

#include "GUI/Printing/PreviewPanes/SOffscreenPane.h"

#include "GUI/Printing/LayoutEngines/EngineTestSupport.h"
#include "GUI/Printing/PanelPrintingFlags.h"
#include "GUI/Printing/PrintTestSupport.h"
#include "GUI/Printing/SPreviewPrintout.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/ModelTypes.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/Resources/ResourceFork.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr UInt32 kWhite = 0xFFFFFFu;
constexpr UInt32 kRed = 0xFF0000u;
constexpr UInt32 kBlack = 0x000000u;
// The sheet's printable area (paper coordinates) and the pane's frame in the dialog.
const Rect kPrintable = {20, 20, 180, 140};
const Rect kFrame = {10, 10, 110, 90};

UInt32 PixelAt(const LGWorld& world, SInt16 h, SInt16 v) {
    PixMapHandle pixels = GetGWorldPixMap(world.GetMacGWorld());
    const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels));
    UInt32 pixel = 0;
    std::memcpy(&pixel, base + size_t(v) * size_t(GetPixRowBytes(pixels)) + size_t(h) * 4, 4);
    return pixel & 0xFFFFFFu;
}

bool Inside(const Rect& r, SInt16 h, SInt16 v) {
    return h >= r.left && h < r.right && v >= r.top && v < r.bottom;
}

// Paints its printable area red; turned when asked.
class RedSheet : public SPrintingPane {
public:
    explicit RedSheet(SPrintSpec& spec) : SPrintingPane(nullptr, nullptr, &spec, nullptr, 0) {}
    void Turn() { mRotated = 1; }
    void CountPanels(UInt32& across, UInt32& down) override { across = down = 1; }
    void GetFullPrintingRect(MRect& rect) override { rect = kPrintable; }
    void GetLayoutRect(STypeRect& rect) override { rect = STypeRect(0, 0, 200, 160); }
    void DrawSelf() override {
        ++draws;
        const RGBColor red = {0xFFFF, 0, 0};
        RGBForeColor(&red);
        PaintRect(&kPrintable);
    }
    int draws = 0;
};

// Notes the wait message shown in it.
class WaitPane : public LPane {
public:
    void SetDescriptor(ConstStr255Param text) override {
        shown = std::string(reinterpret_cast<const char*>(text + 1), text[0]);
        if (!shown.empty()) everShown = shown;
    }
    std::string shown, everShown;
};

class OffscreenPaneTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PrintTest::OpenPrinting());
        TRegistrar<SPreviewPrintout>::Register();
        TRegistrar<LGrafPortView>::Register();
        ASSERT_NO_FATAL_FAILURE(PaneTest::SetPaper(mSpec, {160, 200, 0, 0, 0, 0, 72}));
        mPrintout.reset(dynamic_cast<SPreviewPrintout*>(
            SPrintout::CreatePrintout(SPrintout::PPob_PreviewPrintout, mSpec)));
        ASSERT_NE(mPrintout, nullptr);
        auto* box = dynamic_cast<LPlaceHolder*>(mPrintout->FindPaneByID(SPrintout::kPlaceholderID));
        ASSERT_NE(box, nullptr);
        mSheet.emplace(mSpec);
        box->InstallOccupant(&*mSheet);

        mDialog.emplace(Rect{0, 0, 140, 140}, 32);
        mDialog->BeginDrawing();
        GetPort(&mDialogPort);
        mView = std::make_unique<LGrafPortView>(mDialogPort);
        mPane = new SOffscreenPane;
        mPane->PutInside(mView.get());
        mPane->PlaceInSuperImageAt(kFrame.left, kFrame.top, false);
        mPane->ResizeFrameTo(kFrame.right - kFrame.left, kFrame.bottom - kFrame.top, false);
        mWait = new WaitPane;
        mWait->PutInside(mView.get());
        mPane->SetPrintingPane(&*mSheet);
        mPane->SetWaitPane(mWait);
        mPane->SetPage(1);
        InitCursor();
    }
    void TearDown() override {
        mView.reset();
        if (mDialog) mDialog->EndDrawing();
        if (mPrintout) {
            dynamic_cast<LPlaceHolder*>(mPrintout->FindPaneByID(SPrintout::kPlaceholderID))
                ->RemoveOccupant();
        }
        mPrintout.reset();
        mSheet.reset();
        MacResources::CloseAll();
        if (!mResourceCopy.empty()) std::filesystem::remove(mResourceCopy);
        WindowsReset();
    }
    // A resource of the tests' own, in a fork of its own in front of the program's.
    void AddOwnResource(ResType type, SInt16 id, const std::vector<UInt8>& bytes) {
        OSErr err = noErr;
        ASSERT_NE(MacResources::NewFork(
                      3, [](const std::vector<UInt8>&) { return OSErr(noErr); }, &err),
                  -1);
        Handle h = NewHandle(Size(bytes.size()));
        if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, type, id, nullptr);
        ASSERT_EQ(ResError(), noErr);
    }
    // The program's resources without their 'vELN' 128: a copy of them in place of them.
    void WithoutShippedKeepFrame() {
        mResourceCopy = std::filesystem::path(testing::TempDir()) /
                        ("offscreen-" + std::to_string(getpid()) + ".rsrc");
        std::filesystem::copy_file(BM_RESOURCE_FILE, mResourceCopy,
                                   std::filesystem::copy_options::overwrite_existing);
        CloseResFile(CurResFile());
        OSErr err = noErr;
        ASSERT_NE(MacResources::OpenResourceFile(mResourceCopy.string(), fsRdWrPerm, &err), -1)
            << err;
        if (Handle shipped =
                Get1Resource(SOffscreenPane::kKeepFrameType, SOffscreenPane::kKeepFrameID)) {
            RemoveResource(shipped);
            ASSERT_EQ(ResError(), noErr);
            DisposeHandle(shipped);
        }
    }
    void Draw() {
        ASSERT_TRUE(mPane->FocusDraw());
        mPane->DrawSelf();
    }
    // Every pixel of the dialog red inside the rectangle and white elsewhere.
    void ExpectRedIn(const Rect& red) {
        int wrong = 0;
        for (SInt16 v = 0; v < 140; ++v)
            for (SInt16 h = 0; h < 140; ++h)
                if (PixelAt(*mDialog, h, v) != (Inside(red, h, v) ? kRed : kWhite) && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << h << "," << v << " is " << std::hex
                                  << PixelAt(*mDialog, h, v);
        EXPECT_EQ(wrong, 0);
    }

    SPrintSpec mSpec;
    std::filesystem::path mResourceCopy;
    std::unique_ptr<SPreviewPrintout> mPrintout;
    std::optional<RedSheet> mSheet;
    std::optional<LGWorld> mDialog;
    GrafPtr mDialogPort = nullptr;
    std::unique_ptr<LGrafPortView> mView;
    SOffscreenPane* mPane = nullptr;
    WaitPane* mWait = nullptr;
};

TEST_F(OffscreenPaneTest, WithoutPreviewPrintoutDrawsNothing) {
    Draw();
    EXPECT_EQ(mSheet->draws, 0);
    ExpectRedIn(Rect{0, 0, 0, 0});
}

// The sheet at half its size in the frame (10, 10 to 90, 110 of the dialog): the printable box
// (20, 20 to 80, 100) red and framed, the margins around it shaded with the dark grey pattern,
// the paper framed one pixel outside the frame.
TEST_F(OffscreenPaneTest, ShadesTheMarginsAndFramesBothBoxes) {
    mPane->SetPreviewPrintout(mPrintout.get());
    Draw();
    EXPECT_EQ(mSheet->draws, 1);
    EXPECT_EQ(mWait->everShown, "Drawing Print Preview, please wait\xC9");
    EXPECT_EQ(mWait->shown, "");
    EXPECT_EQ(PixelAt(*mDialog, 50, 60), kRed);
    EXPECT_EQ(PixelAt(*mDialog, 67, 87), kRed);
    // The printable box's frame and the paper's, one pixel outside the pane's frame.
    EXPECT_EQ(PixelAt(*mDialog, 50, 20), kBlack);
    EXPECT_EQ(PixelAt(*mDialog, 20, 60), kBlack);
    EXPECT_EQ(PixelAt(*mDialog, 79, 60), kBlack);
    EXPECT_EQ(PixelAt(*mDialog, 50, 9), kBlack);
    EXPECT_EQ(PixelAt(*mDialog, 90, 60), kBlack);
    EXPECT_EQ(PixelAt(*mDialog, 50, 5), kWhite);
    // The top margin: the pattern's dark grey, some pixels black and most not white.
    int black = 0, white = 0;
    for (SInt16 v = 12; v < 16; ++v)
        for (SInt16 h = 40; h < 44; ++h) {
            const UInt32 pixel = PixelAt(*mDialog, h, v);
            black += pixel == kBlack;
            white += pixel == kWhite;
        }
    EXPECT_EQ(black + white, 16);
    EXPECT_GT(black, 8);
    EXPECT_GT(white, 0);
}

// The picture of the picture id lies under the sheet: the margins show it through the shading;
// an id without a picture leaves them white.
TEST_F(OffscreenPaneTest, DrawsThePictureUnderTheSheet) {
    const Rect paper = {0, 0, 200, 160};
    Handle picture = nullptr;
    {
        LGWorld recording(paper, 32);
        recording.BeginDrawing();
        PicHandle made = OpenPicture(&paper);
        const RGBColor blue = {0, 0, 0xFFFF};
        RGBForeColor(&blue);
        PaintRect(&paper);
        ClosePicture();
        recording.EndDrawing();
        picture = reinterpret_cast<Handle>(made);
    }
    ASSERT_NE(picture, nullptr);
    const std::vector<UInt8> bytes(reinterpret_cast<UInt8*>(*picture),
                                   reinterpret_cast<UInt8*>(*picture) + GetHandleSize(picture));
    DisposeHandle(picture);
    ASSERT_NO_FATAL_FAILURE(AddOwnResource(FourCC("PICT"), 200, bytes));
    mPane->SetPreviewPrintout(mPrintout.get());
    for (const SInt16 id : {SInt16(200), SInt16(201)}) {
        mPane->SetPict(id);
        Draw();
        int blue = 0, white = 0;
        for (SInt16 v = 12; v < 16; ++v)
            for (SInt16 h = 40; h < 44; ++h) {
                blue += PixelAt(*mDialog, h, v) == 0x0000FFu;
                white += PixelAt(*mDialog, h, v) == kWhite;
            }
        EXPECT_EQ(blue > 0, id == 200) << id;
        EXPECT_EQ(white > 0, id != 200) << id;
        EXPECT_EQ(PixelAt(*mDialog, 50, 60), kRed) << id;
    }
}

// Background mode: only the printed area (the printable box, 120 by 160) is copied with the
// frame's scale of the sheet (80 ÷ 160, 100 ÷ 200), or turned first; 'vELN' 128 keeps the
// frame's size; a clip region masks the copy.
struct BackgroundCase {
    const char* name;
    bool turned;
    bool keepFrame;
    Rect clip; // dialog coordinates; empty for none
    Rect red;  // dialog coordinates
};

void PrintTo(const BackgroundCase& c, std::ostream* os) {
    *os << c.name;
}

class OffscreenBackground : public OffscreenPaneTest,
                            public testing::WithParamInterface<BackgroundCase> {};

TEST_P(OffscreenBackground, CopiesThePrintedAreaOntoThePicture) {
    const BackgroundCase& c = GetParam();
    if (c.turned) mSheet->Turn();
    if (c.keepFrame) {
        ASSERT_NO_FATAL_FAILURE(
            AddOwnResource(SOffscreenPane::kKeepFrameType, SOffscreenPane::kKeepFrameID, {0}));
    } else {
        ASSERT_NO_FATAL_FAILURE(WithoutShippedKeepFrame());
    }
    if (c.clip.right > c.clip.left) {
        RgnHandle clip = NewRgn();
        RectRgn(clip, &c.clip);
        mPane->SetClipRect(clip);
        DisposeRgn(clip);
    }
    mPane->SetPreviewPrintout(mPrintout.get());
    mPane->SetPreviewBackgroundMode(1);
    Draw();
    ExpectRedIn(c.red);
}

// Turned, the frame is 100 wide and 80 high: the turned area (160 by 120) at 100 ÷ 160 across
// and 80 ÷ 200 down is 100 by 48.
INSTANTIATE_TEST_SUITE_P(
    Modes, OffscreenBackground,
    testing::Values(BackgroundCase{"Unmasked", false, false, {}, {10, 10, 90, 70}},
                    BackgroundCase{"Turned", true, false, {}, {10, 10, 58, 110}},
                    BackgroundCase{"FrameKept", false, true, {}, {10, 10, 110, 90}},
                    BackgroundCase{"Masked", false, false, {30, 30, 40, 50}, {30, 30, 40, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// The failure of a missing preview view reaches the caller with the port, the cursor and the
// wait pane as they were.
TEST_F(OffscreenPaneTest, MissingPlaceholderFailsAndPutsEverythingBack) {
    Handle view = GetResource(FourCC("PPob"), SOffscreenPane::PPob_PreviewView);
    ASSERT_NE(view, nullptr);
    std::vector<UInt8> bytes(reinterpret_cast<UInt8*>(*view),
                             reinterpret_cast<UInt8*>(*view) + GetHandleSize(view));
    auto at = std::search(bytes.begin(), bytes.end(), std::begin("plac"), std::end("plac") - 1);
    ASSERT_NE(at, bytes.end());
    std::memcpy(&*at, "nope", 4);
    ASSERT_NO_FATAL_FAILURE(
        AddOwnResource(FourCC("PPob"), SOffscreenPane::PPob_PreviewView, bytes));
    mPane->SetPreviewPrintout(mPrintout.get());
    ASSERT_TRUE(mPane->FocusDraw());
    try {
        mPane->DrawSelf();
        ADD_FAILURE() << "no failure";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
    }
    GrafPtr port = nullptr;
    GetPort(&port);
    EXPECT_EQ(port, mDialogPort);
    Cursor arrow;
    GetQDGlobalsArrow(&arrow);
    EXPECT_EQ(std::memcmp(&QDCurrentCursor(), &arrow, sizeof arrow), 0);
    EXPECT_EQ(mWait->everShown, "Drawing Print Preview, please wait\xC9");
    EXPECT_EQ(mWait->shown, "");
    EXPECT_EQ(mSheet->draws, 0);
    // What is drawn next goes to the dialog.
    const Rect spot = {0, 0, 2, 2};
    PaintRect(&spot);
    EXPECT_EQ(PixelAt(*mDialog, 0, 0) & 0xFFFFFFu, kBlack);
}

// A 3 by 2 world turned a quarter counter-clockwise: its top row becomes the left column read
// upwards.
TEST(OffscreenPaneRotation, TurnsAQuarterCounterClockwise) {
    LGWorld source(Rect{0, 0, 2, 3}, 32);
    PixMapHandle pixels = GetGWorldPixMap(source.GetMacGWorld());
    auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pixels));
    for (UInt32 v = 0; v < 2; ++v)
        for (UInt32 h = 0; h < 3; ++h) {
            const UInt32 pixel = 0xFF000000u | (v * 3 + h + 1);
            std::memcpy(base + v * size_t(GetPixRowBytes(pixels)) + h * 4, &pixel, 4);
        }
    SOffscreenPane pane;
    HORef<LGWorld> turned(nullptr);
    ASSERT_EQ(pane.RotatePreviewNightmare(source, turned, nullptr), 0);
    ASSERT_NE(turned, nullptr);
    const Rect& bounds = turned->GetBounds();
    EXPECT_EQ(bounds.right - bounds.left, 2);
    EXPECT_EQ(bounds.bottom - bounds.top, 3);
    // Rows of the turned world, top to bottom.
    const UInt32 expected[3][2] = {{3, 6}, {2, 5}, {1, 4}};
    for (SInt16 v = 0; v < 3; ++v)
        for (SInt16 h = 0; h < 2; ++h)
            EXPECT_EQ(PixelAt(*turned, h, v), expected[v][h]) << h << "," << v;
}

// A greeting card of the card type, every face of the size given in layout units.
HORef<SQuilloryModel> Card(UInt32 cardType, UInt16 width, UInt16 height) {
    HORef<SQuilloryModel> model = new SQuilloryModel(sGreetingCard.GetPanelType(0, cardType),
                                                     "Times", &sGreetingCard, cardType);
    for (UInt32 face = 0; face < 4; ++face) {
        HORef<SPanel> panel = model->GetPanel(face);
        if (panel == nullptr) continue;
        panel->SetLayoutWidth(width);
        panel->SetLayoutHeight(height);
        panel->SetSourceMap(0);
    }
    return model;
}

// The printed area of the folded cards' engines, against the engine's own layout rectangle.
struct FoldCase {
    const char* name;
    UInt32 cardType; // 4 half-fold, 0 quarter-fold; any other a sign
    PaneTest::Paper paper;
    int widthFactor, heightFactor;
};

void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.name;
}

class OffscreenLayout : public testing::TestWithParam<FoldCase> {};

TEST_P(OffscreenLayout, DoublesTheFoldedCardsPanels) {
    const FoldCase& c = GetParam();
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(PaneTest::SetPaper(spec, c.paper));
    HORef<SQuilloryModel> model = c.cardType == 4   ? Card(4, 1280, 1792)
                                  : c.cardType == 0 ? Card(0, 2176, 2816)
                                                    : PaneTest::Project(sSign, 1280, 1792);
    std::unique_ptr<SPrintingPane> engine;
    if (c.cardType == 4)
        engine = std::make_unique<EngineTest::Recording<SHalfFoldPrinter>>(
            spec, model, PaneTest::DocSettings{}, false, 0u);
    else if (c.cardType == 0)
        engine = std::make_unique<EngineTest::Recording<SQuadFoldPrinter>>(spec, model);
    else
        engine = std::make_unique<EngineTest::Recording<SSignPrinter>>(spec, model);
    STypeRect own;
    engine->GetLayoutRect(own);
    SOffscreenPane pane;
    pane.SetPrintingPane(engine.get());
    STypeRect printed;
    pane.GetLayoutRect(printed);
    EXPECT_GT(own.Width(), 0);
    EXPECT_EQ(printed.Width(), own.Width() * c.widthFactor);
    EXPECT_EQ(printed.Height(), own.Height() * c.heightFactor);
}

INSTANTIATE_TEST_SUITE_P(
    Engines, OffscreenLayout,
    testing::Values(FoldCase{"HalfFoldPortrait", 4, {612, 792, 18, 18, 18, 18, 72}, 2, 1},
                    FoldCase{"HalfFoldLandscape", 4, {792, 612, 18, 18, 18, 18, 72}, 1, 2},
                    FoldCase{"QuarterFold", 0, {612, 792, 18, 18, 18, 18, 72}, 2, 2},
                    FoldCase{"Sign", 9, {612, 792, 18, 18, 18, 18, 72}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A sheet of 3 by 10 labels, not turned: each label (its layout rectangle) with the gap of
// 32 units (9 dots at 72 to the inch) across and none down, and the margins of the sheet, 48
// left and right (27 dots both) and 128 top and bottom (72 dots both).
TEST(OffscreenLabelSheet, TakesTheWholeSheet) {
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(PaneTest::SetPaper(spec, {612, 792, 18, 18, 18, 18, 72}));
    LabelSpecFormat sheet{};
    sheet.columns = 3;
    sheet.rows = 10;
    sheet.topMargin = sheet.bottomMargin = 128;
    sheet.leftMargin = sheet.rightMargin = 48;
    sheet.horizontalGap = 32;
    HORef<SQuilloryModel> model = PaneTest::Project(sLabel, 672, 256, PrintingFlags::kNeverRotate);
    model->Panel()->SetLabelSpec(sheet);
    model->SetLabelCount(30);
    EngineTest::Recording<SLabelPrinter> engine(spec, model);
    ASSERT_EQ(engine.Rotated(), 0);
    STypeRect label;
    engine.GetLayoutRect(label);
    SOffscreenPane pane;
    pane.SetPrintingPane(&engine);
    STypeRect printed;
    pane.GetLayoutRect(printed);
    EXPECT_EQ(printed.Width(), (label.Width() + 9) * 3 + 27);
    EXPECT_EQ(printed.Height(), label.Height() * 10 + 72);
}

} // namespace
