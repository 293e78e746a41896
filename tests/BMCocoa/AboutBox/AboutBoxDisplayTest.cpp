// The about box as the program's About command reaches it in the built bundle: it shows the
// program's version text and ends on OK, with no failure left for the callback to log.

#include "GUI/FileCommands/SAboutCommand/ApplicationVersion.h"
#include "GUI/FileCommands/SAboutCommand/SAboutCommandAttachment.h"

#include "GUI/Panes/BundleHelpers/BundleDialogs.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"
#include "Platform/Framework/LCommander.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace bundle_dialogs;

constexpr const char* kTitle = "About Brindlemark";

class App : public LCommander {
public:
    App() : LCommander(nullptr) {}
};

class AboutBoxTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(DialogBundle(), nullptr);
        SApplicationBundle::InstallSource([] { return DialogBundle(); });
    }
    void TearDown() override {
        SApplicationBundle::InstallSource(nullptr);
        Pump();
        FileTest::TearDown();
    }
    App mApp;
};

TEST_F(AboutBoxTest, TheAboutCommandShowsTheVersionAndEndsOnOK) {
    SAboutCommandAttachment about(&mApp);
    std::string shown;
    int misses = 0;
    When([] { return WidgetOf(kTitle, "okButton") != nullptr; },
         [&] {
             shown = gtk_label_get_text(GTK_LABEL(WidgetOf(kTitle, "textField")));
             gtk_button_clicked(GTK_BUTTON(WidgetOf(kTitle, "okButton")));
         },
         &misses);
    about.ExecuteCommand(0);
    EXPECT_EQ(misses, 0);
    char version[256] = {};
    ASSERT_TRUE(GetApplicationVersion(version, sizeof version));
    EXPECT_EQ(shown, std::string("version ") + version);
    EXPECT_EQ(ShownWindow(kTitle), nullptr) << "OK closes the box";
    EXPECT_EQ(ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt").find("Line"),
              std::string::npos)
        << "nothing failed";
}

// A null version text still answers 0 (the box is there), but the failure is recorded and the
// callback told at once.
int gCalls = 0;
void CountCall() {
    ++gCalls;
}

TEST_F(AboutBoxTest, ANullVersionIsRecordedAndCallsBack) {
    using InitFunction = int (*)(void (*)());
    using TextFunction = int (*)(const char*);
    ASSERT_EQ(Export<InitFunction>("AboutBox_init")(CountCall), 0);
    EXPECT_EQ(Export<int (*)()>("AboutBox_getControllerError")(), -1);
    EXPECT_EQ(Export<TextFunction>("AboutBox_setApplicationVersion")(nullptr), 0);
    EXPECT_EQ(gCalls, 1);
    EXPECT_NE(Export<int (*)()>("AboutBox_getControllerError")(), -1);
}

} // namespace
