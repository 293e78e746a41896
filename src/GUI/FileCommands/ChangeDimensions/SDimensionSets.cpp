/*
 * Reads the preset sizes of a project type from a resource named after its file type.
 * LoadDimensionSets finds and locks the resource, ReadDimensionSets reads the count and
 * ReadDimensionSet each record. A record is a Pascal string followed by ten 16-bit numbers. Data
 * too short for its count or names throws mapReadErr.
 */
#include "GUI/FileCommands/ChangeDimensions/SDimensionSets.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/UtilityClasses/StHandleLocker.h"

#include <cstring>

namespace {

constexpr SInt32 kNumbersBytes = 10 * 2;
// 21 bytes: an empty name's length byte and the numbers.
constexpr SInt32 kShortestRecord = 1 + kNumbersBytes;

// Callers check the remaining bytes first.
UInt16 Next(LStream& stream) {
    UInt16 value = 0;
    stream >> value;
    return value;
}

} // namespace

// name needs room for 256 bytes.
void ReadDimensionSet(LStream& stream, unsigned char* name, UInt16& width, UInt16& height,
                      LabelSpecFormat& labels) {
    LException::ThrowIfNil(name);
    if (stream.BytesLeft() < kShortestRecord) throw LException(mapReadErr);
    const SInt32 start = stream.GetMarker();
    UInt8 length = 0;
    stream >> length;
    if (stream.BytesLeft() < length + kNumbersBytes) {
        // Puts the marker back to the record's start before failing.
        stream.SetMarker(start, streamFrom_Start);
        throw LException(mapReadErr);
    }
    name[0] = length;
    stream.ReadBlock(name + 1, length);
    width = Next(stream);
    height = Next(stream);
    labels.topMargin = Next(stream);
    labels.leftMargin = Next(stream);
    labels.bottomMargin = Next(stream);
    labels.rightMargin = Next(stream);
    labels.horizontalGap = Next(stream);
    labels.verticalGap = Next(stream);
    labels.columns = Next(stream);
    labels.rows = Next(stream);
}

std::vector<SDimensionSet> ReadDimensionSets(LStream& stream) {
    if (stream.BytesLeft() < 2) throw LException(mapReadErr);
    SInt16 count = 0;
    stream >> count;
    // Checked before allocating: 200 bytes hold at most 9 records.
    if (count < 0 || count > stream.BytesLeft() / kShortestRecord) throw LException(mapReadErr);
    std::vector<SDimensionSet> sets(static_cast<size_t>(count));
    for (SDimensionSet& set : sets)
        ReadDimensionSet(stream, set.name, set.width, set.height, set.labels);
    return sets;
}

// The highest byte comes first, so 'abcd' gives the name "abcd".
void DimensionSetName(OSType fileType, Str255 name) {
    name[0] = 4;
    for (int i = 0; i < 4; ++i)
        name[1 + i] = UInt8(fileType >> (24 - 8 * i));
}

bool LoadDimensionSets(OSType fileType, std::vector<SDimensionSet>& sets) {
    sets.clear();
    Str255 name;
    DimensionSetName(fileType, name);
    Handle resource = GetNamedResource(kDimensionSetType, name);
    if (resource == nullptr) return false;
    LoadResource(resource);
    if (*resource == nullptr) throw LException(err_NilPointer);
    // The stream gets a plain pointer into the handle, which must not move meanwhile.
    StHandleLocker lock(resource);
    LDataStream stream(static_cast<const void*>(*resource), SInt32(GetHandleSize(resource)));
    sets = ReadDimensionSets(stream);
    return true;
}
