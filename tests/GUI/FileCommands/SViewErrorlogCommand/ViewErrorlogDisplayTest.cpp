/*
 * Opens the error log viewer on a real display and measures what GTK and the views make of it: the
 * menu title, the wrapped text, scrolling, resizing and closing. A test first fills the log and
 * then calls OpenViewer, which sends the menu command and waits for the text to be laid out.
 * Windows and layouts change only while events are pumped, so the tests wait with PumpUntil for a
 * state before they compare sizes.
 */
#include "GUI/FileCommands/SViewErrorlogCommand/ErrorLogMenu.h"
#include "GUI/FileCommands/SViewErrorlogCommand/SViewErrorlogCommandAttachment.h"
#include "GUI/FileCommands/SViewErrorlogCommand/ViewErrorlogTestSupport.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Menus/MenusGtk.h"
#include "Platform/Text/MacRoman.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ViewErrorlogTestSupport;
using DisplayTestSupport::PumpUntil;

class ViewerOnDisplay : public ViewerTest {
protected:
    void SetUp() override {
        // The display is opened before the base fixture sets up. If there is none, the fatal
        // failure keeps the test body from running.
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        ViewerTest::SetUp();
        ASSERT_TRUE(MenusUseGtk());
    }

    // Opens the viewer through its command and waits until its text is laid out.
    HIViewRef OpenViewer(WindowRef* outWindow) {
        // The application and the menu bar end with this function, while the window and its text
        // view stay for the test to use.
        App app;
        LMenuBar bar(128);
        EXPECT_TRUE(AppendErrorLogMenu(bar, &app));
        EXPECT_TRUE(app.ProcessCommand(cmd_ViewErrorLog, nullptr));
        *outWindow = FrontWindow();
        HIViewRef text = FindView(*outWindow, kScrollTextBoxViewID);
        HIViewTextLayout layout;
        // Sizes above 1 tell a real layout from one that has not yet been given its space.
        EXPECT_TRUE(PumpUntil([&] {
            return HIViewGetTextLayout(text, &layout) && layout.width > 1 && layout.pageHeight > 1;
        }));
        // Let the layout settle.
        PumpUntil([] { return false; }, 200);
        return text;
    }
};

std::vector<std::string> Titles(WindowRef window) {
    std::vector<std::string> out;
    GtkMenuBar* bar = GetWindowGtkMenuBar(window);
    if (bar == nullptr) return out;
    GList* titles = gtk_container_get_children(GTK_CONTAINER(bar));
    for (GList* t = titles; t != nullptr; t = t->next)
        out.push_back(gtk_menu_item_get_label(GTK_MENU_ITEM(t->data)));
    // Frees the list only; the items and their labels still belong to the menu bar.
    g_list_free(titles);
    return out;
}

TEST_F(ViewerOnDisplay, TheMenuBarShowsTheLogMenuOnlyWhileLoggingIsOn) {
    // Logging off has to come first, because nothing in the loop turns it off again once
    // InitErrorReporting has run.
    for (const bool logging : {false, true}) {
        if (logging) CReportError::InitErrorReporting();
        App app;
        LMenuBar bar(128);
        AppendErrorLogMenu(bar, &app);
        const Rect r{60, 60, 200, 300};
        WindowRef window =
            NewCWindow(nullptr, &r, nullptr, true, documentProc, kWindowInFront, true, 0);
        bar.AttachToWindow(window);
        // When the title is expected the wait ends as soon as it appears. When it is not, the full
        // wait must pass without it, hence the shorter limit.
        const bool shown = PumpUntil(
            [&] {
                const auto titles = Titles(window);
                return std::find(titles.begin(), titles.end(), "Error Log") != titles.end();
            },
            logging ? 5000 : 300);
        EXPECT_EQ(shown, logging);
        bar.DetachFromWindow(window);
        DisposeWindow(window);
    }
}

TEST_F(ViewerOnDisplay, ShowsTheWholeLogWrappedToTheWindowsWidth) {
    // Lines far wider than the window, and a Mac Roman letter.
    const std::string log =
        "Error log file opened:   Thursday\r\n\r\n" + LogLines(3, 600) + "caf\x8E\r\n";
    LogHolds(log);
    WindowRef window = nullptr;
    HIViewRef text = OpenViewer(&window);
    HIViewTextLayout layout;
    ASSERT_TRUE(HIViewGetTextLayout(text, &layout));
    // The log holds Mac Roman bytes and the view holds UTF-8: the byte 8E arrives as "é".
    EXPECT_EQ(layout.text, MacRomanToUTF8(log));
    EXPECT_NE(layout.text.find("café"), std::string::npos);
    // Six lines of text (one empty), the long ones wrapped into several lines each.
    EXPECT_GT(layout.lines, 6 + 3);
    // 720 - 32 - 16 leaves 672 for the text, so wrapped lines may not be wider than that.
    EXPECT_LE(layout.width, 720 - 32 - 16);
    EXPECT_LE(layout.contentHeight, layout.pageHeight) << "a short log needs no scrolling";
}

TEST_F(ViewerOnDisplay, ALogLargerThanTheWindowScrolls) {
    LogHolds(LogLines(400, 90));
    WindowRef window = nullptr;
    HIViewRef text = OpenViewer(&window);
    HIViewTextLayout layout;
    ASSERT_TRUE(HIViewGetTextLayout(text, &layout));
    EXPECT_GT(layout.contentHeight, 4 * layout.pageHeight);
    HIViewRef scroll = FindView(window, kErrorLogScrollViewID);
    HIViewScrollTo(scroll, 500);
    PumpUntil([] { return false; }, 100);
    // The view heard of the scrolling: its bounds follow the position.
    HIRect bounds{};
    HIViewGetBounds(text, &bounds);
    EXPECT_EQ(bounds.origin.y, 500);
    EXPECT_EQ(bounds.origin.x, 0);
}

TEST_F(ViewerOnDisplay, TheTextFollowsTheWindowsSize) {
    LogHolds(LogLines(5, 400));
    WindowRef window = nullptr;
    HIViewRef text = OpenViewer(&window);
    HIViewRef scroll = FindView(window, kErrorLogScrollViewID);
    SizeWindow(window, 900, 600, true);
    HIRect frame{};
    EXPECT_TRUE(PumpUntil([&] {
        HIViewGetFrame(scroll, &frame);
        // 900 - 32 - 16 is 852. The height below comes from the same call, so it needs no wait of
        // its own.
        return frame.size.width == 900 - 32 - 16;
    }));
    EXPECT_EQ(frame.size.height, 600 - 32);
    HIViewTextLayout layout;
    EXPECT_TRUE(PumpUntil(
        [&] { return HIViewGetTextLayout(text, &layout) && layout.width > 720 - 32 - 16; }));
    // The user makes it smaller than it opened through its frame.
    gtk_window_resize(GetWindowGtkWindow(window), 400, 300);
    EXPECT_TRUE(PumpUntil([&] {
        HIViewGetFrame(scroll, &frame);
        return frame.size.width == 400 - 32 - 16;
    })) << frame.size.width;
    EXPECT_EQ(frame.size.height, 300 - 32);
}

// Compares the reference with those in the window list and never looks into it, so it can be asked
// about a window that is already gone.
bool Listed(WindowRef window) {
    for (WindowRef w = GetWindowList(); w != nullptr; w = GetNextWindow(w))
        if (w == window) return true;
    return false;
}

// The window closes itself: the window manager's close button reaches it as a click in its
// close box through the event loop, and the window goes with its views.
TEST_F(ViewerOnDisplay, ItsCloseBoxClosesTheWindow) {
    LogHolds(LogLines(5, 40));
    WindowRef window = nullptr;
    OpenViewer(&window);
    // Without this check the final one would prove nothing, as a window that was never listed
    // would pass it too.
    ASSERT_TRUE(Listed(window));
    ASSERT_TRUE(WindowsRequestClose(window));
    LEventDispatcher dispatcher;
    EventRecord event{};
    // The close request arrives as a mouse-down event, so the loop takes only that kind. Nothing
    // closes until the dispatcher handles the event.
    ASSERT_TRUE(PumpUntil([&] { return GetNextEvent(mDownMask, &event); }));
    dispatcher.DispatchEvent(event);
    EXPECT_FALSE(Listed(window));
    EXPECT_EQ(HIViewGetRoot(window), nullptr);
}

} // namespace
