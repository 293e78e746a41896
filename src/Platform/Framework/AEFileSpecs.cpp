/*
 * Copies one list item into a file record, checking it before returning it.
 */
#include "Platform/Framework/AEFileSpecs.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/LException.h"

FSSpec NthFileSpecOfList(const AEDesc& list, SInt32 index) {
    FSSpec file{};
    AEKeyword keyword = 0;
    DescType type = 0;
    Size size = 0;
    LException::ThrowIfOSErr(
        AEGetNthPtr(&list, index, typeFSS, &keyword, &type, &file, sizeof file, &size));
    // name[0] is the length byte: 63 passes, 64 throws.
    if (size != Size(sizeof file) || file.name[0] > 63) LException::Throw(errAECoercionFail);
    return file;
}
