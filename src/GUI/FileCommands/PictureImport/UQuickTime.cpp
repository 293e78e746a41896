/*
 * Keeps one process-wide flag for importer availability, true until a test changes it.
 */
#include "GUI/FileCommands/PictureImport/UQuickTime.h"

namespace {

bool sPresent = true;

} // namespace

bool UQuickTime::QuickTimeIsPresent() {
    return sPresent;
}

void UQuickTime::SetQuickTimePresentForTesting(bool present) {
    sPresent = present;
}
