// The status texts of panes: a status attachment sends its pane's text to the status
// listeners when the mouse enters the pane and no text when it leaves.

#include "GUI/Attachments/Mouse/SMouseAttachment.h"
#include "GUI/Attachments/Status/SPaneStatusAttachment.h"
#include "GUI/Attachments/Status/SStatusListener.h"
#include "GUI/Attachments/Status/SStringStatusAttachment.h"

#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test wires a status sender to a recording listener and compares the list of texts that
// arrives. The first test drives a pane through mouse messages, the second reads a text straight
// from a string list, and the third calls the broadcaster directly. The fixture must have the
// resource file open before a text is looked up, since the texts live in string lists named by
// number and item.
constexpr SInt16 kControlTexts = 30100;
constexpr SInt16 kBaseIndex = 2;

// The texts a status caption would show, in order.
class RecordingStatus : public SStatusListener {
public:
    // The text is a Pascal string: byte 0 is the length and the characters follow without a
    // terminator. A length of 0 still adds an entry, so an empty text counts as received.
    void RecieveStatusText(const unsigned char* text) override {
        texts.emplace_back(reinterpret_cast<const char*>(text + 1), text[0]);
    }
    std::vector<std::string> texts;
};

// The list number travels in the pane's own info; the attachment is later given just the pane and
// the base index.
class TestControl : public LPane {
public:
    TestControl()
        : LPane(SPaneInfo{FourCC("grid"),
                          20,
                          20,
                          true,
                          true,
                          {false, false, false, false},
                          0,
                          0,
                          kControlTexts,
                          0}) {}
    SInt32 GetValue() const override { return value; }
    SInt32 value = 0;
};

class StatusTextTest : public ::testing::Test {
protected:
    // A failed open is fatal here, so the test body does not run and cannot report misleading
    // empty texts.
    void SetUp() override {
        OSErr err = noErr;
        ASSERT_NE(
            MacResources::OpenResourceFile(BM_STATUS_TEXTS, MacResources::kReadPermission, &err),
            -1)
            << err;
    }
    void TearDown() override { MacResources::CloseAll(); }

    // The mouse enters and leaves the pane, as the mouse attachment tells its attachments.
    static void EnterAndLeave(LPane& pane) {
        EventRecord event = {};
        pane.ExecuteAttachments(msg_MouseEnter, &event);
        pane.ExecuteAttachments(msg_MouseWithin, &event);
        pane.ExecuteAttachments(msg_MouseLeave, nullptr);
    }
};

struct ControlCase {
    const char* state;
    bool enabled;
    SInt32 value;
    const char* shown;
};

// Being disabled outranks the value: 0 and 1 give the same text then. When enabled, 2 and -1 share
// the mixed text.
TEST_F(StatusTextTest, AControlShowsTheTextOfItsState) {
    const ControlCase cases[] = {
        {"off", true, 0, "Shows the grid"},
        {"disabled", false, 1, "The grid is not available"},
        {"disabled_off", false, 0, "The grid is not available"},
        {"checked", true, 1, "Hides the grid"},
        {"mixed", true, 2, "Shows the grid on some pages"},
        {"negative", true, -1, "Shows the grid on some pages"},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.state);
        TestControl control;
        control.value = c.value;
        if (!c.enabled) control.Disable();
        auto* status = new SPaneStatusAttachment(&control, kBaseIndex);
        control.AddAttachment(status);
        RecordingStatus caption;
        status->AddListener(&caption);
        EnterAndLeave(control);
        // The text on entering, an empty one on leaving; moving within the pane sends nothing.
        EXPECT_EQ(caption.texts, (std::vector<std::string>{c.shown, ""}));
    }
}

TEST_F(StatusTextTest, AStringStatusShowsItsItemAndAMissingItemIsEmpty) {
    struct Case {
        SInt16 list, index;
        const char* shown;
    };
    // Item 9 is missing from a list that exists, while 30199 is a missing list; both must give a
    // length of 0.
    for (const Case& c : {Case{kControlTexts, 1, "Before the base"}, Case{kControlTexts, 9, ""},
                          Case{30199, 1, ""}}) {
        SCOPED_TRACE(c.index);
        SStringStatusAttachment status(c.list, c.index);
        Str255 buffer = {};
        // This compares addresses: the call must return the very buffer it was given.
        EXPECT_EQ(status.GetStatusText(buffer), buffer);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer + 1), buffer[0]), c.shown);
    }
}

TEST_F(StatusTextTest, TheListenerTakesOnlyStatusTexts) {
    RecordingStatus caption;
    SStatusBroadcaster sender;
    sender.AddListener(&caption);
    // A hex escape takes every hex digit that follows it, so this works because R is not one; a
    // word starting with A to F would need the literal split.
    const unsigned char text[] = "\x05Ready";
    sender.SendStatusText(text);
    // The listener reads the length byte unchecked, so a null must reach it as an empty string,
    // the second entry expected below.
    sender.SendStatusText(nullptr);
    // The same text under another message number must add no third entry.
    sender.BroadcastMessage(msg_UpdateStatusText + 1, const_cast<unsigned char*>(text));
    EXPECT_EQ(caption.texts, (std::vector<std::string>{"Ready", ""}));
}

} // namespace
