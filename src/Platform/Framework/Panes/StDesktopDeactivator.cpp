/*
 * Ties the two calls to scope, so an early return or exception still reactivates.
 */
#include "Platform/Framework/Panes/StDesktopDeactivator.h"

#include "Platform/Framework/Panes/UDesktop.h"

StDesktopDeactivator::StDesktopDeactivator() {
    UDesktop::Deactivate();
}

StDesktopDeactivator::~StDesktopDeactivator() {
    UDesktop::Activate();
}
