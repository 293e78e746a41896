#pragma once
// Whether the platform's graphics importers are there to read picture files.

namespace UQuickTime {
// True: the importers are part of the program. A test can make it answer false.
bool QuickTimeIsPresent();
// Test seam: answers present (the default) or missing until set again.
void SetQuickTimePresentForTesting(bool present);
} // namespace UQuickTime
