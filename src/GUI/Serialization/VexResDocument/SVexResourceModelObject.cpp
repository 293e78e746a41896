/*
 * Translates between Apple event descriptors and the fields of one shared entry. Reading a
 * property copies a field out into a new descriptor, and setting one coerces or copies the
 * descriptor's bytes, stores them in the entry and broadcasts when the change is flagged. The
 * helpers at the top do the byte work and throw an LException on failure, so the methods carry no
 * error codes. The entry reference is never null: the constructor and SetModelData both see to
 * that, and the other methods rely on it.
 */
#include "GUI/Serialization/VexResDocument/SVexResourceModelObject.h"

#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Serialization/VexResDocument/SVexResDocument.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The descriptor's bytes after coercion to the type.
std::string BytesAs(const AEDesc& value, DescType type) {
    StAEDescriptor coerced;
    LException::ThrowIfOSErr(AECoerceDesc(&value, type, &coerced));
    // The string is sized from the descriptor first and then filled in place. Empty data skips the
    // copy and gives an empty string.
    std::string bytes(size_t(AEGetDescDataSize(&coerced.Get())), '\0');
    if (!bytes.empty())
        LException::ThrowIfOSErr(AEGetDescData(&coerced.Get(), bytes.data(), Size(bytes.size())));
    return bytes;
}

// The value as a 32-bit magnitude.
UInt32 MagnitudeOf(const AEDesc& value) {
    const std::string bytes = BytesAs(value, typeMagnitude);
    UInt32 number = 0;
    // The length must be exactly four bytes, or the memcpy below would read past the string or
    // drop part of the value.
    if (bytes.size() != sizeof number) LException::Throw(errAECoercionFail);
    std::memcpy(&number, bytes.data(), sizeof number);
    return number;
}

// A new handle holding the bytes.
Handle HandleOf(const std::string& bytes) {
    // An empty string still gives a real handle of size zero, so null can only mean that memory
    // ran out.
    Handle handle = NewHandle(Size(bytes.size()));
    if (handle == nullptr) LException::Throw(memFullErr);
    if (!bytes.empty()) std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

// A new block of its own holding the bytes.
HORef<SHGlobal> BlockOf(const std::string& bytes) {
    SNewHGlobal* block = new SNewHGlobal(0, SInt32(bytes.size()));
    // The reference is taken before the null test, so the block already has a holder if the throw
    // happens.
    HORef<SHGlobal> held(block);
    Handle handle = *block;
    if (handle == nullptr) LException::Throw(memFullErr);
    if (!bytes.empty()) std::memcpy(*handle, bytes.data(), bytes.size());
    return held;
}

std::string BytesOf(const HORef<SHGlobal>& block) {
    // A missing block, a block without a handle and a block of no size all read as empty bytes, so
    // a property read on a new entry gives empty text instead of failing.
    if (block == nullptr || static_cast<char**>(*block) == nullptr) return {};
    const SInt32 size = block->Size();
    if (size <= 0) return {};
    return std::string(*static_cast<char**>(*block), size_t(size));
}

void PutText(const std::string& bytes, AEDesc& out) {
    LException::ThrowIfOSErr(AECreateDesc(typeChar, bytes.data(), Size(bytes.size()), &out));
}

void PutMagnitude(UInt16 word, AEDesc& out) {
    // The 16-bit word is widened first, because typeMagnitude data is four bytes long and
    // MagnitudeOf insists on that size when the value comes back.
    const UInt32 number = word;
    LException::ThrowIfOSErr(AECreateDesc(typeMagnitude, &number, sizeof number, &out));
}

// The tagged items as a list of records.
void PutExtra(const SVexResourceModelData& entry, AEDesc& out) {
    LException::ThrowIfOSErr(AECreateList(nullptr, 0, false, &out));
    for (const auto& item : entry.ExtraData()) {
        StAEDescriptor record;
        // The third argument, true, makes this a record, which AEPutKeyPtr needs. The outer list
        // is made with false and holds the records in the order of the entry's items.
        LException::ThrowIfOSErr(AECreateList(nullptr, 0, true, &record));
        const DescType tag = item->Type();
        const SInt32 id = item->ID();
        LException::ThrowIfOSErr(
            AEPutKeyPtr(&record, SVexResourceModelObject::keyTag, typeType, &tag, sizeof tag));
        LException::ThrowIfOSErr(
            AEPutKeyPtr(&record, SVexResourceModelObject::keyTagID, typeSInt32, &id, sizeof id));
        const std::string bytes = BytesOf(item->Data());
        LException::ThrowIfOSErr(AEPutKeyPtr(&record, SVexResourceModelObject::keyTagData, typeChar,
                                             bytes.data(), Size(bytes.size())));
        LException::ThrowIfOSErr(AEPutDesc(&out, 0, &record));
    }
}

// Each record of the list sets its item.
void SetExtra(SVexResourceModelData& entry, const AEDesc& value) {
    StAEDescriptor list;
    LException::ThrowIfOSErr(AECoerceDesc(&value, typeAEList, &list));
    SInt32 count = 0;
    LException::ThrowIfOSErr(AECountItems(&list.Get(), &count));
    for (SInt32 index = 1; index <= count; ++index) {
        // All three keys are required, and a record lacking one throws. Records are applied one at
        // a time, so those ahead of a failing record have already been set.
        StAEDescriptor record, tag, id, data;
        AEKeyword keyword = 0;
        LException::ThrowIfOSErr(AEGetNthDesc(&list.Get(), index, typeAERecord, &keyword, &record));
        LException::ThrowIfOSErr(
            AEGetKeyDesc(&record.Get(), SVexResourceModelObject::keyTag, typeWildCard, &tag));
        LException::ThrowIfOSErr(
            AEGetKeyDesc(&record.Get(), SVexResourceModelObject::keyTagID, typeWildCard, &id));
        LException::ThrowIfOSErr(
            AEGetKeyDesc(&record.Get(), SVexResourceModelObject::keyTagData, typeWildCard, &data));
        const std::string tagBytes = BytesAs(tag.Get(), typeType);
        if (tagBytes.size() != sizeof(DescType)) LException::Throw(errAECoercionFail);
        DescType tagCode = 0;
        std::memcpy(&tagCode, tagBytes.data(), sizeof tagCode);
        // The id is coerced as an unsigned magnitude and then cast to the signed type that the
        // entry uses.
        const UInt32 idNumber = MagnitudeOf(id.Get());
        // The bytes as they are: a text's own, any other descriptor's data.
        std::string bytes(size_t(AEGetDescDataSize(&data.Get())), '\0');
        if (!bytes.empty())
            LException::ThrowIfOSErr(AEGetDescData(&data.Get(), bytes.data(), Size(bytes.size())));
        entry.SetTaggedData(tagCode, SInt32(idNumber), HandleOf(bytes));
    }
}

// The bytes of a descriptor as they are.
std::string RawBytes(const AEDesc& value) {
    std::string bytes(size_t(AEGetDescDataSize(&value)), '\0');
    if (!bytes.empty())
        LException::ThrowIfOSErr(AEGetDescData(&value, bytes.data(), Size(bytes.size())));
    return bytes;
}

} // namespace

SVexResourceModelObject::SVexResourceModelObject(LModelObject* superModel, DescType kind)
    : LModelObject(superModel, kind), mData(new SVexResourceModelData) {}

SVexResourceModelObject::~SVexResourceModelObject() = default;

void SVexResourceModelObject::SetModelData(const HORef<SVexResourceModelData>& data) {
    // Null is replaced by a new empty entry, which keeps the rule that mData can be dereferenced
    // without a test. Otherwise the entry is shared, not copied, so edits made here are seen by
    // its other holders.
    mData = data != nullptr ? data : HORef<SVexResourceModelData>(new SVexResourceModelData);
}

StringPtr SVexResourceModelObject::GetModelName(Str255 outName) const {
    const char* name = mData->Name();
    const size_t length = name != nullptr ? std::strlen(name) : 0;
    // The length byte cannot exceed 255, so a name of 300 characters gives 300 % 256 = 44 and its
    // first 44 characters are copied. With a length byte of 0 nothing is copied, which also covers
    // a null name.
    outName[0] = UInt8(length % 256);
    if (outName[0] > 0) std::memcpy(outName + 1, name, outName[0]);
    return outName;
}

void SVexResourceModelObject::GetAEProperty(DescType property, const AEDesc& requestedType,
                                            AEDesc& outPropertyDesc) const {
    switch (property) {
    case pName: {
        const char* name = mData->Name();
        PutText(name != nullptr ? std::string(name) : std::string(), outPropertyDesc);
        break;
    }
    case pVexResType:
        PutMagnitude(mData->Type(), outPropertyDesc);
        break;
    case pVexResCategory:
        PutMagnitude(mData->Category(), outPropertyDesc);
        break;
    case pVexResMask:
        PutMagnitude(mData->Mask(), outPropertyDesc);
        break;
    case pVexResData:
        PutText(BytesOf(mData->Data()), outPropertyDesc);
        break;
    case pVexResExtra:
        PutExtra(*mData, outPropertyDesc);
        break;
    default:
        LModelObject::GetAEProperty(property, requestedType, outPropertyDesc);
    }
}

void SVexResourceModelObject::SetAEProperty(DescType property, const AEDesc& value,
                                            AEDesc& outAEReply) {
    bool changed = false;
    switch (property) {
    case pName: {
        std::string text = BytesAs(value, typeChar);
        // The name is stored as a C string, so the text ends at its first zero byte. When there is
        // none, find returns npos and the min keeps the full size.
        text = text.substr(0, std::min(text.find('\0'), text.size()));
        const char* name = mData->Name();
        // An equal name leaves without a broadcast. A null name equals nothing, so even an empty
        // text is stored and announced in that case.
        if (name != nullptr && text == name) break;
        // Entries store at most this many characters.
        text.resize(std::min<size_t>(text.size(), SVexResParser::kMaxNameLength));
        // One extra byte holds the terminator, which the memcpy takes from c_str(). The array
        // comes from new[] because it is handed to an array reference.
        char* stored = new char[text.size() + 1];
        std::memcpy(stored, text.c_str(), text.size() + 1);
        mData->SetName(HARef<char>(stored));
        changed = true;
        break;
    }
    case pVexResType:
    case pVexResCategory:
    case pVexResMask: {
        // Only the low 16 bits count, and the comparison comes after the cut. Setting 65537 on an
        // entry whose word is 1 therefore changes nothing and broadcasts nothing.
        const UInt16 word = UInt16(MagnitudeOf(value) & 0xFFFF);
        const UInt16 now = property == pVexResType       ? mData->Type()
                           : property == pVexResCategory ? mData->Category()
                                                         : mData->Mask();
        if (word == now) break;
        if (property == pVexResType) mData->SetType(word);
        if (property == pVexResCategory) mData->SetCategory(word);
        if (property == pVexResMask) mData->SetMask(word);
        changed = true;
        break;
    }
    case pVexResData:
        // The bytes are taken without coercion, so a descriptor of any type is stored as it
        // stands. They go into a new block rather than into the old one, so another holder of the
        // old block keeps its contents.
        mData->SetData(BlockOf(RawBytes(value)));
        changed = true;
        break;
    case pVexResExtra:
        SetExtra(*mData, value);
        break;
    default:
        LModelObject::SetAEProperty(property, value, outAEReply);
        // The base class has dealt with the property, so this returns past the entry's own
        // broadcast.
        return;
    }
    if (changed) BroadcastMessage(msg_EntryChanged, this);
}

bool SVexResourceModelObject::AEPropertyExists(DescType property) const {
    switch (property) {
    case pName:
    case pVexResType:
    case pVexResCategory:
    case pVexResMask:
    case pVexResData:
    case pVexResExtra:
        return true;
    default:
        return LModelObject::AEPropertyExists(property);
    }
}

void SVexResourceModelObject::GetImportantAEProperties(AERecord& outRecord) const {
    for (DescType property :
         {DescType(pName), pVexResType, pVexResCategory, pVexResMask, pVexResData, pVexResExtra}) {
        if (!AEPropertyExists(property)) continue;
        StAEDescriptor value;
        // The wildcard descriptor merely fills the parameter: the entry's own cases ignore the
        // requested type. Each value is read into a fresh descriptor, which is released at the end
        // of its round.
        GetAEProperty(property, AEDesc{typeWildCard, nullptr}, value);
        LException::ThrowIfOSErr(AEPutKeyDesc(&outRecord, property, &value));
    }
}

void SVexResourceModelObject::HandleDelete(AppleEvent&, AEDesc&) {
    // The document must let go of the entry before it is destroyed. Under any other super model
    // the removal step is skipped.
    if (auto* document = dynamic_cast<SVexResDocument*>(GetSuperModel()))
        document->RemoveSubModel(this);
    // This has to stay the last statement, as no member may be touched after it.
    delete this;
}
