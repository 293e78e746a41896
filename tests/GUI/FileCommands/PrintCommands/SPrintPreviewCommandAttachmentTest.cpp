// The Print Preview command on a project document, headless: enabled always; it shows the
// document's preview when the program can print, and the no-printer alert instead when not.

#include "GUI/FileCommands/PrintCommands/SPrintPreviewCommandAttachment.h"

#include "GUI/Document/DocumentTestSupport.h"

#include "Platform/Events/NestedLoops.h"

#include <gtest/gtest.h>

namespace {

using namespace DocumentTest;

constexpr CommandT cmd_PrintPreview = 1126;

// A document that counts its previews.
class PreviewedDoc : public SQuilloryDoc {
public:
    PreviewedDoc(LCommander* super, const HORef<SQuilloryModel>& model)
        : SQuilloryDoc(super, model, false, false) {}
    // Replaces the real preview with a count, so a row can tell that the command reached the
    // document without a preview being run.
    void DoPrintPreview() override { ++previews; }
    int previews = 0;
};

class PrintPreviewCommand : public DocumentFixture {
protected:
    // The check is installed through a static call and not on a document, so it would outlast the
    // test. Clearing it here also covers a row that leaves early at the ASSERT.
    void TearDown() override {
        SPrintPreviewCommandAttachment::InstallPrinterCheck(nullptr);
        DocumentFixture::TearDown();
    }
};

TEST_F(PrintPreviewCommand, ShowsThePreviewOnlyWhenTheProgramCanPrint) {
    struct Case {
        const char* name;
        SPrintPreviewCommandAttachment::PrinterCheck check;
        int previews;
        std::size_t alerts;
    };
    // Each row expects either one preview or one alert, never both. The null row shows that a
    // missing check counts as being able to print.
    const Case cases[] = {
        {"a way to print", [] { return true; }, 1, 0},
        {"no check installed: a file can always be printed", nullptr, 1, 0},
        {"no way to print", [] { return false; }, 0, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SPrintPreviewCommandAttachment::InstallPrinterCheck(row.check);
        auto* doc = new PreviewedDoc(&mApp, Sign(1));
        // The pointer isn't kept: status and command are sent to the document's pane below and
        // reach the attachment from there.
        new SPrintPreviewCommandAttachment(doc, cmd_PrintPreview);
        // Starts false, so the true expected below has to come from the status call.
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name;
        doc->GetPane()->ProcessCommandStatus(cmd_PrintPreview, enabled, usesMark, mark, name);
        EXPECT_TRUE(enabled);
        // Made anew for each row, so the count of alerts starts from none.
        AlertAnswers answers;
        {
            StNestedLoopTicker ticker;
            doc->GetPane()->ProcessCommand(cmd_PrintPreview, nullptr);
        }
        EXPECT_EQ(doc->previews, row.previews);
        // Stops the test on a wrong count, because the icon check below reads element 0 and needs
        // it to exist.
        ASSERT_EQ(answers.Shown().size(), row.alerts);
        if (row.alerts != 0) {
            EXPECT_EQ(answers.Shown()[0].icon, 2);
        }
        delete doc;
    }
}

} // namespace
