// The label toolbar of the built program, a process of its own under the virtual display: over
// a project of eight labels, the Window menu's toggle chosen from the keyboard shows it with its
// buttons, texts and slider, and the program then quits cleanly.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

// The Window menu's place on the menu bar; the toggle is its first item.
constexpr int kWindowMenu = 8;
// The toolbar's content size (its layout's).
constexpr int kToolbarWidth = 556, kToolbarHeight = 56;

// A label project of the texts, one per label, in its one text site.
HORef<SQuilloryModel> Labels(const std::vector<std::string>& texts) {
    HORef<SQuilloryModel> model =
        new SQuilloryModel(sLabel.GetPanelType(0, 0), "Times", &sLabel, 0);
    HORef<SSite> site = new SSite(kTextSite, 0, {0, 0}, 300, 80, 1, "Times");
    site->SetAllLabels(0);
    HORef<SPanel> panel = new SPanel(model->Panel()->GetPanel(), SiteList{site});
    panel->SetSourceMap(model->GetDocMargin());
    model->SetPanel(0, panel);
    model->SetLabelCount(UInt16(texts.size()));
    for (UInt16 label = 0; label < texts.size(); ++label) {
        site->SetCurrentRecord(label);
        site->SetCurrentText(texts[label].c_str());
    }
    site->SetCurrentRecord(0);
    return model;
}

// The toolbar while it is shown: the program's window of its size without a title, or 0.
Window Toolbar(Display* x) {
    for (Window window : ProgramWindows(x)) {
        const Geometry g = GeometryOf(x, window);
        if (TitleOf(x, window).empty() && g.width == kToolbarWidth && g.height == kToolbarHeight)
            return window;
    }
    return 0;
}

class LabelToolbarProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mTypes.SetDefaultType(&sLabel);
        mProgram.emplace(mRoot);
    }

    std::optional<Program> mProgram;
};

TEST_F(LabelToolbarProcess, TheWindowMenusToggleFromTheKeyboardShowsItAndTheProgramQuits) {
    const MFileSpec file =
        SaveProject("Sheet.plb", *Labels({"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"}));
    bool shown = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             PointInto(x, project);
             shown = ChooseMenuItem(x, XK_Right, kWindowMenu, 0) &&
                     WaitFor([&] { return Toolbar(x) != 0; }, 10);
             // A moment for the status pass to fill it before Quit.
             std::this_thread::sleep_for(std::chrono::milliseconds(1000));
             shown = shown && Toolbar(x) != 0;
         }});
    EXPECT_TRUE(shown) << outcome.errors;
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
