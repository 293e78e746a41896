/*
 * Both writers end in MakeText, which swaps a descriptor's old data for new 'TEXT' data. The
 * reader calls ReadText directly on 'TEXT' and goes through a temporary coerced descriptor for
 * other types. Check turns the manager's error codes into exceptions.
 */
#include "GUI/FileCommands/SmallCommands/TextDescriptors.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr Size kMaxLength = 255;

void Check(OSErr err) {
    if (err != noErr) LException::Throw(err);
}

void MakeText(AEDesc& desc, const void* characters, Size length) {
    // The old data is released first, because AECreateDesc overwrites the descriptor without
    // disposing of what it held.
    Check(AEDisposeDesc(&desc));
    Check(AECreateDesc(typeChar, characters, length, &desc));
}

// Copies at most 255 bytes of the 'TEXT' descriptor's data into the string.
void ReadText(const AEDesc& desc, unsigned char* text) {
    const Size size = AEGetDescDataSize(&desc);
    std::vector<unsigned char> data(size_t(std::max<Size>(size, 0)));
    if (!data.empty()) Check(AEGetDescData(&desc, data.data(), Size(data.size())));
    const Size length = std::min<Size>(Size(data.size()), kMaxLength);
    if (length > 0) std::memcpy(text + 1, data.data(), size_t(length));
    // The cut at 255 makes the length fit its byte: 300 bytes of text give a length byte of 255.
    text[0] = static_cast<unsigned char>(length);
}

} // namespace

AEDesc& operator<<(AEDesc& desc, const char*& text) {
    const char* characters = text != nullptr ? text : "";
    MakeText(desc, characters, Size(std::strlen(characters)));
    return desc;
}

AEDesc& operator<<(AEDesc& desc, const unsigned char*& text) {
    if (text == nullptr)
        MakeText(desc, "", 0);
    else
        MakeText(desc, text + 1, text[0]);
    return desc;
}

const AEDesc& operator>>(const AEDesc& desc, unsigned char*& text) {
    if (text == nullptr) LException::Throw(paramErr);
    if (desc.descriptorType == typeChar) {
        ReadText(desc, text);
        return desc;
    }
    AEDesc coerced = {typeNull, nullptr};
    Check(AECoerceDesc(&desc, typeChar, &coerced));
    try {
        ReadText(coerced, text);
    } catch (...) {
        // ReadText can throw, so the temporary descriptor is disposed of here before the exception
        // goes on.
        AEDisposeDesc(&coerced);
        throw;
    }
    AEDisposeDesc(&coerced);
    return desc;
}
