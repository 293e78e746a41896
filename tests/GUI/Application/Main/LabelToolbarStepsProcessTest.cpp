// The label toolbar of the built program used with the mouse, a process of its own under the
// virtual display: over a project of eight labels, the slider moved to the seventh label,
// Reset, Next and New clicked, each acting on the label the one before left current, and the
// project saved by Save's key and read back.

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/Sites/SVexMessage.h"
#include "LabelToolbarWindow.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;
using namespace LabelToolbarWindow;

// Places on the toolbar's content, from its layout: the middles of its buttons and the
// slider's track (from 4 across, 548 wide with a thumb of 12, at 30 down, 20 high).
struct Spot {
    int h, v;
};
constexpr Spot kNext{264, 15}, kNew{392, 15}, kReset{522, 15};
Spot SliderAt(int value, int count) {
    constexpr int kLeft = 4, kLength = 548, kThumb = 12;
    return {kLeft + kThumb / 2 + (kLength - kThumb) * (value - 1) / (count - 1), 40};
}

void ClickOn(Display* x, Window window, Spot spot) {
    const Geometry g = GeometryOf(x, window);
    XTestFakeMotionEvent(x, -1, g.x + spot.h, g.y + spot.v, CurrentTime);
    XSync(x, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
}

// The texts of the per-label site's records, in label order.
std::vector<std::string> Records(const SSite& site) {
    std::vector<std::string> texts;
    for (UInt16 i = 0; i < site.GetNumRecords(); ++i) {
        Handle record = SVexMessage::OrphanTextRecord(site.MiscMessage(), i);
        texts.emplace_back(record != nullptr ? *record : "");
        GlobalFree(record);
    }
    return texts;
}

class LabelToolbarSteps : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mTypes.SetDefaultType(&sLabel);
        mProgram.emplace(mRoot);
    }

    // The labels' texts of the file, or nothing while it cannot be read.
    std::optional<std::vector<std::string>> Saved(const MFileSpec& file) {
        try {
            const SiteList sites = Read(file, sLabel)->Panel()->GetSiteList();
            if (sites.empty()) return std::nullopt;
            return Records(*sites.front());
        } catch (...) {
            return std::nullopt;
        }
    }

    std::optional<Program> mProgram;
};

TEST_F(LabelToolbarSteps, TheSliderAndButtonsActOnTheLabelsAndTheProjectIsSaved) {
    const std::vector<std::string> texts = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"};
    const MFileSpec file = SaveProject("Sheet.plb", *Labels(texts));
    ASSERT_EQ(Saved(file), texts);
    // The seventh label takes the first's text, the eighth stays, and a new empty ninth.
    const std::vector<std::string> expected = {"L1", "L2", "L3", "L4", "L5", "L6", "L1", "L8", ""};
    bool shown = false, saved = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             PointInto(x, project);
             shown = ChooseMenuItem(x, XK_Right, kWindowMenu, 0) &&
                     WaitFor([&] { return Toolbar(x) != 0; }, 10);
             if (!shown) return;
             // A moment for the status pass to give the slider its labels.
             std::this_thread::sleep_for(std::chrono::milliseconds(1000));
             const Window toolbar = Toolbar(x);
             for (Spot spot : {SliderAt(7, 8), kReset, kNext, kNew})
                 ClickOn(x, toolbar, spot);
             PointInto(x, project);
             Tap(x, XK_s, true);
             saved = WaitFor([&] { return Saved(file) == expected; }, 15);
         }});
    EXPECT_TRUE(shown) << outcome.errors;
    EXPECT_TRUE(saved) << outcome.errors;
    const auto read = Saved(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, expected);
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
