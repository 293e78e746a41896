// The port and colour guards: what they keep comes back when they go, an exception included.

#include "Platform/Framework/StColorPortState.h"
#include "Platform/Framework/StColorState.h"
#include "Platform/Framework/StGrafPortSaver.h"

#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <gtest/gtest.h>

namespace {

GrafPtr Current() {
    GrafPtr port = nullptr;
    GetPort(&port);
    return port;
}

bool Same(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

TEST(GrafPortSaver, MakesItsPortCurrentAndTheEarlierOneAgainAfter) {
    TestWorld outer(Rect{0, 0, 10, 10});
    GrafPtr first = Current();
    // Making a TestWorld also makes its port current, so second is the port to come back to at the
    // end.
    TestWorld inner(Rect{0, 0, 20, 20});
    GrafPtr second = Current();
    ASSERT_NE(first, second);
    try {
        // Given a port, the guard keeps the current one (second) and switches to its own (first).
        // Without an argument, as below, it keeps the current port and switches nothing.
        StGrafPortSaver saver(first);
        EXPECT_EQ(Current(), first);
        {
            StGrafPortSaver plain;
            SetPort(second);
        }
        EXPECT_EQ(Current(), first) << "the plain guard kept the port it found";
        // Thrown while saver is alive, so that its destructor runs during unwinding, before the
        // check after the handler.
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(Current(), second);
}

TEST(ColorState, NormalisesAndGivesTheColoursBack) {
    TestWorld world(Rect{0, 0, 10, 10});
    const RGBColor red = {0xFFFF, 0, 0}, blue = {0, 0, 0xFFFF};
    RGBForeColor(&red);
    RGBBackColor(&blue);
    try {
        // The guard has to exist before Normalize, a static call that sets black on white in the
        // current port and keeps nothing of what was there.
        StColorState state;
        StColorState::Normalize();
        RGBColor fore, back;
        GetForeColor(&fore);
        GetBackColor(&back);
        EXPECT_TRUE(Same(fore, RGBColor{0, 0, 0}));
        EXPECT_TRUE(Same(back, RGBColor{0xFFFF, 0xFFFF, 0xFFFF}));
        throw 1;
    } catch (int) {
    }
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    EXPECT_TRUE(Same(fore, red));
    EXPECT_TRUE(Same(back, blue));
}

TEST(ColorPortState, GivesItsPortPenAndColoursBackWhicheverPortIsCurrent) {
    TestWorld kept(Rect{0, 0, 10, 10});
    const RGBColor red = {0xFFFF, 0, 0}, blue = {0, 0, 0xFFFF};
    RGBForeColor(&red);
    RGBBackColor(&blue);
    PenSize(3, 2);
    PenMode(patXor);
    TestWorld other(Rect{0, 0, 10, 10});
    {
        // The guard is given kept while other is current, so both taking and giving back the state
        // have to work on a port that is not the current one.
        StColorPortState state(kept);
        EXPECT_EQ(Current(), other.get()) << "taking the state leaves the current port";
        SetPort(kept);
        PenNormal();
        RGBForeColor(&blue);
        RGBBackColor(&red);
        // Leaves other current when the guard goes. Were the state given back to whichever port is
        // current, the 5 by 5 pen set here would become 3 by 2 and kept would stay changed.
        SetPort(other);
        PenSize(5, 5);
    }
    EXPECT_EQ(Current(), other.get());
    PenState otherPen;
    GetPenState(&otherPen);
    EXPECT_EQ(otherPen.pnSize.h, 5) << "the current port's pen is not the kept one's";
    // The kept port has to be made current before its colours and pen can be read, as the Get
    // calls answer for the current port.
    SetPort(kept);
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    PenState pen;
    GetPenState(&pen);
    EXPECT_TRUE(Same(fore, red));
    EXPECT_TRUE(Same(back, blue));
    EXPECT_EQ(pen.pnSize.h, 3);
    EXPECT_EQ(pen.pnSize.v, 2);
    EXPECT_EQ(pen.pnMode, patXor);
    SetPort(other);
    StColorPortState none(nullptr); // keeps and gives back nothing
}

} // namespace
