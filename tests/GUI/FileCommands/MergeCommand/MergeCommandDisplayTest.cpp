// The Merge command with the dialog bundle's wizard driven at its widgets: when it is offered,
// the delimiter a path's name selects, the wizard's first-record choice reaching the document
// before the file, a path that names no file changing nothing, the address-book page, Cancel and
// the wizard's own errors leaving the document as it was (the errors logged with their lines).

#include "GUI/FileCommands/MergeCommand/MergeWizardDriver.h"

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/FileCommands/MergeCommand/SMergeCommand.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Sites/ModelTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;
using namespace merge_wizard;
using ToolboxFileTest::WriteFile;
using NoneFunction = int (*)();

// What a test compares of a document's merge data.
struct MergeState {
    bool hasData;
    bool namesLine;
    char delimiter;
    SInt32 records;
    std::vector<std::string> names;
    bool operator==(const MergeState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const MergeState& s) {
    out << s.hasData << " names line " << s.namesLine << " delimiter " << int(s.delimiter) << " "
        << s.records << " records:";
    for (const std::string& name : s.names)
        out << " " << name;
    return out;
}

MergeState StateOf(SQuilloryDoc& doc) {
    MergeState state{doc.HasMergeData(),
                     doc.FirstRecordIsNames(),
                     doc.GetFieldDelimiter(),
                     doc.CountRecords(),
                     {}};
    for (SInt16 n = 1; n <= doc.MergeInfo()->GetFieldCount(); ++n)
        state.names.push_back(*doc.MergeInfo()->FieldName(n));
    return state;
}

class MergeCommand : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(DialogBundle(), nullptr);
        mSource = SApplicationBundle::InstallSource([] { return DialogBundle(); });
        CReportError::InitErrorReporting();
    }
    void TearDown() override {
        CReportError::TerminateErrorReporting();
        SApplicationBundle::InstallSource(mSource);
        DocumentFixture::TearDown();
    }

    SQuilloryDoc* Make(const SModelType& type, UInt16 labels = 1) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
        model->SetLabelCount(labels);
        return new SQuilloryDoc(&mApp, model, false, false);
    }
    // An envelope with its Merge command.
    SQuilloryDoc* Envelope() {
        SQuilloryDoc* doc = Make(sEnvelope);
        mCommand = new SMergeCommandAttachment(doc, 1151);
        return doc;
    }
    fs::path Data(const std::string& name, const std::string& bytes) {
        WriteFile(Work() / name, bytes);
        return Work() / name;
    }
    // Runs the command, doing the steps in the wizard once it is shown.
    void Run(const std::function<void()>& steps) {
        int misses = 0;
        When([] { return ShownWindow(kTitle) != nullptr; }, steps, &misses);
        mCommand->ExecuteCommand(0);
        EXPECT_EQ(misses, 0);
        EXPECT_EQ(ShownWindow(kTitle), nullptr);
        EXPECT_EQ(g_nSelection, 0);
        Pump();
    }
    // The steps to the file on the data-file page, the first-record box set.
    static void ToFile(const fs::path& file, bool namesLine) {
        Click("buttonNext");
        Set("buttonTreatFirstRecord", namesLine);
        ChooseFile(file);
    }
    std::string Log() const { return mHome->ErrorLogText(); }

    SMergeCommandAttachment* mCommand = nullptr;
    SApplicationBundle::Source mSource = nullptr;
};

TEST_F(MergeCommand, IsOfferedForMergingTypesAndSheetsOfOneLabel) {
    struct Case {
        const char* name;
        const SModelType& type;
        UInt16 labels;
        bool enabled;
    };
    const Case cases[] = {
        {"envelope", sEnvelope, 1, true},          {"one_label", sLabel, 1, true},
        {"two_labels", sLabel, 2, false},          {"greeting_card", sGreetingCard, 1, false},
        {"business_card", sBusinessCard, 1, true}, {"calendar", sCalendar, 1, false}};
    for (const Case& c : cases) {
        SQuilloryDoc* doc = Make(c.type, c.labels);
        // The canvas owns its commands.
        auto* command = new SMergeCommandAttachment(doc, 1151);
        Boolean enabled = !c.enabled;
        SCommandStatus status{&enabled, nullptr, nullptr, nullptr, 1151};
        command->FindCommandStatus(status);
        EXPECT_EQ(enabled, c.enabled) << c.name;
        delete doc;
    }
}

TEST_F(MergeCommand, ThePathsNameChoosesTheDelimiterAndTheBoxComesBeforeTheFile) {
    SQuilloryDoc* doc = Envelope();
    struct Case {
        const char* file;
        std::string bytes;
        char delimiter;
        std::vector<std::string> names;
    };
    const Case cases[] = {{"Tabs.TXT", "a\tb\nc\td\n", '\t', {"a", "b"}},
                          {"list.csv", "a,b\nc,d\n", ',', {"a", "b"}},
                          {"list.dat", "a,b\nc,d\n", ',', {"a", "b"}}};
    // The wizard's first-record box starts on.
    ASSERT_EQ(Export<int (*)(void (*)())>("MailMerge_init")(MailMergeWizardCallBack), 0);
    for (const Case& c : cases) {
        SMergeCommandAttachment::SetPath(Data(c.file, c.bytes).c_str());
        EXPECT_EQ(mCommand->GetOtherMergeSourceInformation(), 0) << c.file;
        EXPECT_EQ(StateOf(*doc), (MergeState{true, true, c.delimiter, 1, c.names})) << c.file;
    }

    // With the box off the first line is a record, and its names are the numbered ones.
    const fs::path three = Data("three.csv", "a,b\nc,d\ne,f\n");
    Run([&] {
        ToFile(three, false);
        Click("buttonFinish");
    });
    EXPECT_EQ(SMergeCommandAttachment::GetPath(), three.string());
    const MergeState state = StateOf(*doc);
    EXPECT_FALSE(state.namesLine);
    EXPECT_EQ(state.records, 3);
    EXPECT_EQ(state.delimiter, ',');
    EXPECT_NE(state.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(state.names.size(), 2u);
}

TEST_F(MergeCommand, WhatDoesNotApplyAFileLeavesTheDocumentAsItWas) {
    SQuilloryDoc* doc = Envelope();
    doc->GetPane()->SetDirty(false);
    const fs::path tabs = Data("old.txt", "n\tv\nx\ty\nz\tw\n");
    Run([&] {
        ToFile(tabs, true);
        Click("buttonFinish");
    });
    const MergeState before = StateOf(*doc);
    ASSERT_EQ(before, (MergeState{true, true, '\t', 2, {"n", "v"}}));
    // A new merge source is a change to save.
    EXPECT_TRUE(doc->IsModified());
    doc->GetPane()->SetDirty(false);

    const fs::path gone = Data("gone.csv", "a,b,c\nd,e,f\n");
    const fs::path later = Data("later.csv", "a,b\nc,d\n");
    struct Case {
        const char* name;
        std::function<void()> steps;
        const char* logged; // the source of the line logged, or null for none
    };
    const Case cases[] = {
        // The file goes between its choice and Finish: the path names no file.
        {"a_path_that_names_no_file",
         [&] {
             ToFile(gone, false);
             fs::remove(gone);
             Click("buttonFinish");
         },
         "GUI/File Commands/SMergeCommand"},
        {"cancel",
         [&] {
             ToFile(later, false);
             Click("buttonCancel");
         },
         nullptr},
        // All Groups on the address-book page (Finish comes with a file read before).
        {"all_groups",
         [&] {
             ToFile(later, false);
             Click("buttonBack");
             Set("buttonAddressBook", true);
             Click("buttonNext");
             GtkTreePath* all = gtk_tree_path_new_first();
             gtk_tree_selection_select_path(
                 gtk_tree_view_get_selection(GTK_TREE_VIEW(Widget("tableViewGroups"))), all);
             gtk_tree_path_free(all);
             Click("buttonFinish");
         },
         nullptr},
        // Back on the first page fails; the Finish after it applies nothing.
        {"an_error_of_the_wizard",
         [&] {
             Click("buttonBack");
             ToFile(later, false);
             Click("buttonFinish");
         },
         "MailMergeController"},
    };
    for (const Case& c : cases) {
        const size_t logged = Log().size();
        int pageAtStart = -1;
        Run([&] {
            pageAtStart = Export<NoneFunction>("MailMerge_getCurrentTabViewItemIndex")();
            c.steps();
        });
        EXPECT_EQ(pageAtStart, 0) << c.name;
        EXPECT_EQ(StateOf(*doc), before) << c.name;
        EXPECT_FALSE(doc->IsModified()) << c.name;
        const std::string added = Log().substr(logged);
        if (c.logged == nullptr) {
            EXPECT_EQ(added, "") << c.name;
        } else {
            EXPECT_NE(added.find(c.logged), std::string::npos) << c.name << ": " << added;
        }
    }
    // The wizard's error is logged with its line.
    const int line = Export<NoneFunction>("MailMerge_getControllerError")();
    EXPECT_NE(Log().find("MailMergeController, Line " + std::to_string(line) + ":"),
              std::string::npos);
}

TEST_F(MergeCommand, WithoutTheBundleItIsLoggedAndEnds) {
    SQuilloryDoc* doc = Envelope();
    SApplicationBundle::InstallSource(nullptr);
    mCommand->ExecuteCommand(0);
    EXPECT_NE(Log().find("GUI/File Commands/SMergeCommand"), std::string::npos);
    EXPECT_FALSE(doc->HasMergeData());
    // A path that is empty or too long keeps the one before.
    SMergeCommandAttachment::SetPath("/kept.csv");
    SMergeCommandAttachment::SetPath("");
    SMergeCommandAttachment::SetPath(std::string(SMergeCommandAttachment::kPathSize, 'a').c_str());
    EXPECT_STREQ(SMergeCommandAttachment::GetPath(), "/kept.csv");
}

} // namespace
