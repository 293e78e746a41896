// A new project window under a palette docked at the top of the screen, headless: its frame
// starts where the palette's ends, its content a title bar lower.

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/Panes/DialogMenu/PaletteTestSupport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Windows/WindowBounds.h"

namespace {

using namespace DocumentTest;
using namespace PaletteTest;

// Opens two resource forks before any window exists, the palette layouts and an empty fork that
// serves as the default for window positions, then registers the pane classes. The test builds the
// palette from those layouts, docks it and compares its frame with those of new project windows.
// Teardown releases the palette before the forks.
class DocumentUnderPalette : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        QDSetScreens(kScreens, 2);
        const std::string bytes = TestFiles::ReadFile(BM_PALETTE_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        // The callback ignores the bytes it is given and reports success, so positions stored here
        // reach no file.
        mPositions = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mPositions, -1) << err;
        SWindowPosition::SetDefaultResFile(mPositions);
        TRegistrar<LView>::Register();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<MenuButton>::Register(kMenuButtonClass);
        TRegistrar<SDialogMenu>::Register(kPaletteClass);
    }
    void TearDown() override {
        mPalette.reset();
        // The default is cleared before its fork closes, so that it never names a closed fork.
        SWindowPosition::SetDefaultResFile(-1);
        CloseResFile(mPositions);
        CloseResFile(mLayouts);
        DocumentFixture::TearDown();
        QDResetScreens();
    }

    static Rect Bounds(const LWindow& window, WindowRegionCode region) {
        // A failed call is recorded without stopping the test, hence the zeroed start value.
        Rect bounds{};
        EXPECT_EQ(GetWindowBounds(window.GetMacWindow(), region, &bounds), noErr);
        return bounds;
    }

    std::unique_ptr<LWindow> mPalette;
    SInt16 mLayouts = -1;
    SInt16 mPositions = -1;
};

TEST_F(DocumentUnderPalette, ANewProjectWindowStartsUnderThePalettesFrame) {
    mPalette.reset(LWindow::CreateWindow(kTopFrame, &mApp));
    // mPalette keeps ownership; this pointer only borrows the window.
    auto* palette = dynamic_cast<SDialogMenu*>(mPalette.get());
    ASSERT_NE(palette, nullptr);
    palette->Show();
    palette->SetDockState(SDockable::dock_Top);
    const Rect paletteFrame = Bounds(*palette, kWindowStructureRgn);
    ASSERT_EQ(paletteFrame.top, 0);
    SQuilloryDoc& doc = *New();
    const Rect frame = Bounds(*doc.GetWindow(), kWindowStructureRgn);
    const Rect content = Bounds(*doc.GetWindow(), kWindowContentRgn);
    EXPECT_EQ(frame.top, paletteFrame.bottom);
    // With a palette ending at 40, the frame starts at 40 and the content at 60.
    EXPECT_EQ(content.top, paletteFrame.bottom + 20);
    // Hidden, it is no longer in the way.
    palette->Hide();
    SQuilloryDoc& next = *New();
    // paletteFrame still holds the bounds measured before hiding.
    EXPECT_LT(Bounds(*next.GetWindow(), kWindowStructureRgn).top, paletteFrame.bottom);
}

} // namespace
