/*
 * Finds the colour set a site is shown in, loads its custom and mono colours, and keeps font
 * references in step with the font name. The class index from the library chooses the colour
 * table, so the colour methods ask for it before they load, size or identify a set. Some queries
 * also write: GetColorSet updates monoSetColors as it goes. Font failures are thrown as numbers
 * and end as reports in ManageFontRef.
 */
#include "GUI/Sites/SSite.h"

#include "GUI/Sites/BorrowedGraphic.h"
#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SVexStruct.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/MacVantrel/SGlyphMan.h"

#include "Drawlib/d_colorset.h"
#include "Drawlib/v_color.h"
#include "Drawlib/v_graphic.h"

#include "Platform/Core/LException.h"

#include <cstring>

namespace {

constexpr UInt16 kNoClass = 0xFFFF;
constexpr UInt16 kBitmapColorMode = 0xF000;
// The highest index still counted as grey: 34 passes, 35 makes a site coloured.
constexpr UInt8 kHighestGrey = 34;
constexpr const char* kSiteSource = "GUI/Sites/SSite";
constexpr const char* kBasicShapesFolder = ":Basic Shapes";
// The length without the closing zero, so that the comparison in Basic matches a beginning and not
// a whole string.
constexpr size_t kBasicShapesFolderLength = 13;

// Font failures, logged under their numbers.
enum : int {
    kNoGlyphCache = 2181,
    kCurrentFontNotFound = 2190,
    kCurrentFontHasNoSet = 2197,
    kNewFontNotFound = 2210,
    kNewFontHasNoSet = 2217,
    kFontFailure = 2236,
};

bool AnyColorAbove(const UInt8* colors, int count, UInt8 limit) {
    for (int i = 0; i < count; ++i)
        if (colors[i] > limit) return true;
    return false;
}

// The glyph set of the registry's font of the name.
HORef<SGlyphSet> GlyphSetOfFont(SGlyphMan& cache, const char* name, int notFound, int noSet) {
    Str255 menuName;
    const size_t length = strnlen(name, 255);
    // A Pascal string: "abc" becomes the bytes 3, 'a', 'b', 'c'. Names are cut at 255 because the
    // length has one byte.
    menuName[0] = UInt8(length);
    std::memcpy(menuName + 1, name, length);
    SFontRegistry* registry = SFontRegistry::Registry();
    HORef<SPolyFont> font = registry != nullptr ? registry->FontRefFromName(menuName) : nullptr;
    // Thrown as a plain int, which ManageFontRef catches and reports under that number.
    if (font == nullptr) throw notFound;
    HORef<SGlyphSet> set = cache.GetGlyphSet(font->fPolyFont);
    if (set == nullptr) throw noSet;
    return set;
}

} // namespace

UInt16 SSite::GetClass(Handle graphic) const {
    // Starts as the no-class mark, so an index the library does not set is caught below and thrown
    // as error 7.
    UInt16 classIndex = kNoClass;
    const UInt16 category = SiteType() == kGraphicSite ? mSite.miscGraphicCategory : 0;
    VextypeGetClass(&classIndex, mSite.effectCode, SVexStruct::EffectFor(mSite.status), graphic,
                    category);
    if (classIndex == kNoClass) LException::Throw(7);
    return classIndex;
}

UInt16 SSite::GetColorSet(UInt8* colors, SInt16& customClass, Handle graphic) {
    // Without bit 0x8000 a bitmap answers with a mode instead of a set number: 0x6000 gives 0xF000
    // + 4 + 2 = 0xF006. Neither colors nor customClass is written on this path or on the
    // default-colour one below.
    if (Bitmap() && (mSite.miscGraphicColor & 0x8000) == 0) {
        UInt16 mode = kBitmapColorMode;
        if ((mSite.miscGraphicColor & 0x4000) != 0) mode += 4;
        if ((mSite.miscGraphicColor & 0x2000) != 0) mode += 2;
        return mode;
    }
    if (SiteType() == kGraphicSite && DefaultColor()) return kBitmapColorMode;
    const BorrowedGraphic borrowed(mSite, graphic);
    const UInt16 classIndex = GetClass(borrowed.Get());
    SInt16 number =
        VextypeIdentifyColorset(mSite.colorSetColors, SInt16(classIndex), colors, &customClass);
    if (number < 0) number = 0;
    // The standard sets 1 to 7 also become the site's mono colours, so asking for the set changes
    // the record.
    if (number >= 1 && number <= 7) std::memcpy(mSite.monoSetColors, colors, kSiteColorCount);
    if (number == 0) {
        // No set matched, so the custom bits are tried. If they give a number, the caller receives
        // the mono colours; if not, the mono colours take over the site's own.
        number = SInt16(DecipherCustomBits(mSite.colorSetColors, mSite.monoSetColors, classIndex));
        if (number == 0)
            std::memcpy(mSite.monoSetColors, mSite.colorSetColors, kSiteColorCount);
        else
            std::memcpy(colors, mSite.monoSetColors, kSiteColorCount);
    }
    if (number >= 8) customClass = kNoCustomColorset;
    return UInt16(number);
}

void SSite::SetupCustomColors() {
    if (IsText()) {
        mSite.monoSetColors[3] = 16;
        return;
    }
    const bool symbol = SiteType() == kSymbolSite;
    UInt16 classIndex = 0;
    VextypeGetClass(&classIndex, 0, symbol ? 1 : 3, nullptr, 0);
    // The whole set is loaded first, since it would overwrite the single entry changed on the next
    // line.
    VextypeLoadColorset(mSite.monoSetColors, SInt16(classIndex), 24, nullptr, kNoCustomColorset);
    mSite.monoSetColors[symbol ? 2 : 0] = 9;
}

bool SSite::IsMonochrome() {
    switch (SiteType()) {
    case kTextSite:
    case kShapeSite:
    case kSymbolSite: {
        // A size outside the colour array cannot be compared, and such a site counts as
        // monochrome.
        const SInt16 size = VextypeSizeColorset(SInt16(GetClass(nullptr)));
        if (size < 0 || size > kSiteColorCount) return true;
        return !AnyColorAbove(mSite.colorSetColors, size, kHighestGrey);
    }
    case kGraphicSite: {
        GraphicData data;
        std::memset(&data, 0, sizeof data);
        // The low eleven bits are the set number; the upper bits are flags.
        const UInt16 shown = mSite.miscGraphicColor & 0x7FF;
        CheckVexResult(GetGraphicData(data, SInt16(shown), 0, nullptr));
        // With custom colours the entries themselves decide. Otherwise the set number does: with a
        // secondCount of 8, set 3 is monochrome and set 8 is not. A count of 0, as for a Quartz
        // picture, means coloured.
        if ((mSite.miscGraphicColor & 0x8000) != 0)
            return !AnyColorAbove(mSite.colorSetColors, 22, kHighestGrey);
        return data.secondCount != 0 && SInt16(shown) < data.secondCount;
    }
    default:
        return true;
    }
}

void SSite::SetMonochrome() {
    if (SiteType() != kGraphicSite) return;
    mSite.miscGraphicMonoColor = 0;
    // Drops the set number and leaves the custom-colour bit, so GetColorSet and IsMonochrome turn
    // to the colours loaded below.
    mSite.miscGraphicColor = 0x8000;
    const BorrowedGraphic borrowed(mSite, nullptr);
    UInt16 classIndex = 0;
    VextypeGetClass(&classIndex, 0xFFFF, 3, borrowed.Get(), mSite.miscGraphicCategory);
    VextypeLoadColorset(mSite.colorSetColors, SInt16(classIndex), 24, mSite.colorSetColors, 0);
    VextypeLoadColorset(mSite.monoSetColors, SInt16(classIndex), 24, mSite.monoSetColors, 0);
}

void SSite::SetMiscFontName(const char* name) {
    if (!IsText()) return;
    // Must run before the name is overwritten, because it reads the old name from the record to
    // find the reference to give up.
    ManageFontRef(name);
    char* font = Text().miscFontName;
    const size_t length = name != nullptr ? strnlen(name, kSiteFontNameSize - 1) : 0;
    std::memcpy(font, name != nullptr ? name : "", length);
    font[length] = 0;
}

void SSite::ManageFontRef(const char* name) {
    if (!IsText()) return;
    const char* current = Text().miscFontName;
    // An unchanged name must not touch the count. Null and an empty name are treated alike.
    if (std::strcmp(name != nullptr ? name : "", current) == 0) return;
    try {
        SGlyphMan* cache = GetGlyphMan();
        if (cache == nullptr) throw int(kNoGlyphCache);
        if (current[0] != 0)
            GlyphSetOfFont(*cache, current, kCurrentFontNotFound, kCurrentFontHasNoSet)
                ->DeleteRef();
        if (name != nullptr && name[0] != 0)
            GlyphSetOfFont(*cache, name, kNewFontNotFound, kNewFontHasNoSet)->AddRef();
    } catch (int failure) {
        // Failures are reported and stop here, so SetMiscFontName still stores the new name.
        CReportError::ReportError(kSiteSource, failure);
    } catch (...) {
        CReportError::ReportError(kSiteSource, kFontFailure);
    }
}

bool SSite::Basic() const {
    if (HasInternalStatus(kSiteBasic)) return true;
    const size_t nameLength = strnlen(mSite.kind.miscGraphicName, kSiteKindAreaSize);
    // Name, its closing zero and the folder must fit in the area together, or the comparison would
    // read past it. A name without a zero fills the whole area and fails here too.
    if (nameLength + 1 + kBasicShapesFolderLength > kSiteKindAreaSize) return false;
    return std::memcmp(MiscGraphicFile(), kBasicShapesFolder, kBasicShapesFolderLength) == 0;
}
