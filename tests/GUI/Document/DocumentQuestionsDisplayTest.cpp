// The questions a project document asks through the desktop's dialogs, on a virtual display,
// answered through their GTK widgets: whether to save before closing (each answer, and the
// quitting form), whether to discard the changes on Revert (also of a file that no longer
// reads), and the save dialog of an untitled project.

#include "DialogDriver.h"
#include "DocumentTestSupport.h"
#include "ReportedFailures.h"

#include "GUI/FileCommands/ExceptionHandlers/SExceptionHandler.h"
#include "Platform/Files/FileFaults.h"
#include "Support/CaseNames.h"

#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtk/gtk.h>

#include <functional>

namespace {

using namespace DocumentTest;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;

std::string MessageText(GtkWidget* dialog) {
    gchar* text = nullptr;
    g_object_get(dialog, "text", &text, nullptr);
    std::string shown = text != nullptr ? text : "";
    g_free(text);
    return shown;
}

// Answers a question with the response, keeping its text.
DialogDriver::Step Answer(gint response, std::string& text) {
    return [response, &text](GtkWidget* dialog) {
        if (!GTK_IS_MESSAGE_DIALOG(dialog)) return false;
        text = MessageText(dialog);
        gtk_dialog_response(GTK_DIALOG(dialog), response);
        return true;
    };
}

class DocumentQuestions : public DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
    }
    SQuilloryDoc& EditedSign(const MFileSpec& file) {
        SQuilloryDoc& doc = *Open(file);
        EditShape(doc, {0x3333, 0, 0});
        return doc;
    }
    UInt16 SavedRed(const MFileSpec& file) {
        return StartRed(**std::next(Read(file)->Panel()->GetSiteList().begin(), 3));
    }
};

struct CloseCase {
    const char* name;
    gint response;
    bool closes;
    bool saved;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosingAsks : public DocumentQuestions, public testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingAsks, AndDoesWhatTheAnswerSays) {
    const CloseCase& c = GetParam();
    const MFileSpec file = SaveSign("Sign.psn", 1);
    SQuilloryDoc* doc = &EditedSign(file);
    std::string text;
    DialogDriver driver(Answer(c.response, text));
    EXPECT_EQ(doc->AttemptClose(kAEAsk), c.closes);
    EXPECT_EQ(driver.Dialogs(), 1);
    EXPECT_NE(text.find("“Sign.psn”?"), std::string::npos) << text;
    EXPECT_EQ(IsOpen(doc), !c.closes);
    EXPECT_EQ(SavedRed(file) == 0x3333, c.saved);
    if (!c.closes) {
        EXPECT_TRUE(doc->IsModified());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingAsks,
                         testing::Values(CloseCase{"save", kNavAskSaveChangesSave, true, true},
                                         CloseCase{"don't save", kNavAskSaveChangesDontSave, true,
                                                   false},
                                         CloseCase{"cancel", GTK_RESPONSE_CANCEL, false, false}),
                         DescribedCaseName());

TEST_F(DocumentQuestions, QuittingAsksTheQuittingForm) {
    SQuilloryDoc* doc = &EditedSign(SaveSign("Sign.psn", 1));
    std::string text;
    DialogDriver driver(Answer(GTK_RESPONSE_CANCEL, text));
    EXPECT_FALSE(doc->AttemptQuitSelf(kAEAsk));
    EXPECT_NE(text.find("before quitting?"), std::string::npos) << text;
    EXPECT_TRUE(IsOpen(doc));
}

// Revert asks first; discarding gives back the file's project, cancelling keeps the changes.
// A file that no longer reads leaves the project as it is and the failure is shown.
TEST_F(DocumentQuestions, RevertAsksAndKeepsTheProjectWhenTheFileNoLongerReads) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    SQuilloryDoc& doc = EditedSign(file);
    ReportedFailures failures;
    std::string text;
    {
        DialogDriver driver(Answer(GTK_RESPONSE_CANCEL, text));
        EXPECT_TRUE(doc.ObeyCommand(cmd_Revert, nullptr));
        EXPECT_EQ(driver.Dialogs(), 1);
    }
    EXPECT_NE(text.find("discard"), std::string::npos) << text;
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(StartRed(*Shape(doc)), 0x3333);

    const std::string good = ReadFile(Work() / "Sign.psn");
    WriteFile(Work() / "Sign.psn", good.substr(0, 40));
    {
        DialogDriver driver(Answer(kNavAskDiscardChanges, text));
        EXPECT_TRUE(doc.ObeyCommand(cmd_Revert, nullptr));
    }
    ASSERT_EQ(failures.codes.size(), 1u);
    EXPECT_EQ(failures.codes[0], 512);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(StartRed(*Shape(doc)), 0x3333);

    WriteFile(Work() / "Sign.psn", good);
    {
        DialogDriver driver(Answer(kNavAskDiscardChanges, text));
        EXPECT_TRUE(doc.ObeyCommand(cmd_Revert, nullptr));
    }
    EXPECT_EQ(failures.codes.size(), 1u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_NE(StartRed(*Shape(doc)), 0x3333);
}

// Save of an untitled project goes through the save dialog, which offers the name with the
// project type's extension; saving there names the window after the file. A cancel writes
// nothing.
TEST_F(DocumentQuestions, AnUntitledProjectSavesThroughTheSaveDialog) {
    SQuilloryDoc& doc = *New(2);
    std::string offered;
    bool cancel = true;
    const std::string folder = Work().string();
    DialogDriver driver([&](GtkWidget* dialog) {
        if (!GTK_IS_FILE_CHOOSER(dialog)) return false;
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        if (offered.empty()) {
            gchar* name = gtk_file_chooser_get_current_name(chooser);
            offered = name != nullptr ? name : "";
            g_free(name);
            gtk_file_chooser_set_current_folder(chooser, folder.c_str());
            return false;
        }
        gtk_dialog_response(GTK_DIALOG(dialog), cancel ? GTK_RESPONSE_CANCEL : GTK_RESPONSE_ACCEPT);
        return true;
    });
    EXPECT_TRUE(doc.ObeyCommand(cmd_Save, nullptr));
    EXPECT_EQ(offered, "untitled.psn");
    EXPECT_FALSE(fs::exists(Work() / "untitled.psn"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.IsSpecified());

    offered.clear();
    cancel = false;
    EXPECT_TRUE(doc.ObeyCommand(cmd_Save, nullptr));
    ASSERT_TRUE(fs::exists(Work() / "untitled.psn"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.UsesFileSpec(In(Work(), "untitled.psn")));
    EXPECT_EQ(TitleOf(doc), "untitled.psn");
    ExpectSameSites(*Read(In(Work(), "untitled.psn"))->Panel(), *doc.GetPane()->Model()->Panel());
}

// A file gone since it was opened: Save asks for a file as for an untitled project; when the
// user cancels that while closing, the document stays open with its changes.
TEST_F(DocumentQuestions, ClosingAProjectWhoseFileVanishedKeepsItWhenTheSaveIsCancelled) {
    SQuilloryDoc* doc = &EditedSign(SaveSign("Sign.psn", 1));
    fs::remove(Work() / "Sign.psn");
    fs::remove(Work() / "._Sign.psn");
    std::string question, offered;
    DialogDriver driver([&](GtkWidget* dialog) {
        if (GTK_IS_MESSAGE_DIALOG(dialog)) {
            question = MessageText(dialog);
            gtk_dialog_response(GTK_DIALOG(dialog), kNavAskSaveChangesSave);
            return true;
        }
        gchar* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog));
        offered = name != nullptr ? name : "";
        g_free(name);
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        return true;
    });
    EXPECT_TRUE(doc->ObeyCommand(cmd_Close, nullptr));
    EXPECT_EQ(driver.Dialogs(), 2);
    EXPECT_NE(question.find("Sign.psn"), std::string::npos) << question;
    EXPECT_EQ(offered, "Sign.psn");
    ASSERT_TRUE(IsOpen(doc));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(fs::exists(Work() / "Sign.psn"));
}

// A save from the dialog that fails is shown as the command's failure, and the project stays
// untitled and modified, with no file written.
TEST_F(DocumentQuestions, ASaveThatFailsInTheSaveDialogIsShown) {
    SQuilloryDoc& doc = *New(2);
    ReportedFailures failures;
    const std::string folder = Work().string();
    bool placed = false;
    DialogDriver driver([&](GtkWidget* dialog) {
        if (!GTK_IS_FILE_CHOOSER(dialog)) return false;
        if (!placed) {
            placed = true;
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder.c_str());
            return false;
        }
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
        return true;
    });
    {
        FileFaults::Armed armed({FileFaults::Step::Write, "", dskFulErr, 0});
        EXPECT_TRUE(doc.ObeyCommand(cmd_Save, nullptr));
    }
    EXPECT_EQ(failures.codes, std::vector<ExceptionCode>{dskFulErr});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.IsSpecified());
    EXPECT_EQ(TitleOf(doc), "untitled");
    EXPECT_FALSE(fs::exists(Work() / "untitled.psn"));
}

} // namespace
