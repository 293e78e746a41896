// The merge source dialogs on a virtual display: a project whose data file was removed opens
// with the alert naming the file; its OK runs the merge file chooser, driven through its GTK
// widgets (the kind pop-up fixes the delimiter; folders and text files are listed, other types
// hidden), and its Cancel leaves the project without merge data. The chooser's filter on its
// own, as a table.

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/Panes/MergeSource/SChooseMergeFile.h"
#include "GUI/Panes/MergeSource/SMergeDisconnectedDialog.h"

#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtk/gtk.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;
using ToolboxFileTest::WriteFile;

std::string Text(ConstStr255Param text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The combo box inside the widget, or null.
GtkWidget* FindCombo(GtkWidget* widget) {
    if (widget == nullptr) return nullptr;
    if (GTK_IS_COMBO_BOX(widget)) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* at = children; at != nullptr && found == nullptr; at = at->next)
        found = FindCombo(GTK_WIDGET(at->data));
    g_list_free(children);
    return found;
}

GtkWidget* VisibleChooser() {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* at = windows; at != nullptr; at = at->next)
        if (GTK_IS_FILE_CHOOSER_DIALOG(at->data) && gtk_widget_get_visible(GTK_WIDGET(at->data)))
            found = GTK_WIDGET(at->data);
    g_list_free(windows);
    return found;
}

// Answers the alert with its button and then, after OK, chooses in the file chooser: the kinds
// given in turn, then the file; it notes the alert's message and what the chooser's filter
// shows. Runs as a repeater, which the alert's loop and the chooser's events give time.
class Driver : public LPeriodical {
public:
    Driver(PaneIDT button, std::vector<gint> kinds, std::string file,
           std::vector<std::string> probes)
        : mButton(button), mKinds(std::move(kinds)), mFile(std::move(file)),
          mProbes(std::move(probes)) {
        StartRepeating();
    }
    void SpendTime(const EventRecord&) override {
        if (std::chrono::steady_clock::now() - mStart > std::chrono::seconds(20)) {
            timedOut = true;
            if (GtkWidget* chooser = VisibleChooser())
                gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
            else if (LWindow* window = LWindow::FetchWindowObject(FrontWindow()))
                window->ProcessCommand(cmd_Close, nullptr);
            return;
        }
        if (GtkWidget* chooser = VisibleChooser()) {
            Choose(chooser);
            return;
        }
        LWindow* window = LWindow::FetchWindowObject(FrontWindow());
        if (window == nullptr ||
            window->FindPaneByID(SMergeDisconnectedDialog::kMessagePaneID) == nullptr)
            return;
        if (!gtk_widget_get_mapped(GetWindowGtkContent(window->GetMacWindow()))) return;
        if (++mTurns % 10 != 0 || mPressed) return;
        Str255 shown;
        window->FindPaneByID(SMergeDisconnectedDialog::kMessagePaneID)->GetDescriptor(shown);
        message = Text(shown);
        ++alerts;
        LPane* button = window->FindPaneByID(mButton);
        ASSERT_NE(button, nullptr);
        Rect frame;
        button->CalcPortFrameRect(frame);
        const Point at{SInt16((frame.top + frame.bottom) / 2),
                       SInt16((frame.left + frame.right) / 2)};
        DisplayTestSupport::SendButton(window->GetMacWindow(), at, 1, true);
        DisplayTestSupport::SendButton(window->GetMacWindow(), at, 1, false);
        mPressed = true;
    }

    std::string message;
    int alerts = 0;
    bool choosers = false;
    std::vector<bool> shown; // what the filter shows of each probe, after the kinds
    bool timedOut = false;

private:
    void Choose(GtkWidget* dialog) {
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        if (!choosers) {
            choosers = true;
            GtkWidget* kinds = FindCombo(gtk_file_chooser_get_extra_widget(chooser));
            ASSERT_NE(kinds, nullptr) << "the kind pop-up";
            for (gint kind : mKinds)
                gtk_combo_box_set_active(GTK_COMBO_BOX(kinds), kind);
            GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
            for (const std::string& probe : mProbes) {
                GtkFileFilterInfo info = {};
                info.contains = GTK_FILE_FILTER_FILENAME;
                info.filename = probe.c_str();
                shown.push_back(filter != nullptr && gtk_file_filter_filter(filter, &info));
            }
            if (mFile.empty()) {
                gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
                return;
            }
            gtk_file_chooser_select_filename(chooser, mFile.c_str());
            return;
        }
        gchar* selected = gtk_file_chooser_get_filename(chooser);
        const bool ready = selected != nullptr && mFile == selected;
        g_free(selected);
        if (ready) gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    }

    PaneIDT mButton;
    std::vector<gint> mKinds;
    std::string mFile;
    std::vector<std::string> mProbes;
    int mTurns = 0;
    bool mPressed = false;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

class MergeSourceDisplay : public DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        UControlRegistry::RegisterClasses();
        TRegistrar<LDialogBox>::Register();
        TRegistrar<LCaption>::Register();
        TRegistrar<LStdButton>::Register();
        SDialogHandler::SetDefaultResFile(CurResFile());
        InstallMergeSourceDialogs();
    }
    void TearDown() override {
        RemoveMergeSourceDialogs();
        DocumentFixture::TearDown();
    }
    // A saved project merged with "people.txt", which is then removed; a folder, a text file
    // of tabs and commas and a picture lie beside it.
    MFileSpec ProjectWithMissingData() {
        // Made first: a file made after the data file went could take its inode, by which
        // the alias would find it.
        fs::create_directory(Work() / "sub");
        WriteFile(Work() / "other.csv", "a\tb,c\r1\t2,3\r");
        WriteFile(Work() / "photo.jpeg", "not a picture");
        WriteFile(Work() / "people.txt", "name\tvalue\rAnn\t1\r");
        SQuilloryDoc& doc = *New();
        EXPECT_EQ(doc.SetMergeSource(In(Work(), "people.txt")), 1);
        const MFileSpec file = In(Work(), "merged.sign");
        doc.DoSaveInSpec(file);
        delete &doc;
        fs::remove(Work() / "people.txt");
        return file;
    }
    std::vector<std::string> Probes() const {
        return {(Work() / "sub").string(), (Work() / "other.csv").string(),
                (Work() / "photo.jpeg").string()};
    }
};

TEST_F(MergeSourceDisplay, TheAlertNamesTheMissingFileAndItsAnswerChoosesOrForgets) {
    struct Case {
        const char* name;
        PaneIDT button;
        std::vector<gint> kinds; // the kind pop-up's items chosen in turn
        bool choose;             // a file chosen in the chooser
        bool merged;
        std::vector<std::string> names; // the data file's field names
    };
    const Case cases[] = {
        {"OK, tab-delimited", FourCC("ok  "), {1}, true, true, {"a", "b,c"}},
        {"OK, tabs then commas", FourCC("ok  "), {1, 0}, true, true, {"a\tb", "c"}},
        {"OK, chooser cancelled", FourCC("ok  "), {}, false, false, {}},
        {"Cancel", FourCC("Cncl"), {}, false, false, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const MFileSpec file = ProjectWithMissingData();
        const bool ok = row.button == FourCC("ok  ");
        Driver driver(row.button, row.kinds, row.choose ? (Work() / "other.csv").string() : "",
                      ok ? Probes() : std::vector<std::string>{});
        SQuilloryDoc& doc = *Open(file);
        EXPECT_FALSE(driver.timedOut);
        EXPECT_EQ(driver.alerts, 1);
        EXPECT_NE(driver.message.find("\xD2people.txt\xD3"), std::string::npos)
            << "[" << driver.message << "]";
        EXPECT_EQ(driver.message.find("^0"), std::string::npos);
        EXPECT_EQ(driver.choosers, ok);
        if (ok) {
            EXPECT_EQ(driver.shown, (std::vector<bool>{true, true, false}));
        }
        EXPECT_EQ(doc.HasMergeData(), row.merged);
        if (row.merged) {
            EXPECT_EQ(doc.CurrentRecord(), 1);
            std::vector<std::string> names;
            for (SInt16 n = 1; n <= doc.MergeInfo()->GetFieldCount(); ++n)
                names.push_back(*doc.MergeInfo()->FieldName(n));
            EXPECT_EQ(names, row.names);
        }
        delete &doc;
        fs::remove_all(Work() / "sub");
    }
}

TEST(SChooseMergeFile, TheKindChosenFixesTheDelimiterAndTheTypeShown) {
    SChooseMergeFile chooser(nullptr);
    EXPECT_EQ(chooser.GetFieldDelimiter(), UInt32(','));
    EXPECT_EQ(chooser.GetFileType(), FourCC("TEXT"));
    struct Case {
        const char* name;
        OSType creator;
        OSType type;
        DescType item;
        bool folder;
        OSType fileType;
        UInt32 delimiter;
        bool shown;
    };
    const Case cases[] = {
        {"text file, tabs", FourCC("tab "), FourCC("TEXT"), typeFSRef, false, FourCC("TEXT"), '\t',
         true},
        {"other type hidden", FourCC("csv "), FourCC("TEXT"), typeFSRef, false, FourCC("JPEG"), ',',
         false},
        {"folder shown", FourCC("csv "), FourCC("TEXT"), typeFSRef, true, 0, ',', true},
        {"every type", FourCC("tab "), FourCC("****"), typeFSS, false, FourCC("JPEG"), '\t', true},
        {"not a file item", FourCC("csv "), FourCC("TEXT"), typeChar, false, FourCC("JPEG"), ',',
         true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        NavMenuItemSpec kind = {0, row.creator, row.type, {}};
        chooser.OnPopupMenuSelect(nullptr, &kind);
        EXPECT_EQ(chooser.GetFieldDelimiter(), row.delimiter);
        AEDesc item = {row.item, nullptr};
        NavFileOrFolderInfo info = {};
        info.isFolder = row.folder;
        info.fileAndFolder.fileInfo.finderInfo.fdType = row.fileType;
        EXPECT_EQ(bool(chooser.OnObjectFilter(&item, &info, kNavFilteringBrowserList)), row.shown);
    }
}

} // namespace
