// The Effect menu chosen through the menu bar of the built program, a process of its own under
// the virtual display: a shape selected by a click takes the item's effect, which changes its
// pixels on the canvas, and Undo by its menu key gives the first pixels back exactly.

#include "CanvasPixels.h"
#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"
#include "WindowShots.h"

#include <optional>

namespace {

using namespace DocumentTest;
using namespace CanvasPixels;
using namespace ProgramProcess;

// The Object menu's place on the menu bar and the Effect submenu's item in it; the effect
// chosen is the submenu's third item (Outline), the second (for texts only) being disabled.
constexpr int kObjectMenu = 6;
constexpr int kEffectItem = 1;
constexpr int kEnabledItemsDown = 1;
// How far inside the window the canvas is clear of its edges.
constexpr int kCanvasInset = 48;

// A sign of one large plain shape in the middle of the page.
HORef<SQuilloryModel> OneShape() {
    HORef<SQuilloryModel> model = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    SiteList sites;
    sites.push_back(new SSite(kShapeSite, 0, {0, 0}, 1200, 1200, 1, nullptr));
    HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), sites);
    panel->SetSourceMap(model->GetDocMargin());
    model->SetPanel(0, panel);
    return model;
}

class EffectMenuProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
    }

    std::optional<Program> mProgram;
};

TEST_F(EffectMenuProcess, AnEffectFromTheMenuBarChangesTheSiteAndUndoGivesItsPixelsBack) {
    const MFileSpec file = SaveProject("Effect.psn", *OneShape());
    bool chosen = false, changed = false, restored = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             const Geometry at = GeometryOf(x, window);
             SettledCanvas(x, window);
             // A click in the middle of the page selects the shape; the pointer then rests
             // low at the left, clear of the menus to come.
             XTestFakeMotionEvent(x, -1, at.x + at.width / 2, at.y + at.height / 2, CurrentTime);
             XTestFakeButtonEvent(x, 1, True, CurrentTime);
             XTestFakeButtonEvent(x, 1, False, CurrentTime);
             XTestFakeMotionEvent(x, -1, at.x + kCanvasInset + 10,
                                  at.y + at.height - kCanvasInset - 10, CurrentTime);
             XSync(x, False);
             std::this_thread::sleep_for(std::chrono::milliseconds(500));
             const std::vector<guchar> before = SettledCanvas(x, window);

             chosen = ChooseSubmenuItem(x, kObjectMenu, kEffectItem, kEnabledItemsDown);
             changed = WaitFor(
                 [&] { return !before.empty() && Canvas(WindowShots::Shot(x, window)) != before; });
             SettledCanvas(x, window);
             Tap(x, XK_z, true);
             restored = WaitFor([&] { return Canvas(WindowShots::Shot(x, window)) == before; });
         }});
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(changed) << outcome.errors;
    EXPECT_TRUE(restored) << outcome.errors;
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
