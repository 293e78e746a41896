#include "Platform/Framework/Panes/UMarchingAnts.h"

#include "Platform/QuickDraw/QDPorts.h"

namespace {

// Runs of five pixels on and three off, each row one pixel left of the row above.
constexpr Pattern kAnts = {{0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x7C}};

} // namespace

Boolean UMarchingAnts::UseAntsPattern() {
    GrafPtr port = nullptr;
    GetPort(&port);
    if (port == nullptr) return false;
    PenPat(&kAnts);
    return true;
}
