/*
 * Ties UDesktop::Deactivate and its matching Activate to an object's lifetime.
 */
#include "GUI/Utility/SDesktopSuspender.h"

#include "Platform/Framework/Panes/UDesktop.h"

SDesktopSuspender::SDesktopSuspender() {
    UDesktop::Deactivate();
}

SDesktopSuspender::~SDesktopSuspender() {
    UDesktop::Activate();
}
