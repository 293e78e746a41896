// Customize in the built program, a process of its own under the virtual display: a selected
// shape, the Object menu's Effect submenu's last item (Customize…) chosen from the keyboard, in
// the dialog another effect clicked in the effect list and OK clicked: the shape's pixels on the
// canvas change, and Undo by its menu key gives the first pixels back exactly.

#include "CanvasPixels.h"
#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

#include <optional>

namespace {

using namespace CanvasPixels;
using namespace DocumentTest;
using namespace ProgramProcess;

// The Object menu's place on the menu bar and the Effect submenu's item in it.
constexpr int kObjectMenu = 6;
constexpr int kEffectItem = 1;
// Where the effect list's second row (Outlines, after Plain) and the OK button lie in the
// dialog's window (its layout's places).
constexpr int kOutlinesH = 228 + 8 + 8 + 40, kOutlinesV = 40 + 42 + 20 + 16 + 8;
constexpr int kOKH = 500 + 40, kOKV = 384 + 12;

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

void TapTimes(Display* x, KeySym key, int times) {
    for (int i = 0; i < times; ++i) {
        Tap(x, key);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
}

void ClickAt(Display* x, Window window, int h, int v) {
    const Geometry at = GeometryOf(x, window);
    XTestFakeMotionEvent(x, -1, at.x + h, at.y + v, CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

// The Effect submenu's last item from the keyboard: the up arrow from its first item wraps
// round to its last.
bool ChooseCustomize(Display* x) {
    const size_t before = ProgramWindows(x).size();
    Tap(x, XK_F10);
    if (!WaitFor([&] { return ProgramWindows(x).size() > before; }, 10)) return false;
    TapTimes(x, XK_Right, kObjectMenu);
    TapTimes(x, XK_Down, kEffectItem);
    TapTimes(x, XK_Right, 1);
    TapTimes(x, XK_Up, 1);
    Tap(x, XK_Return);
    return true;
}

Window CustomizeDialog(Display* x) {
    XWindowAttributes found{};
    return FindProgramWindowIf(x, found, [](const std::string& t) { return t == "Customize"; });
}

class CustomizeProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
    }

    std::optional<Program> mProgram;
};

TEST_F(CustomizeProcess, AnEffectChosenInTheDialogChangesTheSiteAndUndoGivesItsPixelsBack) {
    const MFileSpec file = SaveProject("Customize.psn", *OneShape());
    bool opened = false, closed = false, changed = false, restored = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes shown{};
             XGetWindowAttributes(x, window, &shown);
             PointInto(x, shown);
             Tap(x, XK_a, true);
             const std::vector<guchar> before = SettledCanvas(x, window);

             Window dialog = 0;
             opened = ChooseCustomize(x) && WaitFor([&] { return (dialog = CustomizeDialog(x)); });
             if (!opened) return;
             std::this_thread::sleep_for(std::chrono::milliseconds(500));
             ClickAt(x, dialog, kOutlinesH, kOutlinesV);
             std::this_thread::sleep_for(std::chrono::milliseconds(500));
             ClickAt(x, dialog, kOKH, kOKV);
             closed = WaitFor([&] { return CustomizeDialog(x) == 0; }, 10);

             PointInto(x, shown);
             changed = WaitFor([&] { return !before.empty() && Canvas(x, window) != before; });
             SettledCanvas(x, window);
             Tap(x, XK_z, true);
             restored = WaitFor([&] { return Canvas(x, window) == before; });
         }});
    EXPECT_TRUE(opened) << outcome.errors;
    EXPECT_TRUE(closed);
    EXPECT_TRUE(changed) << outcome.errors;
    EXPECT_TRUE(restored) << outcome.errors;
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
