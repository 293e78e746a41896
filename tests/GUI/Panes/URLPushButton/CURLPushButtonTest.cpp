// The URL button without a display: what a layout gives it, its address, its value that stays
// 0, the click that broadcasts, the Shift drag of its address (the drag's targets read back from
// the tracking) and its cursor.

#include "URLButtonSupport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Cursors/Cursors.h"
#include "Platform/Drag/Drag.h"
#include "Platform/Keyboard/KeyCodes.h"

#include <cstring>
#include <map>

namespace {

// The targets and bytes of the one item of the drag the tracking saw.
std::map<std::string, std::string> gOffered;
// A global, like the map above, because the tracker is a plain function and cannot reach the
// fixture.
int gDrags = 0;

// Runs in place of the mouse tracking and reads what the drag offers. Items count from 1. The map
// is emptied first, so it describes the latest drag only, while gDrags adds up over the test.
OSErr Track(DragRef drag, const EventRecord*, RgnHandle) {
    ++gDrags;
    gOffered.clear();
    for (const std::string& target : DragItemTargets(drag, 1)) {
        std::string data;
        // A target that is listed but yields no data is left out of the map.
        if (DragItemTargetData(drag, 1, target, data)) gOffered[target] = data;
    }
    return noErr;
}

class URLButton : public URLButtonWindow {
protected:
    // The globals outlive a test, so they are reset here before the tracker is installed.
    void SetUp() override {
        URLButtonWindow::SetUp();
        gOffered.clear();
        gDrags = 0;
        SetDragTrackerForTests(&Track);
    }
    void TearDown() override {
        // Taken out first, so that no later test runs with this tracker.
        SetDragTrackerForTests(nullptr);
        URLButtonWindow::TearDown();
    }
};

TEST_F(URLButton, ALayoutGivesItsTextsTraitsAndCursor) {
    CURLPushButton& link = *buttons[0];
    Str255 text;
    EXPECT_EQ(Text(link.GetDescriptor(text)), "Example");
    // The address keeps the angle brackets here; they come off only in what a drag offers.
    EXPECT_EQ(Text(link.GetURL()), "<http://example.org/>");
    EXPECT_EQ(link.GetTextTraitsID(), 7201);
    EXPECT_EQ(link.GetHiliteTextTraitsID(), -1);
    EXPECT_FALSE(link.GetUseHiliteColor());
    EXPECT_EQ(link.GetCursorID(), 7200);
    EXPECT_TRUE(link.GetDoDragAndDrop());
    const RGBColor hilite = link.GetHiliteColor();
    // The three components combined with OR are 0 only if each of them is 0, which is black.
    EXPECT_EQ(hilite.red | hilite.green | hilite.blue, 0);
    EXPECT_EQ(buttons[1]->GetHiliteTextTraitsID(), 7202);
    EXPECT_TRUE(buttons[2]->GetUseHiliteColor());

    // Built without a layout, this button shows the defaults: no address, no hilite traits (-1),
    // dragging on.
    CURLPushButton empty;
    EXPECT_EQ(Text(empty.GetURL()), "");
    EXPECT_EQ(empty.GetHiliteTextTraitsID(), -1);
    EXPECT_TRUE(empty.GetDoDragAndDrop());
}

TEST_F(URLButton, TheAddressIsTheDescriptorWhenEmptyAndTheValueStaysZero) {
    CURLPushButton& mail = *buttons[1];
    Str255 copy;
    EXPECT_EQ(Text(mail.GetURL(copy)), "mailto:someone@example.org");
    mail.SetURL(PStr("https://example.org/"));
    EXPECT_EQ(Text(mail.GetURL()), "https://example.org/");
    mail.SetDescriptor(PStr("Write to us"));
    EXPECT_EQ(Text(mail.GetDescriptor(copy)), "Write to us");
    // The 5 is dropped, and no value message goes out for it.
    mail.SetValue(5);
    EXPECT_EQ(mail.GetValue(), 0);
    EXPECT_TRUE(heard.messages.empty());
    // The three-byte colour fills each component: 0xFF is full.
    mail.SetHiliteColor(UInt8(0xFF), UInt8(0x80), UInt8(0));
    const RGBColor color = mail.GetHiliteColor();
    EXPECT_EQ(color.red, 0xFFFF);
    // The byte is repeated in both halves of the component: 0x80 becomes 0x8080.
    EXPECT_EQ(color.green, 0x8080);
    EXPECT_EQ(color.blue, 0);
}

TEST_F(URLButton, AClickReleasedInsideBroadcastsItsValueMessage) {
    Click(*buttons[0]);
    EXPECT_EQ(heard.messages, std::vector<MessageT>{7210});
    // The offset is vertical first. The middle of the first button is at 20, so the release comes
    // at 80, outside its 10 to 30 and over the third button's 70 to 90. Neither button broadcasts,
    // and the list still holds just the first click's message.
    Click(*buttons[0], {60, 0});
    EXPECT_EQ(heard.messages, std::vector<MessageT>{7210});
    EXPECT_EQ(gDrags, 0);
}

TEST_F(URLButton, WithShiftTheClickDragsTheAddressWithoutItsBrackets) {
    struct Case {
        int button;
        const char* dragged;
        bool uri;
    };
    // The third address is nothing but brackets: it is dragged unchanged as text and offers no URI
    // list.
    const Case cases[] = {
        {0, "http://example.org/", true},
        {1, "mailto:someone@example.org", true},
        {2, "<>", false},
    };
    // Shift stays down for the rest of the test, including the last click; the base TearDown
    // releases it.
    QDSetKeyDown(kVirtualShiftKey, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragged);
        const int before = gDrags;
        Click(*buttons[size_t(c.button)]);
        EXPECT_EQ(gDrags, before + 1);
        // A missing target would be read as an empty string and fail the comparison. The URI list
        // below is looked up with find instead, because there its absence is an expected result.
        EXPECT_EQ(gOffered[DragFlavorTarget(FourCC("TEXT"))], c.dragged);
        EXPECT_EQ(gOffered["UTF8_STRING"], c.dragged);
        const auto uri = gOffered.find("text/uri-list");
        EXPECT_EQ(uri != gOffered.end() ? uri->second : "(none)",
                  c.uri ? std::string(c.dragged) + "\r\n" : "(none)");
    }
    EXPECT_TRUE(heard.messages.empty());
    // Without drag and drop the Shift click is a click.
    buttons[0]->SetDoDragAndDrop(false);
    Click(*buttons[0]);
    EXPECT_EQ(gDrags, 3);
    EXPECT_EQ(heard.messages, std::vector<MessageT>{7210});
}

TEST_F(URLButton, ShowsItsCursorAndTheArrowWhileShiftOffersTheDrag) {
    CursHandle hand = GetCursor(7200);
    ASSERT_NE(hand, nullptr);
    Cursor arrow;
    GetQDGlobalsArrow(&arrow);
    // Asks the button directly for its cursor and returns the one now set, so no pointer has to
    // move.
    auto shown = [&](CURLPushButton& button) {
        EventRecord event{};
        button.AdjustMouseSelf({0, 0}, event, nullptr);
        return QDCurrentCursor();
    };
    struct Case {
        const char* name;
        bool shift;
        bool drag;
        const Cursor* expected;
    };
    const Case cases[] = {
        {"its cursor", false, true, *hand},
        {"the arrow for the drag", true, true, &arrow},
        {"its cursor without drags", true, false, *hand},
    };
    for (const Case& c : cases) {
        QDSetKeyDown(kVirtualShiftKey, c.shift);
        buttons[0]->SetDoDragAndDrop(c.drag);
        const Cursor cursor = shown(*buttons[0]);
        EXPECT_EQ(std::memcmp(&cursor, c.expected, sizeof cursor), 0) << c.name;
    }
    // With Shift up, the arrow can only come from the missing cursor id. The last case left the
    // button's own cursor showing, so the arrow has to be set anew.
    QDSetKeyDown(kVirtualShiftKey, false);
    const Cursor none = shown(*buttons[1]);
    EXPECT_EQ(std::memcmp(&none, &arrow, sizeof none), 0) << "no cursor id";
}

} // namespace
