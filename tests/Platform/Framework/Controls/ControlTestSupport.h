#pragma once
// Helpers of the control panes' tests: the test layouts compiled into a resource file, the
// classes they name, a listener that records what it hears, and a small event loop that gives
// clicks to the window under them and keys to the target, as the application's does.

#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/Controls/LBorderAttachment.h"
#include "Platform/Framework/Controls/LEditField.h"
#include "Platform/Framework/Controls/LKeyScrollAttachment.h"
#include "Platform/Framework/Controls/LListBox.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/Controls/LTabGroup.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ControlTestSupport {

inline void OpenLayouts() {
    const std::string bytes = TestFiles::ReadFile(BM_CONTROL_LAYOUTS);
    OSErr err = noErr;
    ASSERT_NE(
        MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1, nullptr, &err),
        -1)
        << BM_CONTROL_LAYOUTS << ": " << err;
}

inline void RegisterClasses() {
    UControlRegistry::RegisterClasses();
    TRegistrar<LView>::Register();
    TRegistrar<LDialogBox>::Register();
    TRegistrar<LStdButton>::Register();
    TRegistrar<LStdCheckBox>::Register();
    TRegistrar<LStdRadioButton>::Register();
    TRegistrar<LTabGroup>::Register();
    TRegistrar<LRadioGroup>::Register();
    TRegistrar<LBorderAttachment>::Register();
    TRegistrar<LKeyScrollAttachment>::Register();
    TRegistrar<LListBox>::Register();
}

// Every message heard, with the 32-bit value its parameter points to (value messages) or 0.
class Recorder : public LListener {
public:
    void ListenToMessage(MessageT message, void* ioParam) override {
        heard.emplace_back(message, valued && ioParam ? *static_cast<SInt32*>(ioParam) : 0);
    }
    bool valued = true;
    std::vector<std::pair<MessageT, SInt32>> heard;
};

// Takes the waiting events one by one: clicks to the window under them, keys to the target.
// Starts from empty event, window and menu state and opens the options dialog (layout 300),
// shown and in front; null when it cannot be built.
inline LDialogBox* OpenOptionsDialog() {
    EventsReset();
    WindowsReset();
    MenusHeadless::Reset();
    RegisterClasses();
    OpenLayouts();
    auto* dialog = dynamic_cast<LDialogBox*>(LWindow::CreateWindow(300, nullptr));
    if (dialog == nullptr) return nullptr;
    dialog->Show();
    dialog->Select();
    return dialog;
}

inline void DispatchEvents() {
    EventRecord event;
    while (GetNextEvent(mDownMask | keyDownMask | autoKeyMask, &event)) {
        if (event.what == mouseDown) {
            WindowRef window = nullptr;
            const WindowPartCode part = FindWindow(event.where, &window);
            if (LWindow* object = LWindow::FetchWindowObject(window))
                object->HandleClick(event, part);
        } else if (LCommander* target = LCommander::GetTarget()) {
            target->ProcessKeyPress(event);
        }
    }
}

// A click at the pane's local point, released there or at another local point.
inline void Click(LPane& pane, Point local, Point releaseLocal, EventModifiers modifiers = 0) {
    pane.LocalToPortPoint(local);
    pane.PortToGlobalPoint(local);
    pane.LocalToPortPoint(releaseLocal);
    pane.PortToGlobalPoint(releaseLocal);
    EventRecord down{mouseDown, 0, 0, local, modifiers};
    EventRecord up{mouseUp, 0, 0, releaseLocal, modifiers};
    EventsInject(down);
    EventsInject(up);
    DispatchEvents();
}

inline void Click(LPane& pane, Point local, EventModifiers modifiers = 0) {
    Click(pane, local, local, modifiers);
}

// The middle of the pane in its local coordinates.
inline Point Middle(const LPane& pane) {
    Rect frame;
    pane.CalcLocalFrameRect(frame);
    return {SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
}

inline void Key(UInt8 charCode, EventModifiers modifiers = 0, UInt8 keyCode = 0) {
    EventRecord key{keyDown, EventMessage(charCode | (keyCode << 8)), 0, {0, 0}, modifiers};
    EventsInject(key);
    DispatchEvents();
}

inline void Type(const std::string& text) {
    for (char ch : text)
        Key(UInt8(ch));
}

template <class T> T& Find(LView& view, PaneIDT id) {
    auto* pane = dynamic_cast<T*>(view.FindPaneByID(id));
    if (pane == nullptr) throw std::runtime_error("no pane of the id and class");
    return *pane;
}

} // namespace ControlTestSupport
