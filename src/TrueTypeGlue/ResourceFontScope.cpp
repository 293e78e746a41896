/*
 * The constructor notes the handle's state before it locks or measures the block, so the
 * destructor can put it back; the tables handed out point into that block and must not outlive the
 * scope.
 */
#include "TrueTypeGlue/ResourceFontScope.h"

#include "TrueTypeGlue/Access.h"

#include "Platform/Memory/MacMemory.h"

ResourceFontScope::ResourceFontScope(Handle font, bool lock) : mFont(font) {
    if (font == nullptr) return;
    mState = GetFontState(font);
    if (lock) HLock(font);
    if (*font == nullptr) return;
    mBytes = reinterpret_cast<const UInt8*>(*font);
    mSize = UInt32(GetHandleSize(font));
}

ResourceFontScope::~ResourceFontScope() {
    if (mFont != nullptr) SetFontState(mFont, mState);
}

SfntTables ResourceFontScope::Tables() const {
    return SfntCollectTables([this](FourCharCode tag) { return Table(tag); });
}
