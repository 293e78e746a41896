// The publish-as-HTML wizard as the program reaches it, through the built bundle, driven at its
// widgets with callbacks of the test's: the templates listed, Next and Back between the pages,
// the folder chosen in the chooser and the destination made, the failures reported through the
// finish callback, Cancel and Help.

#include "GUI/Panes/BundleHelpers/BundleDialogs.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace bundle_dialogs;

constexpr const char* kTitle = "Publish as HTML";
constexpr const char* kChooserTitle = "Choose Directory";

using InitFunction = int (*)(void (*)());
using HelpFunction = int (*)(void (*)(int));
using TextFunction = int (*)(const char*);
using NoneFunction = int (*)();
using StringFunction = CFStringRef (*)();

// What the finish callback read, one entry a call.
struct Finished {
    int error = -1;
    std::optional<std::string> templateName;
    std::optional<std::string> directory;
};
std::vector<Finished> gFinished;
std::vector<int> gHelp;

std::optional<std::string> Text(CFStringRef text) {
    if (text == nullptr) return std::nullopt;
    return CFStringToUTF8(text);
}

// Reads back what the application reads: the error, and only without one the results.
void FinishCallback() {
    Finished finished;
    finished.error = Export<NoneFunction>("PublishHTML_getControllerError")();
    if (finished.error == -1) {
        finished.templateName = Text(Export<StringFunction>("PublishHTML_getTemplateFolder")());
        finished.directory = Text(Export<StringFunction>("PublishHTML_getExportDirectory")());
    }
    gFinished.push_back(finished);
}

void HelpCallback(int id) {
    gHelp.push_back(id);
}

class PublishHTMLWizard : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(DialogBundle(), nullptr);
        gFinished.clear();
        gHelp.clear();
        // Two templates and a hidden entry, made out of the listing's order.
        for (const char* name : {"Zeta", ".hidden", "Alpha"})
            fs::create_directories(mScratch / "templates" / name);
        fs::create_directories(mScratch / "out");
    }

    // Makes the wizard over the templates folder; the results of the calls.
    std::vector<int> Make(const char* newFolder = "/Card_HTML") {
        const std::string templates = (mScratch / "templates").string();
        return {Export<InitFunction>("PublishHTML_init")(FinishCallback),
                Export<TextFunction>("PublishHTML_setNewFolderName")(newFolder),
                Export<HelpFunction>("PublishHTML_setHelpCallback")(HelpCallback),
                Export<TextFunction>("PublishHTML_enumerateFolderNames")(templates.c_str())};
    }
    // Runs the wizard, doing the steps once its window is shown; the start's result.
    int Run(const std::function<void()>& steps) {
        int misses = 0;
        When([] { return ShownWindow(kTitle) != nullptr; }, steps, &misses);
        const int result = Export<NoneFunction>("PublishHTML_startModal")();
        EXPECT_EQ(misses, 0);
        Pump();
        return result;
    }
    // Chooses the folder (or cancels) in the chooser that Choose… opens, checking that it
    // chooses one folder, starts in the home folder and accepts with "Choose".
    void ChooseFolder(const fs::path& folder, bool accept = true) {
        int misses = 0;
        const auto chooser = [] { return GTK_FILE_CHOOSER(ShownWindow(kChooserTitle)); };
        const auto current = [chooser] {
            gchar* path = gtk_file_chooser_get_current_folder(chooser());
            const std::string text = path != nullptr ? path : "";
            g_free(path);
            return text;
        };
        const auto answer = [&, chooser] {
            gtk_dialog_response(GTK_DIALOG(chooser()),
                                accept ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
        };
        const auto opened = [&, chooser, current] {
            EXPECT_EQ(current(), g_get_home_dir());
            EXPECT_EQ(gtk_file_chooser_get_action(chooser()),
                      GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER);
            EXPECT_FALSE(gtk_file_chooser_get_select_multiple(chooser()));
            GtkWidget* choose =
                gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser()), GTK_RESPONSE_ACCEPT);
            ASSERT_NE(choose, nullptr);
            EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(choose)), "Choose");
            // With nothing selected in it, the folder shown is the one chosen.
            gtk_file_chooser_set_current_folder(chooser(), folder.string().c_str());
            When([current, folder] { return current() == folder.string(); }, answer, &misses);
        };
        When([chooser,
              current] { return ShownWindow(kChooserTitle) != nullptr && !current().empty(); },
             opened, &misses);
        Click("buttonChooseExportDirectory");
        EXPECT_EQ(misses, 0);
    }

    static GtkWidget* Widget(const char* id) { return WidgetOf(kTitle, id); }
    static void Click(const char* id) { gtk_button_clicked(GTK_BUTTON(Widget(id))); }
    static int Page() { return gtk_notebook_get_current_page(GTK_NOTEBOOK(Widget("tabView"))); }
    static bool Sensitive(const char* id) { return gtk_widget_get_sensitive(Widget(id)); }
    static std::string Field() {
        return gtk_entry_get_text(GTK_ENTRY(Widget("textFieldExportDirectory")));
    }
    static std::vector<std::string> Rows() {
        GtkTreeModel* model =
            gtk_tree_view_get_model(GTK_TREE_VIEW(Widget("tableViewTemplateFolders")));
        std::vector<std::string> rows;
        GtkTreeIter iter;
        for (bool more = gtk_tree_model_get_iter_first(model, &iter); more;
             more = gtk_tree_model_iter_next(model, &iter)) {
            gchar* text = nullptr;
            gtk_tree_model_get(model, &iter, 0, &text, -1);
            rows.push_back(text);
            g_free(text);
        }
        return rows;
    }
    static void Select(int row) {
        GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
        gtk_tree_selection_select_path(
            gtk_tree_view_get_selection(GTK_TREE_VIEW(Widget("tableViewTemplateFolders"))), path);
        gtk_tree_path_free(path);
    }

    ExternalTool::Scratch mScratch{"bm-publishwizard"};
};

TEST_F(PublishHTMLWizard, ListsTheTemplatesAndFinishHandsBackTheTemplateAndAMadeDestination) {
    ASSERT_EQ(Make(), (std::vector<int>{0, 0, 0, 0}));
    const fs::path out = mScratch / "out";
    EXPECT_EQ(Run([&] {
                  EXPECT_FALSE(gtk_notebook_get_show_tabs(GTK_NOTEBOOK(Widget("tabView"))));
                  EXPECT_EQ(Rows(), (std::vector<std::string>{"Alpha", "Zeta"}));
                  // Next without a choice stays and is no error.
                  Click("buttonNext");
                  EXPECT_EQ(Page(), 0);
                  Select(1);
                  Click("buttonNext");
                  EXPECT_EQ(Page(), 1);
                  EXPECT_FALSE(Sensitive("buttonFinish"));
                  EXPECT_FALSE(Sensitive("textFieldExportDirectory"));
                  // Back and Next again keep the choice.
                  Click("buttonBack");
                  EXPECT_EQ(Page(), 0);
                  Click("buttonNext");
                  ChooseFolder(out);
                  EXPECT_EQ(Field(), (out / "Card_HTML").string());
                  EXPECT_TRUE(Sensitive("buttonFinish"));
                  EXPECT_TRUE(Sensitive("textFieldFilesSavedIn"));
                  EXPECT_TRUE(Sensitive("textFieldExportDirectory"));
                  EXPECT_TRUE(gFinished.empty());
                  Click("buttonFinish");
              }),
              0);
    ASSERT_EQ(gFinished.size(), 1u);
    EXPECT_EQ(gFinished[0].error, -1);
    EXPECT_EQ(gFinished[0].templateName, "Zeta");
    EXPECT_EQ(gFinished[0].directory, (out / "Card_HTML").string());
    EXPECT_TRUE(fs::is_directory(out / "Card_HTML"));
    EXPECT_EQ(ShownWindow(kTitle), nullptr);
}

TEST_F(PublishHTMLWizard, ADestinationThatIsAFileIsNoneAndACancelledChooserChangesNothing) {
    const fs::path out = mScratch / "out";
    TestFiles::WriteFile(out / "Card_HTML", "x");
    ASSERT_EQ(Make(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Run([&] {
                  Select(0);
                  Click("buttonNext");
                  ChooseFolder(out, false);
                  EXPECT_EQ(Field(), "");
                  EXPECT_FALSE(Sensitive("buttonFinish"));
                  ChooseFolder(out);
                  Click("buttonFinish");
              }),
              0);
    ASSERT_EQ(gFinished.size(), 1u);
    EXPECT_EQ(gFinished[0].templateName, "Alpha");
    EXPECT_EQ(gFinished[0].directory, std::nullopt);
    EXPECT_TRUE(fs::is_regular_file(out / "Card_HTML"));
}

// Each failure reaches the finish callback with its line, and the error stays for the Finish
// that follows.
TEST_F(PublishHTMLWizard, FailuresReachTheFinishCallbackWithTheirLinesAndStay) {
    ASSERT_EQ(Make(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Run([&] {
                  Click("buttonBack"); // already on the first page
                  Select(0);
                  Click("buttonNext");
                  Click("buttonNext"); // already on the last page
                  ChooseFolder(mScratch / "out");
                  Click("buttonFinish");
              }),
              0);
    ASSERT_EQ(gFinished.size(), 3u);
    EXPECT_EQ(gFinished[0].error, 265);
    EXPECT_EQ(gFinished[1].error, 318);
    EXPECT_EQ(gFinished[2].error, 318);
    EXPECT_FALSE(fs::exists(mScratch / "out" / "Card_HTML"));
}

TEST_F(PublishHTMLWizard, TheTemplateBeforeAnyNextIsNoneAndAnError) {
    ASSERT_EQ(Make(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Export<NoneFunction>("PublishHTML_getControllerError")(), -1);
    EXPECT_EQ(Export<StringFunction>("PublishHTML_getTemplateFolder")(), nullptr);
    EXPECT_NE(Export<NoneFunction>("PublishHTML_getControllerError")(), -1);
}

TEST_F(PublishHTMLWizard, CancelCallsNoCallbackAndHelpPassesItsId) {
    ASSERT_EQ(Make(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Run([&] {
                  Click("buttonHelp");
                  Select(0);
                  Click("buttonNext");
                  ChooseFolder(mScratch / "out");
                  Click("buttonCancel");
              }),
              0);
    EXPECT_TRUE(gFinished.empty());
    EXPECT_EQ(gHelp, std::vector<int>{2901});
    EXPECT_EQ(ShownWindow(kTitle), nullptr);
}

// The calls' refusals: null arguments, a folder that cannot be listed, and the exports without
// a controller's window.
TEST_F(PublishHTMLWizard, BadArgumentsAreRefused) {
    EXPECT_EQ(Export<InitFunction>("PublishHTML_init")(nullptr), 0);
    EXPECT_EQ(Export<TextFunction>("PublishHTML_setNewFolderName")(nullptr), -1);
    EXPECT_EQ(Export<HelpFunction>("PublishHTML_setHelpCallback")(nullptr), -1);
    EXPECT_EQ(Export<TextFunction>("PublishHTML_enumerateFolderNames")(nullptr), -1);
    const std::string missing = (mScratch / "missing").string();
    EXPECT_EQ(Export<TextFunction>("PublishHTML_enumerateFolderNames")(missing.c_str()), -1);
    EXPECT_EQ(Export<NoneFunction>("PublishHTML_getControllerError")(), 198);
    // No window was loaded, so there is nothing to run.
    EXPECT_EQ(Export<NoneFunction>("PublishHTML_startModal")(), -1);
    EXPECT_EQ(Export<StringFunction>("PublishHTML_getExportDirectory")(), nullptr);
}

} // namespace
