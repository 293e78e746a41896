/*
 * Turns sites in memory into stream records. Format picks a writer by the site's kind, and each
 * writer fills a zeroed body, then puts out head, crop, body and names in the order SSiteParser
 * reads them. The texts follow in a second pass through FormatMessageText, whose byte count must
 * agree with the length stored in the first. Version choices read the shared sFormatVersion, so it
 * must keep one value from a panel's layout head to its last record.
 */
#include "GUI/Serialization/SSiteFormatter.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/Sites/QLName.h"
#include "GUI/Sites/SLabelTextTable.h"
#include "GUI/Sites/SVexMessage.h"
#include "GUI/Sites/SiteFormats.h"

#include "Toolbox/HostFields.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

UInt16 SSiteFormatter::sFormatVersion = 259;

namespace {

// Keeps bits 6 to 15 of the status; the low six are not stored.
constexpr UInt16 kStoredStatusMask = 0xFFC0;
constexpr UInt16 kHasAlignment = 0x4000;
constexpr UInt8 kNoAlignment = 0xFF;
constexpr UInt16 kGroupCategory = 254;
constexpr UInt16 kCatalogueCategory = 100;

bool IsFontPrefix(UInt8 c) {
    return c == 0x40 || c == 0xE3;
}

// The text of a text site up to its NUL, never past its block.
std::size_t StoredTextLength(const SSite& site) {
    Handle message = site.MiscMessage();
    return message != nullptr ? MessageTextLength(message) : 0;
}

// The length field holds 16 bits: a longer text would be read back short, and every record
// after it out of step.
std::size_t CheckedTextLength(const SSite& site) {
    const std::size_t length = StoredTextLength(site);
    // A length of 65535 still fits, while 65536 would be stored as 0.
    if (length > std::numeric_limits<UInt16>::max())
        LException::Throw(kSiteNotStorable, "site text too long for its record");
    return length;
}

// The stored category is a single byte. Values from 256 to 16383 share 100, so 300 is stored as
// 100 and not as its low byte 44; 242 is stored as it is.
UInt8 StoredCategory(UInt16 category) {
    if (category == kCatalogueCategory || (category >= 256 && category <= 16383))
        return kCatalogueCategory;
    return UInt8(category & 0xFF);
}

V4SiteFormatHeader Header(const SSite& site) {
    V4SiteFormatHeader header{};
    header.status = SSiteFormatter::DiskStatus(site);
    header.placement = site.GetPlacement();
    header.crop = site.GetCrop();
    return header;
}

// The graphic name field is written from a copy: the record binds to writable storage.
void WriteGraphicName(std::ostream& out, const SSite& site) {
    char name[kSiteKindAreaSize];
    std::memcpy(name, site.GetSite().kind.miscGraphicName, kSiteKindAreaSize);
    unsigned char count = 0;
    out << QLGraphicName(count, name, kSiteKindAreaSize);
}

// At the text form's version the type is decimal digits, from the next one a 16-bit word.
void WriteReferenceType(std::ostream& out, GraphicReferenceType stored, UInt16 version) {
    // Below version 257 neither branch runs and the record has no reference type; the parser then
    // takes 0.
    UInt16 type = stored;
    if (version >= 258)
        out << Host2(type);
    else if (version == 257)
        out << std::to_string(type);
}

} // namespace

SSiteFormatter::SSiteFormatter(std::ostream& out) : mOut(out) {}

SSiteFormatter::~SSiteFormatter() = default;

// The alignment bit is worked out from the alignment byte, whatever the status held before: 0xFF
// clears it, another value sets it. The parser depends on the bit, because it resets the alignment
// of a record without it to 0xFF.
UInt16 SSiteFormatter::DiskStatus(const SSite& site) {
    UInt16 status = site.StatusFlags() & kStoredStatusMask;
    if (site.GetSite().alignment != kNoAlignment)
        status |= kHasAlignment;
    else
        status &= UInt16(~kHasAlignment);
    // The stream has no group kind. The parser turns the graphic back into a group by its
    // category, 254.
    if ((status & kGroupSite) != 0)
        status = UInt16((status & ~(kGroupSite | kGraphicSite)) | kGraphicSite);
    return status;
}

// Undoes the parser's MoveFontPrefix: in memory the prefix byte sits behind the name's NUL, so
// "Arial", NUL, "@" is stored as "@Arial".
void SSiteFormatter::DiskFontName(char* buffer, const SSite& site) {
    const char* name = site.MiscFontName();
    const std::size_t length = strnlen(name, kSiteFontNameSize - 1);
    // A name that fills the field has no byte behind its NUL to look at, so it counts as having no
    // prefix.
    const UInt8 kept = length + 1 < kSiteFontNameSize ? UInt8(name[length + 1]) : 0;
    std::size_t at = 0;
    if (IsFontPrefix(kept)) buffer[at++] = char(kept);
    // A prefix is found only behind a name at least two bytes shorter than the field, so prefix,
    // name and NUL fit together.
    const std::size_t room = kSiteFontNameSize - 1 - at;
    const std::size_t copied = std::min(length, room);
    std::memcpy(buffer + at, name, copied);
    buffer[at + copied] = '\0';
}

void SSiteFormatter::Format(const SSite& site) {
    switch (site.SiteType()) {
    case kShapeSite:
    case kSymbolSite:
        FormatSymbolSite(site);
        break;
    case kTextSite:
        FormatMessageSite(site);
        break;
    case kGraphicSite:
    case kGroupSite:
        FormatGraphicSite(site);
        break;
    // Nothing is written here, so SPanelFormatter asks HasOwnRecord first and stores such a site
    // as a bare head and crop.
    default:
        break;
    }
}

void SSiteFormatter::FormatMessageSite(const SSite& site) {
    const Site& record = site.GetSite();
    V4MessageSiteFormat body{};
    body.header = Header(site);
    body.messageLength = UInt16(CheckedTextLength(site));
    body.pointSize = site.MiscPointSize();
    body.charWidth = site.MiscCharWidth();
    body.modifier = record.modifier;
    body.effectOrGroupCount = record.effectCode;
    body.foreShape = record.foreShape;
    std::memcpy(body.colorSet, record.colorSetColors, kSiteColorCount);
    std::memcpy(body.monoSet, record.monoSetColors, kSiteColorCount);
    body.alignment = record.alignment;
    char fontName[kSiteFontNameSize];
    DiskFontName(fontName, site);
    unsigned char count = 0;
    mOut << body.header;
    // The crop is written on its own, between head and body, because versions up to 256 have none.
    if (sFormatVersion > 256) mOut << body.header.crop;
    mOut << body << QLName(count, fontName, kSiteFontNameSize);
}

void SSiteFormatter::FormatGraphicSite(const SSite& site) {
    const Site& record = site.GetSite();
    V6GraphicSiteFormat body{};
    body.header = Header(site);
    body.category = StoredCategory(record.miscGraphicCategory);
    body.foreShape = record.foreShape;
    body.modifier = record.modifier;
    // One field serves two uses: the group count for category 254, the effect code otherwise. The
    // parser tells them apart by the same category.
    body.effectOrGroupCount =
        record.miscGraphicCategory == kGroupCategory ? record.groupCount : record.effectCode;
    body.graphicColor = record.miscGraphicColor;
    // The parser takes this second copy as the monochrome colour, so a site read back has the same
    // value in both.
    body.graphicColorAgain = record.miscGraphicColor;
    std::memcpy(body.colorSet, record.colorSetColors, kGraphicColorCount);
    std::memcpy(body.monoSet, record.monoSetColors, kGraphicColorCount);
    body.alignment = record.alignment;
    mOut << body.header;
    if (sFormatVersion > 256) mOut << body.header.crop;
    if (sFormatVersion < 6) return; // a graphic's head alone
    mOut << body;
    WriteGraphicName(mOut, site);
    WriteReferenceType(mOut, record.miscGraphicRefType, sFormatVersion);
}

void SSiteFormatter::FormatSymbolSite(const SSite& site) {
    const Site& record = site.GetSite();
    V4SymbolSiteFormat body{};
    body.header = Header(site);
    body.modifier = record.modifier;
    body.effectOrGroupCount = record.effectCode;
    body.foreShape = record.foreShape;
    std::memcpy(body.colorSet, record.colorSetColors, kSiteColorCount);
    std::memcpy(body.monoSet, record.monoSetColors, kSiteColorCount);
    body.alignment = record.alignment;
    const GradientSiteData& g = record.gradient;
    const v7GradientFormat gradient{SInt16(g.style), g.start, g.end,           g.outline,
                                    g.outlineWidth,  g.angle, g.radialCenterX, g.radialCenterY};
    mOut << body.header;
    if (sFormatVersion > 256) mOut << body.header.crop;
    mOut << body;
    WriteGraphicName(mOut, site);
    WriteReferenceType(mOut, record.miscGraphicRefType, sFormatVersion);
    // The gradient ends the record, for shapes as well as symbols, and the parser expects it there
    // from version 259.
    if (sFormatVersion >= 259) mOut << gradient;
}

void SSiteFormatter::FormatMessageText(const SSite& site) {
    if (site.SiteType() != kTextSite) return;
    const std::size_t length = CheckedTextLength(site);
    // The parser skips the text when the stored length is 0, so not even a NUL may be written.
    if (length == 0) return;
    // The conversion changes characters in place, so it works on a copy and the site keeps its own
    // text.
    std::string text(*site.MiscMessage(), length);
    SVexMessage::AnsiToMac(text.data());
    text.push_back('\0');
    // NUL and pad bring the text to an even size: 5 characters and the NUL make 6 bytes, while 4
    // characters need the pad to reach 6.
    if (text.size() % 2 != 0) text.push_back('\0');
    mOut.write(text.data(), std::streamsize(text.size()));
}

// Must name the same kinds as the switch in Format. A kind listed only here would be counted in
// the panel's head but write nothing, and the sites after it would be read out of step.
bool SSiteFormatter::HasOwnRecord(const SSite& site) {
    switch (site.SiteType()) {
    case kShapeSite:
    case kTextSite:
    case kGraphicSite:
    case kSymbolSite:
    case kGroupSite:
        return true;
    default:
        return false;
    }
}
