/*
 * Turns clicks on the arrows and page areas into steps of one and passes other parts, such as the
 * thumb, to the base class.
 */
#include "GUI/FileCommands/SmallCommands/SScrollBar.h"

void SScrollBar::DoTrackAction(SInt16 hotSpot, SInt32 value) {
    switch (hotSpot) {
    case kControlUpButtonPart:
    case kControlPageUpPart:
        IncrementValue(-1);
        break;
    case kControlDownButtonPart:
    case kControlPageDownPart:
        IncrementValue(1);
        break;
    default:
        LScrollBar::DoTrackAction(hotSpot, value);
        break;
    }
}
