#pragma once
// The colour registry: the drawing library's palette as the application's palette, the maps of
// the colour swatch grid and of the lightened, inverted and monochrome form of every drawing
// colour (resources 'BmCp'), the names of colours and the colour sets of the colour menu. One
// registry exists, reached through Registry(); while it exists the drawing library's lighten,
// invert and mono lookups answer from its maps.

#include "GUI/ObjectCommands/ColorCodes/ColorCodes.h"
#include "Platform/Framework/Application/LMenu.h"
#include "Platform/Palettes/Palettes.h"

#include <vector>

class SColorRegistry {
public:
    static constexpr ResType kMapType = 'BmCp';
    enum : SInt16 {
        BmCp_SwatchMap = 12000,
        BmCp_LightenMap = 12010,
        BmCp_InvertMap = 12020,
        BmCp_MonoMap = 12030,
    };
    enum : SInt16 {
        strn_ColorNames = 10855,
        strn_SurfaceNames = 2213,
        strn_GradientSurfaceNames = 2214,
    };
    enum : SInt16 {
        kSwatchMapVersion = 1,
        kLightenMapVersion = 1,
        kInvertMapVersion = 1,
        kMonoMapVersion = 1,
    };
    static constexpr size_t kMaxMapEntries = 256;

    // Installs the palette and loads the four maps. Throws the Resource Manager's error (or
    // resNotFound) for a missing map, and LException(7) for a map whose version is not above
    // 0 or whose count is negative, above 256 or longer than its data.
    explicit SColorRegistry(SInt16 colorMenuID);
    SColorRegistry(const SColorRegistry&) = delete;
    SColorRegistry& operator=(const SColorRegistry&) = delete;
    virtual ~SColorRegistry();

    // The registry, or null before it is made and after it is gone.
    static SColorRegistry* Registry();

    SInt16 GetSwatchCount() const { return SInt16(mSwatchMap.size()); }
    // The drawing colour at the swatch position; 0 beyond the map.
    UInt32 ColorCodeToSwatchIndex(UInt8 position) const;
    // The first swatch position that shows the colour; 0 when none does.
    UInt8 SwatchIndexToColorCode(UInt32 color) const;
    // The map's entry; 0, 0 and 17 for a colour beyond the map.
    UInt32 LightenColor(UInt32 color) const;
    UInt32 InvertColor(UInt32 color) const;
    UInt32 MonoColor(UInt32 color) const;
    // The name of the colour's swatch position (string list 10855, item 1 for position 0).
    StringPtr GetColorName(Str255 name, UInt32 color) const;

    // The colour menu of the current menu bar, or null.
    LMenu* ColorMenu() const;
    bool IsColorCommand(CommandT command) const;
    SInt16 CountColorsets() const;
    StringPtr GetColorsetName(SInt16 colorset, Str255 name) const;
    SInt16 GetColorsetIcon(SInt16 colorset) const;
    SInt16 ColorsetFromCommand(CommandT command) const;
    CommandT CommandFromColorset(SInt16 colorset) const;

    // The colour surfaces of the effect code's class: the named ones (the two common surfaces
    // included), the numbered ones that share a name, and those after them. A code of no class
    // has the two common surfaces only.
    static void GetSurfaceCount(UInt8& leading, UInt8& repeated, UInt8& trailing,
                                UInt16 effectCode);
    // The name of the surface (from 0) of the class and code (string list 2213, "^0" the
    // surface's number); the graphic classes 41 to 43 and negative codes name shades.
    static StringPtr GetSurfaceName(Str255 name, SInt16 effectClass, SInt16 effectCode,
                                    SInt16 surface);
    // 3 for the linear and radial gradient fills (styles 1 and 2), else 0.
    static SInt16 GetGradientSurfaceCount(SInt16 fillStyle);
    static StringPtr GetGradientSurfaceName(Str255 name, SInt16 fillStyle, SInt16 surface);

    // Write the map anew into the current resource file: its version, its count and one entry
    // per colour, the lightened and inverted ones as the drawing library looks them up and the
    // mono ones the grey level of the palette's colour (black 16, white 1). Throws the
    // Resource Manager's error when the resource cannot be written.
    void SaveLightenMap() const;
    void SaveInvertMap() const;
    void SaveMonoMap() const;
    // The mono map's grey level of the colour: 16 less a third of its components' sixteenths.
    static UInt32 MonoLevel(const RGBColor& rgb);

    // Takes the palette (owned from now on), disposing of the one held before.
    void SetPalette(PaletteHandle palette);
    PaletteHandle GetPalette() const { return mPalette; }

    // The entries of a map resource's bytes: false for a version not above 0, or a count that
    // is negative, above 256 or longer than the bytes.
    static bool ReadMap(const UInt8* bytes, size_t size, std::vector<SInt32>& entries);

private:
    static SColorRegistry* sRegistry;

    void LoadMap(SInt16 id, std::vector<SInt32>& entries);

    PaletteHandle mPalette = nullptr;
    SInt16 mColorMenuID;
    SInt16 mFixedItemCount = 2;
    std::vector<SInt32> mSwatchMap;
    std::vector<SInt32> mLightenMap;
    std::vector<SInt32> mInvertMap;
    std::vector<SInt32> mMonoMap;
    // The maps as the drawing library's lookups read them.
    std::vector<UInt8> mLightenCodes;
    std::vector<UInt8> mInvertCodes;
    std::vector<UInt8> mMonoCodes;
    ColorCodeMaps mCodeMaps;
};
