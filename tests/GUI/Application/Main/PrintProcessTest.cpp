// A project file on the built program's command line after --print, the program in a process
// of its own under the virtual display with Shift held at its start (which turns on the error
// log): the file opens in its window and is printed through its type's print layout engine;
// the job names no printer and the test's desktop has none by default, so the job cannot begin
// and its failure is shown once, in front of the window, and answered.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

#include <optional>
#include <string>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

class PrintProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
    }

    std::optional<Program> mProgram;
};

TEST_F(PrintProcess, AFileToPrintOpensAndReachesItsPrintJob) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    std::string title;
    const Outcome outcome =
        mProgram->Run({.quit = true,
                       .arguments = {"--print", PathOf(file)},
                       .onWindow = [&](Display* x, Window window) { title = TitleOf(x, window); }});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(title, "Sign.psn");
    EXPECT_EQ(outcome.alerts, 1);
}

} // namespace
