#pragma once
// Keeps the current port: the guard notes it when made and makes it current again when it
// goes (an exception included). Made with a port, it makes that port current meanwhile.

#include "Platform/QuickDraw/QDPorts.h"

class StGrafPortSaver {
public:
    StGrafPortSaver();
    explicit StGrafPortSaver(GrafPtr port);
    ~StGrafPortSaver();
    StGrafPortSaver(const StGrafPortSaver&) = delete;
    StGrafPortSaver& operator=(const StGrafPortSaver&) = delete;

private:
    GrafPtr mSaved = nullptr;
};
