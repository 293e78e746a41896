#pragma once
// The records of the document and panel levels of a project stream: the document headers of
// the project families, the face flag, a panel's layout head and a label panel's sheet.
//
// Versions and counts read from a stream are checked before anyone trusts them: a version
// newer than this program writes, or a site count that the rest of the stream cannot hold,
// fails the read.

#include "GUI/Sites/LabelSpecFormat.h"

#include "Platform/Core/MacTypes.h"

#include <cstddef>
#include <istream>
#include <ostream>

// The head of a panel's sites.
struct V5LayoutFormat {
    static constexpr std::size_t kStreamSize = 8;
    static constexpr UInt16 kNewestSiteFormat = 259;
    UInt16 siteFormatVersion; // of the sites that follow
    UInt16 siteCount;
    UInt16 layoutWidth;
    UInt16 layoutHeight;
};

// The face flag of one card face: 1 when a panel follows, 0 for a face without one. Only the
// first byte is streamed.
struct V1FaceFormat {
    static constexpr std::size_t kStreamSize = 1;
    UInt8 hasPanel;
    UInt8 notStreamed;
};

// The head of a project stream.
struct V3DocumentHeader {
    static constexpr std::size_t kStreamSize = 6;
    static constexpr UInt8 kNewestVersion = 6;
    // Versions up to this one stored no print record identifier.
    static constexpr UInt8 kLastVersionWithoutPrintRecord = 2;
    UInt8 version;
    UInt8 printingFlagsLow; // of the first panel
    UInt16 printRecordId;   // read as 0 from a version that stored none
    UInt16 hasRgbFormat;    // 1: a DocumentRgbFormat follows the document record
};

// The document records of the sign and postcard families are the header alone.
struct SignDocumentFormat : V3DocumentHeader {};
struct PostcardDocumentFormat : V3DocumentHeader {};

// The greeting family's record adds the card type and the card face shown.
struct GreetingDocumentFormat : V3DocumentHeader {
    static constexpr std::size_t kStreamSize = 8;
    UInt8 cardType;
    UInt8 cardFace;
};

// Four bytes after the document record: 0xFF, the high byte of the first panel's printing
// flags, and a 16-bit word that older writers left 0 and older readers skip. A yearly calendar
// keeps its year there, because its saved panel (the module alone) holds none.
struct DocumentRgbFormat {
    static constexpr std::size_t kStreamSize = 4;
    static constexpr UInt8 kMarker = 0xFF;
    UInt8 marker;
    UInt8 printingFlagsHigh;
    UInt16 calendarYear; // 0: none stored
};

static_assert(sizeof(V1FaceFormat) == 2);
static_assert(sizeof(DocumentRgbFormat) == DocumentRgbFormat::kStreamSize);

std::istream& operator>>(std::istream& in, V5LayoutFormat& layout);
std::ostream& operator<<(std::ostream& out, const V5LayoutFormat& layout);
std::istream& operator>>(std::istream& in, V1FaceFormat& face);
std::ostream& operator<<(std::ostream& out, const V1FaceFormat& face);
std::istream& operator>>(std::istream& in, LabelSpecFormat& spec);
std::ostream& operator<<(std::ostream& out, const LabelSpecFormat& spec);
std::istream& operator>>(std::istream& in, V3DocumentHeader& header);
std::ostream& operator<<(std::ostream& out, const V3DocumentHeader& header);
std::istream& operator>>(std::istream& in, GreetingDocumentFormat& document);
std::ostream& operator<<(std::ostream& out, const GreetingDocumentFormat& document);
std::istream& operator>>(std::istream& in, DocumentRgbFormat& rgb);
std::ostream& operator<<(std::ostream& out, const DocumentRgbFormat& rgb);
