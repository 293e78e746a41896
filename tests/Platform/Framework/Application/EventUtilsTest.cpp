/*
 * Checks the helpers that read a key map, turn held keys into modifier bits and complete an event
 * record with the mouse point and button state. Key and mouse state is global, so the fixture
 * resets it before and after each test.
 */
#include "Platform/Framework/Application/UEventUtils.h"

#include "Platform/Core/LException.h"
#include "Platform/Events/Events.h"
#include "Platform/Events/EventsInjection.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

namespace {

class EventUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        QDReleaseAllKeys();
    }
    void TearDown() override {
        QDReleaseAllKeys();
        EventsReset();
    }
};

TEST_F(EventUtilsTest, KeyMapBitsAndModifiers) {
    KeyMap map{};
    // Key 55 sits in byte 55 / 8 = 6 at bit 55 % 8 = 7, which is 0x80. Key 56 starts the next
    // byte.
    reinterpret_cast<UInt8*>(map)[6] = 0x80; // key 55
    EXPECT_TRUE(UEventUtils::KeyDownInMap(55, map));
    EXPECT_FALSE(UEventUtils::KeyDownInMap(56, map));
    // Past the map's keys nothing is read.
    EXPECT_FALSE(UEventUtils::KeyDownInMap(128, map));
    EXPECT_FALSE(UEventUtils::KeyDownInMap(0xFFFF, map));

    EXPECT_EQ(UEventUtils::GetModifiers(), 0);
    QDSetKeyDown(55, true);
    QDSetKeyDown(58, true);
    EXPECT_EQ(UEventUtils::GetModifiers(), cmdKey | optionKey);
    QDSetKeyDown(55, false);
    QDSetKeyDown(58, false);
    QDSetKeyDown(56, true);
    QDSetKeyDown(57, true);
    QDSetKeyDown(59, true);
    EXPECT_EQ(UEventUtils::GetModifiers(), shiftKey | alphaLock | controlKey);
}

TEST_F(EventUtilsTest, FleshOutEventCompletesMouseAndKeyKinds) {
    EventsSetMouse({30, 40}); // v, h
    EventRecord key{};
    key.what = keyDown;
    key.modifiers = btnState;
    // The first argument says whether the button is down. False clears the stale button bit here,
    // and the point is filled in from the mouse.
    UEventUtils::FleshOutEvent(false, &key);
    EXPECT_EQ(key.where.v, 30);
    EXPECT_EQ(key.where.h, 40);
    EXPECT_EQ(key.modifiers, 0);

    EventRecord down{};
    down.what = mouseDown;
    down.where = {5, 6};
    UEventUtils::FleshOutEvent(false, &down);
    EXPECT_EQ(down.where.v, 5); // a click keeps its point
    // A press sets the button bit even though the flag passed was false.
    EXPECT_EQ(down.modifiers, btnState);

    EventRecord moved{};
    moved.what = osEvt;
    // An OS event carries its kind in the top byte of the message. Mouse-moved becomes a null
    // event.
    moved.message = EventMessage(mouseMovedMessage) << 24;
    UEventUtils::FleshOutEvent(true, &moved);
    EXPECT_EQ(moved.what, nullEvent);
    EXPECT_EQ(moved.modifiers, btnState);

    // A release clears the button bit whatever the flag says; another OS event (a resume) is
    // left as it is.
    EventRecord up{};
    up.what = mouseUp;
    UEventUtils::FleshOutEvent(true, &up);
    EXPECT_EQ(up.modifiers & btnState, 0);
    EventRecord resume{};
    resume.what = osEvt;
    resume.message = EventMessage(0x01) << 24;
    resume.modifiers = 7;
    UEventUtils::FleshOutEvent(true, &resume);
    EXPECT_EQ(resume.what, osEvt);
    EXPECT_EQ(resume.modifiers, 7);

    EventRecord update{};
    update.what = updateEvt;
    update.modifiers = 7;
    UEventUtils::FleshOutEvent(true, &update);
    // Update events are not completed, so their modifiers survive.
    EXPECT_EQ(update.modifiers, 7);

    EXPECT_THROWS_CODE(UEventUtils::FleshOutEvent(false, nullptr), err_NilPointer);
}

} // namespace
