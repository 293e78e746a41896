#pragma once
// Palettes made from the test layouts (tests/data/GUI/Panes/palettes.r) over a main screen of
// 1024 by 768 and a second one at its right, with their positions saved into a resource file
// of the test's own and a target commander answering the commands' status from a table.
//
// Layout 300 may dock at every edge; 301 only at the top, with its frame against the edge.
// Both lay their content out at (100, 200), 100 wide and 50 high. Layout 320 is a project
// window.

#include "GUI/Application/Menus/StatusTableCommander.h"
#include "GUI/Panes/DialogMenu/SDialogMenu.h"
#include "GUI/Panes/DialogMenu/SDocumentWindow.h"
#include "GUI/Utility/SWindowPosition.h"

#include "Platform/Events/Events.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PaletteTest {

constexpr ResIDT kEveryEdge = 300;
constexpr ResIDT kTopFrame = 301;
constexpr ResIDT kProjectWindow = 320;
constexpr ClassIDT kPaletteClass = FourCC("Tpal");
constexpr ClassIDT kMenuButtonClass = FourCC("Tmnu");
constexpr Rect kMainScreen = {0, 0, 768, 1024};
constexpr QDScreenFacts kScreens[] = {{kMainScreen, 32}, {{0, 1024, 600, 1824}, 32}};

// A button that shows a menu of its own, and so issues its own commands.
class MenuButton : public LStdCheckBox, public SPseudoMenu {
public:
    explicit MenuButton(LStream* stream) : LStdCheckBox(stream) {}
    void UpdateCommands() override {}
};

inline Point TopLeft(const LWindow* window) {
    Rect bounds;
    window->GetGlobalBounds(bounds);
    return {bounds.top, bounds.left};
}

inline std::string Where(Point p) {
    return "(" + std::to_string(p.v) + ", " + std::to_string(p.h) + ")";
}

class PaletteFixture {
protected:
    void SetUpPalettes() {
        WindowsReset();
        EventsReset();
        QDSetScreens(kScreens, 2);
        const std::string bytes = TestFiles::ReadFile(BM_PALETTE_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        mPositions = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mPositions, -1) << err;
        SWindowPosition::SetDefaultResFile(mPositions);
        URegistrar::DisposeClassTable();
        TRegistrar<LView>::Register();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<MenuButton>::Register(kMenuButtonClass);
        TRegistrar<SDialogMenu>::Register(kPaletteClass);
        TRegistrar<SDocumentWindow>::Register();
        LCommander::SwitchTarget(&mTarget);
        LCommander::SetUpdateCommandStatus(false);
    }
    void TearDownPalettes() {
        LCommander::SwitchTarget(nullptr);
        URegistrar::DisposeClassTable();
        SWindowPosition::SetDefaultResFile(-1);
        MacResources::CloseAll();
        QDResetScreens();
        WindowsReset();
        EventsReset();
    }

    // A palette of the layout, shown; the test owns it.
    std::unique_ptr<SDialogMenu> MakePalette(ResIDT layout) {
        LWindow* window = LWindow::CreateWindow(layout, &mTarget);
        auto* palette = dynamic_cast<SDialogMenu*>(window);
        EXPECT_NE(palette, nullptr);
        if (palette != nullptr) palette->Show();
        return std::unique_ptr<SDialogMenu>(palette);
    }

    // Drags the palette to the content top left and lets go there.
    static void DropAt(SDialogMenu& palette, Point topLeft) {
        palette.DoSetPosition(topLeft);
        EventRecord click{};
        click.what = mouseDown;
        GetGlobalMouse(&click.where);
        palette.ClickInDrag(click);
    }

    StatusTable::StatusTableCommander mTarget;
    SInt16 mLayouts = -1;
    SInt16 mPositions = -1;
};

} // namespace PaletteTest
