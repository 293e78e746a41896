/*
 * Holds one panel's record and its site list, and does the geometry and list changes on them. The
 * source rectangle and the destination with its rotation and mirror are set separately; GetMapping
 * joins them for the bounds calculations. List order is both stacking order and group membership,
 * so code that moves or erases sites must keep a group's members directly behind it.
 */
#include "GUI/Sites/SPanel.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <cstring>

namespace {

// The largest value a signed 16-bit Rect coordinate can hold.
constexpr SInt32 kLargestLayoutSide = 32767;
constexpr SInt16 kFillOffset = 128;

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

} // namespace

SPanel::SPanel(UInt16 mask, BlankPanelCode code, UInt16 printingFlags) : mPanel{} {
    // This must come before the size tables are read, since the code less 7000 is their index:
    // 7067 reads entry 67.
    if (code < kFirstBlankPanel || code > kLastBlankPanel) LException::Throw(paramErr);
    std::strcpy(mPanel.layoutName, "Blank");
    mPanel.projectTypeMask = mask;
    mPanel.layoutType = code;
    mPanel.layoutWidth = sBlankWidths[code - kFirstBlankPanel];
    mPanel.layoutHeight = sBlankHeights[code - kFirstBlankPanel];
    mPanel.printingFlags = printingFlags;
}

SPanel::SPanel(const Panel& record, const SiteList& sites) : mPanel(record), mSites(sites) {}

SPanel::SPanel(const SPanel& other, bool isThumbnail)
    : mPanel(other.mPanel), mIsThumbnail(other.mIsThumbnail),
      mIsLayoutThumbnail(other.mIsLayoutThumbnail), mModel(other.mModel) {
    // The flag goes to the copied sites only; the panel's own thumbnail flags come from the other
    // panel. The drawer id and held thumbnail image are not copied and start at their defaults.
    for (const HORef<SSite>& site : other.mSites)
        mSites.push_back(new SSite(*site, isThumbnail));
}

SPanel::SPanel(const SPanel& other, HORef<SSite>& current)
    : mPanel(other.mPanel), mIsThumbnail(other.mIsThumbnail),
      mIsLayoutThumbnail(other.mIsLayoutThumbnail), mModel(other.mModel) {
    for (const HORef<SSite>& site : other.mSites) {
        // Taking a snapshot changes the originals too: their undo mark and offscreen are cleared
        // before the copy is made.
        site->SetUndoNotSelected();
        site->ClearOffscreen();
        HORef<SSite> copy = new SSite(*site, false);
        // When no site is current, the caller's reference keeps its old value.
        if (site->Current()) current = copy;
        if (site->GroupSelected()) copy->SetUndoSelected();
        mSites.push_back(copy);
    }
}

void SPanel::SetLayoutName(const char* name) {
    const size_t length = name != nullptr ? strnlen(name, kLayoutNameSize - 1) : 0;
    std::memcpy(mPanel.layoutName, name != nullptr ? name : "", length);
    mPanel.layoutName[length] = 0;
}

// Centres the layout plus its margins on the origin. Width 1280 with margin 10 gives 1300, from
// -650 to 650; an odd 1301 runs from -650 to 651. The sums are made in 32 bits and capped, so at
// 32767 the edges -16383 and 16384 still fit a Rect.
void SPanel::SetSourceMap(SInt16 margin) {
    const SInt32 width =
        std::min<SInt32>(mPanel.layoutWidth + 2 * SInt32(margin), kLargestLayoutSide);
    const SInt32 height =
        std::min<SInt32>(mPanel.layoutHeight + 2 * SInt32(margin), kLargestLayoutSide);
    const SInt32 left = -(width / 2);
    const SInt32 top = -(height / 2);
    mPanel.source = Rect{SInt16(top), SInt16(left), SInt16(top + height), SInt16(left + width)};
}

void SPanel::SetDestMap(const Rect& destination, UInt8 rotation, UInt8 mirror) {
    mPanel.destination = destination;
    mPanel.rotation = rotation;
    mPanel.mirror = mirror;
}

void SPanel::SetRotangleMap(const Rect& destination, SInt16 margin, UInt8 rotation, UInt8 mirror) {
    SetSourceMap(margin);
    SetDestMap(destination, rotation, mirror);
}

// These are edge coordinates, not extents: with left at 10, a right of 110 makes the width 100.
void SPanel::SetDestSize(SInt16 right, SInt16 bottom) {
    mPanel.destination.right = right;
    mPanel.destination.bottom = bottom;
}

void SPanel::GetRotangleMap(Rect& source, Rotangle& rotangle) const {
    source = mPanel.source;
    rotangle = Rotangle{mPanel.destination, mPanel.rotation, mPanel.mirror};
}

Mapping SPanel::GetMapping() const {
    Mapping mapping;
    GetRotangleMap(mapping.source, mapping.rotangle);
    return mapping;
}

void SPanel::SetSourceSize(UInt16 width, UInt16 height, UInt8 keep) {
    // The sites are scaled first because the record still holds the old size they scale from. The
    // source rectangle is not touched here; SetSourceMap must run for the mapping to follow the
    // new size.
    for (const HORef<SSite>& site : mSites)
        site->ScalePlacement(mPanel.layoutWidth, mPanel.layoutHeight, width, height, keep);
    mPanel.layoutWidth = width;
    mPanel.layoutHeight = height;
}

void SPanel::RecalcAllSiteBounds(const MergeFieldList* fields) {
    const Mapping mapping = GetMapping();
    for (const HORef<SSite>& site : mSites)
        site->CalcBoundingRect(mapping, fields);
}

// The site goes to the end of the list, and so in front, unless it is marked as border or
// background. A background goes to the very back. A null site is not inserted and answers end().
SiteList::iterator SPanel::PutSiteAtEnd(const HORef<SSite>& site, const MergeFieldList* fields) {
    if (site == nullptr) return mSites.end();
    SiteList::iterator at = mSites.end();
    if (site->Border()) {
        site->CalcBoundingRect(GetMapping(), fields);
        // A border goes above the leading sites that enclose it and below the first that does not:
        // with a full-page site followed by a small one, it lands between them. The other sites'
        // bounds are used as last calculated.
        at = std::find_if(mSites.begin(), mSites.end(), [&](const HORef<SSite>& other) {
            return !Contains(other->Bounds(), site->Bounds());
        });
    } else if (site->Background()) {
        at = mSites.begin();
    }
    at = mSites.insert(at, site);
    // The marks only choose the position of this insertion, so they are cleared once it is done.
    site->SetNotBorder();
    site->SetNotBackground();
    return at;
}

void SPanel::SetDoLevelFromRect(const Rect& rect, RgnHandle region) {
    for (const HORef<SSite>& site : mSites)
        site->IntersectRect(rect, region);
}

void SPanel::SetDolevelFromSite(SiteList::iterator site) {
    const Rect bounds = (*site)->Bounds();
    for (; site != mSites.end(); ++site)
        (*site)->IntersectRect(bounds, nullptr);
}

// Shifts a new shape that would exactly cover another of equal size. The shifted pivot is what
// later sites are compared with, so with shapes at 0,0 and then 128,128 a new one at 0,0 ends at
// 256,256. Call it before the site joins the list, or the site matches itself.
void SPanel::CheckForConsecutiveFills(SSite& site) {
    if (site.SiteType() != kShapeSite) return;
    Placement moved = site.GetPlacement();
    for (const HORef<SSite>& other : mSites) {
        const Placement& p = other->GetPlacement();
        if (other->SiteType() == kShapeSite && p.length == moved.length &&
            p.breadth == moved.breadth && p.pivot.x == moved.pivot.x &&
            p.pivot.y == moved.pivot.y) {
            moved.pivot.x = SInt16(moved.pivot.x + kFillOffset);
            moved.pivot.y = SInt16(moved.pivot.y + kFillOffset);
        }
    }
    site.SetPivot(moved.pivot);
}

SiteList::iterator SPanel::FindGroupEnd(SiteList::iterator site, bool withCalendar) {
    const SiteList::iterator start = site;
    if ((*site)->SiteType() == kGroupSite) {
        // Looking one ahead keeps the result on a real site even if the count runs past the list.
        // A group with 3 members at position 2 answers position 5.
        for (UInt16 n = (*site)->GroupCount(); n > 0 && std::next(site) != mSites.end(); --n)
            ++site;
    }
    if (withCalendar && (*start)->CalendarSite()) {
        while (std::next(site) != mSites.end() && (*std::next(site))->CalendarSite())
            ++site;
    }
    return site;
}

void SPanel::ToggleSubSelections(SiteList::iterator site) {
    if ((*site)->SiteType() != kGroupSite) return;
    SiteList::iterator member = std::next(site);
    for (UInt16 n = (*site)->GroupCount(); n > 0 && member != mSites.end(); --n, ++member)
        (*member)->ToggleSubSelected();
}

void SPanel::DoPasteInto(SiteList::iterator target, const SSite& source) {
    SSite& site = **target;
    if (site.SiteType() == kGroupSite) {
        // Each erasure lowers the count with it, so the group does not claim the sites that
        // follow. Erasing from a list leaves the target iterator valid.
        while (site.GroupCount() > 0 && std::next(target) != mSites.end()) {
            mSites.erase(std::next(target));
            site.SetGroupCount(UInt16(site.GroupCount() - 1));
        }
    }
    site.DoPasteInto(source);
}

UInt16 SPanel::CopyBytes(void* destination, const void* source, UInt16 count) {
    std::memcpy(destination, source, count);
    return count;
}
