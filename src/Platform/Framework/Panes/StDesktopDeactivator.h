#pragma once
// Deactivates the desktop for the length of a block (UDesktop::Deactivate and Activate).

class StDesktopDeactivator {
public:
    StDesktopDeactivator();
    ~StDesktopDeactivator();
    StDesktopDeactivator(const StDesktopDeactivator&) = delete;
    StDesktopDeactivator& operator=(const StDesktopDeactivator&) = delete;
};
