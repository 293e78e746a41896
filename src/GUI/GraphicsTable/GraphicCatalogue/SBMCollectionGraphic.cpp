/*
 * Turns a graphic into a reference record and back. MakeReference writes the items under their
 * keys, and the constructor from a descriptor goes through the record and picks them by keyword,
 * so their order does not matter. Items that are missing leave the file null or the data as newly
 * made. The file and data objects are shared, not copied.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"

#include "Platform/Core/LException.h"
#include "Toolbox/MAEDesc.h"
#include "Toolbox/MAERecord.h"

#include <algorithm>
#include <cstring>

namespace {

// Coerces the item to a signed short and gives back its bits unsigned, undoing the cast in
// MakeReference: 0x8000 travels as -32768 and returns as 0x8000.
UInt16 ShortOf(const AEDesc& item) {
    const MAEDesc value(typeSInt16, item);
    SInt16 number = 0;
    value.CopyData(&number, sizeof number);
    return UInt16(number);
}

} // namespace

SBMCollectionGraphic::SBMCollectionGraphic(const HORef<MFileSpec>& file,
                                           const HORef<SVexResourceModelData>& data)
    : mFile(file), mData(data) {}

SBMCollectionGraphic::SBMCollectionGraphic(const AEDesc& reference)
    : mFile(nullptr), mData(new SVexResourceModelData) {
    // The node then keeps its null file and fresh data.
    if (reference.descriptorType == typeNull || reference.dataHandle == nullptr) return;
    SInt32 count = 0;
    LException::ThrowIfOSErr(AECountItems(&reference, &count));
    // Apple Event lists count from 1, so the last index is the count itself.
    for (SInt32 index = 1; index <= count; ++index) {
        AEKeyword keyword = 0;
        MAEDesc item;
        // The wild card fetches each item in its stored type; the coercion waits until the keyword
        // tells which type is wanted.
        LException::ThrowIfOSErr(AEGetNthDesc(&reference, index, typeWildCard, &keyword, item));
        if (keyword == keyGraphicFile) {
            const MAEDesc spec(typeFSS, item);
            FSSpec file{};
            // A record from elsewhere may hold any bytes: a specification of another size, or
            // a name longer than its field, names no file.
            if (spec.GetDataSize() != SInt32(sizeof file)) LException::Throw(errAECorruptData);
            spec.CopyData(&file, sizeof file);
            // The length byte takes one place of the field, so a length equal to the field's size
            // is already too long.
            if (file.name[0] >= sizeof file.name) LException::Throw(errAECorruptData);
            mFile = HORef<MFileSpec>(new MFileSpec(file));
        } else if (keyword == keyGraphicMask) {
            mData->SetMask(ShortOf(item));
        } else if (keyword == keyGraphicName) {
            const MAEDesc text(typeChar, item);
            const SInt32 length = text.GetDataSize();
            // One byte more than the text, because typeChar data carries no closing zero.
            char* name = new char[std::size_t(length) + 1];
            text.CopyData(name, length);
            name[length] = 0;
            mData->SetName(HARef<char>(name));
        } else if (keyword == keyGraphicCategory) {
            mData->SetCategory(ShortOf(item));
        }
    }
}

unsigned char* SBMCollectionGraphic::GetDescriptor(unsigned char* descriptor) const {
    const char* name = mData != nullptr ? mData->Name() : "";
    // The length byte holds at most 255, so a name of 300 characters keeps its first 255; the
    // caller's buffer needs room for 256 bytes.
    const std::size_t length = std::min<std::size_t>(std::strlen(name), 255);
    descriptor[0] = UInt8(length);
    std::memcpy(descriptor + 1, name, length);
    return descriptor;
}

void SBMCollectionGraphic::MakeReference(MAERecord& record) const {
    SCollectionNode::MakeReference(record);
    // An absent name is written as empty text, whereas an absent file leaves out its item, which
    // the reading constructor takes as a null file.
    const char* name = mData != nullptr && mData->Name() != nullptr ? mData->Name() : "";
    record.PutKeyPtr(typeChar, name, SInt32(std::strlen(name)), keyGraphicName);
    if (mFile != nullptr) {
        const FSSpec& file = *mFile;
        record.PutKeyPtr(typeFSS, &file, sizeof file, keyGraphicFile);
    }
    const SInt16 mask = mData != nullptr ? SInt16(mData->Mask()) : 0;
    const SInt16 category = mData != nullptr ? SInt16(mData->Category()) : 0;
    record.PutKeyPtr(typeSInt16, &mask, sizeof mask, keyGraphicMask);
    record.PutKeyPtr(typeSInt16, &category, sizeof category, keyGraphicCategory);
}
