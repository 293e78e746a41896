/*
 * Builds the typed prefix key by key and reports it to the target; the host is switched on first
 * and off again once a key is taken as typing.
 */
#include "GUI/Attachments/Mouse/STypeAheadAttachment.h"

#include "GUI/Attachments/Mouse/STypeAheadTarget.h"
#include "Platform/Events/Events.h"

STypeAheadAttachment::STypeAheadAttachment(STypeAheadTarget* target, KeyFilter filter)
    : LAttachment(msg_KeyPress, true), mTarget(target), mFilter(filter) {}

void STypeAheadAttachment::ExecuteSelf(MessageT, void* ioParam) {
    SetExecuteHost(true);
    if (ioParam == nullptr) return;
    const auto& event = *static_cast<const EventRecord*>(ioParam);
    SInt16 status = 0;
    if (event.modifiers & cmdKey)
        status = kCommandKeyStatus;
    else if (mFilter != nullptr)
        status = mFilter(event);
    if (status != 0) return;

    SetExecuteHost(false);
    // Unsigned subtraction survives a wrap of the tick count: a key at 5 after one at 0xFFFFFFFB
    // counts as 10 ticks later.
    if (UInt32(event.when - mLastKeyTime) > GetDblTime()) mPrefix[0] = 0;
    mLastKeyTime = event.when;
    if (mPrefix[0] == 255) {
        SysBeep(1);
        return;
    }
    mPrefix[++mPrefix[0]] = UInt8(event.message & charCodeMask);
    if (mTarget != nullptr) mTarget->OnTypeAhead(mPrefix);
}
