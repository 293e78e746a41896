/*
 * Fills the held table once, at construction, from a script's international resources or a stored
 * resource, and throws when neither a table nor enough data is found.
 */
#include "Toolbox/MNumberParts.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

#include <cstring>

MNumberParts::MNumberParts(SInt16 script) {
    Handle table = nullptr;
    SInt32 offset = 0;
    SInt32 length = 0;
    GetIntlResourceTable(script, smNumberPartsTable, &table, &offset, &length);
    if (table == nullptr || *table == nullptr) LException::Throw(err_NilPointer);
    // The copy below takes a whole NumberParts, so a shorter table would make it read past the
    // end.
    if (length < SInt32(sizeof(mParts))) LException::Throw(paramErr);
    std::memcpy(&mParts, *table + offset, sizeof(mParts));
}

MNumberParts::MNumberParts(SInt16 resourceID, ResType resourceType) {
    Handle resource = GetResource(resourceType, resourceID);
    if (resource == nullptr) {
        // GetResource can return null while ResError reports noErr; throwing noErr would hide the
        // failure.
        OSErr err = ResError();
        LException::Throw(err != noErr ? err : OSErr(resNotFound));
    }
    if (!UnflattenNumberParts(*resource, GetHandleSize(resource), &mParts))
        LException::Throw(paramErr);
}

void MNumberParts::CheckOSErr(OSErr err) {
    LException::ThrowIfOSErr(err);
}
