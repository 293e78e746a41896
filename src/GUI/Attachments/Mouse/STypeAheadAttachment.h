#pragma once
// Selection by the first letters of a name: the key presses its host is given (message 814)
// build a prefix that the target is told after every letter. Keys that follow each other
// within the double-click time add to the prefix; after a longer pause the next key starts a
// new one. A key with the Command modifier, or one the key filter answers a status other
// than 0 for, goes on to the host untouched; every other key is used up. The prefix holds at
// most 255 characters: one more beeps and is dropped.

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/LAttachment.h"

class STypeAheadTarget;

class STypeAheadAttachment : public LAttachment {
public:
    // The status of a key for the attachment: 0 for a key that types, anything else for a key
    // that goes on to the host.
    using KeyFilter = SInt16 (*)(const EventRecord& event);
    static constexpr SInt16 kCommandKeyStatus = 6;

    // Neither is owned; both may be null.
    STypeAheadAttachment(STypeAheadTarget* target, KeyFilter filter);

    const unsigned char* GetPrefix() const { return mPrefix; }
    UInt32 GetLastKeyTime() const { return mLastKeyTime; }

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    STypeAheadTarget* mTarget;
    KeyFilter mFilter;
    UInt32 mLastKeyTime = 0;
    unsigned char mPrefix[256] = {0};
};
