#pragma once
// Panels for the export tests: shape sites drawn as coloured boxes through the library's Quartz
// context, in place of the library's shapes, with the library session and the application's
// resources (its palette) for the length of a scope; and the pixels of Quartz images.

#include "GUI/Sites/BoxPlacement.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/d_device.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/v_placement_edit.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGContext.h"
#include "Platform/Quartz/ImagePixels.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace ExportTest {

// The colours of the boxes, by fore shape number, as 0xRRGGBB.
constexpr UInt32 kBoxColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF8000};

// A shape's structure that fills its placement's rectangle, mapped into the port, with the
// colour of its fore shape number; while sFail is set it fails as the library's abort does,
// which passes through the drawing of a panel.
class QuartzBox : public SVexStruct {
public:
    explicit QuartzBox(Site* site) : SVexStruct(site, 0, 0) {}

    void GetBoundingRect(Rect& bounds) override { bounds = Unmapped(); }
    void MapBoundingRect(Rect& bounds, const Mapping& mapping) override {
        bounds = Mapped(mapping);
    }
    void Update(const MergeFieldList*) override {}
    void Draw(Handle, const Mapping& mapping) override {
        if (sFail) throw long(1);
        if (theContext == nullptr) {
            ADD_FAILURE() << "the box is drawn without a Quartz context";
            return;
        }
        const UInt32 c = kBoxColours[mSite->foreShape % 4];
        CGContextSetRGBFillColor(theContext, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                 (c & 0xFF) / 255.0, 1);
        CGContextFillRect(theContext, Rect2CGRect(Mapped(mapping)));
    }

    static SVexStruct* Make(Site* site, const MergeFieldList*, UInt16, VexoutType,
                            const CGImageAutoRef&, Handle) {
        return new QuartzBox(site);
    }

    static inline bool sFail = false;

private:
    Rect Unmapped() const { return BoxPlacement::Unmapped(mSite->placement); }
    Rect Mapped(const Mapping& mapping) const {
        return BoxPlacement::Mapped(mSite->placement, mapping);
    }
};

// The boxes in place of the library's shapes, the library session and the application's
// resources, for the length of a scope.
class WithQuartzBoxes {
public:
    WithQuartzBoxes() {
        OpenApplicationResources();
        mLibrary = std::make_unique<SVexLib>();
        SVexStruct::InstallMaker(kSymbolSite, QuartzBox::Make); // shapes are drawn as symbols
        QuartzBox::sFail = false;
    }
    ~WithQuartzBoxes() {
        SVexStruct::InstallMaker(kSymbolSite, nullptr);
        mLibrary.reset();
        MacResources::CloseAll();
        QDResetScreens();
    }
    WithQuartzBoxes(const WithQuartzBoxes&) = delete;
    WithQuartzBoxes& operator=(const WithQuartzBoxes&) = delete;

private:
    std::unique_ptr<SVexLib> mLibrary;
};

// A box site of the colour number, centred on the point, in layout units.
inline HORef<SSite> Box(APoint centre, UInt16 length, UInt16 breadth, UInt8 colour) {
    HORef<SSite> site = new SSite(kShapeSite, 0, centre, length, breadth, 1, nullptr);
    site->GetSite().foreShape = colour;
    return site;
}

// A panel of the layout size (units of 1/256 inch) mapped onto some canvas rectangle, holding
// the sites.
inline HORef<SPanel> FacePanel(UInt16 width, UInt16 height, std::vector<HORef<SSite>> sites = {}) {
    HORef<SPanel> panel = new SPanel(0, SPanel::kFirstBlankPanel, 0);
    panel->SetLayoutWidth(width);
    panel->SetLayoutHeight(height);
    panel->SetRotangleMap({10, 20, 110, 220}, 0, 0, 0);
    for (const HORef<SSite>& site : sites)
        panel->GetSiteList().push_back(site);
    return panel;
}

// A panel whose one box covers all of it.
inline HORef<SPanel> FilledPanel(UInt16 width, UInt16 height, UInt8 colour) {
    return FacePanel(width, height, {Box({0, 0}, width, height, colour)});
}

} // namespace ExportTest
