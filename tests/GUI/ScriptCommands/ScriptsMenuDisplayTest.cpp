// The Scripts menu on a virtual display, with a scripts folder made by the test beside a
// program file of its own: which files it lists and where, what choosing an item runs or asks
// for, and the failures it logs.

#include "GUI/ScriptCommands/ScriptsMenuTestSupport.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace {

using namespace ScriptsMenuTest;
namespace fs = std::filesystem;

// The last item's text, in Mac Roman.
const std::string kAddScript = "Add Script\xC9";

// The visible GTK file chooser, or null.
GtkWidget* VisibleChooser() {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* at = windows; at != nullptr; at = at->next)
        if (GTK_IS_FILE_CHOOSER_DIALOG(at->data) && gtk_widget_get_visible(GTK_WIDGET(at->data)))
            found = GTK_WIDGET(at->data);
    g_list_free(windows);
    return found;
}

// Answers the file chooser from the nested loop's idler: notes what its filter shows of the
// probes, then chooses the file (or cancels without one).
class ChooserDriver {
public:
    ChooserDriver(std::string file, std::vector<std::string> probes)
        : mFile(std::move(file)), mProbes(std::move(probes)) {
        sCurrent = this;
        EventsSetNestedLoopIdler(&Idle);
    }
    ~ChooserDriver() {
        EventsSetNestedLoopIdler(nullptr);
        sCurrent = nullptr;
    }
    ChooserDriver(const ChooserDriver&) = delete;
    ChooserDriver& operator=(const ChooserDriver&) = delete;

    int choosers = 0;
    std::vector<bool> shown;

private:
    static void Idle() {
        ChooserDriver& self = *sCurrent;
        GtkWidget* dialog = VisibleChooser();
        if (dialog == nullptr) return;
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        if (++self.mTicks > 400) {
            ADD_FAILURE() << "the chooser is still up";
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
            return;
        }
        if (g_object_get_data(G_OBJECT(dialog), "bm-test-seen") == nullptr) {
            g_object_set_data(G_OBJECT(dialog), "bm-test-seen", dialog);
            ++self.choosers;
            GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
            for (const std::string& probe : self.mProbes) {
                GtkFileFilterInfo info = {};
                info.contains = GTK_FILE_FILTER_FILENAME;
                info.filename = probe.c_str();
                self.shown.push_back(filter != nullptr && gtk_file_filter_filter(filter, &info));
            }
            if (self.mFile.empty()) {
                gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
                return;
            }
            gtk_file_chooser_select_filename(chooser, self.mFile.c_str());
            return;
        }
        gchar* selected = gtk_file_chooser_get_filename(chooser);
        const bool ready = selected != nullptr && self.mFile == selected;
        g_free(selected);
        if (ready) gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    }

    static inline ChooserDriver* sCurrent = nullptr;
    std::string mFile;
    std::vector<std::string> mProbes;
    int mTicks = 0;
};

class ScriptsMenu : public ScriptsMenuFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        ScriptsMenuFixture::SetUp();
    }
};

TEST_F(ScriptsMenu, WithoutTheFolderThereIsNoMenu) {
    EXPECT_EQ(Install(), nullptr);
    EXPECT_EQ(mBar->FetchMenu(kScriptsMenuID), nullptr);
    // A file of the folder's name is not the folder.
    std::ofstream(ScriptsDir()) << "not a folder";
    EXPECT_EQ(Install(), nullptr);
    EXPECT_EQ(mBar->FetchMenu(kScriptsMenuID), nullptr);
    EXPECT_EQ(mApp.GetAttachmentsList().GetCount(), 0u);
}

TEST_F(ScriptsMenu, ListsThePlainFilesOnceBetweenTheFirstAndLastItems) {
    fs::create_directories(ScriptsDir() / "sub folder");
    for (const char* name : {"b.sh", "a.sh", "c d.sh"})
        WriteScript(ScriptsDir() / name, RecordingScript(), true);
    WriteScript(ScriptsDir() / ".hidden.sh", RecordingScript(), true);
    WriteScript(ScriptsDir() / "sub folder" / "inner.sh", RecordingScript(), true);
    // A sidecar beside a.sh, holding its Finder information.
    FSSpec a = SpecOf(ScriptsDir() / "a.sh");
    FInfo info{};
    ASSERT_EQ(FSpGetFInfo(&a, &info), noErr);
    info.fdType = 'TEXT';
    ASSERT_EQ(FSpSetFInfo(&a, &info), noErr);
    ASSERT_TRUE(fs::exists(ScriptsDir() / "._a.sh"));

    SCScriptsMenuHandler* handler = Install();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(Items(), (std::vector<std::string>{"-", "a.sh", "b.sh", "c d.sh", "-", kAddScript}));
    // Item i + 1 is script i; every item is enabled.
    const auto& scripts = handler->GetScriptsArray();
    ASSERT_EQ(scripts.GetCount(), 3u);
    for (ArrayIndexT i = 1; i <= 3; ++i)
        EXPECT_EQ(Text(scripts[i]->GetFile().name), Items()[i]) << i;
    for (SInt16 item = 1; item <= 6; ++item) {
        Boolean enabled = false, usesMark = true;
        UInt16 mark = 1;
        Str255 name{};
        mApp.ProcessCommandStatus(mBar->FindCommand((SInt32(kScriptsMenuID) << 16) | item), enabled,
                                  usesMark, mark, name);
        EXPECT_TRUE(enabled) << item;
        EXPECT_FALSE(usesMark) << item;
    }
    // The menu stands at the end of the bar, after the bar's own menus.
    const std::vector<LMenu*> menus = mBar->Menus();
    auto at = std::find(menus.begin(), menus.end(), mBar->FetchMenu(kScriptsMenuID));
    ASSERT_NE(at, menus.end());
    for (auto before = menus.begin(); before != at; ++before)
        EXPECT_NE((*before)->GetMenuID(), kScriptsMenuID);

    // Taking a script out takes its item with it.
    handler->RemoveScript(2);
    EXPECT_EQ(Items(), (std::vector<std::string>{"-", "a.sh", "c d.sh", "-", kAddScript}));
    EXPECT_EQ(Text(handler->GetScriptsArray()[2]->GetFile().name), "c d.sh");
}

TEST_F(ScriptsMenu, ListsTheFirstSixtyFourOfSeventy) {
    fs::create_directories(ScriptsDir());
    for (int i = 0; i < 70; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "s%02d.sh", i);
        WriteScript(ScriptsDir() / name, RecordingScript(), true);
    }
    SCScriptsMenuHandler* handler = Install();
    ASSERT_NE(handler, nullptr);
    const std::vector<std::string> items = Items();
    ASSERT_EQ(items.size(), 64u + 3);
    EXPECT_EQ(items[1], "s00.sh");
    EXPECT_EQ(items[64], "s63.sh");
    EXPECT_EQ(items[65], "-");
    EXPECT_EQ(handler->GetScriptsArray().GetCount(), 64u);
}

// Each script runs as its own program: its path alone as its argument vector, the scripts
// folder as its working directory, no shell between (a name a shell would take apart runs
// under its own name and makes no other file).
TEST_F(ScriptsMenu, ChoosingAScriptRunsItInTheScriptsFolder) {
    fs::create_directories(ScriptsDir());
    const std::vector<std::string> names = {
        "plain.sh",
        "a b; touch ran $(touch subst) 'q' \"dq\".sh",
    };
    for (const std::string& name : names)
        WriteScript(ScriptsDir() / name, RecordingScript(), true);
    ASSERT_NE(Install(), nullptr);
    const std::set<std::string> before = Names(ScriptsDir());
    const std::vector<std::string> items = Items();
    for (const std::string& name : names) {
        const auto at = std::find(items.begin(), items.end(), name);
        ASSERT_NE(at, items.end()) << name;
        const fs::path out = OutDir() / "run.txt";
        fs::remove(out);
        EXPECT_TRUE(Choose(SInt16(at - items.begin() + 1))) << name;
        ASSERT_TRUE(PumpFor(out)) << name;
        const std::string folder = fs::canonical(ScriptsDir()).string();
        EXPECT_EQ(ReadFile(out), folder + "/" + name + "\n" + folder + "\n") << name;
        EXPECT_EQ(Names(ScriptsDir()), before) << name;
        EXPECT_EQ(Names(OutDir()), std::set<std::string>{"run.txt"}) << name;
        EXPECT_FALSE(fs::exists(ProgramDir() / "ran"));
        EXPECT_FALSE(fs::exists(ProgramDir() / "subst"));
    }
    EXPECT_EQ(Logged(Log(), 327), 0);
}

TEST_F(ScriptsMenu, FailuresAreLoggedWithTheirNumbers) {
    fs::create_directories(ScriptsDir());
    WriteScript(ScriptsDir() / "1 not executable.sh", RecordingScript(), false);
    WriteScript(ScriptsDir() / "2 empty.sh", "", true);
    WriteScript(ScriptsDir() / "3 status three.sh", RecordingScript(3), true);
    WriteScript(ScriptsDir() / "4 gone.sh", RecordingScript(), true);
    SCScriptsMenuHandler* handler = Install();
    ASSERT_NE(handler, nullptr);
    fs::remove(ScriptsDir() / "4 gone.sh");
    const fs::path out = OutDir() / "run.txt";

    struct Row {
        SInt16 item;
        SInt32 number;
        bool runs;
    } rows[] = {
        {2, SCScriptsMenuItem::kCannotRun, false},
        {3, SCScriptsMenuItem::kEmptyFile, false},
        {4, SCScriptsMenuItem::kCannotRun, true}, // logged once its end is seen
        {5, SCScriptsMenuItem::kCannotOpen, false},
    };
    for (const Row& row : rows) {
        const std::string before = Log();
        fs::remove(out);
        EXPECT_TRUE(Choose(row.item)) << row.item;
        EXPECT_EQ(PumpFor(out, row.runs ? 10000 : 300), row.runs) << row.item;
        if (row.runs) DisplayTestSupport::PumpUntil([&] { return Log() != before; }, 5000);
        const std::string log = Log();
        EXPECT_EQ(Logged(log, row.number) - Logged(before, row.number), 1) << row.item;
        EXPECT_EQ(Failures(log) - Failures(before), 1) << row.item;
    }
    EXPECT_EQ(handler->GetScriptsArray()[1]->RunScript(), -1);

    // A script whose path is longer than 259 characters is not opened.
    fs::path deep = mHome->Root();
    while (deep.string().size() < 260)
        deep /= std::string(40, 'd');
    fs::create_directories(deep);
    WriteScript(deep / "deep.sh", RecordingScript(), true);
    SCScriptsMenuItem item(SpecOf(deep / "deep.sh"));
    const std::string before = Log();
    EXPECT_EQ(item.RunScript(), -1);
    EXPECT_EQ(Logged(Log(), SCScriptsMenuItem::kCannotOpen) -
                  Logged(before, SCScriptsMenuItem::kCannotOpen),
              1);
}

// The items after the scripts ask for another program, listing only regular files the user
// may execute; the chosen one joins the menu for the run and runs from there. The first item
// does nothing.
TEST_F(ScriptsMenu, TheItemsAroundTheScripts) {
    fs::create_directories(ScriptsDir());
    WriteScript(ScriptsDir() / "first.sh", RecordingScript(), true);
    const fs::path elsewhere = mHome->Root() / "tools";
    fs::create_directories(elsewhere);
    const fs::path extra = elsewhere / "extra.sh";
    WriteScript(extra, RecordingScript(), true);
    WriteScript(elsewhere / "notes.txt", "text", false);
    SCScriptsMenuHandler* handler = Install();
    ASSERT_NE(handler, nullptr);

    {
        ChooserDriver driver({}, {});
        EXPECT_FALSE(Choose(1));
        EXPECT_EQ(driver.choosers, 0);
    }
    EXPECT_EQ(Items().size(), 4u);
    EXPECT_EQ(Failures(Log()), 0);

    {
        // The item just after the scripts (the divider) asks too; cancelled, nothing changes.
        ChooserDriver driver({}, {});
        EXPECT_TRUE(Choose(3));
        EXPECT_EQ(driver.choosers, 1);
    }
    EXPECT_EQ(Items().size(), 4u);

    {
        ChooserDriver driver(extra.string(), {extra.string(), (elsewhere / "notes.txt").string(),
                                              (ScriptsDir() / "first.sh").string()});
        EXPECT_TRUE(Choose(4));
        EXPECT_EQ(driver.choosers, 1);
        EXPECT_EQ(driver.shown, (std::vector<bool>{true, false, true}));
    }
    EXPECT_EQ(Items(), (std::vector<std::string>{"-", "first.sh", "extra.sh", "-", kAddScript}));
    ASSERT_EQ(handler->GetScriptsArray().GetCount(), 2u);

    const fs::path out = OutDir() / "run.txt";
    EXPECT_TRUE(Choose(3));
    ASSERT_TRUE(PumpFor(out));
    const std::string folder = fs::canonical(elsewhere).string();
    EXPECT_EQ(ReadFile(out), folder + "/extra.sh\n" + folder + "\n");
    EXPECT_EQ(Failures(Log()), 0);
}

} // namespace
