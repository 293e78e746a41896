/*
 * Sorts key events by the character code in the low byte of the message, keeping no state.
 * EditingKey makes the general division and IntegerField narrows its input class, so both agree on
 * the editing keys.
 */
#include "Platform/Framework/Controls/UKeyFilters.h"

namespace {

enum : UInt8 {
    kHomeChar = 0x01,
    kEndChar = 0x04,
    kBackspaceChar = 0x08,
    kPageUpChar = 0x0B,
    kPageDownChar = 0x0C,
    kLeftArrowChar = 0x1C,
    kRightArrowChar = 0x1D,
    kUpArrowChar = 0x1E,
    kDownArrowChar = 0x1F,
    kDeleteChar = 0x7F,
};

} // namespace

namespace UKeyFilters {

EKeyStatus EditingKey(const EventRecord& keyEvent) {
    const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
    switch (ch) {
    case kBackspaceChar:
    case kDeleteChar:
        return keyStatus_TEDelete;
    case kLeftArrowChar:
    case kRightArrowChar:
    case kUpArrowChar:
    case kDownArrowChar:
        return keyStatus_TECursor;
    case kHomeChar:
    case kEndChar:
        return keyStatus_ExtraEdit;
    default:
        // Page Up, Page Down, Tab and Return end here and are passed up; codes from 0x80 are
        // input.
        return ch < 0x20 ? keyStatus_PassUp : keyStatus_Input;
    }
}

EKeyStatus IntegerField(const EventRecord& keyEvent) {
    const EKeyStatus status = EditingKey(keyEvent);
    if (status != keyStatus_Input) return status;
    const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
    // '7' is input, while '-', '.' and a space are rejected.
    return ch >= '0' && ch <= '9' ? keyStatus_Input : keyStatus_Reject;
}

// Takes the bare character code, so a caller holding an event has to mask its message first.
bool IsNavigationKey(UInt16 charCode) {
    switch (charCode) {
    case kHomeChar:
    case kEndChar:
    case kPageUpChar:
    case kPageDownChar:
    case kLeftArrowChar:
    case kRightArrowChar:
    case kUpArrowChar:
    case kDownArrowChar:
        return true;
    default:
        return false;
    }
}

} // namespace UKeyFilters
