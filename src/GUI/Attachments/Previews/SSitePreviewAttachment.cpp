/*
 * Draws one site as a preview in a pane and makes Quartz thumbnails of sites. For a pane,
 * ExecuteSelf sets the preview modifier, works out the mapping, clears the ground if asked and
 * runs an UpdateTask, which draws through the printing or the screen device and takes the modifier
 * off again. SpendTime later refreshes the pane if the site is still marked for drawing.
 * BuildCGThumbnail uses the same mapping but gets its image from the graphic registry, so it needs
 * no pane.
 */
#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/Previews/DisplayProfileMatch.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/v_entry.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/StClipRgnState.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPicComments.h"

#include <memory>

namespace {

constexpr const char* kLogSource = "SSitePreviewAttachment";
constexpr int kNoGraphicThumbnailLine = 195;
constexpr int kThumbnailFailedLine = 227;
constexpr VexoutType kPreviewOutput = 1;
constexpr UInt16 kMarkedDoLevel = 0xFFFC;
constexpr UInt32 kProfileCommentFlags = 1;
constexpr SInt16 kEndProfileComment = 221;
constexpr UInt16 kClipArtCategory = 242;
constexpr UInt16 kPhotoCategory = 246;

// A text's layout units (1/256 inch) shown at 72 pixels per inch.
SInt16 AtScreenSize(SInt32 length) {
    // A length of 640 gives 640 * 72 / 256 = 180 pixels; multiplying before dividing keeps the
    // truncation below one pixel.
    return SInt16(length * 72 / 256);
}

} // namespace

SSitePreviewAttachment::SSitePreviewAttachment(LPane* pane, HORef<SSite>& site,
                                               const HORef<MCMProfileRef>& profile,
                                               const MergeFieldList* names, bool erase,
                                               UInt16& mask, UInt8 flag, Handle& text,
                                               SInt16 printValue)
    : LAttachment(msg_DrawOrPrint, true), mPane(pane), mSite(site), mProfile(profile),
      mNames(names), mErase(erase), mMask(mask), mFlag(flag), mText(text), mPrintValue(printValue) {
    if (mPane != nullptr) mPane->AddAttachment(this, nullptr, true);
}

SSitePreviewAttachment::~SSitePreviewAttachment() {
    mTask = nullptr;
}

// Fills in the mapping and also changes the site itself: its alignment and pivot for text with a
// point size, its placement for the rest. Such text keeps its size and is centred in the rectangle
// even when larger than it; other sites are fitted to the rectangle.
void SSitePreviewAttachment::MakeSiteMapping(Mapping& mapping, HORef<SSite> site, const Rect& rect,
                                             const MergeFieldList* names) {
    if (site->SiteType() == kTextSite && site->MiscPointSize() != 0) {
        Rect bounds;
        site->GetBounds(bounds, names);
        const SInt32 width = SInt32(bounds.right) - bounds.left;
        const SInt32 height = SInt32(bounds.bottom) - bounds.top;
        // The source is centred on the origin, where the pivot is put below. The far edges are the
        // near edge plus the size, so an odd size survives the halving: a width of 101 runs from
        // -50 to 51.
        const SInt32 left = -width / 2;
        const SInt32 top = -height / 2;
        mapping.source = {SInt16(top), SInt16(left), SInt16(top + height), SInt16(left + width)};
        const SInt32 shownWidth = AtScreenSize(width);
        const SInt32 shownHeight = AtScreenSize(height);
        // A shown width of 180 in a rectangle from 0 to 200 starts at 10; one of 240 starts at -20
        // and sticks out equally on both sides.
        const SInt32 shownLeft = rect.left + (SInt32(rect.right) - rect.left - shownWidth) / 2;
        const SInt32 shownTop = rect.top + (SInt32(rect.bottom) - rect.top - shownHeight) / 2;
        mapping.rotangle.rect = {SInt16(shownTop), SInt16(shownLeft),
                                 SInt16(shownTop + shownHeight), SInt16(shownLeft + shownWidth)};
        mapping.rotangle.rotation = 0;
        mapping.rotangle.mirror = 0;
        site->SetAlignment(255, 0x11);
        site->SetPivot({0, 0});
    } else {
        // Source and target are the same rectangle, so the mapping itself neither scales nor
        // moves; a rect from 0 to 100 becomes 0 to 101 in both.
        mapping.source = {rect.top, rect.left, SInt16(rect.bottom + 1), SInt16(rect.right + 1)};
        mapping.rotangle.rect = mapping.source;
        mapping.rotangle.rotation = 0;
        mapping.rotangle.mirror = 0;
        site->FitPlacement(mapping.source);
    }
    site->CalcBoundingRect(mapping, names);
}

void SSitePreviewAttachment::ExecuteSelf(MessageT, void* ioParam) {
    if (mSite == nullptr || ioParam == nullptr) return;
    const Rect rect = *static_cast<const Rect*>(ioParam);
    // Read before the modifier is set, so that the task can leave the site as it came.
    const bool hadModifier = mSite->HasModifier(kPreviewModifier);
    mSite->SetModifier(kPreviewModifier);
    Mapping mapping{};
    MakeSiteMapping(mapping, mSite, rect, mNames);
    {
        const StColorPenState savedPen;
        StColorPenState::Normalize();
        if (mErase) EraseRect(&rect);
    }
    HORef<SDrawingTask> task(new UpdateTask(mPane, rect, mapping, mSite, mNames, hadModifier,
                                            mProfile, mMask, mPrintValue, mText));
    mTask = task;
    task->Run();
}

void SSitePreviewAttachment::SpendTime(const EventRecord&) {
    if (mTask != nullptr && mTask->IsDone()) mTask = nullptr;
    if (mTask != nullptr) return;
    StopRepeating();
    if (mSite == nullptr || mPane == nullptr || mSite->DoLevel() < kMarkedDoLevel) return;
    if (mPane->FocusDraw()) mPane->Refresh();
}

CGImageAutoRef SSitePreviewAttachment::BuildCGThumbnail(SInt16 size, HORef<SSite>& site, SInt16) {
    CGImageAutoRef image;
    try {
        // A null site or registry is logged by the handlers below, and the caller gets the empty
        // image and no exception.
        LException::ThrowIfNil(static_cast<SSite*>(site));
        site->SetIsThumbnail(true);
        Mapping mapping{};
        MakeSiteMapping(mapping, site, {0, 0, size, size}, nullptr);
        const SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
        LException::ThrowIfNil(registry);
        const UInt16 category = site->MiscGraphicCategory();
        if (category == kClipArtCategory || category == kPhotoCategory) {
            Site record = site->GetSite();
            image = registry->FindCGGraphicThumb(&record);
            if (image.Get() != nullptr) return image;
            // A miss is logged but does not end the work: the code goes on to the lookup and
            // drawing shared with the other categories.
            CReportError::ReportError(kLogSource, kNoGraphicThumbnailLine);
        }
        // A thumbnail the registry does not have yet is drawn under the mapping and cached.
        Site record = site->GetSite();
        image = registry->FindCGGraphicThumb(&record);
        if (image.Get() == nullptr) image = registry->CacheCGGraphicThumb(*site, mapping);
    } catch (const LException& e) {
        CReportError::ReportError(kLogSource, int(e.GetErrorCode()));
    } catch (int code) {
        CReportError::ReportError(kLogSource, code);
    } catch (...) {
        CReportError::ReportError(kLogSource, kThumbnailFailedLine);
    }
    return image;
}

SSitePreviewAttachment::UpdateTask::UpdateTask(LPane* pane, const Rect& rect,
                                               const Mapping& mapping, const HORef<SSite>& site,
                                               const MergeFieldList* names, bool hadModifier,
                                               const HORef<MCMProfileRef>& profile, UInt16 mask,
                                               SInt16 printValue, Handle text)
    : mPane(pane), mRect(rect), mMapping(mapping), mSite(site), mNames(names),
      mHadModifier(hadModifier), mProfile(profile), mMask(mask), mPrintValue(printValue),
      mText(text) {}

SSitePreviewAttachment::UpdateTask::~UpdateTask() = default;

void* SSitePreviewAttachment::UpdateTask::Run() {
    // An aborted task skips the drawing but still reaches the modifier at the end, which
    // ExecuteSelf set before the task was run.
    if (!IsAborted()) {
        SVexLib* library = SVexLib::Library();
        // The tests run left to right, so the pane is focused only once the rest is there. Draw
        // relies on them and does not check the library again.
        if (mPane == nullptr || mSite == nullptr || library == nullptr || !mPane->FocusDraw()) {
            SetState(kCompleted);
        } else {
            SetState(kRunning);
            Draw();
            if (!IsAborted()) SetState(kCompleted);
        }
    }
    // The bit is the preview's: a site that came without it leaves without it, drawn or not.
    if (mSite != nullptr && !mHadModifier) mSite->ClearModifier(kPreviewModifier);
    return nullptr;
}

void SSitePreviewAttachment::UpdateTask::Draw() {
    SVexLib& library = *SVexLib::Library();
    VextypeSetPreview(1);
    mSite->IntersectRect(mRect, nullptr);
    const StClipRgnState savedClip;
    StClipRgnState::ClipToIntersection(mRect);
    Rect limit = mRect;
    library.ClipDrawing(limit);
    SBitmap::SetDefaultProfile(mProfile);
    const bool printing = (mMask & kPrintingMask) != 0;
    if (printing) {
        library.InitPrintingDevice(1, mRect, mPrintValue);
        // The profile comment is opened before the drawing and ended after it under the same test,
        // and exceptions from the site's Draw are swallowed in between, so the pair stays
        // balanced.
        if (mProfile != nullptr) NCMUseProfileComment(*mProfile, kProfileCommentFlags);
        try {
            mSite->Draw(nullptr, kPreviewOutput, mMapping, mMask, 0, mNames, mText);
        } catch (...) {
        }
        if (mProfile != nullptr) PicComment(kEndProfileComment, 0, nullptr);
    } else {
        library.InitStandardDrawDevice(1);
        DrawMatchedToDisplay();
    }
    // Reached on both paths even when the site's Draw throws, so the device is closed and the
    // preview mode switched off after a failed drawing too.
    library.CloseDrawDevice();
    VextypeSetPreview(0);
}

void SSitePreviewAttachment::UpdateTask::DrawMatchedToDisplay() {
    // With a profile, matched to the profile of the display showing the rectangle, when the
    // display has one of its own.
    HORef<MCMProfileRef> display = nullptr;
    if (mProfile != nullptr) {
        // MatchDestination hands back mProfile itself when the display gives none, so the same
        // pointer means there is nothing to match. A null display then leaves StProfileMatch
        // without a session, and the site is drawn unmatched.
        display = MatchDestination(*mPane, mProfile, mRect);
        if (static_cast<MCMProfileRef*>(display) == static_cast<MCMProfileRef*>(mProfile))
            display = nullptr;
    }
    const StProfileMatch match(mProfile, display);
    try {
        mSite->Draw(nullptr, kPreviewOutput, mMapping, mMask, 0, mNames, mText);
    } catch (...) {
    }
}
