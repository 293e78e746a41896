// The Open command's dialog on a virtual display: the files the user chooses reach the
// application's open-documents handler, and a cancel opens nothing; a project file selected is
// previewed with its first panel, and a folder or a file of another kind is not.

#include "GUI/FileCommands/OpenCommand/SOpenCommandAttachment.h"

#include "GUI/FileCommands/OpenCommand/SNavChooseFileDialog.h"

#include "OpenEventRecorder.h"

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"
#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Support/CaseNames.h"
#include "Toolbox/MNavReplyRecord.h"

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Processes/Processes.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Toolbox/ChooserPreviews.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MAEList.h"
#include "Toolbox/MNavigationEventHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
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

// The open dialog with its answers to the chooser's previews noted.
using NotingDialog = ChooserPreviews::Noting<SNavChooseFileDialog>;
using ChooserPreviews::Previewing;

class OpenPreviewTest : public OpenDialogTest {
protected:
    // Runs the open dialog until its user cancels it.
    static void Run(NotingDialog& dialog) {
        MNavReplyRecord reply;
        NavDialogCreationOptions options;
        ASSERT_EQ(NavGetDefaultDialogCreationOptions(&options), noErr);
        dialog.DoCarbonGetFile(&reply, &options, nullptr, nullptr);
        EXPECT_FALSE(reply.validRecord);
    }

    ExportTest::WithQuartzBoxes mBoxes;
};

// A project file selected shows its first panel in the preview area: the pixels of a draw of
// the same panel, read from the file, into a pane of the area's size; a file of the old
// creator reads '????' afterwards.
TEST_F(OpenPreviewTest, AProjectFileShowsItsFirstPanel) {
    SQuilloryModel sign(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    HORef<SPanel> panel = sign.GetPanel(0);
    panel->GetSiteList().push_back(
        ExportTest::Box({0, 0}, panel->LayoutWidth() / 2, panel->LayoutHeight() / 2, 0));
    const MFileSpec file = In(Work(), "Sign.psn");
    mRegistry.PutDocument(file, sign);
    FInfo info = {};
    file.GetFinderInfo(info);
    info.fdType = sSign.GetFileType();
    info.fdCreator = SNavChooseFileDialog::kOldCreator;
    file.SetFinderInfo(info);

    Previewing user(file);
    NotingDialog dialog(&user);
    user.Watch(dialog.answers);
    ASSERT_NO_FATAL_FAILURE(Run(dialog));
    ASSERT_FALSE(dialog.answers.empty());
    EXPECT_TRUE(dialog.answers.back());
    EXPECT_TRUE(user.showing);

    // The same panel drawn into a white pane of the area's size.
    const Rect frame = dialog.frames.back();
    const Rect bounds{0, 0, SInt16(frame.bottom - frame.top), SInt16(frame.right - frame.left)};
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    EraseRect(&bounds);
    std::vector<UInt32> expected;
    {
        SQuilloryModel read(SQuilloryModel::BlankPanelType(), "", &sSign,
                            SQuilloryModel::NewCardType());
        mRegistry.ParseDocument(read, file);
        LGrafPortView view(world);
        auto* pane = new LPane(
            SPaneInfo{FourCC("prev"), bounds.right, bounds.bottom, true, true, {}, 0, 0, 0, 0});
        pane->PutInside(&view);
        HORef<SPanel> first = read.Panel();
        UInt16 mask = SPanelPreviewAttachment::sUseMask | 0x0400;
        SInt16 margin = read.GetDocMargin();
        new SPanelPreviewAttachment(pane, first, read.MergeInfo(), mask, margin);
        pane->Draw(nullptr);
        expected = PortPixels();
    }
    SetGWorld(savedPort, savedDevice);
    DisposeGWorld(world);
    EXPECT_NE(std::count(expected.begin(), expected.end(), ExportTest::kBoxColours[0]), 0)
        << "the box is drawn";
    EXPECT_EQ(dialog.pixels, expected);

    file.GetFinderInfo(info);
    EXPECT_EQ(info.fdCreator, FourCC("????"));
}

struct NotPreviewed {
    const char* name;
    bool folder;
    bool projectType; // a file recorded with the sign's Finder type
};

class NotPreviewedItem : public OpenPreviewTest,
                         public ::testing::WithParamInterface<NotPreviewed> {};

// A folder, a file of another kind or a project file that does not read leaves the preview area
// to the chooser, which hides it; the dialog goes on.
TEST_P(NotPreviewedItem, LeavesThePreviewToTheChooser) {
    MFileSpec item = In(Work(), GetParam().name);
    if (GetParam().folder) {
        fs::create_directories(Work() / GetParam().name);
        item = Folder(Work() / GetParam().name);
    } else {
        WriteFile(Work() / GetParam().name, "some text");
        if (GetParam().projectType) {
            FInfo info = {};
            item.GetFinderInfo(info);
            info.fdType = sSign.GetFileType();
            info.fdCreator = SNavChooseFileDialog::kOldCreator;
            item.SetFinderInfo(info);
        }
    }
    Previewing user(item);
    NotingDialog dialog(&user);
    user.Watch(dialog.answers);
    ASSERT_NO_FATAL_FAILURE(Run(dialog));
    ASSERT_FALSE(dialog.answers.empty());
    EXPECT_FALSE(dialog.answers.back());
    EXPECT_FALSE(user.showing);
    if (GetParam().projectType) {
        FInfo info = {};
        item.GetFinderInfo(info);
        EXPECT_EQ(info.fdCreator, SNavChooseFileDialog::kOldCreator) << "a file not read is kept";
    }
}

INSTANTIATE_TEST_SUITE_P(Items, NotPreviewedItem,
                         ::testing::Values(NotPreviewed{"Cards", true, false},
                                           NotPreviewed{"Notes.txt", false, false},
                                           NotPreviewed{"Damaged.psn", false, true}),
                         DescribedCaseName());

} // namespace
