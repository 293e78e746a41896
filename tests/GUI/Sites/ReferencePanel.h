#pragma once
// The reference panel of the panel drawing's tests and benchmark: the front of a folded
// greeting card holding a text in an effect, a clip-art graphic, a shape, a picture and a group
// of two shapes, back to front; and the library set up as the program sets it up for drawing
// them (graphic and message functions, the TrueType foundry over a glyph cache, DejaVu Sans as
// the default font, and a registry that finds the graphics by name).

#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/ReferenceGraphics.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_message_function.h"
#include "Drawlib/v_typefunctions.h"
#include "TrueTypeGlue/FoundryGlyphCache.h"
#include "TrueTypeGlue/TrueTypeFoundry.h"

#include "Platform/Fonts/Fonts.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGDataProvider.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace reference_panel {

constexpr UInt16 kOwnFormat = 253;
constexpr UInt16 kPictFormat = 244;
constexpr const char* kFontName = "DejaVu Sans";
// A greeting card's face: 8 by 10.5 inches.
constexpr SPanel::BlankPanelCode kCardFace = SPanel::BlankPanelCode(7008);
constexpr UInt16 kGreetingCardMask = 0x0400;
// The sites in drawing order, a group counting as its members.
constexpr int kDrawnSites = 6;

// The graphics the panel's sites name, found as the graphic registry would find them.
class PanelGraphics {
public:
    PanelGraphics() {
        sCurrent = this;
        const std::vector<UInt8> house = reference_graphics::ColouredGraphic();
        Handle data = NewHandle(Size(house.size()));
        std::memcpy(*data, house.data(), house.size());
        mData["house"] = data;
        mImages["photo"] = Stripes(96, 64);
        SVexStruct::InstallGraphicLookup(&kLookup);
    }
    ~PanelGraphics() {
        SVexStruct::InstallGraphicLookup(nullptr);
        for (auto& entry : mData)
            DisposeHandle(entry.second);
        sCurrent = nullptr;
    }
    PanelGraphics(const PanelGraphics&) = delete;
    PanelGraphics& operator=(const PanelGraphics&) = delete;

private:
    // Opaque bands of red, yellow, green and blue, top to bottom, with a white diagonal.
    static CGImageAutoRef Stripes(int w, int h) {
        static constexpr UInt32 kBands[] = {0xD02020, 0xF0C020, 0x20A040, 0x2040C0};
        std::vector<UInt8> bytes;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const UInt32 p = std::abs(x * h - y * w) < w * 2 ? 0xFFFFFF : kBands[y * 4 / h];
                bytes.insert(bytes.end(), {0xFF, UInt8(p >> 16), UInt8(p >> 8), UInt8(p)});
            }
        CGDataProviderRef provider =
            CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
        CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
        CGImageRef image =
            CGImageCreate(size_t(w), size_t(h), 8, 32, size_t(w) * 4, rgb, kCGImageAlphaFirst,
                          provider, nullptr, false, kCGRenderingIntentDefault);
        CGColorSpaceRelease(rgb);
        CGDataProviderRelease(provider);
        return CGImageAutoRef(image, false);
    }

    static Handle Find(Site* site) {
        const auto found = sCurrent->mData.find(site->kind.miscGraphicName);
        return found != sCurrent->mData.end() ? found->second : nullptr;
    }
    static CGImageAutoRef FindImage(Site* site) {
        const auto found = sCurrent->mImages.find(site->kind.miscGraphicName);
        return found != sCurrent->mImages.end() ? found->second : CGImageAutoRef();
    }
    static bool Release(Handle, const Site*) { return true; }

    static inline PanelGraphics* sCurrent = nullptr;
    static constexpr SVexStruct::GraphicLookup kLookup = {&Find, &FindImage, &Release, nullptr,
                                                          nullptr};

    std::map<std::string, Handle> mData;
    std::map<std::string, CGImageAutoRef> mImages;
};

// The library's functions, the foundry over the cache given and the font registry, for the
// length of the scope; the output device is the caller's.
class PanelLibrary {
public:
    explicit PanelLibrary(FoundryGlyphCache& cache) {
        InstallGraphicFunctions();
        InstallFoundryGlyphCache(&cache);
        InstallTrueTypeFoundry();
        InstallMessageFunction();
        mSans = SFontRegistry::SetFontFM(FontOf(kFontName), nullptr);
        mSans->fPolyFont.fontType = FourCC("sfnt");
        std::strcpy(mSans->fPolyFont.fontName, kFontName);
        mRegistry.GetFontTable() = {mSans};
        mRegistry.SetDefaultFont(mSans);
    }
    ~PanelLibrary() {
        InstallFoundryGlyphCache(nullptr);
        installedTypeObjectFunctions = {};
    }
    PanelLibrary(const PanelLibrary&) = delete;
    PanelLibrary& operator=(const PanelLibrary&) = delete;

private:
    static FMFont FontOf(const char* family) {
        Str255 name;
        name[0] = UInt8(std::strlen(family));
        std::memcpy(name + 1, family, name[0]);
        SInt16 number = 0;
        GetFNum(name, &number);
        FMFont font = 0;
        FMGetFontFromFontFamilyInstance(number, 0, &font, nullptr);
        return font;
    }

    SFontRegistry mRegistry{144, SFontRegistry::kEmptyTable};
    HORef<SPolyFont> mSans = nullptr;
    PanelGraphics mGraphics;
};

inline HORef<SSite> NewSite(UInt16 kind, APoint centre, UInt16 length, UInt16 breadth) {
    return new SSite(kind, 0, centre, length, breadth, 1, kind == kTextSite ? kFontName : nullptr);
}

inline HORef<SSite> Shape(UInt8 shape, APoint centre, UInt16 length, UInt16 breadth) {
    HORef<SSite> site = NewSite(kShapeSite, centre, length, breadth);
    site->GetSite().foreShape = shape;
    return site;
}

inline HORef<SSite> Graphic(const char* name, UInt16 format, APoint centre, UInt16 length,
                            UInt16 breadth) {
    HORef<SSite> site = NewSite(kGraphicSite, centre, length, breadth);
    std::strcpy(site->GetSite().kind.miscGraphicName, name);
    site->GetSite().miscGraphicCategory = format;
    return site;
}

// The card's front in layout units, centred on 0 (2048 wide, 2688 high), mapped onto the
// destination; every site to be drawn afresh.
inline SPanel* NewReferencePanel(const Rect& destination) {
    SPanel* panel = new SPanel(kGreetingCardMask, kCardFace, 0x80);
    panel->SetRotangleMap(destination, 0, 0, 0);
    SiteList& sites = panel->GetSiteList();

    // "Hello" in a canned effect: faces red, outlines blue, then the effect's other colours.
    HORef<SSite> text = NewSite(kTextSite, {0, -900}, 1700, 600);
    const UInt8 colours[kSiteColorCount] = {0,  0,  89, 101, 95,  53, 17, 107, 185, 5,  89, 101,
                                            95, 53, 17, 107, 185, 5,  89, 101, 95,  53, 17};
    std::memcpy(text->GetSite().colorSetColors, colours, sizeof colours);
    text->SetNotDefaultColor();
    text->GetSite().effectCode = 0x7002;
    text->SetAllLabels(0);
    static constexpr char kHello[] = "Hello";
    Handle message = NewHandle(Size(sizeof kHello));
    std::memcpy(*message, kHello, sizeof kHello);
    text->AdoptMiscMessage(message);
    text->SetMiscPointSize(1440);
    sites.push_back(text);

    sites.push_back(Graphic("house", kOwnFormat, {-480, -150}, 880, 520));
    sites.push_back(Shape(3, {480, -150}, 760, 560));
    sites.push_back(Graphic("photo", kPictFormat, {-480, 650}, 840, 560));

    HORef<SSite> group = NewSite(kGroupSite, {480, 650}, 840, 600);
    group->SetGroupCount(2);
    sites.push_back(group);
    sites.push_back(Shape(1, {290, 650}, 380, 520));
    sites.push_back(Shape(5, {670, 650}, 380, 520));
    return panel;
}

} // namespace reference_panel
