/*
 * Fits site frames to their content, finds the site under a point and sums up the state of the
 * whole list. Both shrink calls share one helper that chooses by site type and comes back to
 * FitFrameToGroup for a group. Hit testing works in output coordinates, so the panel's source and
 * destination maps must be set before it.
 */
#include "GUI/Sites/SPanel.h"

#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/v_placement.h"

#include <algorithm>

namespace {

constexpr UInt8 kBasicAlignment = 84;

bool IsEmpty(const Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// The smallest rectangle holding both; an empty one adds nothing.
Rect Union(const Rect& a, const Rect& b) {
    // Lets a union start from a zero rectangle without drawing the origin in: members spanning 100
    // to 200 and 150 to 300 give 100 to 300, not 0 to 300.
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return Rect{std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
                std::max(a.right, b.right)};
}

// Fits a group-selected site's frame to what it shows; a basic graphic inserted anew (asDefault)
// also takes the stretched alignment. True when the caller must redo the site's effect.
bool FitToContent(SPanel& panel, SiteList::iterator site, const MergeFieldList* fields,
                  bool asDefault) {
    SSite& s = **site;
    if (!s.GroupSelected()) return false;
    // Tested before the type, so a bitmap site of whatever type is fitted as a graphic.
    if (s.Bitmap()) return s.FitFrameToGraphic();
    switch (s.SiteType()) {
    case kGraphicSite:
    case kSymbolSite: {
        const bool redo = s.FitFrameToGraphic();
        if (asDefault && s.Basic()) s.SetAlignment(255, kBasicAlignment);
        return redo;
    }
    case kShapeSite:
        s.FitFrameToFill();
        return false;
    case kTextSite:
        s.FitFrameToText(fields);
        return false;
    case kGroupSite:
        panel.FitFrameToGroup(site, fields);
        return false;
    default:
        return false;
    }
}

} // namespace

void SPanel::FitFrameToGroup(SiteList::iterator group, const MergeFieldList* fields) {
    Rect frame{0, 0, 0, 0};
    SiteList::iterator member = std::next(group);
    for (UInt16 n = (*group)->GroupCount(); n > 0 && member != mSites.end(); --n, ++member) {
        // Members that are neither selected nor sub-selected do not widen the frame.
        if (!(*member)->Selected() && !(*member)->SubSelected()) continue;
        Rect bounds{0, 0, 0, 0};
        (*member)->GetBounds(bounds, fields);
        frame = Union(frame, bounds);
    }
    // With nothing to enclose, the group keeps its old frame.
    if (IsEmpty(frame)) return;
    SSite& site = **group;
    site.SetLength(UInt16(frame.right - frame.left));
    site.SetBreadth(UInt16(frame.bottom - frame.top));
    // The pivot is the centre, halves being cut toward zero: edges 100 and 301 give length 201 and
    // pivot 200.
    site.SetPivot(
        APoint{SInt16((frame.left + frame.right) / 2), SInt16((frame.top + frame.bottom) / 2)});
}

bool SPanel::ShrinkDefaultToFit(SiteList::iterator site, const MergeFieldList* fields) {
    return FitToContent(*this, site, fields, true);
}

bool SPanel::ShrinkToFit(SiteList::iterator site, const MergeFieldList* fields) {
    return FitToContent(*this, site, fields, false);
}

void SPanel::CalcMotionStatus(long& runs, int& last) const {
    runs = 0;
    // No selection state equals -1, so the first site opens a run. States 0, 0, 1, 1, 0 give 3
    // runs and a last of 0.
    last = -1;
    for (const HORef<SSite>& site : mSites) {
        const int selected = site->GroupSelected() ? 1 : 0;
        if (selected != last) ++runs;
        last = selected;
    }
}

SiteList::iterator SPanel::QuerySiteAtCoords(const APoint& point, SiteList::iterator stop) {
    const Mapping mapping = GetMapping();
    SiteList::iterator found = mSites.end();
    for (SiteList::iterator site = mSites.begin(); site != stop; ++site) {
        // Mapping changes the placement, so it is done on a copy and the site stays in layout
        // coordinates.
        Placement placement = (*site)->GetPlacement();
        SVexStruct::RotangleMapPlacement(placement, mapping.source, mapping.rotangle);
        UInt8 inside = 0;
        CheckVexResult(VextypePointInPlacement(&inside, &placement, point.x, point.y));
        // The walk goes from back to front, so a later hit replaces an earlier one and the
        // front-most remains.
        if (inside != 0 && !(*site)->Hidden()) found = site;
        if ((*site)->SiteType() != kGroupSite) continue;
        // The members answer through their group.
        for (UInt16 n = (*site)->GroupCount(); n > 0 && std::next(site) != stop; --n)
            ++site;
    }
    return found;
}

bool SPanel::IsMonochrome() const {
    // An empty panel counts as monochrome.
    return std::all_of(mSites.begin(), mSites.end(),
                       [](const HORef<SSite>& site) { return site->IsMonochrome(); });
}

void SPanel::SetMonochrome() {
    for (const HORef<SSite>& site : mSites)
        site->SetMonochrome();
}

void SPanel::ClearMonochrome() {
    for (const HORef<SSite>& site : mSites)
        site->ClearMonochrome();
}

UInt16 SPanel::CalcMessageRecords() const {
    // A panel without text still has one record.
    UInt16 records = 1;
    for (const HORef<SSite>& site : mSites)
        if (site->SiteType() == kTextSite) records = std::max(records, site->GetNumRecords());
    return records;
}

void SPanel::ChangeMessageRecord(UInt16 record) {
    for (const HORef<SSite>& site : mSites)
        if (site->SiteType() == kTextSite) site->SetCurrentRecord(record);
}

bool SPanel::OnlyAllLabels() const {
    return std::all_of(mSites.begin(), mSites.end(), [](const HORef<SSite>& site) {
        // Sites other than text do not count against the answer, so a panel with no text gives
        // true.
        return site->SiteType() != kTextSite || site->GetAllLabels() != 0;
    });
}
