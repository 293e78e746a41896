/*
 * Fetches an error's message resource and copies its text out as a Pascal string, emptying the
 * result first so that a failure leaves no stale text.
 */
#include "GUI/FileCommands/ExceptionHandlers/ErrorMessageResource.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>

bool ReadErrorMessage(const void* bytes, std::size_t size, Str255 message) {
    message[0] = 0;
    if (bytes == nullptr || size == 0) return false;
    const auto* text = static_cast<const UInt8*>(bytes);
    // Size is at least 1 here, so size - 1 cannot wrap; a length byte of 200 in a 5-byte resource
    // gives min(200, 4) = 4 characters.
    const std::size_t length = std::min<std::size_t>(text[0], size - 1);
    std::memcpy(message + 1, text + 1, length);
    message[0] = UInt8(length);
    return true;
}

bool GetErrorMessage(ResType messageType, SInt32 error, Str255 message) {
    message[0] = 0;
    Handle resource = GetResource(messageType, SInt16(error));
    if (resource == nullptr || *resource == nullptr) return false;
    return ReadErrorMessage(*resource, std::size_t(GetHandleSize(resource)), message);
}
