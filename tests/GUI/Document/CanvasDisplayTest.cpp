// The canvas in a window on the virtual display: a greeting card's front, saved to a project
// file and opened again, shown zoomed to fit and at 400% against reference renders, the same
// with and without the backing store; and the selection rectangle that a drag spans.

#include "CanvasDragSupport.h"
#include "CanvasTestSupport.h"

#include "GUI/Document/SQuilloryBackingStore.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/Sites/ReferencePanel.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "TrueTypeGlue/TableGlyphCache.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/QuickDraw/QDPortPNG.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace CanvasTest;

namespace {

namespace fs = std::filesystem;

// Draws a card in real windows and checks the pixels, then runs a drag through the toolkit's event
// queue. The fixture sets up resources, libraries and a scratch folder; ShowCard then sends a
// model through a file, hands it to a new window's pane, fits it and draws it. The windows stay in
// mWindows until TearDown, so one test can compare two panes. The pane drawn directly is held
// against stored images, and the one with a backing store against the direct one. The drag test
// takes the button press first and then lets a timer feed the motions while TrackSelectionRect is
// running.
constexpr ResIDT kCanvasWindow = 3000;
constexpr PaneIDT kCanvasID = FourCC("qlpn");
// Antialiased edges may differ by a little; a few such pixels are allowed.
constexpr int kComponentTolerance = 64;
// A share of the image's pixels, cut to a whole number: a 400 by 300 render has 120000, so 600 may
// differ and 601 fail.
constexpr double kDifferentShare = 0.005;

// Gives the largest difference among the three low bytes, not a yes or no; the top byte is left
// out. 0x102030 against 0x10A030 gives 128, from the middle byte, which is above the tolerance; a
// difference of exactly 64 still passes.
int Differs(UInt32 a, UInt32 b) {
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return most;
}

// relative_path() drops the root, so /tmp/x/Card.pgc becomes Computer:tmp:x:Card.pgc.
std::string ColonPath(const fs::path& path) {
    std::string colon = "Computer";
    for (const fs::path& part : path.relative_path())
        colon += ":" + part.string();
    return colon;
}

// The window port's pixels against the reference render of the name in tests/data/GUI/Document;
// with BM_UPDATE_REFERENCES set the render is written there instead, to be checked by eye.
void CompareWithReference(WindowRef window, const std::string& name) {
    const std::string reference = std::string(BM_TEST_DATA) + "/GUI/Document/" + name + ".png";
    PixMapHandle pixels = GetPortPixMap(GetWindowPort(window));
    // Being set is enough, whatever the value. The function returns before comparing, so such a
    // run finds no differences.
    if (std::getenv("BM_UPDATE_REFERENCES") != nullptr) {
        ASSERT_EQ(QDWritePixMapPNG(pixels, reference.c_str()), noErr) << reference;
        return;
    }
    QDPNGImage expected;
    ASSERT_EQ(QDReadPNG(reference.c_str(), &expected), noErr) << reference;
    Rect bounds;
    GetPixBounds(pixels, &bounds);
    ASSERT_EQ(expected.width, bounds.right - bounds.left);
    ASSERT_EQ(expected.height, bounds.bottom - bounds.top);
    int different = 0;
    for (SInt16 v = 0; v < expected.height; ++v)
        for (SInt16 h = 0; h < expected.width; ++h)
            if (Differs(WindowTestSupport::PixelAt(window, h, v), expected.At(h, v)) >
                kComponentTolerance)
                ++different;
    const int allowed = int(kDifferentShare * expected.width * expected.height);
    if (different > allowed) {
        const std::string actual = (fs::temp_directory_path() / (name + "-actual.png")).string();
        QDWritePixMapPNG(pixels, actual.c_str());
        ADD_FAILURE() << name << ": " << different << " pixels differ from " << reference
                      << " (render written to " << actual << ")";
    }
}

std::vector<UInt32> PortPixels(WindowRef window) {
    Rect bounds;
    GetWindowPortBounds(window, &bounds);
    std::vector<UInt32> pixels;
    for (SInt16 v = 0; v < bounds.bottom; ++v)
        for (SInt16 h = 0; h < bounds.right; ++h)
            pixels.push_back(WindowTestSupport::PixelAt(window, h, v));
    return pixels;
}

class CanvasOnDisplay : public ::testing::Test {
protected:
    // A failed ASSERT_ here skips the test's body, but TearDown still runs, so it has to cope with
    // a setup that stopped halfway.
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        WindowsReset();
        EventsReset();
        RegisterModelTypes();
        TRegistrar<LWindow>::Register();
        TRegistrar<LScrollerView>::Register();
        TRegistrar<SGWorldView>::Register();
        TRegistrar<SQuilloryBackingStore>::Register();
        TRegistrar<SQuilloryPane>::Register();
        // An ASSERT_ failing inside the helper would return from the helper alone; the wrapper
        // makes SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        OSErr err = noErr;
        ASSERT_NE(
            MacResources::OpenResourceFile(BM_CANVAS_LAYOUTS, MacResources::kReadPermission, &err),
            -1);
        mLibrary = std::make_unique<SVexLib>();
        mPanelLibrary = std::make_unique<reference_panel::PanelLibrary>(mCache);
        // The setting belongs to the class, not to a pane, and ShowCard changes it; TearDown puts
        // the saved value back for later tests.
        mSavedUse = SQuilloryPane::GetUseBackingStore();
        const std::string pattern = (fs::temp_directory_path() / "bm-canvas-XXXXXX").string();
        // mkdtemp writes the folder's name over the X's, so it needs a writable, null-terminated
        // copy of the pattern.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        mFolder = fs::canonical(name.data());
    }
    void TearDown() override {
        mWindows.clear();
        mPanelLibrary.reset();
        mLibrary.reset();
        SQuilloryPane::SetUseBackingStore(mSavedUse);
        MacResources::CloseAll();
        WindowsReset();
        EventsReset();
        std::error_code ignored;
        fs::remove_all(mFolder, ignored);
    }

    // The card's front saved as a project file and read back through the file registry.
    HORef<SQuilloryModel> OpenedCard() {
        SQuilloryModel made(reference_panel::kCardFace, reference_panel::kFontName, &sGreetingCard,
                            0);
        HORef<SPanel> front = reference_panel::NewReferencePanel(Rect{0, 0, 336, 256});
        front->SetSourceMap(made.GetDocMargin());
        made.SetPanel(SQuilloryModel::kFront, front);
        SFileRegistry registry(1001);
        const MFileSpec file(ColonPath(mFolder / "Card.pgc").c_str());
        registry.PutDocument(file, made);
        // A second model takes what the file holds, so a loss in saving or reading can show up in
        // the pixels.
        HORef<SQuilloryModel> read = new SQuilloryModel(
            reference_panel::kCardFace, reference_panel::kFontName, &sGreetingCard, 0);
        registry.ParseDocument(*read, file);
        return read;
    }

    // The setting is made before the window, so that its pane is built under it. The reference
    // stays good until TearDown: mWindows holds pointers, so its growth moves no window.
    SQuilloryPane& ShowCard(UInt8 useBackingStore) {
        SQuilloryPane::SetUseBackingStore(useBackingStore);
        mWindows.emplace_back(LWindow::CreateWindow(kCanvasWindow, &mApp));
        LWindow& window = *mWindows.back();
        window.Show();
        EXPECT_TRUE(DisplayTestSupport::WaitShown(window.GetMacWindow()));
        auto* pane = dynamic_cast<SQuilloryPane*>(window.FindPaneByID(kCanvasID));
        EXPECT_NE(pane, nullptr);
        pane->SetModel(OpenedCard());
        pane->ZoomToFit();
        Update(*pane);
        return *pane;
    }
    // A backing store is brought up to date before the pane is drawn, so that the pane shows the
    // new image; without one GetGWorldView() gives null and the first step is skipped.
    static void Update(SQuilloryPane& pane) {
        if (SGWorldView* offscreen = pane.GetGWorldView()) offscreen->UpdatePort();
        pane.UpdatePort();
    }

    SModelTypeRegistry mTypes;
    LCommander mApp{nullptr};
    TrueTypeTest::TableGlyphCache mCache;
    std::unique_ptr<SVexLib> mLibrary;
    std::unique_ptr<reference_panel::PanelLibrary> mPanelLibrary;
    std::vector<std::unique_ptr<LWindow>> mWindows;
    fs::path mFolder;
    UInt8 mSavedUse = 1;
};

TEST_F(CanvasOnDisplay, ACardFrontShowsAsItsReferenceAtFitAndAt400WithOrWithoutBackingStore) {
    SQuilloryPane& direct = ShowCard(0);
    for (auto& site : direct.Model()->Panel()->GetSiteList()) {
        Rect b = site->Bounds();
        printf("site %x %d %d %d %d lvl %x\n", site->SiteType(), b.top, b.left, b.bottom, b.right,
               site->DoLevel());
    }
    // This and the check on the second pane prove that the two ways of drawing are really being
    // compared.
    ASSERT_EQ(direct.GetGWorldView(), nullptr);
    CompareWithReference(direct.GetMacWindow(), "canvas_card_fit");
    SQuilloryPane& stored = ShowCard(1);
    ASSERT_NE(stored.GetGWorldView(), nullptr);
    EXPECT_EQ(PortPixels(stored.GetMacWindow()), PortPixels(direct.GetMacWindow()));

    for (SQuilloryPane* pane : {&direct, &stored}) {
        pane->ZoomToScale(4, 1);
        Update(*pane);
    }
    CompareWithReference(direct.GetMacWindow(), "canvas_card_400");
    EXPECT_EQ(PortPixels(stored.GetMacWindow()), PortPixels(direct.GetMacWindow()));
}

TEST_F(CanvasOnDisplay, ADragSpansTheSelectionRectangleAndShiftMakesItSquare) {
    SQuilloryPane& pane = ShowCard(0);
    const MRect doc = pane.GetDocRect();
    const Point start = {SInt16(doc.top + 100), SInt16(doc.left + 100)};
    // Points are v first, then h; rectangles are top, left, bottom, right. The Shift case moves 30
    // up and 50 to the left, and the longer way, 50, sets both sides of the square, which still
    // has a corner at the start.
    struct Case {
        const char* name;
        Point last; // relative to the start
        GdkModifierType state;
        MRect expected; // relative to the start
    } cases[] = {
        {"down and right", {40, 70}, GdkModifierType(0), MRect(0, 0, 40, 70)},
        {"with Shift, up and to the left", {-30, -50}, GDK_SHIFT_MASK, MRect(-50, -50, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point port = start;
        pane.LocalToPortPoint(port);
        DisplayTestSupport::SendButton(pane.GetMacWindow(), port, 1, true, c.state);
        EventRecord e{};
        ASSERT_TRUE(DisplayTestSupport::PumpUntil(
            [&] { return WaitNextEvent(mDownMask, &e, 0, nullptr) && e.what == mouseDown; }));
        const Point last = {SInt16(start.v + c.last.v), SInt16(start.h + c.last.h)};
        const Point halfway = {SInt16(start.v + c.last.v / 2), SInt16(start.h + c.last.h / 2)};
        // The toolkit hands on a motion when the next one comes: the last is sent twice.
        ScriptedDrag drag{&pane, {halfway, last, last}, c.state};
        // Started before TrackSelectionRect, which runs until the button is released. The ticks,
        // about 30 ms apart, send three moves, rest once and release on the fifth, where Step also
        // removes the timer, so none is left pointing at the local drag.
        g_timeout_add(30, &ScriptedDrag::Step, &drag);
        MRect rect;
        pane.TrackSelectionRect(rect, start);
        MRect expected = c.expected;
        expected.Offset(start.h, start.v);
        EXPECT_EQ(rect, expected) << rect.top << "," << rect.left << "," << rect.bottom << ","
                                  << rect.right << " not " << expected.top << "," << expected.left
                                  << "," << expected.bottom << "," << expected.right;
        EXPECT_EQ(drag.next, drag.moves.size());
        // Leftover events must not reach the next case's wait for a mouseDown.
        FlushEvents(everyEvent, 0);
    }
}

} // namespace
