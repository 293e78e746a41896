// The program's text field on a virtual display: keys and clicks as the X server sends them,
// the desktop's clipboard as another program (xclip) reads it, and the field's drawing read
// back from its window's port against a reference picture.

#include "GUI/Panes/WASTEEdit/WASTEEditSupport.h"
#include "Platform/Framework/Panes/ProgramEventsSupport.h"
#include "Platform/Menus/MenusGtk.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/Scrap/Scrap.h"
#include "Platform/Scrap/XclipRun.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/ScreenshotTestSupport.h"
#include "Support/FileBytes.h"

#include <gdk/gdkkeysyms.h>

#include <filesystem>
#include <sstream>

namespace {

using namespace WASTEEditSupport;
using DisplayTestSupport::PumpUntil;

using ProgramEventsSupport::RunEvents;

// The pointer moved to the local point of the window's content, the first button held.
void SendMotion(WindowRef window, Point local) {
    GdkWindow* gdk = gtk_widget_get_window(GetWindowGtkContent(window));
    gint x = 0, y = 0;
    // The event carries two positions: one within the window, and one on the screen, which is the
    // window's origin plus the local point.
    gdk_window_get_origin(gdk, &x, &y);
    GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
    // Freeing the event drops a reference to its window, so the event needs one of its own.
    event->motion.window = GDK_WINDOW(g_object_ref(gdk));
    event->motion.send_event = TRUE;
    event->motion.time = GDK_CURRENT_TIME;
    event->motion.x = local.h;
    event->motion.y = local.v;
    event->motion.x_root = x + local.h;
    event->motion.y_root = y + local.v;
    // The held button makes the move part of a drag and not a mere hover.
    event->motion.state = GDK_BUTTON1_MASK;
    gdk_event_set_device(event, DisplayTestSupport::Pointer());
    // The display queues a copy, so the event made here is still freed below.
    gdk_display_put_event(gdk_display_get_default(), event);
    gdk_event_free(event);
}

class SWASTEEditDisplayTest : public FieldsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        ASSERT_TRUE(MenusUseGtk());
        WindowsReset();
        OpenDialog();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(dialog->GetMacWindow()));
        RunEvents(300);
        // Starts with an empty clipboard, so a paste can only bring what the test itself copied.
        ASSERT_EQ(ClearCurrentScrap(), noErr);
    }
    void TearDown() override {
        ClearCurrentScrap();
        FieldsTest::TearDown();
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
    }

    WindowRef Window() const { return dialog->GetMacWindow(); }
    // The port point of the field's first line, h pixels from its left.
    Point PortPoint(SWASTEEdit& field, SInt16 h) {
        Point at = OnFirstLine(field, h);
        field.LocalToPortPoint(at);
        return at;
    }
    // The press and the release are both sent before events run, so the release is there while the
    // field tracks the press.
    void ClickAt(SWASTEEdit& field, SInt16 h) {
        DisplayTestSupport::SendButton(Window(), PortPoint(field, h), 1, true);
        DisplayTestSupport::SendButton(Window(), PortPoint(field, h), 1, false);
        RunEvents(150);
    }
    void PressKey(guint keyval, GdkModifierType state = GdkModifierType(0)) {
        DisplayTestSupport::SendKey(Window(), keyval, true, state);
        DisplayTestSupport::SendKey(Window(), keyval, false, state);
        RunEvents(60);
    }
    // Takes plain ASCII: each char is passed on as a Unicode code point, which would be wrong for
    // Mac Roman bytes above 0x7F.
    void TypeKeys(const std::string& text) {
        for (char c : text)
            PressKey(c == ' ' ? GDK_KEY_space : gdk_unicode_to_keyval(guint32(c)));
    }
    // What xclip reads of the target, through a scratch file it leaves no trace of.
    std::string XclipRead(const std::string& target) {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / "wasteedit-xclip-out";
        std::string bytes;
        {
            // The inner block ends the xclip run before its output file is removed. If xclip
            // fails, the result stays empty.
            XclipRun::Xclip run({"-t", target, "-o"}, path.string());
            EXPECT_TRUE(run.Started());
            EXPECT_TRUE(run.Wait(std::chrono::seconds(20))) << "xclip -o " << target;
            if (run.Succeeded()) bytes = TestFiles::ReadFile(path);
        }
        std::filesystem::remove(path);
        return bytes;
    }
};

TEST_F(SWASTEEditDisplayTest, TypingDraggingShiftArrowsCutPasteUndoAndTab) {
    ClickAt(First(), 2);
    ASSERT_TRUE(First().IsTarget());
    TypeKeys("Hello world");
    EXPECT_EQ(Descriptor(First()), "Hello world");

    // A drag from past the end back into "world" selects what it passed over: the moves and
    // the release come while the field follows the mouse.
    const SInt16 worldStart = First().GetEngine().Layout(296).XOf(First().GetEngine().Content(), 6);
    // This is the x of offset 6, the "w" after "Hello ". At 0 the drag below would end at the
    // start of the line instead.
    EXPECT_GT(worldStart, 0);
    // Static, because the timer callbacks are plain C functions and their lambdas cannot capture
    // locals.
    static struct Drag {
        WindowRef window;
        Point middle, end;
    } drag;
    drag = {Window(), PortPoint(First(), 150), PortPoint(First(), SInt16(worldStart + 3))};
    // The press lands right of the text and so anchors the selection at its end, offset 11.
    DisplayTestSupport::SendButton(Window(), PortPoint(First(), 290), 1, true);
    // The field holds control while it follows the mouse, so the rest of the drag is set on timers
    // beforehand. They fire at 80 and 160 ms, within the 500 that events run below, and each
    // removes itself after one call.
    g_timeout_add(
        80,
        [](gpointer) -> gboolean {
            SendMotion(drag.window, drag.middle);
            return G_SOURCE_REMOVE;
        },
        nullptr);
    g_timeout_add(
        160,
        [](gpointer) -> gboolean {
            SendMotion(drag.window, drag.end);
            DisplayTestSupport::SendButton(drag.window, drag.end, 1, false);
            return G_SOURCE_REMOVE;
        },
        nullptr);
    RunEvents(500);
    // The release, 3 pixels into the "w", still counts as before it, so "world" from 6 to 11 is
    // selected.
    EXPECT_EQ(First().GetEngine().SelStart(), 6);
    EXPECT_EQ(First().GetEngine().SelEnd(), 11);

    // Shift-Left takes the selection's moving end back over the space.
    PressKey(GDK_KEY_Left, GDK_SHIFT_MASK);
    EXPECT_EQ(First().GetEngine().SelStart(), 5);
    // The selection is now 5 to 11, so the cut takes " world" with its space.
    PressKey(GDK_KEY_x, GDK_CONTROL_MASK);
    EXPECT_EQ(Descriptor(First()), "Hello");
    PressKey(GDK_KEY_z, GDK_CONTROL_MASK);
    EXPECT_EQ(Descriptor(First()), "Hello world");
    // The second undo takes back the first, so the text is cut again.
    PressKey(GDK_KEY_z, GDK_CONTROL_MASK);
    EXPECT_EQ(Descriptor(First()), "Hello");

    // Tab goes to the next field and inserts nothing; the cut text pastes there.
    PressKey(GDK_KEY_Tab);
    EXPECT_TRUE(Second().IsTarget());
    EXPECT_EQ(Descriptor(First()), "Hello");
    // Undoing did not touch the clipboard: it still holds the cut " world".
    PressKey(GDK_KEY_v, GDK_CONTROL_MASK);
    EXPECT_EQ(Descriptor(Second()), " world");
}

TEST_F(SWASTEEditDisplayTest, StyledTextKeepsItsRunsBetweenFieldsAndOtherProgramsGetItPlain) {
    const TextStyle sans{Family("DejaVu Sans"), 12, normal, {0, 0, 0}};
    const TextStyle serif{Family("DejaVu Serif"), 18, Style(bold | italic), {0xFFFF, 0, 0}};
    // "Grüße\rbold" in Mac Roman: ü is 0x9F, ß 0xA7.
    First().GetEngine().SetText("Gr\x9F\xA7"
                                "e\rbold",
                                sans);
    // Offsets count Mac Roman bytes: five letters and the return fill 0 to 5, so 6 to 10 is
    // "bold".
    First().GetEngine().SetSelection(6, 10);
    First().GetEngine().SetStyle(serif);
    ClickAt(First(), 2);
    PressKey(GDK_KEY_a, GDK_CONTROL_MASK);
    PressKey(GDK_KEY_c, GDK_CONTROL_MASK);

    // Other programs get UTF-8 with the return turned into a line feed. The literal is split
    // before the "e", which would otherwise be read as another hex digit of the escape.
    EXPECT_EQ(XclipRead("UTF8_STRING"), "Gr\xC3\xBC\xC3\x9F"
                                        "e\nbold");
    // TARGETS lists the formats on offer, one to a line.
    std::istringstream targets(XclipRead("TARGETS"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(targets, line);)
        lines.push_back(line);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "application/x-brindlemark-flavor-7374796c"),
              lines.end());

    PressKey(GDK_KEY_Tab);
    PressKey(GDK_KEY_v, GDK_CONTROL_MASK);
    EXPECT_EQ(Second().GetText(), First().GetText());
    // A run is given by its starting offset, so both styles came through the clipboard: sans from
    // 0 and serif from 6.
    EXPECT_EQ(Second().GetEngine().Content().Runs(),
              (std::vector<StyleRun>{{0, sans}, {6, serif}}));
}

TEST_F(SWASTEEditDisplayTest, TheFieldsDrawingMatchesItsReference) {
    const TextStyle sans{Family("DejaVu Sans"), 12, normal, {0, 0, 0}};
    const TextStyle serif{Family("DejaVu Serif"), 16, Style(bold | italic), {0xC000, 0, 0}};
    const TextStyle under{Family("DejaVu Sans"), 10, underline, {0, 0, 0xC000}};
    TextEngine& engine = First().GetEngine();
    engine.SetText("plain ", sans);
    // With nothing selected, the style applies to the text inserted next.
    engine.SetStyle(serif);
    engine.Insert("Serif");
    engine.SetStyle(under);
    engine.Insert(" small underlined words that wrap onto the next line");
    // Offset 6 lies just after "plain ", so the object lands between it and "Serif".
    engine.SetSelection(6, 6);
    engine.InsertObject({0, FourCC("MRGF"), {}, 14, 10});
    // The drawer is registered for the same type code as the object; its green rectangle marks the
    // object's place in the picture.
    First().SetObjectDrawer(FourCC("MRGF"), [](const EmbeddedObject&, const Rect& where) {
        const RGBColor green{0, 0x8000, 0};
        RGBForeColor(&green);
        PaintRect(&where);
    });
    // The click comes before the selection, because a click would collapse it. Offsets 0 to 5 then
    // show "plain" selected.
    ClickAt(First(), 2);
    First().SetSelection(0, 5);
    RunEvents(100);

    Rect frame;
    First().CalcPortFrameRect(frame);
    PixMapHandle pm = GetPortPixMap(GetWindowPort(Window()));
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    GdkPixbuf* shot = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    for (int y = 0; y < height; ++y) {
        // Row bytes are counted in bytes, so the row's address is worked out on a byte pointer and
        // only then read as 32-bit pixels.
        const auto* row =
            reinterpret_cast<const UInt32*>(reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) +
                                            size_t(frame.top + y) * size_t(GetPixRowBytes(pm)));
        // The pixbuf may pad its rows, so its own rowstride is used: 121 pixels take 363 bytes but
        // a row of 364.
        guchar* out = gdk_pixbuf_get_pixels(shot) + y * gdk_pixbuf_get_rowstride(shot);
        for (int x = 0; x < width; ++x) {
            const UInt32 pixel = row[frame.left + x];
            // Red is in bits 16 to 23, then green, then blue; the casts cut off the rest.
            // 0x00C00000 becomes C0, 0, 0.
            out[3 * x] = guchar(pixel >> 16), out[3 * x + 1] = guchar(pixel >> 8),
                    out[3 * x + 2] = guchar(pixel);
        }
    }
    ScreenshotTestSupport::ExpectLooksLikeReference(shot, std::string(BM_TEST_DATA) +
                                                              "/GUI/Panes/styled-field.png");
    g_object_unref(shot);
}

} // namespace
