#pragma once
// The records the RecordStreams target reads, by the byte that chooses each one in its input
// (the byte modulo kRecordKindCount); its seeds are written with the same numbers.

enum RecordKind : unsigned char {
    kPointRecord,
    kCropRecord,
    kPlacementRecord,
    kColorRecord,
    kSiteHeaderRecord,
    kSymbolBodyRecord,
    kMessageBodyRecord,
    kGraphicBodyRecord,
    kGradientRecord,
    kLayoutRecord,
    kFaceRecord,
    kLabelSpecRecord,
    kDocumentHeaderRecord,
    kGreetingDocumentRecord,
    kDocumentRgbRecord,
    kContainerHeaderRecord,
    kVersion3EntryRecord,
    kVersion4EntryRecord,
    kHandleBlockRecord,
    kRecordKindCount
};

// The first byte of an input: its low bit chooses big-endian fields, the next one a stream
// that cannot seek or tell its length.
constexpr unsigned char kBigEndianInput = 1;
constexpr unsigned char kUntoldInput = 2;
