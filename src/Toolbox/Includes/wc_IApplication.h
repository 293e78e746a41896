#pragma once
// What the dialog bundle's welcome screen tells the main program: the task the user picked.
// The object belongs to the main program; the bundle retains and releases it.

#include "Platform/CoreFoundation/CFString.h"

#include <cstdint>

class wc_IApplication {
public:
    // The tasks of the welcome screen; -1 and 0 mean nothing was chosen.
    enum DO_TASK : int32_t {
        kNothing = 0,
        kNewBlankProject = 1,
        kNewFromLayout = 2,
        kQuit = 3,
        kOpenFile = 4,
    };

    wc_IApplication() = default;
    virtual ~wc_IApplication() = default;

    virtual void Retain() = 0;
    virtual void Release() = 0;
    virtual void SetDoTask(DO_TASK task) = 0;
    virtual DO_TASK GetDoTask() const = 0;
    virtual void ShowHelp(int helpIndex) = 0;
    virtual void ShowHelpTopic(CFStringRef anchor) = 0;
};
