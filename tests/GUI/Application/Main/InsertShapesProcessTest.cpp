// The Insert menu's Frame chosen from the keyboard in the built program, a process of its own
// under the virtual display: the frame joins the project as one step, square, stretched, in
// its one colour, and Undo takes it out again, each read back from the file saved by Save's
// key.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

#include <optional>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

// The Insert menu's place on the menu bar, and Frame's place from the menu's end (Double
// Arc, Basic Shape, Frame): the items there are always enabled, whatever the signature and the
// music library leave the items at its top.
constexpr int kInsertMenu = 4;
constexpr int kFrameFromEnd = 3;

// Chooses the item `ups` from the end of the menu `steps` right of the bar's first from the
// keyboard; false when no menu came.
bool ChooseFromMenuEnd(Display* x, int steps, int ups) {
    const size_t before = ProgramWindows(x).size();
    Tap(x, XK_F10);
    if (!WaitFor([&] { return ProgramWindows(x).size() > before; }, 10)) return false;
    for (int i = 0; i < steps; ++i) {
        Tap(x, XK_Right);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    for (int i = 0; i < ups; ++i) {
        Tap(x, XK_Up);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    Tap(x, XK_Return);
    return true;
}

// A sign of one shape.
HORef<SQuilloryModel> OneShape() {
    HORef<SQuilloryModel> model = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    SiteList sites;
    HORef<SSite> shape = new SSite(kShapeSite, 0, {-400, -500}, 600, 400, 1, nullptr);
    sites.push_back(shape);
    HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), sites);
    panel->SetSourceMap(model->GetDocMargin());
    model->SetPanel(0, panel);
    return model;
}

class InsertShapesProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
    }

    std::optional<Program> mProgram;
};

TEST_F(InsertShapesProcess, FrameFromTheInsertMenuIsOneStepUndone) {
    const MFileSpec file = SaveProject("Frame.psn", *OneShape());
    std::optional<Site> frame;
    const auto saved = [&](size_t count) {
        return WaitFor([&] {
            try {
                const SiteList sites = Read(file)->Panel()->GetSiteList();
                if (sites.size() != count) return false;
                if (count > 1) frame = sites.back()->GetSite();
                return true;
            } catch (...) {
                return false;
            }
        });
    };
    bool chosen = false, inserted = false, undone = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes shown{};
             XGetWindowAttributes(x, window, &shown);
             PointInto(x, shown);
             chosen = ChooseFromMenuEnd(x, kInsertMenu, kFrameFromEnd);
             Tap(x, XK_s, true);
             inserted = saved(2);
             Tap(x, XK_z, true);
             Tap(x, XK_s, true);
             undone = saved(1);
         }});
    EXPECT_TRUE(chosen);
    ASSERT_TRUE(inserted) << outcome.errors;
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->status & kSiteKindMask, kShapeSite);
    EXPECT_EQ(frame->placement.length, frame->placement.breadth);
    EXPECT_EQ(frame->alignment, 0x54);
    EXPECT_EQ(frame->colorSetColors[3], 17);
    EXPECT_TRUE(undone);
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
