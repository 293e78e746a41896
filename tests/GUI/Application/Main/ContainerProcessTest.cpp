// Container files on the built program's command line, the program in a process of its own
// under the virtual display with a temporary home: a layout container and a graphics container
// each open in a window titled with its file's name, no alert shows, and Quit ends the program.

#include "GUI/Application/ContainerDocumentSupport.h"
#include "ProgramProcess.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using namespace ContainerDocumentTest;
using namespace ProgramProcess;

class ContainerProcess : public DocumentTest::DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
    }
    // A container of the entries, of the Mac type.
    MFileSpec Write(const std::string& name, OSType type, const std::vector<Entry>& entries) {
        Entries models;
        for (const Entry& e : entries)
            models.push_back(Model(e));
        std::ostringstream bytes;
        SVexResFormatter formatter(bytes);
        EXPECT_EQ(formatter.Format(models), 0);
        WriteFile(Work() / name, bytes.str());
        MFileSpec file = In(Work(), name);
        FInfo info{};
        file.GetFinderInfo(info);
        info.fdType = type;
        file.SetFinderInfo(info);
        return file;
    }

    std::optional<Program> mProgram;
};

TEST_F(ContainerProcess, ContainersOnTheCommandLineOpenInTheirWindows) {
    const MFileSpec layouts =
        Write("Layouts", FourCC("LAYC"), {Sample("Anemone", 1), Sample("Bluebell", 2)});
    const MFileSpec graphics = Write("Clip Art.gfx", FourCC("GRFX"), {Sample("Crocus", 3)});
    std::vector<std::string> titles;
    const Outcome outcome = mProgram->Run({.quit = true,
                                           .arguments = {PathOf(layouts), PathOf(graphics)},
                                           .onWindow = [&](Display* x, Window) {
                                               WaitFor(
                                                   [&] {
                                                       titles.clear();
                                                       for (Window window : ProgramWindows(x))
                                                           titles.push_back(TitleOf(x, window));
                                                       std::sort(titles.begin(), titles.end());
                                                       return titles.size() >= 2;
                                                   },
                                                   20);
                                           }});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(titles, (std::vector<std::string>{"Clip Art.gfx", "Layouts"}));
    EXPECT_EQ(outcome.alerts, 0);
}

} // namespace
