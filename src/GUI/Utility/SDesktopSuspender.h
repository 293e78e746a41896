#pragma once
// Suspends the desktop for the length of a block, as a switch to another application would:
// while the system's own dialog asks something, the program's windows (the floating ones
// among them) are inactive; they come back when the block ends. Suspenders nest.

class SDesktopSuspender {
public:
    SDesktopSuspender();
    ~SDesktopSuspender();
    SDesktopSuspender(const SDesktopSuspender&) = delete;
    SDesktopSuspender& operator=(const SDesktopSuspender&) = delete;
};
