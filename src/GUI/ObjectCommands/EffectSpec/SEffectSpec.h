#pragma once
// The portable description of a site's look: fore shape, effect code, text alignment and
// modifiers, the colour list, the message text, the label settings, the font name and the
// default-colour flag. The customize dialog builds one from its working site, compares two of
// them and keeps them as effect resources in the effects file (the user's saved effects).

#include "GUI/FileCommands/SMergeInfo.h"

#include "Platform/Core/MacTypes.h"

class LStream;
class SSite;

class SEffectSpec {
public:
    static constexpr size_t kColorCount = 23;
    static constexpr size_t kFontNameSize = 64;
    // The version written; version 1 has no default-colour flag.
    static constexpr SInt16 kFormatVersion = 2;

    // Empty, without a message; parsing fills it.
    SEffectSpec();
    // The site's look, with the message block (owned from now on; may be null). A text site
    // gives its label settings and font name; other sites all labels, record 0 and the
    // application's default font name.
    SEffectSpec(const SSite& site, Handle message);
    SEffectSpec(const SEffectSpec&) = delete;
    SEffectSpec& operator=(const SEffectSpec&) = delete;
    ~SEffectSpec();

    // Everything but the message differs.
    bool operator!=(const SEffectSpec& other) const;

    // Gives the site this look inside one edit, which ends however the change ends: the fore
    // shape, the effect code and the colours (the site's default colours when the flag is
    // set, else exactly the stored ones as its own set); a text site also takes the alignment,
    // the modifiers (bit 0 stays the site's), the message (when there is one), the label
    // settings and the font name. An effect code of no class for a site other than a graphic
    // throws LException(7) before anything changes.
    void Apply(SSite& site, const MergeFieldList* fields, Handle graphicData) const;

    // Takes the message block over, disposing of the one held before.
    void AdoptMessage(Handle message);

    UInt8 fForeShape = 0;
    UInt16 fEffectCode = 0;
    UInt8 fAlignment = 0;
    UInt16 fModifiers = 0;
    UInt8 fColors[kColorCount] = {};
    Handle fMessage = nullptr;
    UInt8 fAllLabels = 0;
    UInt16 fCurrentRecord = 0;
    char fFontName[kFontNameSize] = {};
    SInt16 fDefaultColor = 0;
};

// The effect resource of the specification: the version (2), then its fields big-endian; the
// message as a 32-bit count (-1 for none) and its bytes, the font name as a 32-bit count and
// its characters.
LStream& FormatEffectResource(LStream& stream, const SEffectSpec& spec);
// Reads an effect resource into the specification. A version of 0 or less leaves it as it is;
// a version of 1 reads no default-colour flag (it becomes 0). A count that is negative (other
// than a missing message's -1) or runs past the stream throws LException(readErr); a font name
// longer than the field keeps its first 63 characters.
LStream& ParseEffectResource(LStream& stream, SEffectSpec& spec);
