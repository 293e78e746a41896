// Preset page sizes ('DSet') from outside bytes: the sets are read or refused with the
// resource's error, and sets that are read, written again, give back the bytes they came from.

#include "FuzzSupport.h"
#include "GUI/FileCommands/ChangeDimensions/SDimensionSets.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Memory/MacMemory.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    LDataStream in(static_cast<const void*>(data), SInt32(size));
    std::vector<SDimensionSet> sets;
    try {
        sets = ReadDimensionSets(in);
    } catch (const LException& e) {
        FUZZ_CHECK(e.GetErrorCode() == mapReadErr, "a refusal with another error");
        return 0;
    }
    LHandleStream out;
    out << SInt16(sets.size());
    for (const SDimensionSet& set : sets) {
        out << static_cast<ConstStringPtr>(set.name) << set.width << set.height
            << set.labels.topMargin << set.labels.leftMargin << set.labels.bottomMargin
            << set.labels.rightMargin << set.labels.horizontalGap << set.labels.verticalGap
            << set.labels.columns << set.labels.rows;
    }
    FUZZ_CHECK(out.GetLength() == in.GetMarker(), "the sets' bytes differ in length from the read");
    FUZZ_CHECK(std::memcmp(*out.GetDataHandle(), data, size_t(out.GetLength())) == 0,
               "the sets written again differ from the bytes read");
    return 0;
}
