#pragma once
// A project window with its rulers on the virtual display, for the rulers' tests: an empty sign
// (or the model given) shown in the window of the application's layout, with the ruler
// scroller's rulers, the canvas zoomed to a factor of actual size, the port's pixels read back,
// and clicks, drags and mouse moves put into the toolkit as the X server would send them.

#include "GUI/Attachments/Mouse/SMouseAttachment.h"
#include "GUI/Attachments/Rulers/SRulerAttachment.h"
#include "GUI/Attachments/Rulers/SRulerScroller.h"
#include "GUI/Document/CanvasTestSupport.h"
#include "GUI/Document/DocumentTestSupport.h"

#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cmath>
#include <vector>

namespace RulerTest {

// A pixel drawn by the rulers' black pen (or the text's darker shades).
inline bool Dark(UInt32 pixel) {
    return ((pixel >> 8) & 0xFF) < 0x80;
}

// A motion of the mouse to the point of the window's port, with the button held.
inline void SendMotion(WindowRef window, Point port) {
    GtkWidget* area = GetWindowGtkContent(window);
    GdkWindow* gdk = gtk_widget_get_window(area);
    gint x = 0;
    gint y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
    event->motion.window = GDK_WINDOW(g_object_ref(gdk));
    event->motion.send_event = TRUE;
    event->motion.time = GDK_CURRENT_TIME;
    event->motion.x = port.h;
    event->motion.y = port.v;
    event->motion.x_root = x + port.h;
    event->motion.y_root = y + port.v;
    event->motion.state = GDK_BUTTON1_MASK;
    gdk_event_set_device(event, DisplayTestSupport::Pointer());
    gdk_display_put_event(gdk_display_get_default(), event);
    gdk_event_free(event);
}

// The moves of a drag (port points), each a little after the one before while a loop of the
// program tracks the mouse, then a rest and the release at the last.
struct PortDrag {
    WindowRef window;
    std::vector<Point> moves;
    size_t next = 0;
    bool rested = false;
    bool released = false;

    static gboolean Step(gpointer data) {
        auto* drag = static_cast<PortDrag*>(data);
        if (drag->next < drag->moves.size()) {
            SendMotion(drag->window, drag->moves[drag->next++]);
            return G_SOURCE_CONTINUE;
        }
        if (!drag->rested) {
            drag->rested = true;
            return G_SOURCE_CONTINUE;
        }
        DisplayTestSupport::SendButton(drag->window, drag->moves.back(), 1, false);
        drag->released = true;
        return G_SOURCE_REMOVE;
    }
};

// Counts the clicks that reach a pane, and keeps them from it.
class ClickCounter : public LAttachment {
public:
    ClickCounter() : LAttachment(msg_Click, false) {}
    int clicks = 0;

protected:
    void ExecuteSelf(MessageT, void*) override { ++clicks; }
};

class RulerFixture : public DocumentTest::DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        TRegistrar<SRulerScroller>::Register();
    }

    // The document of the model in its window, shown, the canvas at the zoom (a factor of
    // actual size; 0 leaves it fitted) and drawn.
    void Show(double zoom, HORef<SQuilloryModel> model = nullptr) {
        if (model == nullptr)
            model = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        mDoc = MakeDocument(model);
        mPane = mDoc->GetPane();
        mWindow = mDoc->GetWindow()->GetMacWindow();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(mWindow));
        mScroller = dynamic_cast<SRulerScroller*>(mPane->GetSuperView());
        ASSERT_NE(mScroller, nullptr);
        ASSERT_NE(H(), nullptr);
        ASSERT_NE(V(), nullptr);
        if (zoom > 0) ZoomTo(zoom);
    }

    virtual SQuilloryDoc* MakeDocument(const HORef<SQuilloryModel>& model) {
        return new SQuilloryDoc(&mApp, model, true, false);
    }

    SRulerAttachment* H() { return mScroller->GetHorizontalRuler(); }
    SRulerAttachment* V() { return mScroller->GetVerticalRuler(); }
    SQuilloryModel& Model() { return *mPane->Model(); }

    // The canvas at the factor of actual size (72 pixels to the inch at 1), drawn.
    void ZoomTo(double factor) {
        Rect map;
        Rotangle rotangle;
        Model().Panel()->GetRotangleMap(map, rotangle);
        const double inch = 256.0 * Model().GetLayoutScale();
        const SInt32 w = SInt32(std::lround(3 * 72 * factor * (map.right - map.left) / inch));
        const SInt32 h = SInt32(std::lround(3 * 72 * factor * (map.bottom - map.top) / inch));
        mPane->SetZoomRect(
            Rect{SInt16(-h / 2), SInt16(-w / 2), SInt16(h - h / 2), SInt16(w - w / 2)});
        Redraw();
    }
    void Redraw() {
        LView* top = mPane;
        while (top->GetSuperView() != nullptr)
            top = top->GetSuperView();
        top->Refresh();
        top->UpdatePort();
    }

    // The layout's corner and unit.
    Rect Map() {
        Rect map;
        Rotangle rotangle;
        Model().Panel()->GetRotangleMap(map, rotangle);
        return map;
    }
    double Inch() { return 256.0 * Model().GetLayoutScale(); }
    // The port point where the canvas shows the layout point.
    Point PortOf(double x, double y) {
        const APoint local =
            CanvasTest::ToLocal(*mPane, {SInt16(std::lround(x)), SInt16(std::lround(y))});
        Point port = {local.y, local.x};
        mPane->LocalToPortPoint(port);
        return port;
    }
    Rect PortFrame(LPane* pane) {
        Rect frame;
        pane->CalcPortFrameRect(frame);
        return frame;
    }
    UInt32 Pixel(SInt16 h, SInt16 v) { return WindowTestSupport::PixelAt(mWindow, h, v); }
    std::vector<UInt32> Pixels(const Rect& r) {
        std::vector<UInt32> pixels;
        for (SInt16 v = r.top; v < r.bottom; ++v)
            for (SInt16 h = r.left; h < r.right; ++h)
                pixels.push_back(Pixel(h, v));
        return pixels;
    }
    Point Global(Point port) {
        mPane->PortToGlobalPoint(port);
        return port;
    }

    // A press at the port point, the moves and the release, the press handed to the scroller
    // as the window hands it on.
    void Drag(Point from, std::vector<Point> moves) {
        DisplayTestSupport::SendButton(mWindow, from, 1, true);
        EventRecord event{};
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] {
            return WaitNextEvent(mDownMask, &event, 0, nullptr) && event.what == mouseDown;
        }));
        if (moves.empty()) moves.push_back(from);
        moves.push_back(moves.back());
        PortDrag drag{mWindow, moves};
        g_timeout_add(30, &PortDrag::Step, &drag);
        SMouseDownEvent press{event, from, from, false};
        mScroller->Click(press);
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] { return drag.released && !Button(); }));
        FlushEvents(everyEvent, 0);
    }
    // The mouse over the pane at the port point, as the mouse attachment tells it.
    void MouseOver(LPane* pane, Point port) {
        EventRecord event{};
        event.what = nullEvent;
        event.where = Global(port);
        SMouseAttachment::SetMousePane(pane, &event);
    }

    SQuilloryDoc* mDoc = nullptr;
    SQuilloryPane* mPane = nullptr;
    SRulerScroller* mScroller = nullptr;
    WindowRef mWindow = nullptr;
};

} // namespace RulerTest
