// The URL button on the display: its text while pressed in each of its three hilite looks and
// back again, its colours halfway to white while inactive (pixels read from the port), and its
// address dragged onto another program's window that takes URI lists only.

#include "Platform/Drag/URIDropTarget.h"

#include "URLButtonSupport.h"

#include "Platform/Keyboard/KeyCodes.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"

namespace {

// Kinds of pixels, by their strongest colour: the text's dark blue (with its anti-aliased
// edges), its inversion (yellow), red and green; and the pixels darker than halfway to white.
struct Color {
    int r, g, b;
};
Color Split(UInt32 pixel) {
    return {int(pixel >> 16), int((pixel >> 8) & 0xFF), int(pixel & 0xFF)};
}
constexpr int kMargin = 0x20;
bool Blue(UInt32 p) {
    const Color c = Split(p);
    return c.b > c.r + kMargin && c.b > c.g + kMargin;
}
bool Yellow(UInt32 p) {
    const Color c = Split(p);
    return c.r > c.b + kMargin && c.g > c.b + kMargin;
}
bool Red(UInt32 p) {
    const Color c = Split(p);
    return c.r > c.g + kMargin && c.r > c.b + kMargin;
}
bool Green(UInt32 p) {
    const Color c = Split(p);
    return c.g > c.r + kMargin && c.g > c.b + kMargin;
}
bool Darker(UInt32 p) {
    const Color c = Split(p);
    return c.r < 0x7F || c.g < 0x7F || c.b < 0x7F;
}
// The text's colour where a glyph covers a pixel whole, and that colour halfway to white.
bool Solid(UInt32 p) {
    return p == 0x000080;
}
bool SolidInactive(UInt32 p) {
    return p == 0x7F7FBF;
}
using Kind = bool (*)(UInt32);

class URLButtonOnDisplay : public URLButtonWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        URLButtonWindow::SetUp();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
        window->UpdatePort();
    }
    // The pixels of the kind in the button's frame.
    int Count(const CURLPushButton& button, Kind kind) const {
        Rect frame;
        button.CalcPortFrameRect(frame);
        int count = 0;
        for (SInt16 v = frame.top; v < frame.bottom; ++v)
            for (SInt16 h = frame.left; h < frame.right; ++h)
                if (kind(WindowTestSupport::PixelAt(window->GetMacWindow(), h, v))) ++count;
        return count;
    }
    void Press(CURLPushButton& button, bool inside) {
        ASSERT_TRUE(button.FocusDraw());
        button.HotSpotAction(1, inside, !inside);
    }
};

TEST_F(URLButtonOnDisplay, PressedTextTakesItsHiliteLookAndComesBackOnLeaving) {
    buttons[2]->SetHiliteColor(RGBColor{0, 0xFFFF, 0});
    struct Case {
        const char* look;
        int button;
        Kind pressed;
    };
    const Case cases[] = {
        {"inverted", 0, &Yellow},
        {"in the hilite traits", 1, &Red},
        {"in the hilite colour", 2, &Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        CURLPushButton& button = *buttons[size_t(c.button)];
        const int atRest = Count(button, &Blue);
        const int solid = Count(button, &Solid);
        ASSERT_GT(atRest, 50);
        ASSERT_GT(solid, 0);
        EXPECT_EQ(Count(button, c.pressed), 0);
        Press(button, true);
        const int pressed = Count(button, c.pressed);
        EXPECT_GT(pressed, atRest / 2);
        EXPECT_EQ(Count(button, &Solid), 0);
        // Held inside, nothing more is drawn.
        ASSERT_TRUE(button.FocusDraw());
        button.HotSpotAction(1, true, true);
        EXPECT_EQ(Count(button, c.pressed), pressed);
        Press(button, false);
        EXPECT_EQ(Count(button, &Solid), solid);
        EXPECT_EQ(Count(button, c.pressed), 0);
    }
}

TEST_F(URLButtonOnDisplay, AnInactiveButtonDrawsHalfwayToWhite) {
    const int solid = Count(*buttons[0], &Solid);
    ASSERT_GT(solid, 0);
    ASSERT_GT(Count(*buttons[0], &Darker), 20);
    window->Deactivate();
    window->UpdatePort();
    EXPECT_EQ(Count(*buttons[0], &Darker), 0);
    EXPECT_EQ(Count(*buttons[0], &SolidInactive), solid);
    EXPECT_GT(Count(*buttons[0], &Blue), 20);
    window->Activate();
    window->UpdatePort();
    EXPECT_GT(Count(*buttons[0], &Darker), 20);
}

TEST_F(URLButtonOnDisplay, ItsAddressDroppedOnAnotherProgramArrivesAsItsURI) {
    ASSERT_TRUE(URIDropTest::HasXTest()) << "needs XTest";
    URIDropTest::Target target;
    ASSERT_TRUE(target.WaitShown());
    CURLPushButton& link = *buttons[0];
    Rect frame;
    link.CalcPortFrameRect(frame);
    Point where{SInt16(frame.top + 10), SInt16(frame.left + 20)};
    SMouseDownEvent down{};
    down.wherePort = where;
    link.PortToGlobalPoint(where);
    down.macEvent.what = mouseDown;
    down.macEvent.where = where;
    URIDropTest::PressAt(where.h, where.v);
    int h = 0, v = 0;
    target.Middle(h, v);
    URIDropTest::Path path(where.h, where.v, h, v);
    ASSERT_TRUE(link.FocusDraw());
    EXPECT_EQ(link.CreateDragEvent(down), noErr);
    EXPECT_TRUE(DisplayTestSupport::PumpUntil([&] { return !target.uris.empty(); }));
    EXPECT_EQ(target.uris, std::vector<std::string>{"http://example.org/"});
    EXPECT_TRUE(heard.messages.empty());
}

} // namespace
