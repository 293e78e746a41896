// The options dialog on the display: drawn with the desktop theme, driven by the events GTK
// delivers (synthesised clicks and keys), and ended by its default button, Return or Escape.

#include "ControlTestSupport.h"
#include "Platform/Framework/Panes/ProgramEventsSupport.h"

#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Framework/Controls/LSlider.h"
#include "Platform/Framework/Controls/LTabsControl.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/Panes/LScrollBar.h"
#include "Platform/Menus/MenusGtk.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/ScreenshotTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace ControlTestSupport;
using DisplayTestSupport::PumpUntil;

namespace {

using ProgramEventsSupport::RunEvents;

// Each test gets a freshly built dialog, already shown and selected, with a recorder listening to
// four of its controls. Input goes through the display's event queue and not by direct calls, so
// events must be run before a result is checked.
class ControlsOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        ASSERT_TRUE(MenusUseGtk());
        WindowsReset();
        // The classes are registered and the layouts opened before CreateWindow, which builds the
        // dialog's panes from both.
        RegisterClasses();
        OpenLayouts();
        // A window of another class casts to null and stops the setup at the next check.
        dialog.reset(dynamic_cast<LDialogBox*>(LWindow::CreateWindow(300, nullptr)));
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        dialog->Select();
        // FindPaneByID answers a pane, so a dynamic_cast is needed to reach its broadcaster side.
        for (PaneIDT id : {'OKbt', 'Cncl', 'Chek', 'Unit'})
            dynamic_cast<LBroadcaster*>(dialog->FindPaneByID(id))->AddListener(&heard);
        // Events are only sent once the window is on the display; the run after it lets the first
        // drawing finish.
        ASSERT_TRUE(DisplayTestSupport::WaitShown(dialog->GetMacWindow()));
        RunEvents(300);
    }
    void TearDown() override {
        // The dialog goes first, while the resources and class table it was built from still
        // exist.
        dialog.reset();
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
    }

    // A click at the middle of the pane, as the X server sends it.
    void ClickPane(LPane& pane, Point offset = {0, 0}) {
        // The frame is taken in port coordinates, which SendButton is given together with the
        // window. The offset counts from the middle, and Point puts the vertical part first.
        Rect frame;
        pane.CalcPortFrameRect(frame);
        const Point at{SInt16((frame.top + frame.bottom) / 2 + offset.v),
                       SInt16((frame.left + frame.right) / 2 + offset.h)};
        // Press and release are both queued before events run, so a control that tracks the mouse
        // in a loop of its own finds the release waiting.
        DisplayTestSupport::SendButton(dialog->GetMacWindow(), at, 1, true);
        DisplayTestSupport::SendButton(dialog->GetMacWindow(), at, 1, false);
        RunEvents(200);
    }
    void PressKey(guint keyval) {
        DisplayTestSupport::SendKey(dialog->GetMacWindow(), keyval, true);
        DisplayTestSupport::SendKey(dialog->GetMacWindow(), keyval, false);
        RunEvents(100);
    }
    // Searches the whole record, so messages from controls used earlier in the test do not matter.
    bool Heard(MessageT message) const {
        for (auto [m, value] : heard.heard)
            if (m == message) return true;
        return false;
    }

    // Members are destroyed in reverse order, which would end the recorder before the dialog that
    // broadcasts to it. TearDown resets the dialog earlier, while the recorder is still there.
    std::unique_ptr<LDialogBox> dialog;
    Recorder heard;
};

TEST_F(ControlsOnDisplay, ClicksAndKeysDriveTheControlsAndTheDefaultButtonEnds) {
    auto& box = Find<LStdCheckBox>(*dialog, 'Chek');
    ClickPane(box);
    EXPECT_EQ(box.GetValue(), 1);

    // The popup's menu pops up over it; the second item is chosen.
    auto& popup = Find<LPopupButton>(*dialog, 'Unit');
    // The timer is set before the click, so it can fire while the menu is up even if the click
    // does not return until the menu closes.
    g_timeout_add(
        50,
        [](gpointer) -> gboolean {
            // Polls every 50 ms until the menu exists and is mapped; an item activated earlier
            // would have no open menu to act on.
            GtkMenu* menu = MenusGtkOpenPopUp();
            if (menu == nullptr || !gtk_widget_get_mapped(GTK_WIDGET(menu)))
                return G_SOURCE_CONTINUE;
            GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
            // List positions count from 0, so position 1 is the second item and the popup's value
            // becomes 2. TRUE also closes the menu.
            gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu),
                                         GTK_WIDGET(g_list_nth_data(items, 1)), TRUE);
            // Frees only the list; the item widgets still belong to the menu.
            g_list_free(items);
            return G_SOURCE_REMOVE;
        },
        nullptr);
    // Vertical offset 0, horizontal 60: the click lands 60 pixels right of the pane's middle.
    ClickPane(popup, {0, 60});
    EXPECT_EQ(popup.GetValue(), 2);

    auto& name = Find<LEditText>(*dialog, 'Name');
    // The click makes the field the target, which the keys need. It may leave the caret anywhere
    // in the text, so End comes before the digit.
    ClickPane(name);
    EXPECT_TRUE(name.IsTarget());
    PressKey(GDK_KEY_End);
    PressKey(GDK_KEY_2);
    EXPECT_EQ(name.GetText(), "Untitled2");
    RunEvents(200);

    // What the dialog shows now, against the reference looked at once.
    GdkWindow* gdk = gtk_widget_get_window(GetWindowGtkContent(dialog->GetMacWindow()));
    const int width = gdk_window_get_width(gdk), height = gdk_window_get_height(gdk);
    // The pixbuf is a new reference owned by the test, released once compared.
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk, 0, 0, width, height);
    ASSERT_NE(shot, nullptr);
    const std::string reference = std::string(BM_TEST_DATA) + "/Framework/options-dialog.png";
    ScreenshotTestSupport::ExpectLooksLikeReference(shot, reference);
    g_object_unref(shot);

    // The button is pressed after the screenshot, since it ends the dialog. Message 900 comes from
    // this button and 901 from cancelling, so exactly one of the two may be heard.
    ClickPane(Find<LStdButton>(*dialog, 'OKbt'));
    EXPECT_TRUE(Heard(900));
    EXPECT_FALSE(Heard(901));
}

// The edit field is the target here, so Return has to get past it to the default button and not be
// taken as text.
TEST_F(ControlsOnDisplay, ReturnPressesTheDefaultButton) {
    auto& name = Find<LEditText>(*dialog, 'Name');
    ClickPane(name);
    PressKey(GDK_KEY_Return);
    EXPECT_TRUE(Heard(900));
    EXPECT_FALSE(Heard(901));
}

TEST_F(ControlsOnDisplay, EscapePressesTheCancelButton) {
    PressKey(GDK_KEY_Escape);
    EXPECT_TRUE(Heard(901));
    EXPECT_FALSE(Heard(900));
}

// A bevel button with a menu shows the theme's arrow at its right.
TEST_F(ControlsOnDisplay, ABevelButtonWithAMenuShowsTheThemesArrow) {
    // The pane is 60 wide and 40 high, placed at left 260, top 10.
    const SPaneInfo info{'Bevl', 60, 40, true, true, {false, false, false, false}, 260, 10, 0, 0};
    auto* bevel = new LBevelButton(info, 0, kControlBevelButtonNormalBevelProc, 0, 0, 0, 0, nullptr,
                                   1, 300, 0);
    // From here the dialog holds the button and the test does not delete it.
    bevel->PutInside(dialog.get(), false);
    ASSERT_TRUE(bevel->IsMenuButton());
    // Drawing directly needs the pane's port and origin in place first, so a failed focus stops
    // the test.
    ASSERT_TRUE(bevel->FocusDraw());
    bevel->Draw(nullptr);
    Rect frame;
    bevel->CalcPortFrameRect(frame);
    const SInt16 middle = SInt16((frame.top + frame.bottom) / 2);
    // Reads nine pixels on the middle row, from 12 to 4 pixels inside the right edge. A plain face
    // would give a single colour there, so a second colour means something was drawn over it.
    std::set<UInt32> colours;
    for (SInt16 h = SInt16(frame.right - 12); h < frame.right - 3; ++h)
        colours.insert(WindowTestSupport::PixelAt(dialog->GetMacWindow(), h, middle));
    EXPECT_GT(colours.size(), 1u) << "no arrow drawn over the button's face";
}

// Scroll bars take the theme's look once the control panes are set up, and the thumb is drawn
// where the value puts it.
TEST(ScrollBarOnDisplay, IsDrawnWithTheThemeAndItsThumbFollowsTheValue) {
    ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
    WindowsReset();
    EventsReset();
    // Declared before the window, so it outlives the window that has it as commander.
    LCommander app(nullptr);
    const Rect bounds{100, 120, 320, 220};
    auto window = std::make_unique<LWindow>(&app, bounds, nullptr, documentProc,
                                            windAttr_Enabled | windAttr_EraseOnUpdate);
    SPaneInfo info{'sbar', 16, 200, true, true, {false, false, false, false}, 10, 10, 0, 0};
    auto* bar = new LScrollBar(info, 0, 0, 0, 100);
    bar->PutInside(window.get());
    window->Select();
    ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    WindowRef macWindow = window->GetMacWindow();
    Rect less, track, more, thumb;
    bar->CalcPartRects(less, track, more, thumb);
    // Local coordinates are the window's here.
    const SInt16 across = SInt16((track.left + track.right) / 2);
    const SInt16 atThumb = SInt16((thumb.top + thumb.bottom) / 2);
    // The middle of the thumb once it rests at the bottom of the track: half a thumb's height
    // above the track's end.
    const SInt16 atEnd = SInt16(track.bottom - (thumb.bottom - thumb.top) / 2);

    // Without a draw procedure the bar draws its plain look. Those pixels are read first, because
    // registering the control classes installs the themed procedure.
    LScrollBar::SetDrawProc(nullptr);
    bar->Draw(nullptr);
    const UInt32 plainThumb = WindowTestSupport::PixelAt(macWindow, across, atThumb);
    const UInt32 plainTrack = WindowTestSupport::PixelAt(macWindow, across, atEnd);
    UControlRegistry::RegisterClasses();
    ASSERT_NE(LScrollBar::GetDrawProc(), nullptr);
    bar->Draw(nullptr);
    const UInt32 themedThumb = WindowTestSupport::PixelAt(macWindow, across, atThumb);
    const UInt32 themedTrack = WindowTestSupport::PixelAt(macWindow, across, atEnd);
    // The theme may share one of the two colours with the plain look, so a difference in either is
    // enough. Thumb and track must differ, or the checks below would prove nothing.
    EXPECT_TRUE(themedThumb != plainThumb || themedTrack != plainTrack);
    EXPECT_NE(themedThumb, themedTrack);

    // At the maximum the thumb sits at the end, and the trough shows where it was.
    bar->SetValue(100);
    bar->Draw(nullptr);
    EXPECT_EQ(WindowTestSupport::PixelAt(macWindow, across, atEnd), themedThumb);
    EXPECT_EQ(WindowTestSupport::PixelAt(macWindow, across, atThumb), themedTrack);
    // The draw procedure is shared by all scroll bars, so it is taken out again for the tests that
    // follow.
    LScrollBar::SetDrawProc(nullptr);
    URegistrar::DisposeClassTable();
}

// The tabs and the slider in the theme's look: the chosen tab looks unlike itself unchosen, a
// click at a tab from the X server switches the panel, and the slider's thumb follows the value.
TEST(TabsOnDisplay, TheChosenTabStandsOutAndTheThumbFollowsTheValue) {
    ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
    WindowsReset();
    EventsReset();
    RegisterClasses();
    // The window's 'Tbvw' pane is of this class, so it is registered before the window is created.
    TRegistrar<LMultiPanelView>::Register();
    OpenLayouts();
    std::unique_ptr<LWindow> window(LWindow::CreateWindow(310, nullptr));
    ASSERT_NE(window, nullptr);
    window->Show();
    window->Select();
    WindowRef macWindow = window->GetMacWindow();
    ASSERT_TRUE(DisplayTestSupport::WaitShown(macWindow));
    auto& tabs = Find<LTabsControl>(*window, 'Tabs');
    auto& view = Find<LMultiPanelView>(*window, 'Tbvw');
    auto& slider = Find<LSlider>(*window, 'Slid');
    // The tabs only broadcast their value; the view switches its panel because it listens.
    tabs.AddListener(&view);
    RunEvents(200);

    // A local rectangle of a pane in port coordinates.
    auto toPort = [](const LPane& pane, Rect r) {
        // Converts two opposite corners, as a rectangle cannot be passed to LocalToPortPoint
        // whole.
        Point a{r.top, r.left}, b{r.bottom, r.right};
        pane.LocalToPortPoint(a);
        pane.LocalToPortPoint(b);
        return Rect{a.v, a.h, b.v, b.h};
    };
    Rect first;
    ASSERT_TRUE(tabs.CalcTabRect(1, first));
    first = toPort(tabs, first);
    auto pixels = [&](const Rect& r) {
        std::vector<UInt32> all;
        for (SInt16 v = r.top; v < r.bottom; ++v)
            for (SInt16 h = r.left; h < r.right; ++h)
                all.push_back(WindowTestSupport::PixelAt(macWindow, h, v));
        return all;
    };
    // The first tab is the chosen one at the start. The same rectangle is read again after the
    // second tab is clicked, so its label and place are equal and only its state can differ.
    const std::vector<UInt32> chosen = pixels(first);
    Rect second;
    ASSERT_TRUE(tabs.CalcTabRect(2, second));
    second = toPort(tabs, second);
    const Point at{SInt16((second.top + second.bottom) / 2),
                   SInt16((second.left + second.right) / 2)};
    DisplayTestSupport::SendButton(macWindow, at, 1, true);
    DisplayTestSupport::SendButton(macWindow, at, 1, false);
    RunEvents(300);
    EXPECT_EQ(tabs.GetValue(), 2);
    EXPECT_EQ(view.GetCurrentPanelID(), PaneIDT('pnl2'));
    EXPECT_NE(pixels(first), chosen) << "the chosen tab is drawn as the others";

    Rect thumb;
    ASSERT_TRUE(slider.CalcThumbRect(thumb));
    thumb = toPort(slider, thumb);
    // The rectangle is worked out once, at value 5, and not again. At 0 the thumb has left it, and
    // back at 5 the pixels must match exactly.
    const std::vector<UInt32> atFive = pixels(thumb);
    slider.SetValue(0);
    RunEvents(200);
    EXPECT_NE(pixels(thumb), atFive) << "the thumb stays where the value left it";
    slider.SetValue(5);
    RunEvents(200);
    EXPECT_EQ(pixels(thumb), atFive);
    // Ends the window before the resources and class table are released; left to its scope, it
    // would go after them.
    window.reset();
    MacResources::CloseAll();
    URegistrar::DisposeClassTable();
}

} // namespace
