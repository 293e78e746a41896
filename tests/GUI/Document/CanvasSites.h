#pragma once
// Sites for the canvas's drawing tests: boxes that paint their placement's rectangle in a
// colour of their own through QuickDraw, in place of the drawing library's structures, and
// note each site they draw. The library session is started with the application's resources.

#include "GUI/Sites/BoxPlacement.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/v_placement_edit.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/Resources/ResourceFork.h"

#include <memory>
#include <vector>

namespace CanvasTest {

class BoxStructure : public SVexStruct {
public:
    BoxStructure(Site* site, UInt16 options) : SVexStruct(site, options, 0) {}

    void GetBoundingRect(Rect& bounds) override { bounds = Unmapped(); }
    void MapBoundingRect(Rect& bounds, const Mapping& mapping) override {
        bounds = Mapped(mapping);
    }
    // Asks the abort function first, as the library does between its drawing steps.
    void Draw(Handle, const Mapping& mapping) override {
        if (sAskAbort && CheckAbortDrawing() != 0) throw long(1);
        sDrawn.push_back(mSite);
        RGBColor before;
        GetForeColor(&before);
        const RGBColor colour = ColourOf(*mSite);
        RGBForeColor(&colour);
        const Rect r = Mapped(mapping);
        PaintRect(&r);
        RGBForeColor(&before);
    }
    void Update(const MergeFieldList*) override {}

    static SVexStruct* Make(Site* site, const MergeFieldList*, UInt16 options, VexoutType,
                            const CGImageAutoRef&, Handle) {
        return new BoxStructure(site, options);
    }
    // A colour for each fore shape number.
    static RGBColor ColourOf(const Site& site) {
        static constexpr RGBColor kColours[] = {
            {0xFFFF, 0, 0}, {0, 0x8000, 0}, {0, 0, 0xFFFF}, {0xFFFF, 0x8000, 0}};
        return kColours[site.foreShape % 4];
    }

    static inline std::vector<Site*> sDrawn;
    static inline bool sAskAbort = false;

private:
    Rect Unmapped() const { return BoxPlacement::Unmapped(mSite->placement); }
    Rect Mapped(const Mapping& mapping) const {
        return BoxPlacement::Mapped(mSite->placement, mapping);
    }
};

// The boxes in place of the library's shapes for the length of a scope, with the library
// session and the application's resources.
class WithBoxes {
public:
    WithBoxes() {
        OpenApplicationResources();
        mLibrary = std::make_unique<SVexLib>();
        SVexStruct::InstallMaker(kSymbolSite, BoxStructure::Make); // shapes are drawn as symbols
        BoxStructure::sDrawn.clear();
        BoxStructure::sAskAbort = false;
    }
    ~WithBoxes() {
        SVexStruct::InstallMaker(kSymbolSite, nullptr);
        mLibrary.reset();
        MacResources::CloseAll();
    }
    WithBoxes(const WithBoxes&) = delete;
    WithBoxes& operator=(const WithBoxes&) = delete;

private:
    std::unique_ptr<SVexLib> mLibrary;
};

inline HORef<SSite> BoxSite(APoint pivot, UInt16 length, UInt16 breadth, UInt8 colour) {
    HORef<SSite> site = new SSite(kShapeSite, 0, pivot, length, breadth, 1, nullptr);
    site->GetSite().foreShape = colour;
    return site;
}

} // namespace CanvasTest
