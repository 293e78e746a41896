/*
 * Presses made-up keys on a plain view and checks how the attachment collects them into a prefix,
 * tells it to its target and decides whether the host still gets the key. Key times come from each
 * event's own when field, so the tests need no waiting. A false result means the attachment used
 * the key up, true that the host goes on with it.
 */
#include "GUI/Attachments/Mouse/STypeAheadAttachment.h"
#include "GUI/Attachments/Mouse/STypeAheadTarget.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LView.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

class Selector : public STypeAheadTarget {
public:
    void OnTypeAhead(const unsigned char* prefix) override { told.push_back(Text(prefix)); }
    std::vector<std::string> told;
};

EventRecord Key(char ch, UInt32 when, EventModifiers modifiers = 0) {
    EventRecord e{};
    e.what = keyDown;
    // The cast to UInt8 keeps a character above 127 from sign-extending into the higher bits of
    // the message.
    e.message = EventMessage(UInt8(ch));
    e.when = when;
    e.modifiers = modifiers;
    return e;
}

// Arrows and Return go on to the list's own handling.
SInt16 ArrowsAndReturn(const EventRecord& event) {
    const UInt8 ch = UInt8(event.message & charCodeMask);
    // 0x1C to 0x1F are the arrow keys and 0x0D is Return; a result of 1 leaves the key to the
    // host.
    return (ch >= 0x1C && ch <= 0x1F) || ch == 0x0D ? 1 : 0;
}

class TypeAhead : public testing::Test {
protected:
    // Presses the key on the host: true when the host goes on with it.
    bool Press(const EventRecord& e) {
        EventRecord copy = e;
        return host.ExecuteAttachments(msg_KeyPress, &copy);
    }
    // One tick more than the double-click time, because a gap of exactly that time still extends
    // the prefix.
    UInt32 Later(UInt32 from) const { return from + GetDblTime() + 1; }

    // Declared before the host so that it outlives the attachment the host owns, which points to
    // it.
    Selector selector;
    LView host;
    STypeAheadAttachment* attachment = nullptr;
    void SetUp() override {
        attachment = new STypeAheadAttachment(&selector, ArrowsAndReturn);
        host.AddAttachment(attachment, nullptr, true);
    }
};

TEST_F(TypeAhead, KeysWithinTheDoubleClickTimeGrowThePrefix) {
    const UInt32 start = 100000;
    EXPECT_FALSE(Press(Key('c', start)));
    EXPECT_FALSE(Press(Key('a', start + GetDblTime())));
    // The gap is measured from the key before, not from the first: this key comes two double-click
    // times after 'c' and still extends the prefix.
    EXPECT_FALSE(Press(Key('l', start + 2 * GetDblTime())));
    // A longer pause starts again with the next key.
    EXPECT_FALSE(Press(Key('b', Later(start + 2 * GetDblTime()))));
    EXPECT_EQ(selector.told, (std::vector<std::string>{"c", "ca", "cal", "b"}));
}

TEST_F(TypeAhead, CommandKeysAndFilteredKeysGoOnUntouched) {
    Press(Key('x', 10));
    EXPECT_TRUE(Press(Key('y', 11, cmdKey)));
    EXPECT_TRUE(Press(Key(0x1E, 12)));
    EXPECT_TRUE(Press(Key(0x0D, 13)));
    EXPECT_FALSE(Press(Key('z', 14)));
    EXPECT_EQ(selector.told, (std::vector<std::string>{"x", "xz"}));
    EXPECT_EQ(attachment->GetLastKeyTime(), 14u);
}

TEST_F(TypeAhead, TheTwoHundredFiftySixthCharacterIsDropped) {
    UInt32 when = 5000;
    for (int i = 0; i < 255; ++i)
        Press(Key(char('a' + i % 26), when++));
    ASSERT_EQ(attachment->GetPrefix()[0], 255);
    selector.told.clear();
    EXPECT_FALSE(Press(Key('!', when++)));
    EXPECT_TRUE(selector.told.empty());
    EXPECT_EQ(attachment->GetPrefix()[0], 255);
    // The last character kept has i = 254, and 254 % 26 is 20, giving 'u'.
    EXPECT_EQ(attachment->GetPrefix()[255], UInt8('a' + 254 % 26));
    // After a pause the prefix starts over.
    EXPECT_FALSE(Press(Key('q', Later(when))));
    EXPECT_EQ(selector.told, std::vector<std::string>{"q"});
}

TEST(TypeAheadAlone, WithoutATargetOrFilterEveryPlainKeyIsUsedUp) {
    LView host;
    auto* attachment = new STypeAheadAttachment(nullptr, nullptr);
    host.AddAttachment(attachment, nullptr, true);
    EventRecord e = Key('m', 1);
    EXPECT_FALSE(host.ExecuteAttachments(msg_KeyPress, &e));
    EXPECT_EQ(Text(attachment->GetPrefix()), "m");
    // Ticks wrap around: the difference is taken unsigned.
    EventRecord wrapped = Key('n', 0);
    EventRecord before = Key('o', 0xFFFFFFF0u);
    // The gap from 'm' at tick 1 is huge, so 'o' starts a new prefix; from 0xFFFFFFF0 to 0 is then
    // only 16 ticks, so 'n' joins it.
    EXPECT_FALSE(host.ExecuteAttachments(msg_KeyPress, &before));
    EXPECT_FALSE(host.ExecuteAttachments(msg_KeyPress, &wrapped));
    EXPECT_EQ(Text(attachment->GetPrefix()), "on");
}

} // namespace
