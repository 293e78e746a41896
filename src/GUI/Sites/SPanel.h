#pragma once
// One panel of a project (a card face, a page, a label, a banner): its Panel record and its
// sites in drawing order, the first the back-most. A group site is followed directly by its
// GroupCount member sites; a calendar is a run of calendar sites.

#include "GUI/Panes/CGImageAutoRef/CGImageAutoRef.h"
#include "GUI/Sites/Panel.h"
#include "GUI/Sites/SSite.h"

#include "Toolbox/Includes/HORef.h"

#include <list>

class SIndefiniteCallback;
class SQuilloryModel;

using SiteList = std::list<HORef<SSite>>;

class SPanel {
public:
    // The blank panel sizes: codes 7000 to 7066 in inches, code + 67 its metric twin.
    enum BlankPanelCode : UInt16 {
        kFirstBlankPanel = 7000,
        kFirstMetricBlankPanel = 7067,
        kLastBlankPanel = 7133,
    };
    static constexpr UInt16 kMetricOffset = kFirstMetricBlankPanel - kFirstBlankPanel;
    static constexpr int kBlankPanelCount = kLastBlankPanel - kFirstBlankPanel + 1;
    static const UInt16 sBlankWidths[kBlankPanelCount];
    static const UInt16 sBlankHeights[kBlankPanelCount];

    // A blank panel of the code's size; a code outside 7000 to 7133 throws paramErr.
    SPanel(UInt16 mask, BlankPanelCode code, UInt16 printingFlags);
    // The record and a list sharing the given sites.
    SPanel(const Panel& record, const SiteList& sites);
    // A private copy with copies of the sites (isThumbnail passed to each).
    SPanel(const SPanel& other, bool isThumbnail);
    // An undo snapshot: the copy of the current site goes to current; copies of selected sites
    // are marked undo-selected.
    SPanel(const SPanel& other, HORef<SSite>& current);
    SPanel& operator=(const SPanel&) = delete;

    UInt16 LayoutWidth() const { return mPanel.layoutWidth; }
    void SetLayoutWidth(UInt16 width) { mPanel.layoutWidth = width; }
    UInt16 LayoutHeight() const { return mPanel.layoutHeight; }
    void SetLayoutHeight(UInt16 height) { mPanel.layoutHeight = height; }
    UInt16 LayoutType() const { return mPanel.layoutType; }
    void SetLayoutType(UInt16 type) { mPanel.layoutType = type; }
    UInt16 ProjectTypeMask() const { return mPanel.projectTypeMask; }
    const char* LayoutName() const { return mPanel.layoutName; }
    // At most 65 characters are kept.
    void SetLayoutName(const char* name);
    LabelSpecFormat& LabelSpec() { return mPanel.labelSpec; }
    void GetLabelSpec(LabelSpecFormat& spec) const { spec = mPanel.labelSpec; }
    void SetLabelSpec(const LabelSpecFormat& spec) { mPanel.labelSpec = spec; }
    UInt16 PrintingSize() const { return mPanel.printingSize; }
    UInt16 PrintingFlags() const { return mPanel.printingFlags; }
    void SetPrintingFlags(UInt16 flags) { mPanel.printingFlags = flags; }
    UInt32 GetDrawerId() const { return mDrawerId; }
    void SetDrawerId(UInt32 id) { mDrawerId = id; }
    // The last thumbnail made of the panel, which the panel holds until the next.
    void SetThumbnail(const CGImageAutoRef& image) { mThumbnail = image; }
    CGImageRef GetThumbnail() const { return mThumbnail.Get(); }
    bool IsThumbnail() const { return mIsThumbnail; }
    void SetIsThumbnail(bool is) { mIsThumbnail = is; }
    bool IsLayoutThumbnail() const { return mIsLayoutThumbnail; }
    void SetIsLayoutThumbnail(bool is) { mIsLayoutThumbnail = is; }
    void SetModelPtr(SQuilloryModel* model) { mModel = model; }
    SQuilloryModel* GetModelPtr() const { return mModel; }
    const Panel& GetPanel() const { return mPanel; }

    SiteList& GetSiteList() { return mSites; }
    const SiteList& GetSiteList() const { return mSites; }
    SiteList::iterator begin() { return mSites.begin(); }
    SiteList::iterator end() { return mSites.end(); }
    SiteList::const_iterator begin() const { return mSites.begin(); }
    SiteList::const_iterator end() const { return mSites.end(); }

    // The map from layout to output.
    void SetSourceMap(SInt16 margin);
    void SetDestMap(const Rect& destination, UInt8 rotation, UInt8 mirror);
    void SetRotangleMap(const Rect& destination, SInt16 margin, UInt8 rotation, UInt8 mirror);
    void SetDestSize(SInt16 right, SInt16 bottom);
    void GetRotangleMap(Rect& source, Rotangle& rotangle) const;
    Mapping GetMapping() const;
    // Rescales every site from the old layout size to the new.
    void SetSourceSize(UInt16 width, UInt16 height, UInt8 keep);
    void RecalcAllSiteBounds(const MergeFieldList* fields);

    // Site list.
    SiteList::iterator PutSiteAtEnd(const HORef<SSite>& site, const MergeFieldList* fields);
    void SetDoLevelFromRect(const Rect& rect, RgnHandle region);
    void SetDolevelFromSite(SiteList::iterator site);
    void CheckForConsecutiveFills(SSite& site);
    // The last site of the unit that starts at the site: a group's last member and, with the
    // calendar, the rest of a calendar run; never past the last site.
    SiteList::iterator FindGroupEnd(SiteList::iterator site, bool withCalendar);
    void ToggleSubSelections(SiteList::iterator site);
    void DoPasteInto(SiteList::iterator target, const SSite& source);
    void FitFrameToGroup(SiteList::iterator group, const MergeFieldList* fields);
    bool ShrinkDefaultToFit(SiteList::iterator site, const MergeFieldList* fields);
    bool ShrinkToFit(SiteList::iterator site, const MergeFieldList* fields);
    // The runs of equal group-selection along the list and that of the front-most site (0 and
    // -1 for an empty panel).
    void CalcMotionStatus(long& runs, int& last) const;
    // The front-most visible site under the point (output coordinates) before stop; end() when
    // there is none. A group answers for its members.
    SiteList::iterator QuerySiteAtCoords(const APoint& point, SiteList::iterator stop);

    // Draws the sites back to front through the current output device; see the draw flags of
    // SSite::Draw. progress may be null.
    void Draw(Handle output, VexoutType outputType, UInt16 drawFlags, UInt8 drawOption,
              UInt8 colouringBook, UInt8 textExempt, const MergeFieldList* mergeFieldNames,
              SIndefiniteCallback* progress);
    // The two guide circles of a disc label over the destination rectangle.
    void DrawDiscGuides();

    bool IsMonochrome() const;
    void SetMonochrome();
    void ClearMonochrome();
    UInt16 CalcMessageRecords() const;
    void ChangeMessageRecord(UInt16 record);
    bool OnlyAllLabels() const;

    static UInt16 CopyBytes(void* destination, const void* source, UInt16 count);

private:
    Panel mPanel;
    SiteList mSites;
    CGImageAutoRef mThumbnail;
    bool mIsThumbnail = false;
    bool mIsLayoutThumbnail = false;
    UInt32 mDrawerId = 0;
    SQuilloryModel* mModel = nullptr;
};
