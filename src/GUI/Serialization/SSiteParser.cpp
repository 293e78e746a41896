/*
 * Rebuilds sites from records of several format versions. Parse reads the head and crop, and a
 * parser chosen by the status word fills the rest of a local Site record, which
 * VerifySiteAttributes brings into range before the SSite is made from it. Texts arrive in a later
 * pass: ParseMessageText takes its byte count from the length the first pass left in the site, so
 * it must run over the sites in the order they were stored. Reads that fall short end in a thrown
 * kDamagedSiteRecord.
 */
#include "GUI/Serialization/SSiteParser.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Sites/QLName.h"
#include "GUI/Sites/SVexMessage.h"
#include "GUI/Sites/SiteFormats.h"
#include "GUI/Sites/StreamBounds.h"

#include "Toolbox/HostFields.h"

#include "Platform/Core/MacErrors.h"

#include <cstring>
#include <exception>

namespace {

constexpr UInt16 kStateBits = kSiteCurrent | kSiteSelected | kSiteSubSelected;
constexpr UInt16 kHasAlignment = 0x4000;
constexpr UInt8 kNoAlignment = 0xFF;
constexpr UInt8 kPointSizePrechart = 0x10;
constexpr UInt16 kGroupCategory = 254;
// Versions that added fields: below 6 a graphic has no body; above 256 a crop follows the
// head; at 257 the reference type is text, from 258 a 16-bit word; from 259 symbols and shapes
// carry a gradient.
constexpr UInt16 kDoubledVersion = 5;
constexpr UInt16 kGraphicBodyVersion = 6;
constexpr UInt16 kCropVersion = 257;
constexpr UInt16 kTextReferenceVersion = 257;
constexpr UInt16 kWordReferenceVersion = 258;
constexpr UInt16 kGradientVersion = 259;

// Old font names whose fonts now come under a fuller name.
constexpr struct {
    const char* stored;
    const char* current;
} kFontRenames[] = {
    {"Missy BT", "Missy BT Roman"},
    {"Melanie BT", "Melanie BT Roman"},
    {"Ryan BT", "Ryan BT Heavy"},
    {"Hank BT", "Hank BT Roman"},
};

bool IsFontPrefix(UInt8 c) {
    return c == 0x40 || c == 0xE3;
}

// A font name held with a leading prefix byte keeps that byte just after its NUL.
void MoveFontPrefix(char* name) {
    const std::size_t length = strnlen(name, kSiteFontNameSize - 1);
    name[length] = '\0';
    if (length > 0 && IsFontPrefix(static_cast<UInt8>(name[0]))) {
        const char prefix = name[0];
        // For "@Arial" the length is 6: the six bytes "Arial" and NUL move to the front, and the
        // prefix goes into the seventh, just behind the NUL.
        std::memmove(name, name + 1, length); // the name and its NUL
        name[length] = prefix;
    } else if (length + 1 < kSiteFontNameSize) {
        // Cleared so that a leftover byte is not taken for a prefix when DiskFontName looks here.
        name[length + 1] = '\0';
    }
}

void RenameOldFont(char* name) {
    for (const auto& rename : kFontRenames) {
        if (std::strcmp(name, rename.stored) == 0) {
            std::strcpy(name, rename.current);
            return;
        }
    }
}

// A stored 255 becomes 0 and 100 to 199 fold into 100, so 150 reads as 100 while 254 stays and
// later marks a group.
UInt16 StoredCategory(UInt8 stored) {
    if (stored == 255) return 0;
    if (stored >= 100 && stored <= 199) return 100;
    return stored;
}

bool IsBitmapCategory(UInt16 category) {
    return category >= 226 && category <= 252;
}

// Both values also lie in the bitmap range, so such a site gets the bitmap bit as well as the
// image lookup.
bool IsPictureCategory(UInt16 category) {
    return category == 242 || category == 246;
}

} // namespace

SSiteParser::SSiteParser(std::istream& in) : mIn(in) {
    mIn.unsetf(std::ios::skipws);
}

SSiteParser::~SSiteParser() = default;

void SSiteParser::CheckRecord() {
    if (mIn.fail()) LException::Throw(kDamagedSiteRecord, "site record cut short");
}

HORef<SSite> SSiteParser::Parse(UInt16 version) {
    Site site{};
    V4SiteFormatHeader header{};
    mIn >> header;
    CheckRecord();
    // A site read from a stream starts neither current nor selected, whatever the stored status
    // says.
    site.status = UInt16(header.status & ~kStateBits);
    site.internalStatus = 0;
    site.placement = header.placement;
    // Version 5 alone holds placements at half size: a stored length of 100 becomes 200, and the
    // pivot is doubled with it. No crop needs scaling, since that version has none.
    if (version == kDoubledVersion) {
        site.placement.length = UInt16(site.placement.length * 2);
        site.placement.breadth = UInt16(site.placement.breadth * 2);
        site.placement.pivot.x = SInt16(site.placement.pivot.x * 2);
        site.placement.pivot.y = SInt16(site.placement.pivot.y * 2);
    }
    if (version >= kCropVersion) {
        mIn >> site.crop;
        CheckRecord();
        const Unrectangle& c = site.crop;
        // The OR of the four edges is 0 only when each edge is 0, so an all-zero crop counts as no
        // crop.
        site.hasCrop = (c.left | c.top | c.right | c.bottom) != 0 ? 1 : 0;
    }
    // Groups have no case of their own: they are stored as graphics, and ParseGraphicSite turns
    // them back.
    switch (site.status & kSiteKindMask) {
    case kTextSite:
        ParseMessageSite(site, version);
        break;
    case kGraphicSite:
        ParseGraphicSite(site, version);
        break;
    case kSymbolSite:
    case kShapeSite:
        ParseSymbolSite(site, version);
        break;
    default:
        break;
    }
    // The kind parsers do not check the stream themselves, so this one check covers body, name,
    // reference type and gradient.
    CheckRecord();
    return HORef<SSite>(new SSite(site, nullptr));
}

void SSiteParser::ParseMessageSite(Site& site, UInt16 /*version*/) {
    // A standard exception is logged and goes no further; the site keeps the fields set up to
    // then.
    try {
        V4MessageSiteFormat body{};
        SiteTextFields& text = site.kind.text;
        unsigned char count = 0;
        mIn >> body >> QLName(count, text.miscFontName, kSiteFontNameSize);
        // The rename has to come before the prefix is moved: a longer name copied in afterwards
        // would overwrite the byte kept behind the NUL.
        RenameOldFont(text.miscFontName);
        MoveFontPrefix(text.miscFontName);
        site.modifier = body.modifier;
        site.effectCode = body.effectOrGroupCount;
        site.foreShape = body.foreShape;
        site.alignment = body.alignment;
        std::memcpy(site.colorSetColors, body.colorSet, kSiteColorCount);
        std::memcpy(site.monoSetColors, body.monoSet, kSiteColorCount);
        // Only the length is known here; ParseMessageText brings the text itself once the panel's
        // site records are read.
        text.miscMessageLength = body.messageLength;
        text.miscPointSize = body.pointSize;
        text.miscCharWidth = body.charWidth;
        text.allLabels = 1;
        text.numRecords = 1;
        text.currentRecord = 0;
        site.prechartFlags = body.pointSize != 0 ? kPointSizePrechart : 0;
        site.doLevel = kRedoAll;
        VerifySiteAttributes(site);
    } catch (const std::exception&) {
        CReportError::ReportError("SSiteParser", 311);
    }
}

GraphicReferenceType SSiteParser::ReadReferenceType(UInt16 version, bool oneCharacter) {
    UInt16 type = 0;
    if (version >= kWordReferenceVersion) {
        mIn >> Host2(type);
    } else if (version == kTextReferenceVersion) {
        // A graphic's type is a single digit, so '3' (0x33) gives 3, while a symbol's is read as a
        // decimal number. Versions below 257 read nothing and give 0.
        if (oneCharacter) {
            char c = '0';
            mIn.get(c);
            type = UInt16(static_cast<UInt8>(c) - 0x30);
        } else {
            mIn >> type;
        }
    }
    return GraphicReferenceType(type);
}

void SSiteParser::ParseGraphicSite(Site& site, UInt16 version) {
    // Without a body the fields keep the zeros of the fresh record, category 0 included, so the
    // picture and group steps below do not apply.
    if (version >= kGraphicBodyVersion) {
        V6GraphicSiteFormat body{};
        unsigned char count = 0;
        mIn >> body >> QLGraphicName(count, site.kind.miscGraphicName, kSiteKindAreaSize);
        site.miscGraphicRefType = ReadReferenceType(version, true);
        site.modifier = body.modifier;
        site.effectCode = body.effectOrGroupCount;
        site.foreShape = body.foreShape;
        site.alignment = body.alignment;
        site.miscGraphicColor = body.graphicColor;
        site.miscGraphicMonoColor = body.graphicColorAgain;
        site.miscGraphicCategory = StoredCategory(body.category);
        if (IsBitmapCategory(site.miscGraphicCategory)) site.internalStatus |= kSiteBitmap;
        // Taken as a signed number, a colour from 0 to 0x7FFF sets the default-colour bit; one
        // from 0x8000 up does not.
        if (SInt16(body.graphicColor) >= 0) site.internalStatus |= kSiteDefaultColor;
        std::memcpy(site.colorSetColors, body.colorSet, kGraphicColorCount);
        std::memcpy(site.monoSetColors, body.monoSet, kGraphicColorCount);
    }
    site.doLevel = kRedoAll;
    VerifySiteAttributes(site);
    if (IsPictureCategory(site.miscGraphicCategory)) {
        // The registry is handed the whole record, so the lookup waits until name, reference type
        // and category are in place.
        if (SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry())
            site.cgImage = registry->FindCGGraphic(&site);
    }
    // Reverses what DiskStatus and FormatGraphicSite do to a group. The shared field was read as
    // an effect code, so a stored 3 moves to the group count and the effect becomes 0.
    if (site.miscGraphicCategory == kGroupCategory) {
        site.status = UInt16((site.status & ~kGraphicSite) | kGroupSite);
        site.groupCount = site.effectCode;
        site.effectCode = 0;
    }
}

void SSiteParser::ParseSymbolSite(Site& site, UInt16 version) {
    V4SymbolSiteFormat body{};
    unsigned char count = 0;
    mIn >> body >> QLGraphicName(count, site.kind.miscGraphicName, kSiteKindAreaSize);
    site.miscGraphicRefType = ReadReferenceType(version, false);
    v7GradientFormat gradient{};
    // Below version 259 the gradient stays all zero, and those zeros are copied into the site.
    if (version >= kGradientVersion) mIn >> gradient;
    site.gradient = GradientSiteData{UInt16(gradient.style), gradient.start,        gradient.end,
                                     gradient.outline,       gradient.outlineWidth, gradient.angle,
                                     gradient.radialCenterX, gradient.radialCenterY};
    // An empty name, whatever its count byte says, is written back with a count of 0: it is
    // a shape either way, so the site reads back as the kind it was written as.
    if (count == 0 || site.kind.miscGraphicName[0] == '\0') {
        site.status = UInt16((site.status & ~kSymbolSite) | kShapeSite);
        // The whole area is zeroed, so characters read behind an empty name do not stay in the
        // record.
        std::memset(site.kind.miscGraphicName, 0, kSiteKindAreaSize);
    }
    site.modifier = body.modifier;
    site.effectCode = body.effectOrGroupCount;
    site.foreShape = body.foreShape;
    site.alignment = body.alignment;
    std::memcpy(site.colorSetColors, body.colorSet, kSiteColorCount);
    std::memcpy(site.monoSetColors, body.monoSet, kSiteColorCount);
    site.doLevel = kRedoAll;
    VerifySiteAttributes(site);
}

void SSiteParser::VerifySiteAttributes(Site& site) {
    // Each kind keeps only some modifier bits: a text gives up bit 0, symbols and shapes keep bits
    // 2 to 5, 9, 10 and 15, and other kinds keep bits 0 and 9. A modifier of 0x0203 thus becomes
    // 0x0202, 0x0200 or 0x0201.
    if ((site.status & kTextSite) != 0)
        site.modifier &= UInt16(~0x0001);
    else if ((site.status & (kSymbolSite | kShapeSite)) != 0)
        site.modifier &= 0x863C;
    else
        site.modifier &= 0x0201;

    if ((site.status & kHasAlignment) == 0) {
        site.alignment = kNoAlignment;
    } else {
        UInt8 horizontal = site.alignment >> 4;
        UInt8 vertical = site.alignment & 0x0F;
        // Each half is checked by itself, and one out of range becomes 0xF: 0x73 turns into 0xF3,
        // while 0x54 stays.
        if (horizontal > 5) horizontal = 0x0F;
        if (vertical > 4) vertical = 0x0F;
        site.alignment = UInt8((horizontal << 4) | vertical);
    }
    // The bit is a mark of the stream alone. In memory an alignment of 0xFF says there is none,
    // and DiskStatus works the bit out again on writing.
    site.status &= UInt16(~kHasAlignment);
}

void SSiteParser::ParseMessageText(SSite& site, bool useRecordCount) {
    // A text of length 0 has no bytes in the stream, not even its NUL, so reading here would take
    // bytes of the next record.
    if (site.SiteType() != kTextSite || site.MiscMessageLength() == 0) return;
    // Adds the NUL and rounds up to an even size, as FormatMessageText pads: lengths 4 and 5 both
    // take 6 bytes, length 6 takes 8.
    const std::size_t stored = 2 * ((std::size_t(site.MiscMessageLength()) + 2) / 2);
    // Asked before the block is allocated, so a length that runs past the end of the stream is
    // refused without reading.
    if (!StreamHolds(mIn, std::streamoff(stored))) {
        FailRead(mIn);
        LException::Throw(kDamagedSiteRecord, "site text cut short");
    }
    // One byte more than stored, so a text without its NUL still ends inside the block.
    SNewHGlobal text(0, SInt32(stored + 1));
    // The block asked for has at least three bytes, so a size of 0 means the allocation failed.
    if (text.Size() == 0) LException::Throw(memFullErr);
    char* bytes = *static_cast<char**>(text);
    mIn.read(bytes, std::streamsize(stored));
    CheckRecord();
    // The text is at most as long as its record says; what follows is its NUL and the pad.
    bytes[site.MiscMessageLength()] = '\0';
    // Without useRecordCount the mark is 1 and the records are not counted; with it, only a text
    // of exactly one record gets the mark. The count needs the NUL set just above.
    site.SetAllLabels(!useRecordCount || SVexMessage::CountTextRecords(text) == 1 ? 1 : 0);
    site.SetMiscMessage(text);
    site.SetCurrentRecord(0);
}
