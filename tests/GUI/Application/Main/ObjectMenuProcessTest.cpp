// The Object menu's Shape submenu chosen from the keyboard in the built program, a process of
// its own under the virtual display: the selected site takes the item's shape as one step, and
// Undo gives its shape back, each read back from the file saved by Save's key.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

#include <optional>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

// The Object menu's place on the menu bar, the Shape submenu's item in it, and the item chosen
// in the submenu (fore shape 4).
constexpr int kObjectMenu = 6;
constexpr int kShapeItem = 2;
constexpr int kChosenShape = 5;

// A sign of one shape site of fore shape 0.
HORef<SQuilloryModel> OneShape() {
    HORef<SQuilloryModel> model = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    SiteList sites;
    HORef<SSite> shape = new SSite(kShapeSite, 0, {-400, -500}, 600, 400, 1, nullptr);
    shape->SetForeShape(0);
    sites.push_back(shape);
    HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), sites);
    panel->SetSourceMap(model->GetDocMargin());
    model->SetPanel(0, panel);
    return model;
}

class ObjectMenuProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
    }

    std::optional<Program> mProgram;
};

TEST_F(ObjectMenuProcess, AShapeFromTheShapeMenuIsOneStepUndone) {
    const MFileSpec file = SaveProject("Shape.psn", *OneShape());
    const auto savedShape = [&](UInt8 shape) {
        return WaitFor([&] {
            try {
                const SiteList sites = Read(file)->Panel()->GetSiteList();
                return sites.size() == 1 && sites.front()->ForeShape() == shape;
            } catch (...) {
                return false;
            }
        });
    };
    bool chosen = false, shaped = false, undone = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes shown{};
             XGetWindowAttributes(x, window, &shown);
             PointInto(x, shown);
             Tap(x, XK_a, true);
             chosen = ChooseSubmenuItem(x, kObjectMenu, kShapeItem, kChosenShape - 1);
             Tap(x, XK_s, true);
             shaped = savedShape(kChosenShape - 1);
             Tap(x, XK_z, true);
             Tap(x, XK_s, true);
             undone = savedShape(0);
         }});
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(shaped) << outcome.errors;
    EXPECT_TRUE(undone) << outcome.errors;
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
