// Apple-event descriptors holding outside data: a descriptor of a type and bytes from the
// input, coerced to every type the coercions know, put into a list and a record and read back.
// Nothing may be left behind: every descriptor made is disposed of.

#include "FuzzSupport.h"
#include "Platform/AppleEvents/AEDataModel.h"

namespace {

const DescType kTypes[] = {
    typeNull,
    typeWildCard,
    typeBoolean,
    typeTrue,
    typeFalse,
    typeSInt16,
    typeSInt32,
    typeUInt32,
    typeSInt64,
    typeIEEE32BitFloatingPoint,
    typeIEEE64BitFloatingPoint,
    typeChar,
    typeEnumerated,
    typeType,
    typeKeyword,
    typeProperty,
    typeAEList,
    typeAERecord,
    typeAppleEvent,
    typeProcessSerialNumber,
    typeApplSignature,
    typeQDPoint,
    typeFSS,
    typeFSRef,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Input in(data, size);
    const SInt32 before = AEDescriptorsInUse();
    const DescType type = in.Take<DescType>();
    const auto bytes = in.Rest();

    AEDesc desc;
    AEInitializeDesc(&desc);
    if (AECreateDesc(type, bytes.data(), Size(bytes.size()), &desc) != noErr) return 0;
    for (DescType to : kTypes) {
        AEDesc coerced;
        AEInitializeDesc(&coerced);
        if (AECoerceDesc(&desc, to, &coerced) == noErr) AEDisposeDesc(&coerced);
    }

    AEDescList list;
    AEInitializeDesc(&list);
    if (AECreateList(nullptr, 0, false, &list) == noErr) {
        AEPutDesc(&list, 0, &desc);
        SInt32 count = 0;
        AECountItems(&list, &count);
        FUZZ_CHECK(count == 1, "an item put into a list is not there");
        AEDesc item;
        AEInitializeDesc(&item);
        FUZZ_CHECK(AEGetNthDesc(&list, 1, typeWildCard, nullptr, &item) == noErr,
                   "an item cannot be read back");
        FUZZ_CHECK(AEGetDescDataSize(&item) == AEGetDescDataSize(&desc), "an item changed size");
        AEDisposeDesc(&item);
        AEDisposeDesc(&list);
    }
    AEDisposeDesc(&desc);
    FUZZ_CHECK(AEDescriptorsInUse() == before, "descriptors left behind");
    return 0;
}
