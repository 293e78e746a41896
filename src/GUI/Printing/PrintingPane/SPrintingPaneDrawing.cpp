// The printing pane's drawing of panels on the sheet: each panel through a draw task run at
// once, the background of label and tile sheets drawn once into a bitmap, and the pane's own
// marks.

#include "GUI/Printing/SPrintingPane.h"

#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_settings.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/Printing/PrintingPane/PrintMarks.h"
#include "GUI/Printing/PrintingPane/SBackgroundDrawTask.h"
#include "GUI/Printing/PrintingPane/SPrintingPaneDrawTask.h"
#include "GUI/Printing/PrintingPane/StDrawLibPrinterRotation.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/StMonoState.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Toolbox/RectToRect.h"

#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/StClipRgnState.h"
#include "Platform/Printing/PMPageLoop.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRegions.h"

namespace {

constexpr UInt16 kPrintDrawFlags = 0x4180;
constexpr UInt16 kThinOutlines = 0x0004;
constexpr UInt16 kPrintTaskFlag = 0x0400;
constexpr UInt16 kMonochrome = 0x0800;
constexpr UInt16 kAllSitesLevel = 0xFFFC;

UInt16 DrawFlags() {
    return kPrintDrawFlags | (SPrintRegistry::UseThinOutlines() ? kThinOutlines : 0);
}

// A working copy of the panel mapped onto the destination, moved by the sheet's offsets.
HORef<SPanel> MappedCopy(const HORef<SPanel>& panel, STypeRect destination, SInt32 offsetH,
                         SInt32 offsetV, UInt8 turns) {
    // Sites are hidden and given levels on this copy, so that drawing one sheet does not change
    // the project's own panel.
    HORef<SPanel> copy = new SPanel(*panel, false);
    // The offsets are how far the sheet has been scrolled over the printout: at an offset of 1160,
    // a destination starting at 0 moves to -1160, and the part for this sheet falls on the page.
    destination.Offset(-offsetH, -offsetV);
    Rect dest;
    RectToRect(dest, destination);
    copy->SetDestMap(dest, turns, 0);
    return copy;
}

} // namespace

// Draws one panel at its destination on the current port. It maps a copy, chooses which sites to
// draw, sets the library's colour state and runs the draw task, which has finished when this
// returns.
void SPrintingPane::DrawPanel(HORef<SPanel> panel, const STypeRect& destination, UInt16 turns) {
    const UInt16 q = UInt16(turns + mRotated);
    // Only quarter turns 1 to 3 are passed on: a turn of 1 on a rotated printout (1) gives 2, so
    // 180 degrees, while 0 or 4 gives 0. The object must live until the task has run.
    StDrawLibPrinterRotation rotation(SInt16(q >= 1 && q <= 3 ? 90 * q : 0));
    HORef<SPanel> copy = MappedCopy(panel, destination, mPageOffsetH, mPageOffsetV, UInt8(q));
    if (RgnHandle update = GetLocalUpdateRgn()) {
        Rect bounds;
        GetRegionBounds(update, &bounds);
        // The region is this method's to dispose of; only its bounding rectangle is needed to pick
        // the sites.
        DisposeRgn(update);
        copy->SetDoLevelFromRect(bounds, nullptr);
    }
    // Leaves before the monochrome and profile settings are touched.
    if (copy->GetSiteList().empty()) return;
    if (mBackgroundBitmap) {
        // The lowest sites are already in the bitmap, so they are hidden and the rest drawn in
        // full: with a count of 3 and five sites, indexes 0 to 2 are hidden and 3 and 4 drawn.
        // MakeBackgroundBitmap makes the opposite choice, and both must use the same count.
        SInt32 index = 0;
        for (HORef<SSite>& site : *copy) {
            if (index++ < mBackgroundSiteCount)
                site->SetHidden();
            else
                site->SetDoLevel(kAllSitesLevel);
        }
    }
    const UInt16 flags = DrawFlags();
    const SPrintImageFunction image = DrawPathQuery() != 0 ? PathFlexImage : FlexImage;

    StMonoState mono;
    const bool monochrome = (panel->PrintingFlags() & kMonochrome) != 0;
    TSDraw_Set_Monochrome(monochrome ? 1 : 0);
    // Both the drawing library and the registry are told, and on each call, so a colour panel
    // after a monochrome one switches the setting back.
    SPrintRegistry::SetMonochrome(monochrome);

    HORef<MCMProfileRef> profile = mModel != nullptr ? mModel->GetProfile() : nullptr;
    SBitmap::SetDefaultProfile(profile);
    if (profile) profile->UseProfileComment(1);

    MRect clip;
    // Needs the copy's destination map, which MappedCopy has set; the original panel's map would
    // give the wrong place.
    GetClipRect(clip, copy);
    GrafPtr port = nullptr;
    GetPort(&port);
    // The task gets this pane so that it can record a failure in it, and the bitmap, which may be
    // null when no background was made.
    HORef<SPrintingPaneDrawTask> task =
        new SPrintingPaneDrawTask(copy, turns, clip, mRotated, mScale, port, mBackgroundBitmap,
                                  UInt16(flags | kPrintTaskFlag), image, mModel, *this);
    task->Run();
}

SInt32 SPrintingPane::BackgroundSiteCount() {
    return mBackgroundSiteCount;
}

// The pane keeps its hold on the bitmap; callers only borrow the pointer.
LGWorld* SPrintingPane::BackgroundBitmap() {
    return mBackgroundBitmap ? static_cast<LGWorld*>(mBackgroundBitmap) : nullptr;
}

// Counts the sites at the start of the list that look the same in each cell, stopping at the first
// one that does not. For a picture, a box, a merge text and a line the count is 2, since the line
// lies above the text. An empty panel leaves the earlier count unchanged.
void SPrintingPane::CountBackgroundSites(HORef<SPanel> panel) {
    if (panel->GetSiteList().empty()) return;
    SInt32 count = 0;
    for (const HORef<SSite>& site : *panel) {
        // A text of its own label's, or one showing merge fields, differs from cell to cell: it
        // and the sites above it are drawn each time, with the cell's record.
        SInt16 highestField = 0;
        if (site->SiteType() == kTextSite &&
            (site->GetAllLabels() == 0 || site->GetMergeInfo(highestField)))
            break;
        ++count;
    }
    mBackgroundSiteCount = count;
}

// Draws the counted sites once into the pane's bitmap, so CountBackgroundSites has to run first.
// The mapping is the same as in DrawPanel, which keeps the bitmap and the sites drawn over it
// aligned.
void SPrintingPane::MakeBackgroundBitmap(HORef<SPanel> panel, const STypeRect& destination,
                                         UInt16 turns) {
    HORef<SPanel> copy =
        MappedCopy(panel, destination, mPageOffsetH, mPageOffsetV, UInt8(mRotated + turns));
    // With no sites, a bitmap from an earlier call stays in place.
    if (copy->GetSiteList().empty()) return;
    SInt32 index = 0;
    for (HORef<SSite>& site : *copy) {
        if (index++ < mBackgroundSiteCount)
            site->SetDoLevel(kAllSitesLevel);
        else
            site->SetHidden();
    }
    MRect clip;
    GetClipRect(clip, copy);
    StClipRgnState clipState;
    ClipRect(&clip);
    CTabHandle table = SBitmap::GetDrawLibCTable();
    struct TableScope {
        CTabHandle table;
        ~TableScope() {
            if (table != nullptr) DisposeCTable(table);
        }
    } tableScope{table};
    // The holder is passed by reference, and Run replaces what it holds; after a failure it is
    // null and DrawPanel hides no sites.
    HORef<SBackgroundDrawTask> task =
        new SBackgroundDrawTask(copy, clip, mBackgroundBitmap, DrawFlags(), mModel);
    task->Run();
}

void SPrintingPane::DrawHashMarks(const STypeRect& rect) {
    PrintMarks::HashMarks(rect);
}

void SPrintingPane::DrawMarginBox() {
    StColorPenState pen;
    StColorPenState::Normalize();
    PenSize(3, 3);
    MRect full;
    GetFullPrintingRect(full);
    FrameRect(&full);
}

// Cairo's print surfaces take no PostScript: the session answers so, and the printer's own
// test page is not sent; the circle is drawn all the same.
void SPrintingPane::DrawTestPage() {
    {
        StColorPenState pen;
        PenSize(0, 0);
        MoveTo(-3200, -3200);
        Line(0, 0);
    }
    PMPrintSession session = mPrintSpec != nullptr ? mPrintSpec->GetPrintSession() : nullptr;
    // The end call is made only for a begin that succeeded, so the two stay paired.
    const bool postScript = session != nullptr && PMSessionPostScriptBegin(session) == kPMNoError;
    MRect full;
    GetFullPrintingRect(full);
    PrintMarks::Circle(full);
    if (postScript) PMSessionPostScriptEnd(session);
}

void SPrintingPane::DrawParanoidLines(const Rect& rect) {
    StColorPenState pen;
    StColorPenState::Normalize();
    // The counters are 32 bits wide because a 16-bit one could wrap past 32767 near a large edge
    // and never reach the end.
    for (SInt32 v = rect.top; v < rect.bottom; v += 10) {
        MoveTo(rect.left, SInt16(v));
        LineTo(rect.right, SInt16(v));
    }
    for (SInt32 h = rect.left; h < rect.right; h += 10) {
        MoveTo(SInt16(h), rect.top);
        LineTo(SInt16(h), rect.bottom);
    }
}
