// The preview's background picture: the project type's preview background names a picture that
// the picture pane shows; the sheet is drawn onto it, placed by the description file (with the
// switch resource) or over the whole picture (without), and masked by the project type's
// preview clip region.

#include "GUI/Printing/PreviewDialog/SPrintPreviewDialog.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/FileCommands/SwatchPictureKeys/SPicture.h"
#include "GUI/Printing/PreviewPanes/SOffscreenPane.h"
#include "GUI/Sites/SModelType.h"

#include "Toolbox/MNewRegion.h"
#include "Toolbox/MRect.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Resources/MacResources.h"

#include <exception>

namespace {

constexpr const char* kLogSource = "GUI/Printing/PreviewDialog/SPrintPreviewDialogBackground";

} // namespace

// The two leading bytes are joined high byte first, whatever the processor's byte order: 0x28 0x23
// gives 0x2823, which is 10275.
SInt16 SPrintPreviewDialog::GetPreviewPictFromPpbg(SInt16 backgroundID) {
    if (backgroundID == 0) return 0;
    Handle background = GetResource(kBackgroundType, backgroundID);
    // A purged resource has a handle whose master pointer is null, and a block under two bytes
    // holds no complete id; both count as missing, so the reads below stay within the block.
    if (background == nullptr || *background == nullptr || GetHandleSize(background) < 2)
        LException::Throw(err_NoBackground);
    const auto* bytes = reinterpret_cast<const UInt8*>(*background);
    return SInt16(UInt16(bytes[0] << 8 | bytes[1]));
}

// The region is borrowed from the type: SetupBackgroundPicture copies it before mapping it.
RgnHandle SPrintPreviewDialog::PreviewClipRgn(const SModelType* type) {
    return type != nullptr ? type->GetPreviewClipRgn() : nullptr;
}

// Zeroed first, so that without a type the caller gets an empty rectangle, which
// SetupBackgroundPicture refuses to map from.
void SPrintPreviewDialog::PreviewClipRgnBounds(const SModelType* type, MRect& bounds) {
    bounds = MRect(0, 0, 0, 0);
    if (type != nullptr) type->GetPreviewClipRgnBounds(bounds);
}

// Failures are reported and not passed on, and what was set before one stays set: after a missing
// placement the offscreen pane is already in background mode, but its position, size and clip are
// as they were.
void SPrintPreviewDialog::SetupBackgroundPicture(SInt16 pictureID, SInt16, LView*) {
    try {
        if (mBackgroundPane == nullptr) {
            CReportError::ReportError("no background picture pane", kLogSource, __LINE__);
            return;
        }
        mBackgroundPane->SetPictureID(pictureID);
        mOffscreenPane->SetPreviewBackgroundMode(1);
        // The printed area is scaled as the sheet is: the background scales of 0 would leave
        // nothing of the sheet where the frame does not keep its size.
        mOffscreenPane->SetBackgroundScaleH(1.0f);
        mOffscreenPane->SetBackgroundScaleV(1.0f);

        MRect frame, scaled;
        mBackgroundPane->GetPictFrame(frame);
        mBackgroundPane->GetScaledPictFrame(scaled);
        SPoint32 location{};
        mBackgroundPane->GetFrameLocation(location);

        // Only the presence of the switch counts; its contents are not read.
        if (GetResource(kPlacementSwitchType, kPlacementSwitchID) != nullptr) {
            SPreviewPlacementTable::Placement placement{};
            if (!mPlacement.SetPreview(pictureID, placement)) {
                CReportError::ReportError(kLogSource, __LINE__, UInt32(pictureID));
                return;
            }
            SInt32 width = 0, height = 0;
            mDocument->GetDocumentSize(width, height);
            SPreviewPlacementTable::AdjustForDocumentWidth(pictureID, width, placement);
            using Table = SPreviewPlacementTable;
            mOffscreenPane->PlaceInSuperImageAt(Table::At(placement, Table::PosX),
                                                Table::At(placement, Table::PosY) + location.v,
                                                false);
            mOffscreenPane->ResizeFrameTo(SInt16(Table::At(placement, Table::ExtentX)),
                                          SInt16(Table::At(placement, Table::ExtentY)), false);
        } else {
            mOffscreenPane->PlaceInSuperImageAt(scaled.left, scaled.top + location.v, false);
            mOffscreenPane->ResizeFrameTo(scaled.Width(), scaled.Height(), false);
        }

        RgnHandle clip = PreviewClipRgn(mProjectType);
        if (clip == nullptr) return;
        MRect bounds;
        PreviewClipRgnBounds(mProjectType, bounds);
        // MapRgn scales by the ratio of the two rectangles' sides, so a source without width or
        // height gives no usable scale.
        if (EmptyRect(&bounds)) {
            CReportError::ReportError("an empty preview clip", kLogSource, __LINE__);
            return;
        }
        // MapRgn changes its region in place; working on a copy keeps the type's clip unscaled for
        // the next call.
        MNewRegion mapped(NewRgn());
        CopyRgn(clip, mapped);
        // The clip's bounds are stretched over the whole scaled picture, also when the table
        // placed the sheet. With bounds from 0 to 100 and a picture 200 wide starting at 30, a
        // clip edge at 50 lands at 130.
        MRect onto = scaled;
        onto.Offset(SInt16(location.h), SInt16(location.v));
        MapRgn(mapped, &bounds, &onto);
        // SetClipRect takes its own copy, so the local region may go at the end of the block.
        mOffscreenPane->SetClipRect(mapped);
    } catch (const LException& failure) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(failure.GetErrorCode()));
    } catch (const std::exception&) {
        CReportError::ReportError(kLogSource, __LINE__);
    }
}
