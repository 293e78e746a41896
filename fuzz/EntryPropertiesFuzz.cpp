// The properties of a container document's entries set from what a script sends: any
// descriptor for any of the entry's properties. A set either fails with an error or leaves an
// entry whose important properties, set on a new entry, make the same entry again.
//
// Input: a byte choosing the property (low 3 bits: 'pnam', 'VxRt', 'VxRc', 'VxRm', 'VxRd',
// 'VxRe', or another one) and whether the rest is a flattened descriptor (bit 7); otherwise
// four bytes of descriptor type (big-endian) and the descriptor's data.

#include "FuzzSupport.h"
#include "GUI/Serialization/VexResDocument/SVexResourceModelObject.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"

#include <cstring>
#include <string>

namespace {

constexpr DescType kProperties[] = {FourCC("pnam"), FourCC("VxRt"), FourCC("VxRc"), FourCC("VxRm"),
                                    FourCC("VxRd"), FourCC("VxRe"), FourCC("pcls"), FourCC("none")};

std::string Bytes(const HORef<SHGlobal>& block) {
    if (block == nullptr || static_cast<char**>(*block) == nullptr || block->Size() <= 0) return {};
    return std::string(*static_cast<char**>(*block), size_t(block->Size()));
}

bool SameEntry(const SVexResourceModelData& a, const SVexResourceModelData& b) {
    if (std::strcmp(a.Name(), b.Name()) != 0 || a.Type() != b.Type() ||
        a.Category() != b.Category() || a.Mask() != b.Mask() || Bytes(a.Data()) != Bytes(b.Data()))
        return false;
    if (a.ExtraData().Count() != b.ExtraData().Count()) return false;
    for (SInt32 i = 0; i < a.ExtraData().Count(); ++i)
        if (a.ExtraData()[i].Type() != b.ExtraData()[i].Type() ||
            a.ExtraData()[i].ID() != b.ExtraData()[i].ID() ||
            Bytes(a.ExtraData()[i].Data()) != Bytes(b.ExtraData()[i].Data()))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const DescType property = kProperties[data[0] & 7];
    StAEDescriptor value;
    if ((data[0] & 0x80) != 0) {
        if (AEUnflattenDesc(data + 1, Size(size - 1), &value) != noErr) return 0;
    } else {
        if (size < 5) return 0;
        const DescType type = DescType(data[1]) << 24 | DescType(data[2]) << 16 |
                              DescType(data[3]) << 8 | DescType(data[4]);
        if (AECreateDesc(type, data + 5, Size(size - 5), &value) != noErr) return 0;
    }
    LModelObject container;
    SVexResourceModelObject entry(&container);
    try {
        StAEDescriptor reply;
        entry.SetAEProperty(property, value, reply);
    } catch (const LException&) {
        return 0;
    }
    StAEDescriptor record;
    FUZZ_CHECK(AECreateList(nullptr, 0, true, &record) == noErr, "no record");
    entry.GetImportantAEProperties(record);
    SVexResourceModelObject copy(&container);
    SInt32 count = 0;
    AECountItems(&record.Get(), &count);
    for (SInt32 i = 1; i <= count; ++i) {
        StAEDescriptor item, reply;
        AEKeyword key = 0;
        FUZZ_CHECK(AEGetNthDesc(&record.Get(), i, typeWildCard, &key, &item) == noErr,
                   "no property");
        try {
            copy.SetAEProperty(key, item, reply);
        } catch (const LException&) {
            FUZZ_CHECK(false, "a property read back is refused");
        }
    }
    FUZZ_CHECK(SameEntry(*entry.GetModelData(), *copy.GetModelData()),
               "the important properties make another entry");
    return 0;
}
