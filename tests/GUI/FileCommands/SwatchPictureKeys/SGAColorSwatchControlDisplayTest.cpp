// The colour swatch on the display: a click opens the desktop's colour chooser, found among
// GTK's windows, with the swatch's title and colour; what the chooser ends with decides.

#include "GUI/FileCommands/SwatchPictureKeys/SGAColorSwatchControl.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/UDesktop.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr MessageT kSwatchMessage = 4242;

class Heard : public LListener {
public:
    void ListenToMessage(MessageT message, void* param) override {
        messages.push_back(message);
        if (param != nullptr) colors.push_back(*static_cast<RGBColor*>(param));
    }
    std::vector<MessageT> messages;
    std::vector<RGBColor> colors;
};

// What the test's hand does with the chooser once it is up: the chooser's title, its start
// colour and whether the desktop was deactivated are noted, then the colour (if any) chosen
// through the chooser's own interface and the response given.
struct Hand {
    GtkResponseType response = GTK_RESPONSE_CANCEL;
    bool choose = false;
    GdkRGBA color{};
    bool found = false;
    std::string title;
    GdkRGBA start{};
    bool deactivated = false;
};

// The program's idler, run while the chooser's loop is up.
int gIdles = 0;
void CountIdle() {
    ++gIdles;
}

gboolean Answer(gpointer data) {
    auto* hand = static_cast<Hand*>(data);
    // The chooser stays up until the program's idler has had its turn.
    if (gIdles == 0) return G_SOURCE_CONTINUE;
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* chooser = nullptr;
    for (GList* w = windows; w != nullptr; w = w->next)
        if (GTK_IS_COLOR_CHOOSER_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
            chooser = GTK_WIDGET(w->data);
    g_list_free(windows);
    if (chooser == nullptr) return G_SOURCE_CONTINUE;
    hand->found = true;
    hand->title = gtk_window_get_title(GTK_WINDOW(chooser));
    gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(chooser), &hand->start);
    hand->deactivated = UDesktop::IsDeactivated();
    if (hand->choose) gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(chooser), &hand->color);
    gtk_dialog_response(GTK_DIALOG(chooser), hand->response);
    return G_SOURCE_REMOVE;
}

class ColorSwatch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        EventsReset();
        WindowsReset();
        const Rect bounds{100, 100, 200, 300};
        window = new LWindow(&commander, bounds, nullptr, documentProc,
                             windAttr_Enabled | windAttr_Targetable);
        LPane::SetDefaultView(window);
        swatch = new SGAColorSwatchControl(
            SPaneInfo{FourCC("swat"), 40, 30, true, true, {}, 20, 20, 0, kEnclosingSuperView},
            SControlInfo{kSwatchMessage, 0, 0, 0}, kStart,
            reinterpret_cast<const UInt8*>("\x0B"
                                           "Line colour"));
        LPane::SetDefaultView(nullptr);
        swatch->AddListener(&heard);
        window->Show();
        window->Select();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    }
    void TearDown() override {
        delete window;
        WindowsReset();
    }
    // Presses the mouse at the port point and lets it go at another, with the hand ready.
    void Click(Point down, Point up, Hand& hand) {
        Rect content;
        window->GetGlobalBounds(content);
        EventRecord press{};
        press.what = mouseDown;
        press.where = {SInt16(content.top + down.v), SInt16(content.left + down.h)};
        press.when = TickCount();
        EventRecord release = press;
        release.what = mouseUp;
        release.where = {SInt16(content.top + up.v), SInt16(content.left + up.h)};
        EventsInject(release);
        const guint source = g_timeout_add(20, Answer, &hand);
        gIdles = 0;
        EventsSetNestedLoopIdler(CountIdle);
        window->HandleClick(press, inContent);
        EventsSetNestedLoopIdler(nullptr);
        if (!hand.found) g_source_remove(source);
        FlushEvents(everyEvent, 0);
    }

    static constexpr RGBColor kStart{0x1234, 0x8000, 0xFFFF};
    LCommander commander{nullptr};
    LWindow* window = nullptr;
    SGAColorSwatchControl* swatch = nullptr;
    Heard heard;
};

UInt16 Component(double fraction) {
    return UInt16(std::lround(fraction * 65535));
}

TEST_F(ColorSwatch, ACancelledChooserLeavesTheColourAndSendsNothing) {
    Hand hand;
    hand.response = GTK_RESPONSE_CANCEL;
    hand.choose = true;
    hand.color = {1, 0, 0, 1};
    Click({35, 40}, {35, 40}, hand);
    ASSERT_TRUE(hand.found);
    EXPECT_EQ(hand.title, "Line colour");
    EXPECT_EQ((RGBColor{Component(hand.start.red), Component(hand.start.green),
                        Component(hand.start.blue)}),
              kStart);
    EXPECT_TRUE(hand.deactivated);
    EXPECT_FALSE(UDesktop::IsDeactivated());
    // The program's windows were kept up while the chooser's loop ran.
    EXPECT_GT(gIdles, 0);
    EXPECT_EQ(swatch->GetSwatchColor(), kStart);
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_FALSE(swatch->IsPushed());
}

TEST_F(ColorSwatch, AChosenColourBecomesTheSwatchsAndIsBroadcastOnce) {
    Hand hand;
    hand.response = GTK_RESPONSE_OK;
    hand.choose = true;
    hand.color = {1.0, 0.25, 0.0, 1.0};
    Click({35, 40}, {35, 40}, hand);
    ASSERT_TRUE(hand.found);
    const RGBColor chosen{0xFFFF, 0x4000, 0};
    EXPECT_EQ(swatch->GetSwatchColor(), chosen);
    EXPECT_EQ(heard.messages, std::vector<MessageT>{kSwatchMessage});
    ASSERT_EQ(heard.colors.size(), 1u);
    EXPECT_EQ(heard.colors[0], chosen);
    // The swatch shows it.
    window->UpdatePort();
    EXPECT_EQ(WindowTestSupport::PixelAt(window->GetMacWindow(), 40, 35), 0xFF4000u);
}

TEST_F(ColorSwatch, AClickLetGoOutsideOpensNoChooser) {
    Hand hand;
    hand.response = GTK_RESPONSE_OK;
    Click({35, 40}, {150, 90}, hand);
    EXPECT_FALSE(hand.found);
    EXPECT_EQ(swatch->GetSwatchColor(), kStart);
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_FALSE(swatch->IsPushed());
}

} // namespace
