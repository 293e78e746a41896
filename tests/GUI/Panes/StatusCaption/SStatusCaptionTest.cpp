/*
 * Drives one caption through a broadcaster and compares the text its descriptor gives after each
 * message. The steps share that caption, so a step that must change nothing is checked against
 * what the step before left. A second caption takes its text by a direct call, with no broadcaster
 * between.
 */
#include "GUI/Panes/StatusCaption/SStatusCaption.h"

#include "GUI/Attachments/Status/SStatusBroadcaster.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A length-byte string of the text, kept as bytes.
std::string Pascal(const std::string& text) {
    // The length goes into one byte, so the text may have at most 255 characters; "Ready" becomes
    // the byte 5 and five letters.
    return char(text.size()) + text;
}

std::string Shown(const SStatusCaption& caption) {
    Str255 text;
    caption.GetDescriptor(text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

TEST(StatusCaption, ShowsEachStatusTextAndNothingForNone) {
    SPaneInfo info{};
    info.width = 200;
    info.height = 16;
    info.visible = info.enabled = true;
    const std::string ready = Pascal("Ready");
    SStatusCaption caption(info, reinterpret_cast<ConstStr255Param>(ready.data()), 0);
    SStatusBroadcaster panes;
    panes.AddListener(&caption);
    struct Step {
        const char* what;
        MessageT message;
        const char* text; // none when null
        const char* shown;
    };
    const Step steps[] = {
        {"a status text", msg_UpdateStatusText, "Moves the selection", "Moves the selection"},
        {"another message", 1001, "Not a status", "Moves the selection"},
        {"no text", msg_UpdateStatusText, nullptr, ""},
        {"a text again", msg_UpdateStatusText, "Zoom", "Zoom"},
        {"an empty text", msg_UpdateStatusText, "", ""},
    };
    EXPECT_EQ(Shown(caption), "Ready");
    for (const Step& step : steps) {
        // An empty text still passes a pointer, to a single zero byte, while no text passes null;
        // both must leave the caption blank. The string lives until the broadcast has returned.
        std::string text = step.text != nullptr ? Pascal(step.text) : std::string();
        panes.BroadcastMessage(step.message, step.text != nullptr ? text.data() : nullptr);
        EXPECT_EQ(Shown(caption), step.shown) << step.what;
    }
    // The default caption starts empty.
    SStatusCaption plain;
    EXPECT_EQ(Shown(plain), "");
    const std::string set = Pascal("Set");
    plain.RecieveStatusText(reinterpret_cast<const unsigned char*>(set.data()));
    EXPECT_EQ(Shown(plain), "Set");
}

} // namespace
