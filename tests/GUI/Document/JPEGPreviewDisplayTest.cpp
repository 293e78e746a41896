// The JPEG options dialog's preview of a project's face, written by the document itself through
// the save event it is sent: a JPEG of the face's natural size in the temporary items folder,
// shown decoded with its size in kilobytes, and gone with the size dialog.

#include "DocumentTestSupport.h"

#include "GUI/Sites/SVexLib.h"

#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"
#include "GUI/FileCommands/JPEGDialog/JPEGDialogClasses.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGAttachment.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGDialog.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGOptions.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGOptionsDialog.h"

#include "Platform/Files/Files.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/Controls/LGroupBox.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MAERecord.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace DialogSteps;
using namespace DocumentTest;

// The length starts at -1 and keeps that value when the file can't be opened, so a missing file
// differs from an empty one, whose length is 0.
SInt32 FileLength(const FSSpec& file) {
    SInt16 refNum = 0;
    SInt32 length = -1;
    if (FSpOpenDF(&file, fsRdPerm, &refNum) != noErr) return length;
    GetEOF(refNum, &length);
    FSClose(refNum);
    return length;
}

class JPEGPreview : public DocumentFixture {
protected:
    void SetUp() override {
        // A failed assertion leaves SetUp at once, and gtest then skips the test body, so no
        // dialog is tried without a display.
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        LModelObject::SetDefaultModel(&mProgram);
        mDirector = std::make_unique<LModelDirector>(&mProgram);
        JPEGDialogTest::RegisterDialogClasses();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the director, which was given a pointer to the
        // program, goes first, then the default model is cleared so that it doesn't outlast
        // mProgram.
        mDirector.reset();
        LModelObject::SetDefaultModel(nullptr);
        DocumentFixture::TearDown();
    }

    LDocApplication mProgram;
    std::unique_ptr<LModelDirector> mDirector;
};

TEST_F(JPEGPreview, TheDocumentWritesThePreviewThroughItsSaveEvent) {
    const auto library = std::make_unique<SVexLib>(); // the drawing session pictures draw in
    SQuilloryDoc& doc = *Open(SaveSign("Sign.psn", 1));
    const HORef<SPanel> panel = doc.GetPane()->Model()->Panel();
    Str255 format;
    GetIndString(format, SJPEGDialog::kStringListID, 1);
    FSSpec target = In(Work(), "Sign.jpg");
    MAERecord record(nullptr, 0);
    // The results live outside the block because both dialogs are gone when they are compared.
    FSSpec preview{};
    SInt16 width = 0, height = 0;
    bool decoded = false;
    std::string caption;
    SInt32 bytes = 0;
    {
        // The inner block bounds the dialog's life: the preview must exist after Run and be gone
        // once the dialog is destroyed.
        SJPEGDialog dialog(&doc, record, format, SQuilloryModel::GetLayoutUnit(),
                           panel->LayoutWidth(), panel->LayoutHeight(), &target, nullptr);
        preview = dialog.PreviewFile(3);
        // The steps are set up before Run. They open the options, turn the preview on and read it;
        // the two Escapes then leave the options and the size dialog.
        Driver driver({Click('opti'), Set('doPr', 1),
                       [&](LWindow& window) {
                           auto* options =
                               dynamic_cast<SJPEGOptionsDialog*>(window.GetSuperCommander());
                           // A fatal assertion returns from this lambda only. The results then
                           // keep their starting values, and the checks on size and decoding fail
                           // too.
                           ASSERT_NE(options, nullptr);
                           ASSERT_NE(options->GetPreview(), nullptr);
                           const SJPEGFile& file = options->GetPreview()->GetFile();
                           width = file.Width();
                           height = file.Height();
                           decoded = file.GetOffscreen() != nullptr;
                           Str255 text;
                           window.FindPaneByID('size')->GetDescriptor(text);
                           // A Pascal string holds its length in byte 0 and its characters from
                           // byte 1.
                           caption.assign(reinterpret_cast<const char*>(text + 1), text[0]);
                           // Measured while the caption is on show, since the file doesn't outlive
                           // the dialog.
                           bytes = FileLength(preview);
                       },
                       Key(GDK_KEY_Escape), Key(GDK_KEY_Escape)});
        EXPECT_FALSE(dialog.Run());
        EXPECT_FALSE(driver.timedOut);
        EXPECT_TRUE(MFileSpec(preview).Exists());
    }
    EXPECT_FALSE(MFileSpec(preview).Exists());
    // The target was only named; a cancelled dialog must not create it.
    EXPECT_FALSE(MFileSpec(target).Exists());
    // The face at its natural size, 72 pixels per inch.
    EXPECT_EQ(width, SInt16(panel->LayoutWidth() * 72 / 256));
    // The division drops the fraction: 900 layout units would give 64800 / 256 = 253 pixels.
    EXPECT_EQ(height, SInt16(panel->LayoutHeight() * 72 / 256));
    EXPECT_TRUE(decoded);
    // Whole kilobytes, rounded down: 5000 bytes would read as 4 KB.
    EXPECT_EQ(caption, "File size: " + std::to_string(bytes / 1024) + " KB");
}

} // namespace
