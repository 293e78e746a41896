// The key buttons without a display, in a window of the test's own: a click on one types its
// character into the field that has the keyboard, as a typed key would (Mac Roman, after what
// the field holds); its descriptor is its character alone, and a new descriptor gives it the
// first character of the text.

#include "GUI/InsertCommands/Dialogs/SMessageKeyButton.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Descriptor(const LPane& pane) {
    Str255 text;
    pane.GetDescriptor(text);
    // The length is passed explicitly, so a descriptor holding just a zero character comes back as
    // a string of length 1, not as an empty one. The cases with '\0' depend on this.
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

class MessageKeyButton : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        // CreateWindow below builds the window and its panes from the layout, so their classes are
        // registered first.
        TRegistrar<LDialogBox>::Register(FourCC("dlog"));
        TRegistrar<LEditText>::Register();
        TRegistrar<SMessageKeyButton>::Register();
        const std::string bytes = TestFiles::ReadFile(BM_INSERT_DIALOG_LAYOUTS);
        OSErr err = noErr;
        // OpenFork answers -1 on failure, with the reason in err.
        ASSERT_NE(MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1, nullptr,
                                         &err),
                  -1)
            << err;
        mWindow.reset(LWindow::CreateWindow(6001, &mTop));
        ASSERT_NE(mWindow, nullptr);
        mField = dynamic_cast<LEditText*>(mWindow->FindPaneByID(FourCC("name")));
        ASSERT_NE(mField, nullptr);
        // A key button types into the current target, so the field is made the target before a
        // test clicks.
        LCommander::SwitchTarget(mField);
    }
    void TearDown() override {
        // The target is cleared while the field still exists. Deleting the window first would
        // leave the commander chain pointing at a destroyed pane. Resources and the class table go
        // after the window built from them.
        LCommander::SwitchTarget(nullptr);
        mWindow.reset();
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
        WindowsReset();
    }
    SMessageKeyButton& Key(PaneIDT id) {
        auto* key = dynamic_cast<SMessageKeyButton*>(mWindow->FindPaneByID(id));
        EXPECT_NE(key, nullptr) << "'smkb' builds the key button";
        return *key;
    }

    LEventDispatcher mDispatcher;
    LCommander mTop{nullptr};
    std::unique_ptr<LWindow> mWindow;
    // Borrowed from mWindow, which owns its panes; valid until the window is reset.
    LEditText* mField = nullptr;
};

TEST_F(MessageKeyButton, AClickTypesItsCharacterIntoTheFocusedField) {
    ASSERT_TRUE(mField->IsTarget());
    Key(FourCC("keyA")).SimulateHotSpotClick(1);
    Key(FourCC("keyE")).SimulateHotSpotClick(1);
    Key(FourCC("keyA")).SimulateHotSpotClick(1);
    // The literal is split because a hex escape takes in the hex digits that follow: "\x8Ea" would
    // be read as one escape, 0x8EA. 0x8E is e with an acute accent in Mac Roman.
    EXPECT_EQ(Descriptor(*mField), "a\x8E"
                                   "a");
    EXPECT_EQ(Key(FourCC("keyE")).GetValue(), 0) << "the key is drawn up again";
}

TEST_F(MessageKeyButton, ItsDescriptorIsItsCharacterAlone) {
    struct Case {
        PaneIDT key;
        std::string before;
        std::string set;
        std::string after;
    };
    // An empty text leaves the key with a zero character, and its descriptor still has length 1.
    // The last key starts in that state and gains a character.
    const Case cases[] = {
        {FourCC("keyE"), "\x8E", "xyz", "x"},
        {FourCC("keyA"), "a", "", std::string(1, '\0')},
        {FourCC("none"), std::string(1, '\0'), "Q", "Q"},
    };
    for (const Case& c : cases) {
        SMessageKeyButton& key = Key(c.key);
        EXPECT_EQ(Descriptor(key), c.before);
        Str255 text;
        // The length byte is set by hand. For the empty text nothing is written after it, so the
        // key has to go by the length and not by text[1].
        text[0] = UInt8(c.set.size());
        c.set.copy(reinterpret_cast<char*>(text + 1), c.set.size());
        key.SetDescriptor(text);
        EXPECT_EQ(Descriptor(key), c.after);
    }
    // The new character is the one the key types.
    Key(FourCC("keyE")).SimulateHotSpotClick(1);
    // The loop above changed descriptors without typing, so the field holds this one character and
    // nothing from before.
    EXPECT_EQ(Descriptor(*mField), "x");
}

} // namespace
