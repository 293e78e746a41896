#pragma once
// The input commands' tests: an active canvas of boxes in a window whose undoer takes what the
// canvas posts, and key presses put into the event queue as the desktop would deliver them.

#include "GUI/Document/CanvasSites.h"
#include "GUI/Document/CanvasTestSupport.h"

#include "GUI/FileCommands/MultipleUndoer/SMultipleUndoer.h"

#include "Drawlib/ErrorLogTestSupport.h"

#include "Platform/Events/Events.h"
#include "Platform/Events/EventsInjection.h"

#include <gtest/gtest.h>

#include <memory>

namespace InputCommandsTest {

// The virtual key codes of the keys the tests press.
enum : UInt16 {
    kLeftCode = 0x7B,
    kRightCode = 0x7C,
    kDownCode = 0x7D,
    kUpCode = 0x7E,
    kTabCode = 0x30
};

inline EventRecord KeyEvent(EventKind what, SInt16 character, UInt16 keyCode,
                            EventModifiers modifiers) {
    EventRecord event{};
    event.what = what;
    event.message = EventMessage((UInt32(keyCode) << 8) | UInt8(character));
    event.modifiers = modifiers;
    return event;
}

class InputFixture : public CanvasTest::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        mLog = std::make_unique<ErrorLogInTemporaryHome>(); // no overlay: its drawing is logged
        mBoxes = std::make_unique<CanvasTest::WithBoxes>();
    }
    void TearDown() override {
        CanvasFixture::TearDown();
        mUndoer = nullptr;
        mBoxes.reset();
        mLog.reset();
    }

    // A canvas of the type, active, whose window keeps an undoer.
    SQuilloryPane& MakeActiveCanvas(const SModelType& type, SModelType::CardType card = 0) {
        SQuilloryPane& pane = MakeCanvas(type, card);
        mUndoer = new SMultipleUndoer;
        mWindow->AddAttachment(mUndoer, nullptr, true);
        mWindow->Activate();
        return pane;
    }
    SiteList& Sites() { return mPane->Model()->Panel()->GetSiteList(); }
    // Puts the sites on the panel shown, measured on the canvas.
    void AddSites(std::initializer_list<HORef<SSite>> sites) {
        for (const HORef<SSite>& site : sites)
            Sites().push_back(site);
        mPane->ZoomToFit();
    }

    // The key pressed, repeated by the desktop as many times, and released; answers whether
    // the canvas took the key.
    bool Press(SInt16 character, UInt16 keyCode, EventModifiers modifiers = 0, int repeats = 0) {
        EventsInject(KeyEvent(keyDown, character, keyCode, modifiers));
        for (int i = 0; i < repeats; ++i)
            EventsInject(KeyEvent(autoKey, character, keyCode, modifiers));
        EventsInject(KeyEvent(keyUp, character, keyCode, modifiers));
        EventRecord down{};
        EXPECT_TRUE(GetNextEvent(keyDownMask, &down));
        const bool taken = mPane->ProcessKeyPress(down);
        FlushEvents(everyEvent, 0);
        return taken;
    }

    std::unique_ptr<ErrorLogInTemporaryHome> mLog;
    std::unique_ptr<CanvasTest::WithBoxes> mBoxes;
    SMultipleUndoer* mUndoer = nullptr;
};

} // namespace InputCommandsTest
