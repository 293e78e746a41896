#pragma once
// Keeps the current port for a block: the port current at construction is current again at the
// end.

#include "Platform/QuickDraw/QDPorts.h"

class MRestorePort {
public:
    MRestorePort() { GetPort(&m_savedPort); }
    ~MRestorePort() { SetPort(m_savedPort); }
    MRestorePort(const MRestorePort&) = delete;
    MRestorePort& operator=(const MRestorePort&) = delete;

private:
    GrafPtr m_savedPort = nullptr;
};
