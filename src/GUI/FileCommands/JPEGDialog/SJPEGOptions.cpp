/*
 * Turns an Apple Event record into plain option values for a JPEG save. The constructor starts
 * from the member defaults and a shared default size, then walks the record by index and lets each
 * known key overwrite one value. The format code is held aside until the walk ends and then
 * becomes two flags.
 */
#include "GUI/FileCommands/JPEGDialog/SJPEGOptions.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"

Point SJPEGOptions::sDefaultSize = {0, 0};

namespace {

constexpr SInt16 kPerCentimetreIndex = 4;
constexpr SInt16 kPerCentimetreCode = 2;
constexpr SInt16 kPerInchCode = 1;

// Item index of the record coerced to the type into value; a failed coercion is thrown.
template <typename T> T ReadItem(const AEDesc& record, SInt32 index, DescType type) {
    T value{};
    AEKeyword keyword = 0;
    DescType actualType = 0;
    Size actualSize = 0;
    LException::ThrowIfOSErr(AEGetNthPtr(&record, index, type, &keyword, &actualType, &value,
                                         sizeof value, &actualSize));
    return value;
}

} // namespace

SJPEGOptions::SJPEGOptions(const AEDesc* record) : size(sDefaultSize) {
    using namespace JPEGOptionKeys;
    OSType format = kStandard;
    SInt32 count = 0;
    // A record whose items cannot be counted is treated like an empty one, whereas a failure on a
    // single item below is thrown.
    if (record != nullptr && record->dataHandle != nullptr &&
        AECountItems(record, &count) == noErr) {
        // Record items are numbered from 1. A key that occurs twice takes its later value.
        for (SInt32 index = 1; index <= count; ++index) {
            AEKeyword keyword = 0;
            AEDesc item;
            AEInitializeDesc(&item);
            // This wildcard read serves only to learn the keyword. Its copy is disposed of before
            // ReadItem fetches the value, so a throw there leaks nothing.
            LException::ThrowIfOSErr(AEGetNthDesc(record, index, typeWildCard, &keyword, &item));
            AEDisposeDesc(&item);
            switch (keyword) {
            case kFit:
                fit = ReadItem<Boolean>(*record, index, typeBoolean) != 0;
                break;
            case kCreator:
                creator = ReadItem<OSType>(*record, index, typeType);
                break;
            case kDepth:
                depth = ReadItem<SInt16>(*record, index, typeSInt16);
                break;
            case kFormat:
                format = ReadItem<OSType>(*record, index, typeEnumerated);
                break;
            case kQuality:
                quality = ReadItem<SInt16>(*record, index, typeSInt16);
                break;
            case kResolution:
                resolution = ReadItem<SInt16>(*record, index, typeSInt16);
                break;
            case kSize:
                size = ReadItem<Point>(*record, index, typeQDPoint);
                break;
            case kResolutionUnit:
                resolutionUnit = ReadItem<SInt16>(*record, index, typeSInt16) == kPerCentimetreIndex
                                     ? kPerCentimetreCode
                                     : kPerInchCode;
                break;
            default:
                break;
            }
        }
    }
    // A standard or unrecognised format code leaves both flags false, and they can never both be
    // true.
    optimized = format == kOptimized;
    progressive = format == kProgressive;
}
