/*
 * Loads, identifies and adjusts the colours of a site's surfaces. Most of the work is on
 * mSite.colorSetColors, one colour number per surface, which the library reads according to the
 * class of the site's effect code or graphic. Graphic sites also carry a packed colour word,
 * miscGraphicColor, which says whether they show their own colours or a numbered set. The current
 * surface is picked on first use and picked again when an effect change leaves too few surfaces.
 */
#include "GUI/Sites/SSite.h"

#include "GUI/Sites/BorrowedGraphic.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/d_colorset.h"
#include "Drawlib/v_color.h"
#include "Drawlib/v_graphic.h"
#include "Drawlib/v_modifiers.h"

#include "Platform/Core/LException.h"

#include <cstring>

namespace {

constexpr UInt16 kNoClass = 0xFFFF;
constexpr UInt16 kGraphicOwnClass = 0xFFFF; // the effect code that asks for a graphic's class
constexpr UInt16 kFirstBitmapMode = 0xF000;
constexpr UInt16 kLastBitmapMode = 0xF007;
constexpr UInt16 kSurfaceNotChosen = 0x7FFF;
constexpr UInt16 kUnwalkedClass = 43;
constexpr UInt16 kBoldModifiers = kModifierDoubleOutline | kModifierTripleOutline;

// Graphic colour word.
enum : UInt16 {
    kWordSiteColors = 0x8000,
    kWordLightened = 0x4000,
    kWordReversed = 0x2000,
    kWordKept = 0x1800,
    kWordShownSet = 0x07FF,
};

enum : SInt16 { kTextObject = 0, kSymbolObject = 1 };

bool IsBlackOrWhite(UInt8 color) {
    return color == 0 || color == 1;
}

// Both ends of the range are included.
bool AllEmpty(const UInt8* colors, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (colors[i] != 0) return false;
    return true;
}

// The first of the two surfaces whose equal colours draw a bold outline: the transform and
// bitmap classes have no background pair before their own surfaces.
UInt16 BoldSurface(SSite& site) {
    SInt16 customClass = kNoCustomColorset;
    UInt8 scratch[kSiteColorCount] = {};
    site.GetColorSet(scratch, customClass, nullptr);
    return customClass >= 41 && customClass <= 43 ? 0 : 2;
}

} // namespace

const UInt16 SSite::sFirstGradientLayer = 0;

void SSite::SetColorSet(UInt16 number, const UInt8* colors, SInt16 customClass, Handle graphic) {
    const UInt8* working = colors;
    // Number 0 stores the colours given, if any, and loads from that stored copy; 1 to 7 load from
    // the stored copy and ignore the argument; higher numbers use the caller's colours as they
    // are.
    if (number == 0) {
        if (colors != nullptr) std::memcpy(mSite.monoSetColors, colors, kSiteColorCount);
        working = mSite.monoSetColors;
    } else if (number <= 7) {
        working = mSite.monoSetColors;
    }
    if (SiteType() != kGraphicSite) {
        UInt16 classIndex = kNoClass;
        VextypeGetClass(&classIndex, mSite.effectCode, SVexStruct::EffectFor(mSite.status), nullptr,
                        0);
        VextypeLoadColorset(mSite.colorSetColors, SInt16(classIndex), number, working, customClass);
        SetNotDefaultColor();
        return;
    }
    // The default is asked for by number 0 with custom class 0, or kept when a bitmap mode arrives
    // while the site still has its default colour. The word then starts from 1 and does not get
    // the site colours bit.
    const bool useDefault =
        (number == 0 && customClass == 0) ||
        (number >= kFirstBitmapMode && number <= kLastBitmapMode && DefaultColor());
    // The variation bits are or-ed in: a bitmap mode's number already holds the word's top
    // bits, and adding them would carry out of the word.
    UInt16 word = useDefault ? 1 : number;
    if ((number & kColorsetLightened) != 0) word |= kWordLightened;
    if ((number & kColorsetReversed) != 0) word |= kWordReversed;
    if (useDefault) {
        SetDefaultColor();
    } else {
        word |= kWordSiteColors;
        SetNotDefaultColor();
        // The word has already taken its value from number, so this drops the background bit only
        // from the number passed to the library below.
        number &= UInt16(~kColorsetBackground);
    }
    // A bitmap takes the whole word. Other graphics keep their two 0x1800 bits, which
    // SVexGraphic::Draw tests and sets: an old word 0x1801 and a new 0x8003 give 0x9803.
    if (Bitmap())
        mSite.miscGraphicColor = word;
    else
        mSite.miscGraphicColor =
            UInt16((mSite.miscGraphicColor & kWordKept) | (word & UInt16(~kWordKept)));
    const BorrowedGraphic borrowed(mSite, graphic);
    // With no graphic there is no class to load for: the word is already changed, the surface
    // colours stay as they were.
    if (borrowed.Get() == nullptr) return;
    UInt16 classIndex = kNoClass;
    VextypeGetClass(&classIndex, kGraphicOwnClass, SVexStruct::EffectFor(mSite.status),
                    borrowed.Get(), mSite.miscGraphicCategory);
    VextypeLoadColorset(mSite.colorSetColors, SInt16(classIndex), number, working, customClass);
}

void SSite::SetSymbolColors() {
    if (SiteType() != kSymbolSite) return;
    UInt16 colouring = 0;
    VextypeSetDefaultColor(mSite.colorSetColors, &colouring, kSymbolObject, nullptr, 0, nullptr, 0);
}

void SSite::UsePreviewColors() {
    // Surfaces 16 and 3 get colour 4 only if the range tested is empty. The second test is reached
    // only when the first condition fails: c[16] = 1, c[2] = 0 and c[5] = 7 end in the first
    // branch, and nothing changes.
    UInt8* c = mSite.colorSetColors;
    bool empty = false;
    if (IsBlackOrWhite(c[16]) && c[2] == 0)
        empty = AllEmpty(c, 1, 15);
    else if (IsBlackOrWhite(c[3]) && IsBlackOrWhite(c[2]))
        empty = AllEmpty(c, 4, 22);
    if (!empty) return;
    c[16] = 4;
    c[3] = 4;
}

bool SSite::IsSurfaceActive(UInt16 surface, Handle graphic) {
    if (SiteType() != kGraphicSite) return true;
    const UInt16 word = mSite.miscGraphicColor;
    // With the site's own colours the set asked about is 0, otherwise the low eleven bits: a word
    // of 0x4003 asks about set 3.
    const SInt16 shown = (word & kWordSiteColors) != 0 ? 0 : SInt16(word & kWordShownSet);
    GraphicData data;
    std::memset(&data, 0, sizeof data);
    if (GetGraphicData(data, shown, 1, graphic) != 0) return false;
    // Surface n is bit n + 1 of the use mask, so surface 0 tests bit 1. The bound comes first
    // because a shift by 32 or more is undefined; surface 31 and above count as inactive.
    const unsigned bit = unsigned(surface) + 1;
    return bit < 32 && ((data.colorUse >> bit) & 1) != 0;
}

UInt16 SSite::FirstForegroundSurface(Handle graphic) {
    if (GradientStyle() != 0) return sFirstGradientLayer;
    const BorrowedGraphic borrowed(mSite, graphic);
    const UInt16 classIndex = GetClass(borrowed.Get());
    const SInt16 count = ColorsetSurfaceCount(SInt16(classIndex));
    SInt16 customClass = kNoCustomColorset;
    UInt8 scratch[kSiteColorCount] = {};
    const UInt16 number = GetColorSet(scratch, customClass, borrowed.Get());
    // Sites that are not graphics skip surfaces 0 and 1 unless the set number is odd. As
    // IsSurfaceActive is true for them, the walk ends where it starts; only graphics really
    // search. Running past the last surface gives 0: a start at 2 with a count of 2 returns 0.
    SInt16 surface = SiteType() == kGraphicSite || (number & 1) != 0 ? 0 : 2;
    while (surface < count && classIndex != kUnwalkedClass &&
           !IsSurfaceActive(UInt16(surface), borrowed.Get()))
        ++surface;
    return surface >= count ? 0 : UInt16(surface);
}

UInt16 SSite::GetCurrentSurface() {
    // The choice is stored in the site, so later calls return it even if the colours have changed
    // since.
    if (mSite.currentSurface == kSurfaceNotChosen)
        mSite.currentSurface = FirstForegroundSurface(nullptr);
    return mSite.currentSurface;
}

void SSite::ChangeEffectCode(UInt16 code, UInt8* colors, SInt16& customClass) {
    const UInt16 oldCode = mSite.effectCode;
    // The old class has to be read before the new code is stored, since GetClass works from the
    // site's current code and the old colours can only be identified by the old class.
    const UInt16 oldClass = GetClass(nullptr);
    UInt16 newClass = kNoClass;
    mSite.effectCode = code;
    try {
        newClass = GetClass(nullptr);
    } catch (...) {
        // A code of no known class changes nothing.
        mSite.effectCode = oldCode;
        throw;
    }
    SInt16 number =
        VextypeIdentifyColorset(mSite.colorSetColors, SInt16(oldClass), colors, &customClass);
    // Colours that match no known set are treated as set 0, the custom one.
    if (number < 0) number = 0;
    VextypeLoadColorset(mSite.colorSetColors, SInt16(newClass), UInt16(number), colors,
                        customClass);
    const SInt16 oldCount = ColorsetSurfaceCount(SInt16(oldClass));
    const SInt16 newCount = ColorsetSurfaceCount(SInt16(newClass));
    // Surfaces that a custom set gains and that are still empty get the colour i + 2: going from 3
    // to 5 surfaces gives surface 3 colour 5 and surface 4 colour 6.
    if (number == 0)
        for (SInt16 i = oldCount; i < newCount; ++i)
            if (mSite.colorSetColors[i] == 0) mSite.colorSetColors[i] = UInt8(i + 2);
    // A current surface that still exists is kept. Otherwise the highest surface with a colour
    // becomes current, or 0 if none has one.
    if (SInt16(GetCurrentSurface()) < newCount) return;
    UInt16 surface = 0;
    for (SInt16 i = SInt16(newCount - 1); i >= 0; --i)
        if (mSite.colorSetColors[i] != 0) {
            surface = UInt16(i);
            break;
        }
    mSite.currentSurface = surface;
}

void SSite::ToggleEffectModifier(UInt16 modifier, UInt8* colors, SInt16& customClass) {
    UInt16 classIndex = kNoClass;
    VextypeGetClass(&classIndex, mSite.effectCode, kTextObject, nullptr, 0);
    // Identified before the toggle, so the caller's colors and customClass tell of the site as it
    // was.
    VextypeIdentifyColorset(mSite.colorSetColors, SInt16(classIndex), colors, &customClass);
    ToggleModifier(modifier);
}

bool SSite::Bold() {
    // Both outline modifiers must be set; one alone is not bold. The two surfaces must also share
    // a colour other than 0, so two empty surfaces do not count.
    if ((mSite.modifier & kBoldModifiers) != kBoldModifiers) return false;
    const UInt16 i = BoldSurface(*this);
    return mSite.colorSetColors[i] != 0 && mSite.colorSetColors[i] == mSite.colorSetColors[i + 1];
}

void SSite::SetBold(bool bold) {
    // A site with just one of the two modifiers is not bold, so SetBold(false) returns here and
    // leaves that modifier set.
    if (Bold() == bold) return;
    const UInt16 i = BoldSurface(*this);
    mSite.colorSetColors[i + 1] = bold ? mSite.colorSetColors[i] : 0;
    if (bold)
        SetModifier(kBoldModifiers);
    else
        ClearModifier(kBoldModifiers);
}
