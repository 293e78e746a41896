// The Open command's dialog on a virtual display: the files the user chooses reach the
// application's open-documents handler, and a cancel opens nothing.

#include "GUI/FileCommands/OpenCommand/SOpenCommandAttachment.h"

#include "OpenEventRecorder.h"

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Processes/Processes.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MAEList.h"
#include "Toolbox/MNavigationEventHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ToolboxFileTest::WriteFile;

using OpenEventRecorder::sOpened;

// Plays the user: selects the files, and once the dialog shows them chosen, opens them (or
// cancels). A dialog still up after 400 events is cancelled and the test fails.
class User : public MNavigationEventHandler {
public:
    User(std::vector<FSSpec> files, bool open) : mFiles(std::move(files)), mOpen(open) {}

    void OnEvent(NavCBRec* params) override {
        NavDialogRef dialog = params->context;
        if (++mEvents > 400) {
            ADD_FAILURE() << "the dialog is still up";
            NavCustomControl(dialog, kNavCtlCancel, nullptr);
            return;
        }
        if (mEnded) return;
        if (!mOpen) {
            mEnded = NavCustomControl(dialog, kNavCtlCancel, nullptr) == noErr;
            return;
        }
        AEDescList shown = {typeNull, nullptr};
        SInt32 count = 0;
        if (NavCustomControl(dialog, kNavCtlGetSelection, &shown) == noErr)
            AECountItems(&shown, &count);
        AEDisposeDesc(&shown);
        if (count == SInt32(mFiles.size())) {
            mEnded = NavCustomControl(dialog, kNavCtlAccept, nullptr) == noErr;
        } else if (mEvents % 10 == 1) {
            // The chooser loads the folder in the background: select again until it shows
            // the files chosen.
            MAEList wanted(nullptr, 0, false);
            for (const FSSpec& file : mFiles)
                wanted.PutPtr(typeFSS, &file, sizeof file, 0);
            NavCustomControl(dialog, kNavCtlSetSelection, static_cast<AEDescList*>(wanted));
        }
    }

private:
    std::vector<FSSpec> mFiles;
    bool mOpen;
    bool mEnded = false;
    int mEvents = 0;
};

class OpenDialogTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        RegisterModelTypes();
        OpenApplicationResources(); // the watch cursor
        mRecording = std::make_unique<OpenEventRecorder::Recording>(FourCC("BMrk"));
        ASSERT_TRUE(mRecording->Installed());
    }
    void TearDown() override {
        mRecording.reset();
        FileTest::TearDown();
    }

    std::unique_ptr<OpenEventRecorder::Recording> mRecording;

    FSSpec Project(const std::string& base) {
        const std::string name = base + "." + sGreetingCard.GetFileExtension();
        WriteFile(Work() / name, "card");
        return In(Work(), name);
    }

    SModelTypeRegistry mTypes;
    SFileRegistry mRegistry{1001};
};

// The chosen project reaches the application's handler, and the command answers that files
// were chosen.
TEST_F(OpenDialogTest, AChosenProjectReachesTheApplication) {
    const std::string card = "Card." + std::string(sGreetingCard.GetFileExtension());
    User user({Project("Card")}, true);
    EXPECT_TRUE(SOpenCommandAttachment::DoOpenDialog(nullptr, user));
    EXPECT_EQ(sOpened, (std::vector<std::vector<std::string>>{{card}}));
}

TEST_F(OpenDialogTest, ACancelOpensNothing) {
    User user({Project("Card")}, false);
    EXPECT_FALSE(SOpenCommandAttachment::DoOpenDialog(nullptr, user));
    EXPECT_TRUE(sOpened.empty());
}

} // namespace
