/*
 * Captures a site's look in a spec, applies a spec to another site, and writes or reads it as a
 * versioned resource. The spec owns its message handle: the constructor and AdoptMessage take it
 * over, and the destructor disposes of it. FormatEffectResource and ParseEffectResource must keep
 * the same field order, since the stream carries no field names. What Apply uses depends on the
 * kind of the target site.
 */
#include "GUI/ObjectCommands/EffectSpec/SEffectSpec.h"

#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/StSiteEdit.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr UInt8 kAlignmentMask = 0xFF;
// Leaves out bit 0, the bit the vertical flip command toggles, so a flip is neither captured nor
// overwritten: a modifier word of 0x8201 is captured as 0x8200.
constexpr UInt16 kModifierMask = 0xFFFE;
// The class that makes a colour list the site's own set.
constexpr SInt16 kOwnColorsClass = -1;

// Zeroes the whole field and copies at most one byte less than its size, so the result always ends
// in a zero; a longer name is cut and a null one gives an empty field.
void CopyFontName(char (&field)[SEffectSpec::kFontNameSize], const char* name) {
    std::memset(field, 0, sizeof field);
    if (name != nullptr) std::strncpy(field, name, sizeof field - 1);
}

// A count read from the stream that must fit in what is left of it.
SInt32 ReadCount(LStream& stream, bool missingAllowed) {
    SInt32 count = 0;
    stream >> count;
    if (missingAllowed && count == -1) return count;
    // Tested before the callers allocate, so a damaged count cannot ask for a huge block: 500 with
    // 40 bytes left throws readErr.
    if (count < 0 || count > stream.BytesLeft()) LException::Throw(readErr);
    return count;
}

} // namespace

SEffectSpec::SEffectSpec() = default;

// Takes ownership of the message, which may be null. A site that is not a text gets the registry's
// default font, a label flag of 1 and record 0.
SEffectSpec::SEffectSpec(const SSite& site, Handle message)
    : fForeShape(site.ForeShape()), fEffectCode(site.EffectCode()),
      fAlignment(site.Alignment(kAlignmentMask)), fMessage(message), fAllLabels(1),
      fCurrentRecord(0), fDefaultColor(site.DefaultColor() ? 1 : 0) {
    fModifiers = UInt16(site.GetSite().modifier & kModifierMask);
    std::memcpy(fColors, site.GetColorSetColors(), kColorCount);
    UInt16 kind = 0;
    const SFontRegistry* fonts = SFontRegistry::Registry();
    CopyFontName(fFontName,
                 fonts != nullptr ? fonts->GetDefaultFontName(kind) : SFontRegistry::sNullFontName);
    if (site.SiteType() == kTextSite) {
        fAllLabels = site.GetAllLabels();
        fCurrentRecord = site.GetCurrentRecord();
        CopyFontName(fFontName, site.MiscFontName());
    }
}

SEffectSpec::~SEffectSpec() {
    if (fMessage != nullptr) DisposeHandle(fMessage);
}

void SEffectSpec::AdoptMessage(Handle message) {
    // Adopting the handle already held must not dispose of it, or the spec would keep a dead
    // handle. Null drops the message.
    if (fMessage != nullptr && fMessage != message) DisposeHandle(fMessage);
    fMessage = message;
}

bool SEffectSpec::operator!=(const SEffectSpec& other) const {
    // The message is not compared, so specs that differ only in their message count as equal.
    return fForeShape != other.fForeShape || fEffectCode != other.fEffectCode ||
           fAlignment != other.fAlignment || fModifiers != other.fModifiers ||
           std::memcmp(fColors, other.fColors, kColorCount) != 0 ||
           fAllLabels != other.fAllLabels || fCurrentRecord != other.fCurrentRecord ||
           std::strncmp(fFontName, other.fFontName, kFontNameSize) != 0 ||
           fDefaultColor != other.fDefaultColor;
}

void SEffectSpec::Apply(SSite& site, const MergeFieldList* fields, Handle graphicData) const {
    StSiteEdit edit(site, fields, graphicData);
    // A graphic's class comes from its picture; any other site's from the effect code, which
    // is checked before the site changes.
    if (site.SiteType() != kGraphicSite) {
        const UInt16 oldCode = site.EffectCode();
        // The class is worked out from the code the site holds, so the new code goes in for the
        // test. If GetClass throws, the old code is put back before the exception goes on.
        site.SetEffectCode(fEffectCode);
        try {
            site.GetClass(graphicData);
        } catch (...) {
            site.SetEffectCode(oldCode);
            throw;
        }
    }
    site.SetForeShape(fForeShape);
    // For a graphic this is the first time the code is set; for other sites it repeats the code
    // tested above.
    site.SetEffectCode(fEffectCode);
    // With the default flag set, the spec's own colours are not used.
    if (fDefaultColor != 0) {
        site.SetDefaultColor();
    } else {
        site.SetColorSet(0, fColors, kOwnColorsClass, graphicData);
        site.SetNotDefaultColor();
    }
    // Alignment, modifiers, labels, message and font reach only a text; for other sites the spec's
    // values are ignored.
    if (site.SiteType() == kTextSite) {
        site.SetAlignment(kAlignmentMask, fAlignment);
        // Clearing first makes the spec's bits replace the old ones instead of joining them, while
        // bit 0 stays: 0x8001 with a spec of 0x0200 ends as 0x0201.
        site.ClearModifier(kModifierMask);
        site.SetModifier(UInt16(fModifiers & kModifierMask));
        // The label flag first: it decides how many records the message holds.
        site.SetAllLabels(fAllLabels);
        // Without a message in the spec, the text keeps its own.
        if (fMessage != nullptr) site.SetMiscMessage(fMessage);
        site.SetCurrentRecord(fCurrentRecord);
        site.SetMiscFontName(fFontName);
    }
    edit.End();
}

LStream& FormatEffectResource(LStream& stream, const SEffectSpec& spec) {
    stream << SEffectSpec::kFormatVersion << spec.fForeShape << spec.fEffectCode << spec.fAlignment
           << spec.fModifiers;
    stream.WriteBlock(spec.fColors, SInt32(SEffectSpec::kColorCount));
    if (spec.fMessage == nullptr) {
        // A size of -1 marks a missing message, which keeps it distinct from an empty one of size
        // 0.
        stream << SInt32(-1);
    } else {
        const SInt32 size = SInt32(GetHandleSize(spec.fMessage));
        stream << size;
        stream.WriteBlock(*spec.fMessage, size);
    }
    stream << spec.fAllLabels << spec.fCurrentRecord;
    const SInt32 nameLength = SInt32(strnlen(spec.fFontName, SEffectSpec::kFontNameSize));
    stream << nameLength;
    stream.WriteBlock(spec.fFontName, nameLength);
    stream << spec.fDefaultColor;
    return stream;
}

LStream& ParseEffectResource(LStream& stream, SEffectSpec& spec) {
    SInt16 version = 0;
    stream >> version;
    // A version of 0 or less leaves the spec as it was.
    if (version <= 0) return stream;
    stream >> spec.fForeShape >> spec.fEffectCode >> spec.fAlignment >> spec.fModifiers;
    stream.ReadBlock(spec.fColors, SInt32(SEffectSpec::kColorCount));
    const SInt32 messageSize = ReadCount(stream, true);
    Handle message = nullptr;
    if (messageSize >= 0) {
        message = NewHandle(messageSize);
        if (message == nullptr) LException::Throw(memFullErr);
        try {
            stream.ReadBlock(*message, messageSize);
        } catch (...) {
            // The spec does not own the new handle yet, so a failed read must dispose of it here.
            DisposeHandle(message);
            throw;
        }
    }
    // Adopted only once fully read, so a failure above leaves the spec its old message, though the
    // fields before it have already changed. A stored -1 arrives here as null and drops the old
    // message.
    spec.AdoptMessage(message);
    stream >> spec.fAllLabels >> spec.fCurrentRecord;
    const SInt32 nameLength = ReadCount(stream, false);
    std::string name(size_t(nameLength), '\0');
    // Reads the whole name even if it is longer than the field, so that the stream stands at the
    // next value; CopyFontName then cuts it.
    stream.ReadBlock(name.data(), nameLength);
    CopyFontName(spec.fFontName, name.c_str());
    // Version 1 holds no such flag, and 0 makes Apply use the stored colours.
    spec.fDefaultColor = 0;
    if (version >= 2) stream >> spec.fDefaultColor;
    return stream;
}
