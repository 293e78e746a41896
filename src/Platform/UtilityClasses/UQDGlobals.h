#pragma once
// The framework's access to QuickDraw's globals.

#include "Platform/QuickDraw/QDPorts.h"

class UQDGlobals {
public:
    // The current port; null when there is none.
    static GrafPtr GetCurrentPort() {
        GrafPtr port = nullptr;
        GetPort(&port);
        return port;
    }
};
