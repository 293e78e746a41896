// The welcome screen as the program meets it: the bundle loaded by its path, "Welcome.xml" and
// its pictures in a resources folder of the test's own, each button driven by events put into
// the toolkit while the screen runs modally, and the task read from a test application object.

#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Toolbox/Includes/wc_IApplication.h"

#include "Support/CaseNames.h"

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The program's object: counts its references, records the task and the help asked for.
class TestApplication : public wc_IApplication {
public:
    void Retain() override { ++count; }
    void Release() override { --count; }
    void SetDoTask(DO_TASK chosen) override { task = chosen; }
    DO_TASK GetDoTask() const override { return task; }
    void ShowHelp(int index) override { helpIndexes.push_back(index); }
    void ShowHelpTopic(CFStringRef anchor) override { topics.push_back(CFStringToUTF8(anchor)); }

    int count = 1;
    DO_TASK task = kNothing;
    std::vector<int> helpIndexes;
    std::vector<std::string> topics;
};

struct Exports {
    int (*init)(wc_IApplication*);
    int (*startModal)();
};

const Exports& Bundle() {
    // Loaded for the whole run.
    static const CFBundleRef bundle = [] {
        CFURLRef url = CFURLCreateFromFileSystemPath(nullptr, BM_DIALOG_BUNDLE, false);
        CFBundleRef made = CFBundleCreate(nullptr, url);
        CFRelease(url);
        return made;
    }();
    static const Exports exports = [] {
        return Exports{reinterpret_cast<int (*)(wc_IApplication*)>(
                           CFBundleGetFunctionPointerForName(bundle, CFSTR("Welcome_init"))),
                       reinterpret_cast<int (*)()>(
                           CFBundleGetFunctionPointerForName(bundle, CFSTR("Welcome_startModal")))};
    }();
    return exports;
}

// Solid pictures, told apart by their red component.
struct PictureFile {
    const char* file;
    int width, height;
    guint8 red;
};
constexpr PictureFile kPictures[] = {
    {"background.png", 640, 480, 0x20},  {"scratch.png", 160, 40, 0x40},
    {"scratch-down.png", 160, 40, 0x50}, {"scratch-over.png", 160, 40, 0x60},
    {"readymade.png", 160, 40, 0x70},    {"open.png", 160, 40, 0x80},
    {"quit.png", 100, 40, 0x90},         {"close.png", 100, 40, 0xA0},
    {"tutorial.png", 80, 24, 0xB0},
};

// Every task and the help buttons, in document order; a comment, text and an unknown element
// among them are ignored.
constexpr const char* kWelcomeXML = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- The welcome screen of the tests. -->
<Welcome image="background.png">
  <button x="40" y="100" image="scratch" pressed="scratch-down" rollover="scratch-over"
          onclick="onDesignFromScratch:"/>
  <button x="40" y="160" image="readymade.png" onclick="onUseReadyMade:"/>
  <button x="40" y="220" image="open.png" onclick="onOpenFile:"/>
  <button x="300" y="400" image="quit.png" onclick="onQuit:"/>
  <button x="420.6" y="400abc" image="close.png" onclick="onCloseDialog:"/>
  <button x="500" y="20" title="Help" width="80" height="30" onclick="onHelp:"/>
  <button x="500" y="60" image="tutorial.png" onclick="onTutorial:"/>
  <button x="500" y="100" title="Later" onclick="onCloseDialog:"/>
  <button x="0" y="0" title="Nothing" width="20" height="20" onclick="onNothing:"/>
  <panel>text</panel>
</Welcome>
)";

enum Button { kScratch, kReadyMade, kOpen, kQuit, kClose, kHelp, kTutorial, kLater, kNothing };

// A resources folder of the test's own, named as the main bundle's for the test's length.
class WelcomeScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(Bundle().init, nullptr);
        ASSERT_NE(Bundle().startModal, nullptr);
        std::string pattern = (fs::temp_directory_path() / "Resources-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
        fs::create_directories(mFolder / "XML");
        for (const PictureFile& picture : kPictures)
            WritePicture(picture);
        CFBundleSetResourcesFolder(CFBundleGetMainBundle(), mFolder.string());
    }
    void TearDown() override {
        CFBundleSetResourcesFolder(CFBundleGetMainBundle(), "");
        fs::remove_all(mFolder);
        EXPECT_EQ(application.count, 1);
    }

    void WritePicture(const PictureFile& picture) {
        GdkPixbuf* image =
            gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, picture.width, picture.height);
        gdk_pixbuf_fill(image, guint32(picture.red) << 24 | 0x3366FF);
        ASSERT_TRUE(
            gdk_pixbuf_save(image, (mFolder / picture.file).c_str(), "png", nullptr, nullptr));
        g_object_unref(image);
    }
    void WriteDefinition(const std::string& text, const fs::path& where) {
        std::ofstream(mFolder / where / "Welcome.xml", std::ios::binary) << text;
    }

    fs::path mFolder;
    TestApplication application;
};

// The welcome window the bundle built (hidden until it runs): the one undecorated window.
GtkWindow* WelcomeWindow() {
    GtkWindow* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next)
        if (!gtk_window_get_decorated(GTK_WINDOW(item->data))) found = GTK_WINDOW(item->data);
    g_list_free(windows);
    return found;
}

GtkWidget* Content(GtkWindow* window) {
    return gtk_bin_get_child(GTK_BIN(window));
}

GtkWidget* ButtonAt(GtkWindow* window, int index) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(Content(window)));
    auto* button = static_cast<GtkWidget*>(g_list_nth_data(children, guint(index)));
    g_list_free(children);
    return button;
}

GdkDevice* Pointer() {
    return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
}

// A press, release, entering or leaving of the pointer on the button, as the X server sends it.
void SendToButton(GtkWidget* button, GdkEventType type) {
    GdkWindow* target = gtk_button_get_event_window(GTK_BUTTON(button));
    GdkEvent* event = gdk_event_new(type);
    if (type == GDK_BUTTON_PRESS || type == GDK_BUTTON_RELEASE) {
        event->button.window = GDK_WINDOW(g_object_ref(target));
        event->button.send_event = TRUE;
        event->button.time = GDK_CURRENT_TIME;
        event->button.x = event->button.y = 4;
        event->button.button = 1;
    } else {
        event->crossing.window = GDK_WINDOW(g_object_ref(target));
        event->crossing.send_event = TRUE;
        event->crossing.time = GDK_CURRENT_TIME;
        event->crossing.x = event->crossing.y = 4;
        event->crossing.mode = GDK_CROSSING_NORMAL;
        event->crossing.detail = GDK_NOTIFY_ANCESTOR;
    }
    gdk_event_set_device(event, Pointer());
    gdk_display_put_event(gdk_display_get_default(), event);
    gdk_event_free(event);
}

// A click with the pointer coming in and going out again.
void Click(GtkWidget* button) {
    for (GdkEventType type :
         {GDK_ENTER_NOTIFY, GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE, GDK_LEAVE_NOTIFY})
        SendToButton(button, type);
}

// The pointer comes in and presses, or goes out and lets go (which is no click).
void Hold(GtkWidget* button) {
    SendToButton(button, GDK_ENTER_NOTIFY);
    SendToButton(button, GDK_BUTTON_PRESS);
}
void LetGoOutside(GtkWidget* button) {
    SendToButton(button, GDK_LEAVE_NOTIFY);
    SendToButton(button, GDK_BUTTON_RELEASE);
}

// The red component of what the button shows at one of its points.
int ShownRed(GtkWidget* button) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cairo = cairo_create(surface);
    gtk_widget_draw(button, cairo);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    const auto pixel =
        *reinterpret_cast<const guint32*>(cairo_image_surface_get_data(surface) +
                                          6 * cairo_image_surface_get_stride(surface) + 6 * 4);
    cairo_surface_destroy(surface);
    return int(pixel >> 16 & 0xFF);
}

// Steps run one after another while the screen runs modally, each retried until it answers
// true; the run ends the test's script, however it ends.
class Script {
public:
    explicit Script(std::vector<std::function<bool()>> steps) : mSteps(std::move(steps)) {
        mSource = g_timeout_add(20, Tick, this);
    }
    ~Script() {
        if (mSource != 0) g_source_remove(mSource);
    }
    bool Finished() const { return mNext == mSteps.size(); }

private:
    static gboolean Tick(gpointer self) {
        auto* script = static_cast<Script*>(self);
        if (script->Finished()) {
            script->mSource = 0;
            return G_SOURCE_REMOVE;
        }
        // A script that cannot go on closes the screen, so that the run ends and the test fails.
        if (++script->mTicks > 1500) {
            if (GtkWindow* window = WelcomeWindow()) gtk_window_close(window);
            script->mSource = 0;
            return G_SOURCE_REMOVE;
        }
        if (script->mSteps[script->mNext]()) ++script->mNext;
        return G_SOURCE_CONTINUE;
    }
    std::vector<std::function<bool()>> mSteps;
    size_t mNext = 0;
    int mTicks = 0;
    guint mSource = 0;
};

bool IsShown(GtkWindow* window) {
    return window != nullptr && gtk_widget_get_mapped(GTK_WIDGET(window)) &&
           gtk_widget_get_allocated_width(Content(window)) > 1;
}

TEST_F(WelcomeScreenTest, NullApplicationMakesNothing) {
    WriteDefinition(kWelcomeXML, "");
    EXPECT_EQ(Bundle().init(nullptr), -1);
    EXPECT_EQ(WelcomeWindow(), nullptr);
    EXPECT_EQ(Bundle().startModal(), -1);
}

// The window takes the background's size; each button sits at its place with its picture's
// size ("y" counted from the top, numbers read from their leading part), a title-only button
// without size is a standard button of no size, and the window is undecorated.
TEST_F(WelcomeScreenTest, WindowIsBuiltAsTheFileDescribesIt) {
    WriteDefinition(kWelcomeXML, "");
    ASSERT_EQ(Bundle().init(&application), 0);
    EXPECT_EQ(application.count, 2);
    GtkWindow* window = WelcomeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(window)));
    struct Place {
        int x, y, width, height;
    };
    const Place places[] = {{40, 100, 160, 40},  {40, 160, 160, 40},  {40, 220, 160, 40},
                            {300, 400, 100, 40}, {421, 400, 100, 40}, {500, 20, 80, 30},
                            {500, 60, 80, 24},   {500, 100, 0, 0},    {0, 0, 20, 20}};
    for (int i = 0; i < int(std::size(places)); ++i) {
        GtkWidget* button = ButtonAt(window, i);
        ASSERT_NE(button, nullptr) << i;
        int x = -1, y = -1, width = -1, height = -1;
        gtk_container_child_get(GTK_CONTAINER(Content(window)), button, "x", &x, "y", &y, nullptr);
        gtk_widget_get_size_request(button, &width, &height);
        EXPECT_EQ(x, places[i].x) << i;
        EXPECT_EQ(y, places[i].y) << i;
        if (places[i].width == 0) continue; // shown as nothing, checked below
        EXPECT_EQ(width, places[i].width) << i;
        EXPECT_EQ(height, places[i].height) << i;
    }
    EXPECT_EQ(ButtonAt(window, kNothing + 1), nullptr);
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(ButtonAt(window, kHelp))), "Help");
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(ButtonAt(window, kLater))), "Later");
    EXPECT_FALSE(gtk_window_get_decorated(window));

    int width = 0, height = 0, bottomGap = -1;
    bool laterShown = true, focused = true;
    Script script({[&] { return IsShown(window); },
                   [&] {
                       gtk_window_get_size(window, &width, &height);
                       GtkAllocation quit;
                       gtk_widget_get_allocation(ButtonAt(window, kQuit), &quit);
                       bottomGap = height - (quit.y + quit.height);
                       laterShown = gtk_widget_get_visible(ButtonAt(window, kLater));
                       focused = gtk_window_get_focus(window) != nullptr;
                       Click(ButtonAt(window, kClose));
                       return true;
                   }});
    EXPECT_EQ(Bundle().startModal(), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(bottomGap, 40);
    EXPECT_FALSE(laterShown);
    // No button takes Return before the user tabs to one.
    EXPECT_FALSE(focused);
    EXPECT_EQ(application.task, wc_IApplication::kNothing);
    // The controller went with the run: a new run needs a new init.
    EXPECT_EQ(application.count, 1);
    EXPECT_EQ(Bundle().startModal(), -1);
}

// The program's own "Welcome.xml", installed beside it with its pictures, builds a window of
// its background's size with a button for every task and for help and tutorial.
TEST_F(WelcomeScreenTest, ProgramsOwnScreenIsComplete) {
    CFBundleSetResourcesFolder(CFBundleGetMainBundle(), BM_PROGRAM_RESOURCES);
    ASSERT_EQ(Bundle().init(&application), 0);
    GtkWindow* window = WelcomeWindow();
    ASSERT_NE(window, nullptr);
    int width = 0, height = 0;
    gtk_widget_get_size_request(Content(window), &width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    GList* buttons = gtk_container_get_children(GTK_CONTAINER(Content(window)));
    EXPECT_EQ(g_list_length(buttons), 7u);
    g_list_free(buttons);
    Script script({[&] { return IsShown(window); },
                   [&] {
                       gtk_window_close(window);
                       return true;
                   }});
    EXPECT_EQ(Bundle().startModal(), 0);
}

struct TaskCase {
    const char* name;
    Button button;
    wc_IApplication::DO_TASK task;
};

void PrintTo(const TaskCase& c, std::ostream* os) {
    *os << c.name;
}

class WelcomeTaskTest : public WelcomeScreenTest, public ::testing::WithParamInterface<TaskCase> {};

// Each task button records its task and ends the screen; help and tutorial before it leave
// the screen open and the task unchanged.
TEST_P(WelcomeTaskTest, ButtonRecordsItsTaskAndEndsTheScreen) {
    WriteDefinition(kWelcomeXML, "");
    application.task = wc_IApplication::DO_TASK(-1);
    ASSERT_EQ(Bundle().init(&application), 0);
    GtkWindow* window = WelcomeWindow();
    bool stillShown = false;
    wc_IApplication::DO_TASK afterHelp = wc_IApplication::kNothing;
    Script script({[&] { return IsShown(window); },
                   [&] {
                       Click(ButtonAt(window, kHelp));
                       Click(ButtonAt(window, kTutorial));
                       return true;
                   },
                   [&] { return application.topics.size() == 1; },
                   [&] {
                       stillShown = IsShown(window);
                       afterHelp = application.task;
                       Click(ButtonAt(window, GetParam().button));
                       return true;
                   }});
    EXPECT_EQ(Bundle().startModal(), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(afterHelp, wc_IApplication::DO_TASK(-1));
    EXPECT_EQ(application.helpIndexes, std::vector<int>{2905});
    EXPECT_EQ(application.topics, std::vector<std::string>{"tutorial"});
    EXPECT_EQ(application.task, GetParam().task);
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, WelcomeTaskTest,
    ::testing::Values(TaskCase{"design from scratch", kScratch, wc_IApplication::kNewBlankProject},
                      TaskCase{"use a ready-made", kReadyMade, wc_IApplication::kNewFromLayout},
                      TaskCase{"open", kOpen, wc_IApplication::kOpenFile},
                      TaskCase{"quit", kQuit, wc_IApplication::kQuit},
                      TaskCase{"close", kClose, wc_IApplication::kNothing}),
    DescribedCaseName());

// The pressed picture shows while a button is held, a button without one pushes in (darkens),
// the rollover picture shows while the mouse is over it; a button whose action the controller
// lacks does nothing, and the window's closing ends the run without a task.
TEST_F(WelcomeScreenTest, ButtonsShowTheirPicturesAsTheMouseUsesThem) {
    WriteDefinition(kWelcomeXML, "");
    application.task = wc_IApplication::kQuit;
    ASSERT_EQ(Bundle().init(&application), 0);
    GtkWindow* window = WelcomeWindow();
    std::vector<int> shown;
    auto record = [&](Button button) { shown.push_back(ShownRed(ButtonAt(window, button))); };
    Script script({[&] { return IsShown(window); },
                   [&] {
                       record(kScratch);
                       SendToButton(ButtonAt(window, kScratch), GDK_ENTER_NOTIFY);
                       return true;
                   },
                   [&] {
                       record(kScratch);
                       SendToButton(ButtonAt(window, kScratch), GDK_BUTTON_PRESS);
                       return true;
                   },
                   [&] {
                       record(kScratch);
                       LetGoOutside(ButtonAt(window, kScratch));
                       Hold(ButtonAt(window, kReadyMade));
                       return true;
                   },
                   [&] {
                       record(kReadyMade);
                       LetGoOutside(ButtonAt(window, kReadyMade));
                       return true;
                   },
                   [&] {
                       record(kScratch);
                       record(kReadyMade);
                       Click(ButtonAt(window, kNothing));
                       return true;
                   },
                   [&] {
                       gtk_window_close(window);
                       return true;
                   }});
    EXPECT_EQ(Bundle().startModal(), 0);
    EXPECT_TRUE(script.Finished());
    // Normal, rollover, pressed; the ready-made button darkened while held; normal again.
    EXPECT_EQ(shown, (std::vector<int>{0x40, 0x60, 0x50, 0x70 * 3 / 4, 0x40, 0x70}));
    EXPECT_EQ(application.task, wc_IApplication::kQuit);
}

struct BuildCase {
    const char* name;
    std::string xml;
    const char* folder; // where "Welcome.xml" lies: "" the top, "XML", or nullptr nowhere
    int result;
    const char* message; // a line the failure logs
};

void PrintTo(const BuildCase& c, std::ostream* os) {
    *os << c.name;
}

class WelcomeBuildTest : public WelcomeScreenTest,
                         public ::testing::WithParamInterface<BuildCase> {};

TEST_P(WelcomeBuildTest, InitAnswersWhetherTheWindowWasBuilt) {
    if (GetParam().folder != nullptr) WriteDefinition(GetParam().xml, GetParam().folder);
    testing::internal::CaptureStderr();
    const int result = Bundle().init(&application);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, GetParam().result);
    if (GetParam().message != nullptr) {
        EXPECT_NE(log.find(GetParam().message), std::string::npos) << log;
    }
    EXPECT_EQ(application.count, result == 0 ? 2 : 1);
    EXPECT_EQ(WelcomeWindow() != nullptr, result == 0);
    // A built screen runs until its window is closed; none runs without one.
    Script script({[] { return IsShown(WelcomeWindow()); },
                   [] {
                       gtk_window_close(WelcomeWindow());
                       return true;
                   }});
    EXPECT_EQ(Bundle().startModal(), result == 0 ? 0 : -1);
    EXPECT_EQ(script.Finished(), result == 0);
}

const std::string kOneButton = R"(<Welcome image="background.png"><button image="quit.png" )";

INSTANTIATE_TEST_SUITE_P(
    Files, WelcomeBuildTest,
    ::testing::Values(
        BuildCase{"only in the XML folder", kOneButton + "/></Welcome>", "XML", 0, nullptr},
        BuildCase{"no file", "", nullptr, -1,
                  "*** Welcome screen failure, Welcome.xml not found in bundle ***"},
        BuildCase{"missing rollover picture", kOneButton + R"(rollover="none.png"/></Welcome>)", "",
                  -1, "*** Weclome screen failure, failed find buttom rollover image none.png ***"},
        BuildCase{"missing pressed picture", kOneButton + R"(pressed="down.png"/></Welcome>)", "",
                  -1, "*** Welcome screen failure, failed find button image down.png ***"},
        BuildCase{"missing button picture",
                  R"(<Welcome image="background.png"><button image="gone"/></Welcome>)", "", -1,
                  "*** Welcome screen failure, failed find button image gone ***"},
        BuildCase{"missing background", R"(<Welcome image="sky.png"/>)", "", -1,
                  "*** Welcome screen failure, failed find background image sky.png ***"},
        BuildCase{"not well-formed", kOneButton + "/>", "", -1, nullptr},
        BuildCase{"declared entity",
                  "<!DOCTYPE Welcome [<!ENTITY pic \"background.png\">]>"
                  "<Welcome image=\"&pic;\"/>",
                  "", -1, nullptr},
        BuildCase{"external entity",
                  "<!DOCTYPE Welcome [<!ENTITY pic SYSTEM \"file:///etc/passwd\">]>"
                  "<Welcome image=\"background.png\">&pic;</Welcome>",
                  "", -1, nullptr},
        BuildCase{"element names keep their case",
                  R"(<welcome image="sky.png"><Button image="gone"/></welcome>)", "", 0, nullptr}),
    DescribedCaseName());

} // namespace
