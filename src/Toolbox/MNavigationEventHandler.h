#pragma once
// The receiver of the events that reach a file dialog's callback while the dialog is up, so
// the application's windows are redrawn and its periodic tasks run meanwhile.

#include "Platform/Navigation/Navigation.h"

class MNavigationEventHandler {
public:
    virtual ~MNavigationEventHandler() = default;
    virtual void OnEvent(NavCBRec* params) = 0;
};
