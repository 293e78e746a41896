#include "GUI/ObjectCommands/SColorRegistry.h"

#include "Drawlib/d_coloring.h"
#include "GUI/ObjectCommands/RegistryMenu.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

SColorRegistry* SColorRegistry::sRegistry = nullptr;

namespace {

constexpr ExceptionCode kBadMapError = 7;
constexpr UInt32 kNoMonoColor = 17;
// The drawing library asks its mono lookup for a colour code minus this.
constexpr size_t kFirstColorCode = 35;

std::vector<UInt8> Codes(const std::vector<SInt32>& map, size_t from = 0) {
    std::vector<UInt8> codes;
    for (size_t c = from; c < map.size(); ++c)
        codes.push_back(UInt8(map[c]));
    return codes;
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
        SetPalette(palette);
        LoadMap(BmCp_SwatchMap, mSwatchMap);
        LoadMap(BmCp_LightenMap, mLightenMap);
        LoadMap(BmCp_InvertMap, mInvertMap);
        LoadMap(BmCp_MonoMap, mMonoMap);
    } catch (...) {
        SetPalette(nullptr);
        sRegistry = nullptr;
        throw;
    }
    mLightenCodes = Codes(mLightenMap);
    mInvertCodes = Codes(mInvertMap);
    mMonoCodes = Codes(mMonoMap, kFirstColorCode);
    mCodeMaps = ColorCodeMaps{mInvertCodes, mLightenCodes, mMonoCodes};
    InstallColorCodeMaps(&mCodeMaps);
}

SColorRegistry::~SColorRegistry() {
    if (sRegistry == this) {
        sRegistry = nullptr;
        if (InstalledColorCodeMaps() == &mCodeMaps) InstallColorCodeMaps(nullptr);
    }
    SetPalette(nullptr);
}

SColorRegistry* SColorRegistry::Registry() {
    return sRegistry;
}

bool SColorRegistry::ReadMap(const UInt8* bytes, size_t size, std::vector<SInt32>& entries) {
    if (size < 4) return false;
    const auto version = SInt16(ReadBE16(bytes));
    const auto count = SInt16(ReadBE16(bytes + 2));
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
    GetIndString(name, strn_ColorNames, SInt16(SwatchIndexToColorCode(color) + 1));
    return name;
}

LMenu* SColorRegistry::ColorMenu() const {
    return CurrentBarMenu(mColorMenuID);
}

bool SColorRegistry::IsColorCommand(CommandT command) const {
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
    if (mPalette != nullptr && mPalette != palette) DisposePalette(mPalette);
    mPalette = palette;
}
