/*
 * Loads four colour maps from resources, answers colour lookups from them, and lends byte copies
 * of three to the drawing library while the registry lives. The constructor sets the palette,
 * reads the maps, then builds the byte copies and installs them last, so a failed load leaves
 * nothing installed. Surface counts and surface names both come from one table indexed by effect
 * class, which keeps them in step. The colour set functions hold no list of their own and read the
 * colour menu in the current menu bar. Saving writes a new resource and leaves the loaded maps as
 * they are.
 */
#include "GUI/ObjectCommands/SColorRegistry.h"

#include "Drawlib/d_coloring.h"
#include "Drawlib/d_colormatch.h"
#include "Drawlib/v_canned.h"
#include "GUI/ObjectCommands/RegistryMenu.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

SColorRegistry* SColorRegistry::sRegistry = nullptr;

namespace {

constexpr ExceptionCode kBadMapError = 7;
constexpr UInt32 kNoMonoColor = 17;
// The drawing library asks its mono lookup for a colour code minus this.
constexpr size_t kFirstColorCode = 35;

// Narrows the entries to bytes, starting at an offset: with from 35, entry 35 of the map becomes
// code 0 of the result. A map no longer than the offset gives an empty list.
std::vector<UInt8> Codes(const std::vector<SInt32>& map, size_t from = 0) {
    std::vector<UInt8> codes;
    for (size_t c = from; c < map.size(); ++c)
        codes.push_back(UInt8(map[c]));
    return codes;
}

// The surfaces of one effect class after the two common ones.
struct SurfaceList {
    UInt8 leading;
    UInt8 repeated;
    // The number shown for the first repeated surface; later ones count up from it.
    UInt8 firstNumber;
    UInt8 trailing;
    const SInt32* leadingNames;
    SInt32 repeatedName;
    SInt32 trailingName;
    // Read when trailing is above 1; otherwise trailingName serves, so a record fills one or the
    // other.
    const SInt32* trailingNames;
};

constexpr SInt32 kCommonSurfaceItems[2] = {1, 18};
constexpr SInt32 plainNameArray[] = {3, 19};
constexpr SInt32 balloonFinalNameArray[] = {28, 16, 17, 29};
// A class with two leading surfaces uses the first two names here, and one with four uses them
// all.
constexpr SInt32 layerNameArray[] = {2, 20, 4, 21};
constexpr SInt32 ladderNameArray[] = {2, 20, 4, 25};
// The shades of the graphic classes.
constexpr SInt32 kShadeName = 11;
// String lists count from 1, so 0 is free to mean that there is no name.
constexpr SInt32 kNone = 0;

constexpr SurfaceList Named(UInt8 leading, const SInt32* names) {
    return {leading, 0, 0, 0, names, kNone, kNone, nullptr};
}
// The names array may be null when leading is 0, because it is then never indexed.
constexpr SurfaceList Repeated(UInt8 leading, UInt8 repeated, UInt8 first, UInt8 trailing,
                               const SInt32* names, SInt32 repeatedName, SInt32 trailingName) {
    return {leading, repeated, first, trailing, names, repeatedName, trailingName, nullptr};
}

// The position in the table is the effect class, so rows must not be moved or left out. Row 23,
// for example, describes eleven surfaces: 0 and 1 are the common ones, 2 and 3 take items 2 and
// 20, 4 to 9 take item 10 with the numbers 2 to 7, and 10 takes item 23.
constexpr SurfaceList surfaceListArray[] = {
    Named(2, plainNameArray),                                       // 0 plain_1
    Repeated(0, 2, 0, 1, nullptr, 6, 19),                           // 1 strata_2
    Repeated(0, 6, 0, 1, nullptr, 6, 19),                           // 2 strata_6
    Repeated(0, 18, 0, 1, nullptr, 6, 19),                          // 3 strata_18
    Named(2, plainNameArray),                                       // 4 plain_1
    Repeated(1, 2, 1, 0, plainNameArray, 7, kNone),                 // 5 outlines_2
    Repeated(1, 3, 1, 0, plainNameArray, 7, kNone),                 // 6
    Repeated(1, 4, 1, 0, plainNameArray, 7, kNone),                 // 7
    Repeated(1, 5, 1, 0, plainNameArray, 7, kNone),                 // 8
    Repeated(1, 6, 1, 0, plainNameArray, 7, kNone),                 // 9
    Repeated(1, 7, 1, 0, plainNameArray, 7, kNone),                 // 10
    Repeated(1, 8, 1, 0, plainNameArray, 7, kNone),                 // 11 outlines_8
    Repeated(0, 2, 0, 1, nullptr, 9, 19),                           // 12 strata_2
    Repeated(0, 4, 0, 1, nullptr, 9, 19),                           // 13 strata_4
    Repeated(0, 6, 0, 1, nullptr, 9, 19),                           // 14 strata_6
    Repeated(0, 18, 0, 1, nullptr, 9, 19),                          // 15 strata_18
    {2, 6, 1, 4, plainNameArray, 12, kNone, balloonFinalNameArray}, // 16 balloon
    Repeated(2, 1, 0, 0, plainNameArray, 13, kNone),                // 17 plus_1
    Repeated(2, 2, 1, 0, plainNameArray, 8, kNone),                 // 18 plus_2
    Repeated(2, 6, 1, 0, plainNameArray, 8, kNone),                 // 19 plus_6
    Repeated(2, 18, 1, 0, plainNameArray, 8, kNone),                // 20 plus_18
    Repeated(2, 1, 0, 1, layerNameArray, 5, 22),                    // 21 layers_2
    Repeated(4, 1, 0, 1, layerNameArray, 5, 22),                    // 22 layers_3
    Repeated(2, 6, 2, 1, layerNameArray, 10, 23),                   // 23 layers_7
    Repeated(2, 18, 2, 1, layerNameArray, 10, 23),                  // 24 layers_19
    Repeated(2, 1, 0, 1, plainNameArray, 14, 24),                   // 25 plus_1_plus_outline
    Repeated(2, 2, 1, 1, plainNameArray, 11, 24),                   // 26
    Repeated(2, 6, 1, 1, plainNameArray, 11, 24),                   // 27
    Repeated(2, 18, 1, 1, plainNameArray, 11, 24),                  // 28
    Repeated(2, 1, 0, 0, plainNameArray, 14, kNone),                // 29 plus_1
    Repeated(2, 2, 1, 0, plainNameArray, 11, kNone),                // 30 plus_2
    Repeated(2, 6, 1, 0, plainNameArray, 11, kNone),                // 31 plus_6
    Repeated(2, 18, 1, 0, plainNameArray, 11, kNone),               // 32 plus_18
    Repeated(2, 1, 0, 1, plainNameArray, 15, 22),                   // 33 plus_1_plus_outline
    Repeated(2, 2, 1, 1, plainNameArray, 11, 23),                   // 34
    Repeated(2, 6, 1, 1, plainNameArray, 11, 23),                   // 35
    Repeated(2, 18, 1, 1, plainNameArray, 11, 23),                  // 36
    Repeated(2, 1, 0, 1, ladderNameArray, 5, 27),                   // 37 plus_1_plus_ladder
    Repeated(4, 1, 0, 1, ladderNameArray, 5, 26),                   // 38 layers_3
    Repeated(2, 6, 2, 1, ladderNameArray, 10, 27),                  // 39 plus_6_plus_ladder
    Repeated(2, 18, 2, 1, ladderNameArray, 10, 27),                 // 40 plus_18_plus_ladder
};
static_assert(std::size(surfaceListArray) == 41);

// The record of the code's class; null for a code of no class.
const SurfaceList* SurfacesOf(UInt16 effectCode) {
    const SInt16 effectClass = CannedEffectClass(effectCode);
    // The sign is tested before the cast, since a negative class would turn into a huge index. The
    // graphic classes 41 to 43 also end here, just past the table.
    if (effectClass < 0 || size_t(effectClass) >= std::size(surfaceListArray)) return nullptr;
    return &surfaceListArray[effectClass];
}

// Item of the surface names with its first "^0" made the number (when there is one).
void SurfaceName(Str255 name, SInt32 item, SInt32 number) {
    name[0] = 0;
    if (item == kNone) return;
    GetIndString(name, SColorRegistry::strn_SurfaceNames, SInt16(item));
    // The text is copied out of the Pascal string because the replacement can change its length.
    std::string text(reinterpret_cast<const char*>(name + 1), name[0]);
    const size_t at = text.find("^0");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
    // A Pascal string has one length byte, so anything past 255 characters is cut off.
    name[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::memcpy(name + 1, text.data(), name[0]);
}

// Replaces the map resource of the current file by the version, the count and the entries.
template <typename EntryOf> void SaveMap(SInt16 id, SInt16 version, size_t count, EntryOf entryOf) {
    if (Handle old = Get1Resource(SColorRegistry::kMapType, id)) {
        // RemoveResource takes the block out of the file's map but does not free it, so it is
        // disposed of separately. The old resource has to go first, or the file would hold two
        // with the same type and id.
        RemoveResource(old);
        DisposeHandle(old);
    }
    std::vector<UInt8> bytes;
    AppendBE16(bytes, UInt16(version));
    AppendBE16(bytes, UInt16(count));
    for (size_t c = 0; c < count; ++c)
        AppendBE16(bytes, UInt16(entryOf(UInt32(c))));
    Handle map = NewHandle(Size(bytes.size()));
    if (map == nullptr) throw LException(memFullErr);
    std::memcpy(*map, bytes.data(), bytes.size());
    AddResource(map, SColorRegistry::kMapType, id, nullptr);
    if (const OSErr err = ResError()) {
        // The block is still ours when AddResource fails. Once it succeeds the Resource Manager
        // owns the block, so a failing write below must not dispose of it.
        DisposeHandle(map);
        throw LException(err);
    }
    WriteResource(map);
    if (const OSErr err = ResError()) throw LException(err);
}

UInt32 Entry(const std::vector<SInt32>& map, UInt32 color, UInt32 missing) {
    return color < map.size() ? UInt32(map[color]) : missing;
}

} // namespace

SColorRegistry::SColorRegistry(SInt16 colorMenuID) : mColorMenuID(colorMenuID) {
    sRegistry = this;
    try {
        SetVexPaletteAsDefault();
        PaletteHandle palette = GetDrawLibPalette();
        if (palette != nullptr) SetDrawLibPalette(palette);
        // The palette is stored before the maps are read, so that the handler below can release it
        // if a map fails to load.
        SetPalette(palette);
        LoadMap(BmCp_SwatchMap, mSwatchMap);
        LoadMap(BmCp_LightenMap, mLightenMap);
        LoadMap(BmCp_InvertMap, mInvertMap);
        LoadMap(BmCp_MonoMap, mMonoMap);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the palette and the static pointer
        // are cleaned up here.
        SetPalette(nullptr);
        sRegistry = nullptr;
        throw;
    }
    mLightenCodes = Codes(mLightenMap);
    mInvertCodes = Codes(mInvertMap);
    // The mono list is shifted to match the library's numbering, while the lighten and invert
    // lists start at colour 0.
    mMonoCodes = Codes(mMonoMap, kFirstColorCode);
    // The order is invert, lighten, mono, and it differs from the order in which the lists are
    // built. The lists must be filled before this line, and rebuilding one later means setting
    // mCodeMaps again.
    mCodeMaps = ColorCodeMaps{mInvertCodes, mLightenCodes, mMonoCodes};
    // The library is given the address of a member, so the registry has to stay in place until the
    // destructor withdraws it.
    InstallColorCodeMaps(&mCodeMaps);
}

SColorRegistry::~SColorRegistry() {
    if (sRegistry == this) {
        sRegistry = nullptr;
        // Withdraws the maps just when they are still the installed ones, so that maps put in by
        // someone else stay.
        if (InstalledColorCodeMaps() == &mCodeMaps) InstallColorCodeMaps(nullptr);
    }
    SetPalette(nullptr);
}

SColorRegistry* SColorRegistry::Registry() {
    return sRegistry;
}

bool SColorRegistry::ReadMap(const UInt8* bytes, size_t size, std::vector<SInt32>& entries) {
    // The version and the count take four bytes, which must be there before either is read.
    if (size < 4) return false;
    const auto version = SInt16(ReadBE16(bytes));
    const auto count = SInt16(ReadBE16(bytes + 2));
    // The tests run from left to right, and the negative count is ruled out before it is cast to
    // size_t. A count of 3 needs 4 + 2 * 3 = 10 bytes. On failure the caller's entries are left
    // unchanged.
    if (version <= 0 || count < 0 || size_t(count) > kMaxMapEntries || 4 + 2 * size_t(count) > size)
        return false;
    entries.clear();
    for (SInt16 i = 0; i < count; ++i)
        entries.push_back(SInt16(ReadBE16(bytes + 4 + 2 * size_t(i))));
    return true;
}

void SColorRegistry::LoadMap(SInt16 id, std::vector<SInt32>& entries) {
    Handle map = GetResource(kMapType, id);
    if (map == nullptr) {
        const OSErr err = ResError();
        throw LException(err != noErr ? ExceptionCode(err) : ExceptionCode(resNotFound));
    }
    const bool read =
        ReadMap(reinterpret_cast<const UInt8*>(*map), size_t(GetHandleSize(map)), entries);
    // The entries have been copied by now, so the resource is released before the result is tested
    // and a bad map does not stay loaded.
    ReleaseResource(map);
    if (!read) throw LException(kBadMapError);
}

UInt32 SColorRegistry::ColorCodeToSwatchIndex(UInt8 position) const {
    return Entry(mSwatchMap, position, 0);
}

UInt8 SColorRegistry::SwatchIndexToColorCode(UInt32 color) const {
    for (size_t p = 0; p < mSwatchMap.size(); ++p)
        if (UInt32(mSwatchMap[p]) == color) return UInt8(p);
    return 0;
}

UInt32 SColorRegistry::LightenColor(UInt32 color) const {
    return Entry(mLightenMap, color, 0);
}

UInt32 SColorRegistry::InvertColor(UInt32 color) const {
    return Entry(mInvertMap, color, 0);
}

UInt32 SColorRegistry::MonoColor(UInt32 color) const {
    return Entry(mMonoMap, color, kNoMonoColor);
}

StringPtr SColorRegistry::GetColorName(Str255 name, UInt32 color) const {
    // A colour that no swatch shows gets the name of position 0.
    GetIndString(name, strn_ColorNames, SInt16(SwatchIndexToColorCode(color) + 1));
    return name;
}

LMenu* SColorRegistry::ColorMenu() const {
    return CurrentBarMenu(mColorMenuID);
}

bool SColorRegistry::IsColorCommand(CommandT command) const {
    // The fixed items at the top of the menu are not colour sets: with two of them, item 3 is the
    // first that counts. A command of another menu yields item 0 and so fails the test too.
    return MenuItemOfCommand(mColorMenuID, command) > mFixedItemCount;
}

SInt16 SColorRegistry::CountColorsets() const {
    const LMenu* menu = ColorMenu();
    return menu == nullptr ? 0 : SInt16(menu->CountItems() - mFixedItemCount);
}

StringPtr SColorRegistry::GetColorsetName(SInt16 colorset, Str255 name) const {
    name[0] = 0;
    if (const LMenu* menu = ColorMenu())
        GetMenuItemText(menu->GetMacMenuH(), MenuItemIndex(colorset + mFixedItemCount + 1), name);
    return name;
}

SInt16 SColorRegistry::GetColorsetIcon(SInt16 colorset) const {
    SInt16 icon = 0;
    if (const LMenu* menu = ColorMenu())
        GetItemIcon(menu->GetMacMenuH(), MenuItemIndex(colorset + mFixedItemCount + 1), &icon);
    return icon;
}

SInt16 SColorRegistry::ColorsetFromCommand(CommandT command) const {
    const SInt16 item = MenuItemOfCommand(mColorMenuID, command);
    if (item == 0) return 0;
    const SInt16 colorset = SInt16(item - mFixedItemCount - 2);
    return colorset < 0 ? 0 : colorset;
}

CommandT SColorRegistry::CommandFromColorset(SInt16 colorset) const {
    return LCommander::SyntheticCommandForMenuItem(mColorMenuID,
                                                   SInt16(colorset + mFixedItemCount + 1));
}

void SColorRegistry::SetPalette(PaletteHandle palette) {
    // Setting the palette already held must not dispose of it, hence the second test. Passing null
    // releases the current one, as the destructor does.
    if (mPalette != nullptr && mPalette != palette) DisposePalette(mPalette);
    mPalette = palette;
}

void SColorRegistry::GetSurfaceCount(UInt8& leading, UInt8& repeated, UInt8& trailing,
                                     UInt16 effectCode) {
    const SurfaceList* list = SurfacesOf(effectCode);
    // The two common surfaces are counted as leading here, although the table leaves them out.
    // Class 16 gives 4, 6 and 4.
    leading = UInt8(2 + (list == nullptr ? 0 : list->leading));
    repeated = list == nullptr ? 0 : list->repeated;
    trailing = list == nullptr ? 0 : list->trailing;
}

StringPtr SColorRegistry::GetSurfaceName(Str255 name, SInt16 effectClass, SInt16 effectCode,
                                         SInt16 surface) {
    if (effectClass == 41 || effectClass == 42 || effectClass == 43 || effectCode < 0) {
        // Shades are numbered from 1, so surface 0 shows the number 1.
        SurfaceName(name, kShadeName, surface + 1);
        return name;
    }
    if (surface == 0 || surface == 1) {
        SurfaceName(name, kCommonSurfaceItems[surface], 0);
        return name;
    }
    const SurfaceList* list = SurfacesOf(UInt16(effectCode));
    // From here k is relative to the current group, and each group's size is taken off before the
    // next is tried. For class 16, surface 11 gives k = 9, then 7 after the two leading names,
    // then 1 after the six repeated ones, which picks item 16.
    SInt32 k = surface - 2;
    if (list == nullptr || k < 0) {
        name[0] = 0;
        return name;
    }
    if (k < list->leading) {
        SurfaceName(name, list->leadingNames[k], 0);
        return name;
    }
    k -= list->leading;
    if (k < list->repeated) {
        SurfaceName(name, list->repeatedName, k + list->firstNumber);
        return name;
    }
    k -= list->repeated;
    // A surface past a list of trailing names has no name.
    if (list->trailing > 1)
        SurfaceName(name, k < list->trailing ? list->trailingNames[k] : kNone, 0);
    else
        SurfaceName(name, list->trailingName, 0);
    return name;
}

SInt16 SColorRegistry::GetGradientSurfaceCount(SInt16 fillStyle) {
    return fillStyle == 1 || fillStyle == 2 ? 3 : 0;
}

StringPtr SColorRegistry::GetGradientSurfaceName(Str255 name, SInt16, SInt16 surface) {
    // The style plays no part, so both gradient fills share the same names.
    GetIndString(name, strn_GradientSurfaceNames, SInt16(surface + 1));
    return name;
}

void SColorRegistry::SaveLightenMap() const {
    // Just the length comes from the loaded map. The values are asked of the drawing library, so
    // they are what its lookup answers at the time of saving.
    SaveMap(BmCp_LightenMap, kLightenMapVersion, mLightenMap.size(),
            [](UInt32 color) { return LightviewVexcolor(color); });
}

void SColorRegistry::SaveInvertMap() const {
    SaveMap(BmCp_InvertMap, kInvertMapVersion, mInvertMap.size(),
            [](UInt32 color) { return InvertVexcolor(color); });
}

void SColorRegistry::SaveMonoMap() const {
    // Unlike the other two, this map is worked out anew from the palette's colours, so saved
    // values may differ from the loaded ones.
    SaveMap(BmCp_MonoMap, kMonoMapVersion, mMonoMap.size(),
            [](UInt32 color) { return MonoLevel(GetDrawLibColor(SInt16(color))); });
}

UInt32 SColorRegistry::MonoLevel(const RGBColor& rgb) {
    // Each 16-bit component is cut to 0 to 15 before the sum, and both divisions round down. Full
    // red alone gives 15 / 3 = 5 and so level 11; white gives 45 / 3 = 15 and level 1.
    return 16 - (rgb.red / 4096 + rgb.green / 4096 + rgb.blue / 4096) / 3;
}
