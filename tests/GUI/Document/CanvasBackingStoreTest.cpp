// The canvas pane's backing store, headless: made from its offscreen layout when the window's
// layout is read, sized to the pane, drawing the same pixels as the pane drawing directly,
// scrolling by redrawing the uncovered strip only, given up silently when it cannot be had,
// and following a change of the screens; a grown window's uncovered part drawn as directly.

#include "CanvasSites.h"
#include "CanvasTestSupport.h"

#include "GUI/Document/SQuilloryBackingStore.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/Printing/MCMProfileRef.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"

#include "Platform/Files/Locations.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/UtilityClasses/LGWorld.h"

#include <set>
#include <string>
#include <vector>

using namespace CanvasTest;

namespace {

constexpr ResIDT kCanvasWindow = 3000;
constexpr ResIDT kCanvasWithoutStore = 3001;
constexpr PaneIDT kCanvasID = FourCC("qlpn");

void RegisterClasses() {
    TRegistrar<LWindow>::Register();
    TRegistrar<LScrollerView>::Register();
    TRegistrar<SGWorldView>::Register();
    TRegistrar<SQuilloryBackingStore>::Register();
    TRegistrar<SQuilloryPane>::Register();
}

class CanvasBackingStore : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        RegisterModelTypes();
        RegisterClasses();
        mBoxes = std::make_unique<WithBoxes>();
        OSErr err = noErr;
        ASSERT_NE(
            MacResources::OpenResourceFile(BM_CANVAS_LAYOUTS, MacResources::kReadPermission, &err),
            -1)
            << err;
        mSavedUse = SQuilloryPane::GetUseBackingStore();
        mSavedPad = SQuilloryPane::GetBackingStorePad();
        SQuilloryPane::SetUseBackingStore(1);
    }
    void TearDown() override {
        MacMemory::SetHeapLimit(-1);
        mWindows.clear();
        SQuilloryPane::SetUseBackingStore(mSavedUse);
        SQuilloryPane::SetBackingStorePad(mSavedPad);
        mBoxes.reset();
        WindowsReset();
        EventsReset();
        QDResetScreens();
    }

    // A shown window of the layout, its canvas showing a sign with a box on the paper and one
    // across the view's bottom edge, zoomed to fit.
    SQuilloryPane& Canvas(ResIDT layout = kCanvasWindow) {
        mWindows.emplace_back(LWindow::CreateWindow(layout, &mApp));
        LWindow& window = *mWindows.back();
        window.Show();
        auto* pane = dynamic_cast<SQuilloryPane*>(window.FindPaneByID(kCanvasID));
        EXPECT_NE(pane, nullptr);
        pane->SetModel(new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0));
        SiteList& sites = pane->Model()->Panel()->GetSiteList();
        sites.push_back(BoxSite({-300, -200}, 500, 500, 0));
        sites.push_back(BoxSite({400, 1300}, 500, 300, 1));
        pane->ZoomToFit();
        Update(*pane);
        return *pane;
    }
    // Free memory of 64 MiB, less than a reserve of 128 MiB.
    static void LeaveLessThanTheReserve() {
        SQuilloryPane::SetBackingStorePad(128 << 20);
        MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse() + (64 << 20));
        ASSERT_LT(FreeMem(), SQuilloryPane::GetBackingStorePad());
    }
    // What idle time and the window's update do.
    static void Update(SQuilloryPane& pane) {
        if (SGWorldView* offscreen = pane.GetGWorldView()) offscreen->UpdatePort();
        pane.UpdatePort();
    }
    static std::vector<UInt32> Pixels(SQuilloryPane& pane) {
        Rect frame;
        pane.CalcPortFrameRect(frame);
        std::vector<UInt32> pixels;
        for (SInt16 v = frame.top; v < frame.bottom; ++v)
            for (SInt16 h = frame.left; h < frame.right; ++h)
                pixels.push_back(WindowTestSupport::PixelAt(pane.GetMacWindow(), h, v));
        return pixels;
    }

    SModelTypeRegistry mTypes;
    LCommander mApp{nullptr};
    std::vector<std::unique_ptr<LWindow>> mWindows;
    std::unique_ptr<WithBoxes> mBoxes;
    UInt8 mSavedUse = 1;
    SInt32 mSavedPad = 0;
};

TEST_F(CanvasBackingStore, IsMadeFromItsLayoutAtThePanesSize) {
    SQuilloryPane& pane = Canvas();
    SGWorldView* offscreen = pane.GetGWorldView();
    ASSERT_NE(offscreen, nullptr);
    auto* store = dynamic_cast<SQuilloryBackingStore*>(pane.GetBackingStore());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetPaneID(), kCanvasID);
    EXPECT_EQ(store->GetPane(), &pane);
    SDimension16 frame;
    pane.GetFrameSize(frame);
    const Rect& world = offscreen->GetGWorld()->GetBounds();
    EXPECT_EQ(world.right - world.left, frame.width);
    EXPECT_EQ(world.bottom - world.top, frame.height);
    // The store's image follows the pane's through zooming and scrolling.
    SDimension32 image, storeImage;
    pane.GetImageSize(image);
    store->GetImageSize(storeImage);
    EXPECT_EQ(storeImage.width, image.width);
    EXPECT_EQ(storeImage.height, image.height);
    SPoint32 scroll, storeScroll;
    pane.GetScrollPosition(scroll);
    store->GetScrollPosition(storeScroll);
    EXPECT_EQ(storeScroll.h, scroll.h);
    EXPECT_EQ(storeScroll.v, scroll.v);
    EXPECT_TRUE(offscreen->IsRepeating());
}

TEST_F(CanvasBackingStore, DrawsWhatThePaneDrawsDirectly) {
    SQuilloryPane& stored = Canvas();
    SQuilloryPane::SetUseBackingStore(0);
    SQuilloryPane& direct = Canvas();
    ASSERT_NE(stored.GetGWorldView(), nullptr);
    ASSERT_EQ(direct.GetGWorldView(), nullptr);
    EXPECT_EQ(Pixels(stored), Pixels(direct));
    // Zoomed in and scrolled down.
    for (SQuilloryPane* pane : {&stored, &direct}) {
        pane->ZoomToScale(4, 1);
        Update(*pane);
        pane->ScrollImageBy(0, 10, true);
        Update(*pane);
    }
    EXPECT_EQ(Pixels(stored), Pixels(direct));
}

// The window made wider and taller: the part of the canvas that comes into view shows the
// workspace as drawing directly shows it, not the new offscreen pixels.
TEST_F(CanvasBackingStore, AGrownWindowShowsTheWorkspaceItUncovers) {
    SQuilloryPane& stored = Canvas();
    SQuilloryPane::SetUseBackingStore(0);
    SQuilloryPane& direct = Canvas();
    for (SQuilloryPane* pane : {&stored, &direct}) {
        LWindow* window = LWindow::FetchWindowObject(pane->GetMacWindow());
        Rect bounds;
        window->GetGlobalBounds(bounds);
        bounds.right = SInt16(bounds.right + 100);
        bounds.bottom = SInt16(bounds.bottom + 40);
        window->DoSetBounds(bounds);
        Update(*pane);
    }
    EXPECT_EQ(Pixels(stored), Pixels(direct));
}

// Scrolling the canvas moves the store's pixels and draws only the strip that comes into view,
// offscreen, before the window shows it: at 400% a box on the paper across the view's bottom
// edge is drawn again, the one in the middle is not.
TEST_F(CanvasBackingStore, ScrollingDrawsTheUncoveredStripOnly) {
    SQuilloryPane& pane = Canvas();
    SQuilloryPane::SetUseBackingStore(0);
    SQuilloryPane& direct = Canvas();
    HORef<SSite> across = nullptr;
    for (SQuilloryPane* each : {&pane, &direct}) {
        each->ZoomToScale(4, 1);
        Rect revealed;
        each->CalcRevealedRect(revealed);
        Point bottom = {revealed.bottom, SInt16((revealed.left + revealed.right) / 2)};
        each->PortToLocalPoint(bottom);
        const APoint edge = ToLayout(*each, {bottom.h, bottom.v});
        across = BoxSite({edge.x, edge.y}, 300, 200, 2);
        each->Model()->Panel()->GetSiteList().push_back(across);
        each->Model()->Panel()->RecalcAllSiteBounds(nullptr);
        each->InvalidateAllSites();
        Update(*each);
    }
    BoxStructure::sDrawn.clear();
    pane.ScrollImageBy(0, 10, true);
    EXPECT_EQ(std::set<Site*>(BoxStructure::sDrawn.begin(), BoxStructure::sDrawn.end()),
              std::set<Site*>{&pane.Model()->Panel()->GetSiteList().back()->GetSite()});
    EXPECT_TRUE(EmptyRgn(pane.GetGWorldView()->GetInvalidRegion()));
    pane.UpdatePort();
    direct.ScrollImageBy(0, 10, true);
    Update(direct);
    EXPECT_EQ(Pixels(pane), Pixels(direct));
}

TEST_F(CanvasBackingStore, AStoreThatCannotBeHadLeavesThePaneDrawingDirectly) {
    struct Case {
        const char* name;
        ResIDT layout;
        UInt8 use;
        bool shortOfMemory;
    } cases[] = {
        {"the reserve is more than the free memory", kCanvasWindow, 1, true},
        {"the offscreen layout holds no store", kCanvasWithoutStore, 1, false},
        {"the backing store is switched off", kCanvasWindow, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ErrorLogInTemporaryHome log;
        const std::string opened = log.Text();
        SQuilloryPane::SetUseBackingStore(c.use);
        if (c.shortOfMemory) LeaveLessThanTheReserve();
        SQuilloryPane& pane = Canvas(c.layout);
        MacMemory::SetHeapLimit(-1);
        EXPECT_EQ(pane.GetGWorldView(), nullptr);
        EXPECT_EQ(pane.GetBackingStore(), nullptr);
        EXPECT_EQ(log.Text(), opened) << "nothing is said";
        // It draws all the same.
        const MRect doc = pane.GetDocRect();
        Point corner = {SInt16(doc.top + 3), SInt16(doc.left + 3)};
        pane.LocalToPortPoint(corner);
        EXPECT_EQ(WindowTestSupport::PixelAt(pane.GetMacWindow(), corner.h, corner.v), 0xFFFFFFu);
        mWindows.clear();
    }
}

// A pane that counts the display changes it hears.
class CountingPane : public SQuilloryPane {
public:
    using SQuilloryPane::SQuilloryPane;
    void OnDisplayManagerEvent(const AEDesc& event, long eventID) override {
        ++heard;
        SQuilloryPane::OnDisplayManagerEvent(event, eventID);
    }
    void Finish() { FinishCreate(); }
    int heard = 0;
};

TEST_F(CanvasBackingStore, EachPaneFollowsAChangeOfTheScreensOnce) {
    std::vector<CountingPane*> panes;
    for (int i = 0; i < 2; ++i) {
        mWindows.push_back(std::make_unique<LWindow>(&mApp, Rect{50, 50, 250, 350}, nullptr,
                                                     documentProc, windAttr_Enabled));
        LPane::SetDefaultView(mWindows.back().get());
        auto* pane = new CountingPane(FillingPane(kCanvasID, 300, 200), ImageOf(300, 200));
        LPane::SetDefaultView(nullptr);
        pane->Finish();
        ASSERT_NE(pane->GetGWorldView(), nullptr);
        EXPECT_EQ(pane->GetGWorldView()->GetDepth(), 32);
        panes.push_back(pane);
    }
    const QDScreenFacts eightBits = {{0, 0, 768, 1024}, 8};
    QDSetScreens(&eightBits, 1);
    const AEDesc event = {typeNull, nullptr};
    SDisplayManagerListener::BroadcastDisplayManagerEvent(event, 1006);
    for (CountingPane* pane : panes) {
        EXPECT_EQ(pane->heard, 1);
        EXPECT_EQ(pane->GetGWorldView()->GetDepth(), 8);
    }
    // A pane whose window is gone hears nothing more; the other one finds the memory short now.
    mWindows.front().reset();
    LeaveLessThanTheReserve();
    SDisplayManagerListener::BroadcastDisplayManagerEvent(event, 1006);
    MacMemory::SetHeapLimit(-1);
    EXPECT_EQ(panes.back()->heard, 2);
    EXPECT_EQ(panes.back()->GetGWorldView(), nullptr);
}

} // namespace

// A project with a colour profile draws matched from it to the display's profile (the system
// profile without a display), directly and through the store alike: the profile's red is
// sRGB's blue. Without a profile nothing is matched.
TEST_F(CanvasBackingStore, AProfiledProjectDrawsMatchedToTheDisplay) {
    CMProfileLocation location{};
    Location at;
    ASSERT_EQ(Locations::LocatePath(BM_TEST_DATA "/ColorSync/RedBlueExchanged.icc", at), noErr);
    location.locType = cmFileBasedProfile;
    at.FillSpec(location.u.fileLoc.spec);
    const HORef<MCMProfileRef> profile(new MCMProfileRef(location, false));
    SQuilloryPane& stored = Canvas();
    SQuilloryPane::SetUseBackingStore(0);
    SQuilloryPane& direct = Canvas();
    auto boxPixel = [](SQuilloryPane& pane) {
        APoint local = ToLocal(pane, {-300, -200});
        Point p = {SInt16(local.y), SInt16(local.x)};
        pane.LocalToPortPoint(p);
        return WindowTestSupport::PixelAt(pane.GetMacWindow(), p.h, p.v);
    };
    for (SQuilloryPane* pane : {&stored, &direct}) {
        EXPECT_EQ(boxPixel(*pane), 0xFF0000u) << "no profile";
        pane->Model()->SetProfile(profile);
        pane->InvalidateAllSites();
        Update(*pane);
        EXPECT_EQ(boxPixel(*pane), 0x0000FFu) << (pane == &stored ? "stored" : "direct");
    }
    const std::vector<UInt32> a = Pixels(stored), b = Pixels(direct);
    ASSERT_EQ(a.size(), b.size());
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)) > 1)
                ++differing;
    EXPECT_EQ(differing, 0u) << "the store's copy matches what the pane draws directly";
}
