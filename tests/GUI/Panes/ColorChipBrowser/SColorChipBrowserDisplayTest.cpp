// The colour chip grid on the virtual display, in the place of an interface file's placeholder:
// the pixels the X server shows (each chip's middle its palette entry, chip 0 white and crossed),
// a click on a chip issuing its command and a space typed after it clicking the focus part, and
// the grid fading while disabled.

#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Panes/ColorChipBrowser/SColorChipBrowser.h"

#include "Drawlib/d_coloring.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/HIView/NibWidgets.h"
#include "Platform/HIView/Nibs.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

namespace {

using namespace DisplayTestSupport;

// 20 by 20 pixels a chip.
constexpr int kChip = 20;

// The drawing area asks for 280 by 340 pixels, which is 14 columns by 17 rows of kChip, so pixel
// positions in the tests can be counted in whole chips. Its id carries the signature ClrP and the
// number 0 that SetUp looks the control up by.
constexpr char kFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <requires lib="gtk+" version="3.20"/>
  <object class="GtkWindow" id="ChipWin">
    <property name="title">Chips</property>
    <child>
      <object class="GtkBox" id="outer">
        <property name="visible">True</property>
        <child>
          <object class="GtkDrawingArea" id="hiobject:com.halvane.SColorChipBrowser:ClrP:0">
            <property name="visible">True</property>
            <property name="width_request">280</property>
            <property name="height_request">340</property>
          </object>
        </child>
      </object>
    </child>
  </object>
</interface>
)";

// Records each command it is given and returns true, so the command counts as handled here. SetUp
// makes it the target, and the tests compare the list with what a click should issue.
class ProbeTarget : public LCommander {
public:
    ProbeTarget() : LCommander(nullptr) {}
    Boolean ProcessCommand(CommandT command, void*) override {
        commands.push_back(command);
        return true;
    }
    std::vector<CommandT> commands;
};

// The part starts at -99 so that a hit without the parameter shows up as a wrong value instead of
// passing for a real part. Returning eventNotHandledErr lets the hit go on to the grid's own
// handling.
OSStatus NoteHit(EventHandlerCallRef, EventRef event, void* data) {
    ControlPartCode part = -99;
    GetEventParameter(event, kEventParamControlPart, typeControlPartCode, nullptr, sizeof part,
                      nullptr, &part);
    static_cast<std::vector<ControlPartCode>*>(data)->push_back(part);
    return eventNotHandledErr;
}

// The data must point to an int that outlives the handler. It counts whatever event it is
// installed for: the fixture uses it for draws, the last test for changes of the enabled state.
OSStatus CountDraw(EventHandlerCallRef, EventRef, void* data) {
    ++*static_cast<int*>(data);
    return eventNotHandledErr;
}

// Builds the grid through the whole path from interface file to shown window. The order matters:
// the file is written and the grid's class registered before the window is made from the nib, and
// the handlers are installed before the window shows.
class ChipGridOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        OpenApplicationResources();
        mRegistry.emplace(140);
        std::ofstream(mFolder.Root() / "Chips.ui") << kFile;
        NibsSetInterfaceFolder(mFolder.Root().string());
        ASSERT_EQ(SColorChipBrowserRegister(), noErr);
        IBNibRef nib = nullptr;
        ASSERT_EQ(CreateNibReference(CFSTR("Chips"), &nib), noErr);
        ASSERT_EQ(CreateWindowFromNib(nib, CFSTR("ChipWin"), &mWindow), noErr);
        DisposeNibReference(nib);
        const ControlID id{'ClrP', 0};
        ASSERT_EQ(GetControlByID(mWindow, &id, &mView), noErr);
        mArea = NibControlWidget(mView);
        ASSERT_NE(mArea, nullptr);
        ASSERT_TRUE(GTK_IS_DRAWING_AREA(mArea));
        // Installed ahead of ShowWindow so that the first draw is counted; the wait below depends
        // on that count.
        const EventTypeSpec draw = {kEventClassControl, kEventControlDraw};
        const EventTypeSpec hit = {kEventClassControl, kEventControlHit};
        InstallEventHandler(GetControlEventTarget(mView), CountDraw, 1, &draw, &mDraws, nullptr);
        InstallEventHandler(GetControlEventTarget(mView), NoteHit, 1, &hit, &mHits, nullptr);
        LCommander::SwitchTarget(&mTarget);
        ShowWindow(mWindow);
        ASSERT_TRUE(PumpUntil([&] { return mDraws > 0 && gtk_widget_get_mapped(mArea); }));
        // The condition is never true, so this pumps events for the whole time given and lets late
        // drawing settle.
        PumpUntil([] { return false; }, 100);
    }
    // Runs even when an assertion ended SetUp early, so the window may still be null. The target
    // goes first because mTarget dies with the fixture, and the window goes before the registry
    // and the resources.
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        if (mWindow != nullptr) DisposeWindowWithViews(mWindow);
        NibsSetInterfaceFolder("");
        mRegistry.reset();
        MacResources::CloseAll();
    }

    // What the X server shows of the grid, 0xRRGGBB.
    std::vector<UInt32> Shown() const {
        GdkWindow* gdk = gtk_widget_get_window(mArea);
        const int width = gtk_widget_get_allocated_width(mArea);
        const int height = gtk_widget_get_allocated_height(mArea);
        GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk, 0, 0, width, height);
        std::vector<UInt32> pixels;
        // An empty result means that the capture failed. Otherwise there is one value for each
        // pixel, row by row from the top.
        if (shot == nullptr) return pixels;
        const int channels = gdk_pixbuf_get_n_channels(shot);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Rows are found by the rowstride, since a row may be padded, and pixels by the
                // channel count, since there may be an alpha byte, which is ignored. Bytes 0x12,
                // 0x34, 0x56 become 0x123456.
                const guchar* p =
                    gdk_pixbuf_get_pixels(shot) + y * gdk_pixbuf_get_rowstride(shot) + x * channels;
                pixels.push_back(UInt32(p[0]) << 16 | UInt32(p[1]) << 8 | p[2]);
            }
        g_object_unref(shot);
        return pixels;
    }
    // Needs a non-empty capture and a point inside the grid. With a width of 280, the point (10,
    // 30) is element 30 * 280 + 10 = 8410.
    UInt32 At(const std::vector<UInt32>& shown, int x, int y) const {
        return shown[size_t(y) * size_t(gtk_widget_get_allocated_width(mArea)) + size_t(x)];
    }
    // Goes from chip to swatch index to palette entry, and keeps the high byte of each 16-bit
    // component so that the value compares with a captured pixel.
    UInt32 PaletteOf(UInt8 chip) const {
        const RGBColor& c = the256DefaultPalette[mRegistry->ColorCodeToSwatchIndex(chip)];
        return UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | UInt32(c.blue >> 8);
    }
    // A press and release of the first button at the point of the grid, as the X server sends.
    void Click(int x, int y) {
        GdkWindow* gdk = gtk_widget_get_window(mArea);
        for (bool press : {true, false}) {
            GdkEvent* event = gdk_event_new(press ? GDK_BUTTON_PRESS : GDK_BUTTON_RELEASE);
            // gdk_event_free drops the event's reference to its window, so the event is given one
            // of its own.
            event->button.window = GDK_WINDOW(g_object_ref(gdk));
            event->button.send_event = TRUE;
            event->button.time = GDK_CURRENT_TIME;
            event->button.x = x;
            event->button.y = y;
            event->button.button = 1;
            event->button.state = press ? GdkModifierType(0) : GDK_BUTTON1_MASK;
            gdk_event_set_device(event, Pointer());
            // The display queues a copy, so the event can be freed right after. The pumping at the
            // end of the method is what delivers the press and the release.
            gdk_display_put_event(gdk_display_get_default(), event);
            gdk_event_free(event);
        }
        PumpUntil([] { return false; }, 100);
    }

    std::optional<SColorRegistry> mRegistry;
    TemporaryHome mFolder{"chips"};
    WindowRef mWindow = nullptr;
    ControlRef mView = nullptr;
    GtkWidget* mArea = nullptr;
    // The handlers write to these members through raw pointers. TearDown disposes of the window
    // before the members are destroyed.
    int mDraws = 0;
    std::vector<ControlPartCode> mHits;
    ProbeTarget mTarget;
};

// Allows a difference of 1 in each component, as 16-bit colours may round either way: 0x80 matches
// 0x7F but not 0x7E.
bool Near(UInt32 a, UInt32 b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 1) return false;
    return true;
}

TEST_F(ChipGridOnDisplay, EveryChipShowsItsPaletteEntryAndChipZeroIsCrossed) {
    ASSERT_EQ(gtk_widget_get_allocated_width(mArea), 14 * kChip);
    ASSERT_EQ(gtk_widget_get_allocated_height(mArea), 17 * kChip);
    const std::vector<UInt32> shown = Shown();
    ASSERT_FALSE(shown.empty());
    for (int row = 1; row <= 17; ++row)
        for (int column = 1; column <= 14; ++column) {
            // Chips are numbered down the columns, 17 to each: row 2 of column 3 is 2 * 17 + 1 =
            // 35. Chip 0 is skipped because it shows a cross and not its palette entry.
            const UInt8 chip = UInt8((column - 1) * 17 + row - 1);
            if (chip == 0) continue;
            const UInt32 middle =
                At(shown, (column - 1) * kChip + kChip / 2, (row - 1) * kChip + kChip / 2);
            EXPECT_TRUE(Near(middle, PaletteOf(chip)))
                << "chip " << int(chip) << ": " << std::hex << middle;
        }
    // Chip 0: white inside, black along both diagonals.
    EXPECT_EQ(At(shown, kChip / 2, 2), 0xFFFFFFu);
    EXPECT_EQ(At(shown, 2, kChip / 2), 0xFFFFFFu);
    // (5, 5) lies on one diagonal, (14, 5) and (5, 14) on the other. Below half is enough, as a
    // smoothed line need not be fully black.
    for (const auto& [x, y] : {std::pair{5, 5}, {kChip - 6, 5}, {5, kChip - 6}})
        EXPECT_LT(At(shown, x, y) & 0xFF, 0x80u) << x << "," << y;
}

TEST_F(ChipGridOnDisplay, AClickIssuesItsChipsCommandAndASpaceClicksTheFocusPart) {
    // Chip 1 (row 2, column 1).
    Click(kChip / 2, kChip + kChip / 2);
    // The command is 4201 plus the swatch index of the chip, not the chip's own number.
    EXPECT_EQ(mTarget.commands,
              std::vector<CommandT>{CommandT(4201 + mRegistry->ColorCodeToSwatchIndex(1))});
    EXPECT_TRUE(gtk_widget_is_focus(mArea));
    // The selected chip is outlined in black over its top edge.
    EXPECT_EQ(At(Shown(), kChip / 2, kChip + 1), 0u);

    // The letter must not click anything: the list of hits has to hold just the one from the
    // space.
    SendKey(mWindow, GDK_KEY_a, true);
    SendKey(mWindow, GDK_KEY_a, false);
    SendKey(mWindow, GDK_KEY_space, true);
    SendKey(mWindow, GDK_KEY_space, false);
    PumpUntil([&] { return !mHits.empty(); }, 1000);
    EXPECT_EQ(mHits, std::vector<ControlPartCode>{1});
    // Still the one command of the mouse click: the hit on the focus part issued none.
    EXPECT_EQ(mTarget.commands.size(), 1u);
}

TEST_F(ChipGridOnDisplay, DisablingTheGridFadesItsChipsTillItIsEnabledAgain) {
    // The darkest chip shows the fading best.
    UInt8 dark = 1;
    const auto light = [&](UInt8 chip) {
        const UInt32 p = PaletteOf(chip);
        return (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
    };
    // Chips 1 to 237 are compared, 238 being 14 * 17. Chip 0 is left out since it is not drawn in
    // its palette colour.
    for (UInt8 chip = 2; chip < 238; ++chip)
        if (light(chip) < light(dark)) dark = chip;
    // The numbering undone: chip 35 is column 35 / 17 = 2 and row 35 % 17 = 1, counted from 0,
    // with its middle at (50, 30).
    const int x = dark / 17 * kChip + kChip / 2, y = dark % 17 * kChip + kChip / 2;
    ASSERT_TRUE(Near(At(Shown(), x, y), PaletteOf(dark)));

    int changes = 0;
    const EventTypeSpec changed = {kEventClassControl, kEventControlEnabledStateChanged};
    InstallEventHandler(GetControlEventTarget(mView), CountDraw, 1, &changed, &changes, nullptr);
    // Taken before disabling, so that the wait below ends on a new draw and not on an earlier one.
    const int draws = mDraws;
    ASSERT_EQ(DisableControl(mView), noErr);
    ASSERT_TRUE(PumpUntil([&] { return mDraws > draws; }));
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(changes, 1);
    const UInt32 faded = At(Shown(), x, y);
    // Sums of the three components are compared. A black chip would have to rise above 100 in all,
    // about 34 a component.
    EXPECT_GT((faded >> 16 & 0xFF) + (faded >> 8 & 0xFF) + (faded & 0xFF), light(dark) + 100)
        << std::hex << faded;

    ASSERT_EQ(EnableControl(mView), noErr);
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(Near(At(Shown(), x, y), PaletteOf(dark)));
}

} // namespace
