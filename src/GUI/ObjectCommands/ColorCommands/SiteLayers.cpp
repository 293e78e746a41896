/*
 * Gathers what the layer commands need to know about the current site and answers their questions
 * from it. Find chooses between two sources, the gradient's surfaces or the effect class's, and
 * the other methods follow the same choice through IsGradient. They read through site, so they
 * need a Find that returned true.
 */
#include "GUI/ObjectCommands/ColorCommands/SiteLayers.h"

#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_colorset.h"

#include "Platform/Core/LException.h"

namespace {

constexpr SInt16 kBitmapShadesClass = 43;

} // namespace

bool SiteLayers::Find(SQuilloryModel& model) {
    // site stays null until every test has passed, so a failed Find never leaves an earlier site
    // behind.
    site = nullptr;
    count = 0;
    if (model.HasEditSelectedStatus(kGroupSite)) return false;
    HORef<SSite> current = model.CurrentSite();
    if (current == nullptr) return false;
    // Stored before IsGradient is asked, as that reads this field.
    gradient = current->GradientStyle();
    if (IsGradient()) {
        count = SColorRegistry::GetGradientSurfaceCount(SInt16(gradient));
        if (count == 0) return false;
    } else {
        if (current->SiteType() != kTextSite && current->DefaultColor()) return false;
        try {
            effectClass = SInt16(current->GetClass(nullptr));
        } catch (const LException&) {
            return false;
        }
        count = ColorsetSurfaceCount(effectClass);
    }
    site = current;
    return true;
}

StringPtr SiteLayers::Name(Str255 name, SInt16 layer) const {
    if (IsGradient()) return SColorRegistry::GetGradientSurfaceName(name, SInt16(gradient), layer);
    return SColorRegistry::GetSurfaceName(name, effectClass, SInt16(site->GetSite().effectCode),
                                          layer);
}

bool SiteLayers::IsActive(SInt16 layer) const {
    // Gradients and class 43 answer at once, without asking the site.
    return IsGradient() || effectClass == kBitmapShadesClass ||
           site->IsSurfaceActive(UInt16(layer), nullptr);
}

bool SiteLayers::CurrentColor(UInt32& color) const {
    const UInt16 surface = site->GetCurrentSurface();
    if (!IsGradient()) {
        // A surface past the colour list has no entry to read.
        if (surface >= kSiteColorCount) return false;
        color = site->Color(surface);
        return true;
    }
    switch (surface) {
    case kGradientOutline:
        // A gradient holds palette colours, so the match turns one into an index that can be
        // compared with a menu item's number.
        color = MatchPaletteColorToDefaultIndex(site->GradientOutline());
        return true;
    case kGradientStart:
        color = MatchPaletteColorToDefaultIndex(site->GradientStart());
        return true;
    case kGradientEnd:
        color = MatchPaletteColorToDefaultIndex(site->GradientEnd());
        return true;
    default:
        return false;
    }
}
