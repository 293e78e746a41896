/*
 * Holds a length-byte string inline and registers itself with its node while being constructed.
 */
#include "GUI/GraphicsTable/STextProperty.h"

#include "Platform/Core/LException.h"

#include <cstring>

STextProperty::STextProperty(SCollectionNode* node, unsigned long key, const unsigned char* text) {
    // The length byte is copied too: 5 characters take 6 bytes, and 255 fill the buffer.
    std::memcpy(mText, text, std::size_t(text[0]) + 1);
    node->SetProperty(key, HORef<SCollectionNodeProperty>(this));
}

unsigned char* STextProperty::GetDescriptor(unsigned char* text) const {
    std::memcpy(text, mText, std::size_t(mText[0]) + 1);
    return text;
}

void STextProperty::GetValue(AEDesc& value) const {
    LException::ThrowIfOSErr(AECreateDesc(typeChar, mText + 1, mText[0], &value));
}
