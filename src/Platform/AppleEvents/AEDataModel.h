#pragma once
// The Apple Event Manager's data model: descriptors, descriptor lists and keyed records.
//
// A descriptor is a type code and a reference to data that the manager owns. Its data is
// either plain bytes (host byte order, meaningful inside this process) or, for lists,
// records and Apple events, a sequence of items, each a keyword and a descriptor. Calls
// that fill a descriptor overwrite it without disposing what it held; every descriptor a
// caller receives must be disposed with AEDisposeDesc. Copies are deep: a duplicate shares
// nothing with its source.

#include "Platform/Core/MacTypes.h"

using DescType = ResType;
using AEKeyword = FourCharCode;

struct OpaqueAEDataStorageType;
using AEDataStorage = OpaqueAEDataStorageType*;

struct AEDesc {
    DescType descriptorType;
    AEDataStorage dataHandle;
};

using AEDescList = AEDesc;
using AERecord = AEDescList;
using AEAddressDesc = AEDesc;
using AppleEvent = AERecord;

// Result codes.
enum : OSErr {
    errAECoercionFail = -1700,
    errAEDescNotFound = -1701,
    errAECorruptData = -1702,
    errAEWrongDataType = -1703,
    errAENotAEDesc = -1704,
    errAEBadListItem = -1705,
    errAENotAppleEvent = -1707,
    errAEEventNotHandled = -1708,
    errAEUnknownSendMode = -1710,
    errAEParamMissed = -1715,
    errAEUnknownAddressType = -1716,
    errAEHandlerNotFound = -1717,
    errAEIllegalIndex = -1719,
    errAEBufferTooSmall = -1741,
    errAEEventFailed = -10000,
    errAETypeError = -10001,
};

// Descriptor types.
enum : DescType {
    typeNull = FourCC("null"),
    typeWildCard = FourCC("****"),
    typeBoolean = FourCC("bool"),
    typeTrue = FourCC("true"),
    typeFalse = FourCC("fals"),
    typeSInt16 = FourCC("shor"),
    typeShortInteger = typeSInt16,
    typeSInt32 = FourCC("long"),
    typeLongInteger = typeSInt32,
    typeUInt32 = FourCC("magn"),
    typeMagnitude = typeUInt32,
    typeSInt64 = FourCC("comp"),
    typeIEEE32BitFloatingPoint = FourCC("sing"),
    typeIEEE64BitFloatingPoint = FourCC("doub"),
    typeChar = FourCC("TEXT"),
    typeText = typeChar,
    typeEnumerated = FourCC("enum"),
    typeType = FourCC("type"),
    typeKeyword = FourCC("keyw"),
    typeProperty = FourCC("prop"),
    typeAEList = FourCC("list"),
    typeAERecord = FourCC("reco"),
    typeAppleEvent = FourCC("aevt"),
    typeProcessSerialNumber = FourCC("psn "),
    typeApplSignature = FourCC("sign"),
    typeQDPoint = FourCC("QDpt"),
    typeFSS = FourCC("fss "),
    typeFSRef = FourCC("fsrf"),
};

// Keywords.
enum : AEKeyword {
    keyDirectObject = FourCC("----"),
    keyErrorNumber = FourCC("errn"),
    keyErrorString = FourCC("errs"),
};

OSErr AECreateDesc(DescType typeCode, const void* dataPtr, Size dataSize, AEDesc* result);
// Disposes the descriptor's data and makes it the null descriptor.
OSErr AEDisposeDesc(AEDesc* theAEDesc);
OSErr AEDuplicateDesc(const AEDesc* theAEDesc, AEDesc* result);
void AEInitializeDesc(AEDesc* desc);

// Plain data. A list, record or event has none: its size is 0 and reading it is refused.
Size AEGetDescDataSize(const AEDesc* theAEDesc);
// Copies at most maximumSize bytes of the data.
OSErr AEGetDescData(const AEDesc* theAEDesc, void* dataPtr, Size maximumSize);

OSErr AECoerceDesc(const AEDesc* theAEDesc, DescType toType, AEDesc* result);
OSErr AECoercePtr(DescType typeCode, const void* dataPtr, Size dataSize, DescType toType,
                  AEDesc* result);

// Lists. Items are numbered from 1; putting at index 0 or count + 1 appends. Lists, records
// and Apple events can be read by index (the items of a list have the keyword '****').
OSErr AECreateList(const void* factoringPtr, Size factoredSize, Boolean isRecord,
                   AEDescList* resultList);
OSErr AECountItems(const AEDescList* theAEDescList, SInt32* theCount);
OSErr AEPutPtr(AEDescList* theAEDescList, SInt32 index, DescType typeCode, const void* dataPtr,
               Size dataSize);
OSErr AEPutDesc(AEDescList* theAEDescList, SInt32 index, const AEDesc* theAEDesc);
OSErr AEGetNthPtr(const AEDescList* theAEDescList, SInt32 index, DescType desiredType,
                  AEKeyword* theAEKeyword, DescType* typeCode, void* dataPtr, Size maximumSize,
                  Size* actualSize);
OSErr AEGetNthDesc(const AEDescList* theAEDescList, SInt32 index, DescType desiredType,
                   AEKeyword* theAEKeyword, AEDesc* result);
OSErr AESizeOfNthItem(const AEDescList* theAEDescList, SInt32 index, DescType* typeCode,
                      Size* dataSize);
OSErr AEDeleteItem(AEDescList* theAEDescList, SInt32 index);

// Keyed items of records and the parameters of Apple events. Putting a keyword that is
// present replaces its item in place.
OSErr AEPutKeyPtr(AERecord* theAERecord, AEKeyword theAEKeyword, DescType typeCode,
                  const void* dataPtr, Size dataSize);
OSErr AEPutKeyDesc(AERecord* theAERecord, AEKeyword theAEKeyword, const AEDesc* theAEDesc);
OSErr AEGetKeyPtr(const AERecord* theAERecord, AEKeyword theAEKeyword, DescType desiredType,
                  DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize);
OSErr AEGetKeyDesc(const AERecord* theAERecord, AEKeyword theAEKeyword, DescType desiredType,
                   AEDesc* result);
OSErr AESizeOfKeyDesc(const AERecord* theAERecord, AEKeyword theAEKeyword, DescType* typeCode,
                      Size* dataSize);
OSErr AEDeleteKeyDesc(AERecord* theAERecord, AEKeyword theAEKeyword);

inline OSErr AEPutParamPtr(AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType typeCode,
                           const void* dataPtr, Size dataSize) {
    return AEPutKeyPtr(theAppleEvent, theAEKeyword, typeCode, dataPtr, dataSize);
}
inline OSErr AEPutParamDesc(AppleEvent* theAppleEvent, AEKeyword theAEKeyword,
                            const AEDesc* theAEDesc) {
    return AEPutKeyDesc(theAppleEvent, theAEKeyword, theAEDesc);
}
inline OSErr AEGetParamPtr(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword,
                           DescType desiredType, DescType* typeCode, void* dataPtr,
                           Size maximumSize, Size* actualSize) {
    return AEGetKeyPtr(theAppleEvent, theAEKeyword, desiredType, typeCode, dataPtr, maximumSize,
                       actualSize);
}
inline OSErr AEGetParamDesc(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword,
                            DescType desiredType, AEDesc* result) {
    return AEGetKeyDesc(theAppleEvent, theAEKeyword, desiredType, result);
}
inline OSErr AESizeOfParam(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword,
                           DescType* typeCode, Size* dataSize) {
    return AESizeOfKeyDesc(theAppleEvent, theAEKeyword, typeCode, dataSize);
}
inline OSErr AEDeleteParam(AppleEvent* theAppleEvent, AEKeyword theAEKeyword) {
    return AEDeleteKeyDesc(theAppleEvent, theAEKeyword);
}

// Flattened descriptors: a descriptor as bytes that hold nothing of the process, so another
// process can read them (the clipboard carries lists so). Each descriptor is its type and the
// size of its body, 32-bit big-endian, then the body: a plain descriptor's data; a list's or
// record's count of items, then each item's keyword and flattened descriptor; an Apple event's
// attributes so, then its parameters so.
Size AESizeOfFlattenedDesc(const AEDesc* theAEDesc);
// errAEBufferTooSmall when the buffer cannot hold it all; nothing is written then.
OSStatus AEFlattenDesc(const AEDesc* theAEDesc, Ptr buffer, Size bufferSize, Size* actualSize);
// Takes the size of the bytes, which it never reads past: bytes that are no flattened
// descriptor (cut short, a size or count past the end, nested too deep, bytes left over)
// answer errAECorruptData and leave the result null.
OSStatus AEUnflattenDesc(const void* buffer, Size bufferSize, AEDesc* result);

// The number of descriptors whose data is alive in the process (for leak checks).
SInt32 AEDescriptorsInUse();
