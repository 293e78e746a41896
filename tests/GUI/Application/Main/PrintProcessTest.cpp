// A project file on the built program's command line after --print, the program in a process
// of its own under the virtual display with Shift held at its start (which turns on the error
// log): the file opens in its window and is printed, which, while the project types have no
// print layout engines, reaches the document's print job as far as its log line that no
// printing pane was made.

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
    EXPECT_EQ(outcome.alerts, 0);
    const std::string log = mHome->ErrorLogText();
    EXPECT_NE(log.find("no printing pane"), std::string::npos) << log;
    EXPECT_NE(log.find("SQuilloryDocPrint"), std::string::npos) << log;
}

} // namespace
