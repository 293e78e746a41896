/*
 * Opens a window of link buttons for a test and plays mouse clicks into it, while a listener
 * records what the buttons broadcast. SetUp clears leftover window, event and key state, opens the
 * layouts and registers the pane classes before it creates the window, which is built from both.
 * Click queues a press and a release and passes the press to the window; the test then compares
 * the messages heard. TearDown goes backwards: the window, then the classes, then the layouts.
 */
#pragma once
// The URL buttons' test window: layout 7200, three link buttons 120 by 20 at (10, 10), (10, 40)
// and (10, 70), with a listener of their value messages.

#include "GUI/Panes/URLPushButton/CURLPushButton.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Keyboard/KeyMap.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline std::string Text(ConstStr255Param p) {
    return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

// A length-byte string of the text, kept as bytes.
struct PStr {
    // The length goes in front as one byte, so "Hi" becomes 2, 'H', 'i'. The text must not be
    // longer than 255 bytes.
    explicit PStr(const std::string& text) : bytes(char(text.size()) + text) {}
    // The pointer leads into bytes and is good only as long as this object; a temporary lasts
    // until the call it is passed to has returned.
    operator ConstStr255Param() const { return reinterpret_cast<ConstStr255Param>(bytes.data()); }
    std::string bytes;
};

class Heard : public LListener {
public:
    void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
    std::vector<MessageT> messages;
};

class URLButtonWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        QDReleaseAllKeys();
        const std::string bytes = TestFiles::ReadFile(BM_URL_BUTTON_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        TRegistrar<LWindow>::Register();
        TRegistrar<CURLPushButton>::Register();
        window.reset(LWindow::CreateWindow(7200, &commander));
        ASSERT_NE(window, nullptr);
        window->Show();
        window->Select();
        // The order of the ids fixes the indexes the tests use: buttons[0] is Lnk1, buttons[2] is
        // Lnk3.
        for (PaneIDT id : {FourCC("Lnk1"), FourCC("Lnk2"), FourCC("Lnk3")}) {
            auto* button = dynamic_cast<CURLPushButton*>(window->FindPaneByID(id));
            ASSERT_NE(button, nullptr) << id;
            button->AddListener(&heard);
            buttons.push_back(button);
        }
    }
    void TearDown() override {
        // The window goes while its commander and the listener still exist. The pointers in
        // buttons are dead from here on.
        window.reset();
        URegistrar::DisposeClassTable();
        CloseResFile(mLayouts);
        QDReleaseAllKeys();
        WindowsReset();
    }

    // A click at the button's middle, released there or dragged by the offset first; the
    // window takes it as the application's event loop would give it.
    void Click(CURLPushButton& button, Point releaseOffset = {0, 0}) {
        Rect frame;
        button.CalcPortFrameRect(frame);
        Point where{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
        button.PortToGlobalPoint(where);
        Point release{SInt16(where.v + releaseOffset.v), SInt16(where.h + releaseOffset.h)};
        // Both events are queued before the press is handled, so the release is already waiting
        // when the button follows the mouse. The loop fetches presses only and leaves the release
        // to that tracking.
        EventsInject({mouseDown, 0, 0, where, 0});
        EventsInject({mouseUp, 0, 0, release, 0});
        EventRecord event;
        while (GetNextEvent(mDownMask, &event)) {
            WindowRef hit = nullptr;
            const WindowPartCode part = FindWindow(event.where, &hit);
            if (LWindow* object = LWindow::FetchWindowObject(hit)) object->HandleClick(event, part);
        }
        // Throws away a release that nothing took, so the next click does not meet it.
        FlushEvents(everyEvent, 0);
    }

    LCommander commander{nullptr};
    std::unique_ptr<LWindow> window;
    std::vector<CURLPushButton*> buttons;
    Heard heard;

private:
    SInt16 mLayouts = -1;
};
