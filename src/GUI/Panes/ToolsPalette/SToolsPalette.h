#pragma once
// The tools palette: a narrow floating window of eight tool buttons, built from an interface
// file, whose clicks have the current target process the mouse-tool commands. Each button's
// control id is also the command id it sends; the palette maps it to its tool command (any
// other command id to 0). The palette does not follow the current tool. Nothing in the
// application makes one yet.

#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Framework/FrameworkTypes.h"
#include "Platform/HIView/HIViewControls.h"

#include <array>

class SBrindlemarkApp;

struct SToolPaletteItem {
    ControlID id;
    CommandT command;
};

// The buttons in the palette's order, with the commands they issue.
extern const std::array<SToolPaletteItem, 8> stToolPaletteItems;

class SToolsPalette {
public:
    static constexpr SInt16 kWidth = 53;
    static constexpr SInt16 kHeight = 384;

    // Builds and shows the palette (Create); every argument is required. A failure is written
    // to the error log and leaves a palette without a window.
    SToolsPalette(CFStringRef nibName, CFStringRef windowName, SBrindlemarkApp* application);
    // Leaves the window in place.
    virtual ~SToolsPalette();
    SToolsPalette(const SToolsPalette&) = delete;
    SToolsPalette& operator=(const SToolsPalette&) = delete;

    bool Show();
    bool Hide();
    WindowRef GetWindow() const { return mWindow; }

    // The window's command events: the button's tool command goes to the target; handled when
    // the target processed it.
    static OSStatus WinEventHandler(EventHandlerCallRef call, EventRef event, void* application);
    // The tool command of a command id; 0 for one that is no button's.
    static CommandT ToolCommand(UInt32 commandID);

private:
    // The window from the file, 53 by 384, its buttons showing text only and its command
    // handler installed, shown. False after a failure, reported.
    bool Create(CFStringRef nibName, CFStringRef windowName, SBrindlemarkApp* application);

    WindowRef mWindow = nullptr;
    SBrindlemarkApp* mApplication = nullptr;
};
