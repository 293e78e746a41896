// The mail-merge wizard as the program reaches it, through the built bundle, driven at its
// widgets (the open panel answered at its own) with callbacks of the test's: the pages Next and
// Back show and the errors they record, data files read into the preview and paged through,
// Finish handing over the whole path before the finish callback, Cancel calling neither, and
// the exports' answers with and without a wizard.

#include "GUI/FileCommands/MergeCommand/MergeWizardDriver.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace merge_wizard;
namespace fs = std::filesystem;

using InitFunction = int (*)(void (*)());
using PathFunction = int (*)(void (*)(char*));
using HelpFunction = int (*)(void (*)(int));
using NoneFunction = int (*)();
using RowsFunction = int (*)(int*);
using UIDFunction = int (*)(int, CFStringRef*);

// What reached the callbacks, in order.
std::vector<std::string> gCalls;

// The three callbacks write to one log, so a test can check their order as well as their number.
void Finished() {
    gCalls.push_back("finish");
}
// The path is copied into the log entry, which therefore does not depend on the caller's buffer
// after the return.
void PathChosen(char* path) {
    gCalls.push_back(std::string("path ") + path);
}
void Helped(int id) {
    gCalls.push_back("help " + std::to_string(id));
}

// Fits only the exports that take no argument and return an int; the others go through Export with
// their own type.
int Call(const char* name) {
    return Export<NoneFunction>(name)();
}

bool Sensitive(const char* id) {
    return gtk_widget_get_sensitive(Widget(id));
}
int PageShown() {
    return gtk_notebook_get_current_page(GTK_NOTEBOOK(Widget("tabView")));
}
std::string RecordLabel() {
    return gtk_label_get_text(GTK_LABEL(Widget("textFieldRecord")));
}

// The preview's rows, each "name=value".
std::vector<std::string> Preview() {
    std::vector<std::string> rows;
    // The view has no model or an empty one when nothing was read, and both give an empty list.
    GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(Widget("tableViewDocumentFields")));
    GtkTreeIter iter;
    for (bool more = model != nullptr && gtk_tree_model_get_iter_first(model, &iter); more;
         more = gtk_tree_model_iter_next(model, &iter)) {
        gchar *name = nullptr, *value = nullptr;
        // GTK hands out newly allocated copies of the strings, which is why both are freed in each
        // round. The -1 ends the list of columns.
        gtk_tree_model_get(model, &iter, 0, &name, 1, &value, -1);
        rows.push_back(std::string(name) + "=" + value);
        g_free(name);
        g_free(value);
    }
    return rows;
}

// Each test makes its wizards through Run and drives them by widget id. The log is cleared for
// each test, but the home folder and the files written there are shared by the whole process.
class MergeMailWizard : public testing::Test {
protected:
    void SetUp() override {
        // The documents folder the open panel starts in, named in the user's folder settings.
        fs::create_directories(mHome.Home() / ".config");
        fs::create_directories(Documents());
        // Written before GTK is started, so the setting is in place when the documents folder is
        // first looked up. The temporary stream closes at the end of the statement, which
        // completes the file.
        std::ofstream(mHome.Home() / ".config" / "user-dirs.dirs")
            << "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n";
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(DialogBundle(), nullptr);
        gCalls.clear();
    }

    fs::path Documents() const { return mHome.Home() / "Documents"; }
    // Creates the folders on the way and writes the bytes untranslated, since the cases depend on
    // exact line ends and on bytes that are not UTF-8.
    fs::path Write(const fs::path& path, const std::string& bytes) const {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Makes a wizard with the test's callbacks and runs it, doing the steps once it is shown;
    // the start's result.
    int Run(const std::function<void()>& steps) {
        // Init has to come first: the two setters answer -1 while there is no wizard. Each Run
        // makes a new wizard, so an error recorded in an earlier run does not carry over.
        EXPECT_EQ(Export<InitFunction>("MailMerge_init")(Finished), 0);
        EXPECT_EQ(Export<PathFunction>("MailMerge_setPathCallback")(PathChosen), 0);
        EXPECT_EQ(Export<HelpFunction>("MailMerge_setHelpCallback")(Helped), 0);
        int misses = 0;
        // Queued before the start, which does not return while the wizard is up. The steps must
        // therefore end with Cancel or a working Finish, or the run does not end.
        When([] { return ShownWindow(kTitle) != nullptr; }, steps, &misses);
        const int result = Call("MailMerge_startModal");
        EXPECT_EQ(misses, 0);
        EXPECT_EQ(ShownWindow(kTitle), nullptr);
        Pump();
        return result;
    }

    // Chooses the file in the open panel, which must start in the documents folder with its
    // choices as the wizard sets them.
    void Choose(const fs::path& file) {
        // The check is handed over together with the file and looks at the panel's folder and
        // settings.
        ChooseFile(file, [this](GtkWindow* panel) {
            EXPECT_EQ(PanelFolder(panel), Documents().string());
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(panel);
            EXPECT_FALSE(gtk_file_chooser_get_select_multiple(chooser));
            GtkWidget* choose =
                gtk_dialog_get_widget_for_response(GTK_DIALOG(panel), GTK_RESPONSE_ACCEPT);
            EXPECT_EQ(std::string(gtk_button_get_label(GTK_BUTTON(choose))), "Choose");
            // The caller owns the returned list but not the filters in it, so only the list is
            // freed.
            GSList* filters = gtk_file_chooser_list_filters(chooser);
            EXPECT_EQ(g_slist_length(filters), 1u);
            g_slist_free(filters);
        });
    }

    // One home for the process: GLib keeps the folders it found first.
    static TemporaryHome& Home() {
        // Built on first use and kept until the process ends, so no test can remove the folder
        // under a later one.
        static TemporaryHome home("bm-mergewizard");
        return home;
    }
    TemporaryHome& mHome = Home();
};

// Run first in its process: no wizard has been made yet.
TEST_F(MergeMailWizard, ExportsWithoutAWizardGiveTheirFailureValues) {
    // The outputs start with recognisable values, so the checks at the end can show that a refused
    // call left them untouched.
    int rows[1] = {7};
    CFStringRef uid = nullptr;
    EXPECT_EQ(Export<PathFunction>("MailMerge_setPathCallback")(PathChosen), -1);
    EXPECT_EQ(Export<HelpFunction>("MailMerge_setHelpCallback")(Helped), -1);
    for (const char* name :
         {"MailMerge_startModal", "MailMerge_getCurrentTabViewItemIndex",
          "MailMerge_getControllerError", "MailMerge_getTableViewGroupsControllerError"})
        EXPECT_EQ(Call(name), -1) << name;
    // These two answer 0 rather than -1 without a wizard, so their result alone does not tell a
    // missing wizard from a plain zero.
    EXPECT_EQ(Call("MailMerge_getFirstRecordInformation"), 0);
    EXPECT_EQ(Call("MailMerge_getNumberOfSelectedGroups"), 0);
    EXPECT_EQ(Export<RowsFunction>("MailMerge_getSelectedGroupIndexes")(rows), -1);
    EXPECT_EQ(Export<UIDFunction>("MailMerge_getGroupUIDAtIndex")(0, &uid), -1);
    EXPECT_EQ(rows[0], 7);
    EXPECT_EQ(uid, nullptr);
}

TEST_F(MergeMailWizard, NextAndBackWalkThePagesAndTheirDeadEndsRecordErrors) {
    // Page 0 chooses the source, page 1 lists the groups and page 2 takes the data file. With the
    // first choice Next goes from 0 to 2; with the address book it goes from 0 to 1.
    EXPECT_EQ(Run([] {
                  EXPECT_EQ(PageShown(), 0);
                  EXPECT_FALSE(Sensitive("buttonFinish"));
                  // A data file skips the groups page both ways.
                  Click("buttonNext");
                  EXPECT_EQ(PageShown(), 2);
                  EXPECT_EQ(Call("MailMerge_getCurrentTabViewItemIndex"), 2);
                  Click("buttonBack");
                  EXPECT_EQ(PageShown(), 0);
                  Set("buttonAddressBook", true);
                  Click("buttonNext");
                  EXPECT_EQ(PageShown(), 1);
                  Click("buttonBack");
                  EXPECT_EQ(PageShown(), 0);
                  // -1 means that no error was recorded, so ordinary walking leaves the wizard
                  // without one.
                  EXPECT_EQ(Call("MailMerge_getControllerError"), -1);
                  EXPECT_TRUE(gCalls.empty());
                  Click("buttonHelp");
                  Click("buttonCancel");
              }),
              0);
    // One entry for the whole run: Help passed its number and the Cancel after it added nothing.
    EXPECT_EQ(gCalls, std::vector<std::string>{"help 2900"});

    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        int page;
    };
    // With a data file the first Next already goes from page 0 to page 2, so the second one is the
    // dead end.
    for (const Case& c : {Case{"back_on_the_first_page", {"buttonBack"}, 0},
                          Case{"next_on_the_last_page", {"buttonNext", "buttonNext"}, 2}}) {
        gCalls.clear();
        // Starts at the value for no error, so steps that never ran would fail the check for a
        // positive code below.
        int error = -1;
        EXPECT_EQ(Run([&] {
                      for (const char* id : c.clicks)
                          Click(id);
                      // Reported at once, while the wizard stays up.
                      EXPECT_EQ(gCalls, std::vector<std::string>{"finish"}) << c.name;
                      EXPECT_EQ(PageShown(), c.page) << c.name;
                      error = Call("MailMerge_getControllerError");
                      Click("buttonCancel");
                  }),
                  0);
        EXPECT_GT(error, 0) << c.name;
        // The error stays for the wizard's run.
        EXPECT_EQ(Call("MailMerge_getControllerError"), error) << c.name;
    }
}

// One data file and what the preview must show for it. With firstRecordIsNames the first line
// supplies the names and is not counted as a record; without it the names are Field1, Field2 and
// so on.
struct FileCase {
    const char* name;
    const char* file;
    std::string bytes;
    bool firstRecordIsNames;
    // The preview of each record read, first to last.
    std::vector<std::vector<std::string>> records;
    bool error;
};

// "a,b\nc,d\ne,f\n" gives two records with names and three without. Tabs in the first line win
// over commas, so "m,x" stays one name. In the short-line row "e" ends the reading, so "f,g" is
// never shown. The Mac Roman row is not valid UTF-8, yet its accents must come out right.
const FileCase kFiles[] = {
    {"csv_with_names",
     "list.csv",
     "a,b\nc,d\ne,f\n",
     true,
     {{"a=c", "b=d"}, {"a=e", "b=f"}},
     false},
    {"csv_numbered",
     "list.csv",
     "a,b\nc,d\ne,f\n",
     false,
     {{"Field1=a", "Field2=b"}, {"Field1=c", "Field2=d"}, {"Field1=e", "Field2=f"}},
     false},
    {"txt_without_tabs_at_commas", "list.txt", "n,m\ny,z\n", true, {{"n=y", "m=z"}}, false},
    {"TXT_with_tabs", "LIST.TXT", "n\tm,x\ny\tz,w", true, {{"n=y", "m,x=z,w"}}, false},
    {"a_short_line_stops_the_reading",
     "list.csv",
     "a,b\nc,d\ne\nf,g\n",
     true,
     {{"a=c", "b=d"}},
     true},
    {"blank_lines_and_white_space_between_records",
     "list.csv",
     "a,b\r\n\r\n  c,d \n\n\t e, f\n\n",
     true,
     {{"a=c", "b=d"}, {"a=e", "b=f"}},
     false},
    {"utf8_accents",
     "list.csv",
     "Prénom,Ville\nZoë,Besançon\n",
     true,
     {{"Prénom=Zoë", "Ville=Besançon"}},
     false},
    {"mac_roman", "list.csv", "Caf\x8E,x\n\x83toile,y\n", true, {{"Café=Étoile", "x=y"}}, false},
};

TEST_F(MergeMailWizard, DataFilesArePreviewedRecordByRecord) {
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(c.name);
        gCalls.clear();
        // Several cases use the same file name, so each gets a folder named after the case.
        const fs::path file = Write(Documents() / c.name / c.file, c.bytes);
        const int count = int(c.records.size());
        EXPECT_EQ(Run([&] {
                      Click("buttonNext");
                      // Set explicitly and before the file is chosen, so the reading follows the
                      // case whatever the button's initial state is.
                      gtk_toggle_button_set_active(
                          GTK_TOGGLE_BUTTON(Widget("buttonTreatFirstRecord")),
                          c.firstRecordIsNames);
                      Choose(file);
                      // A short line is reported once through the finish callback while the wizard
                      // stays up. The records before it remain usable, which is why Finish is
                      // enabled in the error case too.
                      EXPECT_EQ(gCalls.size(), c.error ? 1u : 0u);
                      EXPECT_EQ(Call("MailMerge_getControllerError") != -1, c.error);
                      EXPECT_EQ(Call("MailMerge_getFirstRecordInformation"),
                                c.firstRecordIsNames ? 1 : 0);
                      EXPECT_TRUE(Sensitive("buttonFinish"));
                      // Next record walks to the last and stops there; Previous back to the
                      // first; Last and First jump.
                      for (int r = 0; r <= count; ++r) {
                          // With two records r runs 0, 1, 2 and shown is 0, 1, 1: the extra round
                          // checks that Next on the last record stays there.
                          const int shown = std::min(r, count - 1);
                          EXPECT_EQ(Preview(), c.records[size_t(shown)]) << r;
                          EXPECT_EQ(RecordLabel(), "Record " + std::to_string(shown + 1) +
                                                       " out of " + std::to_string(count));
                          Click("buttonNextRecord");
                      }
                      Click("buttonPreviousRecord");
                      Click("buttonFirstRecord");
                      // Pressed on the first record, where it must change nothing.
                      Click("buttonPreviousRecord");
                      EXPECT_EQ(Preview(), c.records.front());
                      Click("buttonLastRecord");
                      EXPECT_EQ(Preview(), c.records.back());
                      Click("buttonCancel");
                  }),
                  0);
        // Paging and Cancel must not have added a callback to the one an error gives.
        EXPECT_EQ(gCalls.size(), c.error ? 1u : 0u);
    }
}

// The missing line end matters only for the first line: a file whose last record lacks one is read
// normally. Here nothing is previewed and Finish stays disabled, unlike after a short line further
// down.
TEST_F(MergeMailWizard, AFileOfOneLineWithoutALineEndIsRefused) {
    const fs::path file = Write(Documents() / "one.csv", "a,b");
    EXPECT_EQ(Run([&] {
                  Click("buttonNext");
                  Choose(file);
                  EXPECT_EQ(gCalls, std::vector<std::string>{"finish"});
                  EXPECT_NE(Call("MailMerge_getControllerError"), -1);
                  EXPECT_TRUE(Preview().empty());
                  EXPECT_FALSE(Sensitive("buttonFinish"));
                  Click("buttonCancel");
              }),
              0);
}

TEST_F(MergeMailWizard, FinishHandsOverTheWholePathThenFinishesAndCancelCallsNeither) {
    // A folder deep enough that its path passes 1024 bytes.
    fs::path folder = Documents();
    // Six folders of 200 letters each, "aaa…" to "fff…", add 1200 bytes and their separators.
    // Splitting the length keeps each name below the usual limit of 255 bytes.
    for (int i = 0; i < 6; ++i)
        folder /= std::string(200, char('a' + i));
    const fs::path file = Write(folder / "list.csv", "a,b\nc,d\n");
    // Checks the premise: with a shorter path the test would pass without showing that long ones
    // arrive whole.
    ASSERT_GT(file.string().size(), 1024u);
    EXPECT_EQ(Run([&] {
                  Click("buttonNext");
                  Choose(file);
                  Click("buttonFinish");
              }),
              0);
    // The path has to come first, so that the program already has it when the finish callback
    // runs.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"path " + file.string(), "finish"}));
    // The page and the error can still be asked for after the window has closed, because the
    // wizard outlives its run.
    EXPECT_EQ(Call("MailMerge_getCurrentTabViewItemIndex"), 2);
    EXPECT_EQ(Call("MailMerge_getControllerError"), -1);

    // The same steps with the same file, ended by Cancel, so the ending alone accounts for the
    // empty log.
    gCalls.clear();
    EXPECT_EQ(Run([&] {
                  Click("buttonNext");
                  Choose(file);
                  Click("buttonCancel");
              }),
              0);
    EXPECT_TRUE(gCalls.empty());
}

// The table holds a single row, so index 0 is the only valid one for the calls after the run.
TEST_F(MergeMailWizard, TheGroupsTableHoldsAllGroupsAlone) {
    EXPECT_EQ(Run([] {
                  Set("buttonAddressBook", true);
                  Click("buttonNext");
                  GtkTreeView* table = GTK_TREE_VIEW(Widget("tableViewGroups"));
                  GtkTreeModel* model = gtk_tree_view_get_model(table);
                  EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 1);
                  GtkTreeIter first;
                  ASSERT_TRUE(gtk_tree_model_get_iter_first(model, &first));
                  gchar* name = nullptr;
                  gtk_tree_model_get(model, &first, 0, &name, -1);
                  EXPECT_STREQ(name, "All Groups");
                  g_free(name);
                  // The row is there but not selected at first; the selection is made on the next
                  // line.
                  EXPECT_EQ(Call("MailMerge_getNumberOfSelectedGroups"), 0);
                  gtk_tree_selection_select_iter(gtk_tree_view_get_selection(table), &first);
                  Click("buttonCancel");
              }),
              0);
    // The selection is still readable after the window has closed, even though the run ended with
    // Cancel.
    EXPECT_EQ(Call("MailMerge_getNumberOfSelectedGroups"), 1);
    // One element is enough because one row is selected. The -5 shows that the call really wrote
    // the row's index, 0.
    int rows[1] = {-5};
    EXPECT_EQ(Export<RowsFunction>("MailMerge_getSelectedGroupIndexes")(rows), 0);
    EXPECT_EQ(rows[0], 0);
    EXPECT_EQ(Export<RowsFunction>("MailMerge_getSelectedGroupIndexes")(nullptr), -1);
    CFStringRef uid = nullptr;
    // An ASSERT, because the next line converts uid and needs a string that was really handed out.
    ASSERT_EQ(Export<UIDFunction>("MailMerge_getGroupUIDAtIndex")(0, &uid), 0);
    EXPECT_EQ(CFStringToUTF8(uid), "0");
    // Stays null through the refusals for index 1, one past the only row, and for -1. A null
    // output is refused as well, even with a valid index.
    CFStringRef past = nullptr;
    EXPECT_EQ(Export<UIDFunction>("MailMerge_getGroupUIDAtIndex")(1, &past), -1);
    EXPECT_EQ(Export<UIDFunction>("MailMerge_getGroupUIDAtIndex")(-1, &past), -1);
    EXPECT_EQ(Export<UIDFunction>("MailMerge_getGroupUIDAtIndex")(0, nullptr), -1);
    EXPECT_EQ(past, nullptr);
}

} // namespace
