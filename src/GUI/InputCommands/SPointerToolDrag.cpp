// The pointer tool's drag of the selected sites: its flavors, outlines and image, the drag
// manager's procedures, and the Shift constraint.

#include "GUI/InputCommands/SPointerTool.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SClearSitesAction.h"
#include "GUI/FileCommands/ExportDrawers/SPanelExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SCGImageExporter.h"
#include "GUI/FileCommands/PictureExporters/SPICTExporter.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "GUI/Serialization/STextExporter.h"

#include "Platform/Core/Gestalt.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LDragTask.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <algorithm>
#include <cstdlib>
#include <string>

bool SPointerTool::sUseTranslucentDrag = true;
DragSendDataUPP SPointerTool::sDragSendDataProc = &SPointerTool::HandleDragSendData;
DragInputUPP SPointerTool::sDragInputProc = &SPointerTool::HandleDragInput;

namespace {

// The drag image and the PICT flavor share these two settings, so both draw the selection alike.
constexpr SInt16 kImageDepth = 32;
constexpr UInt16 kImageDrawOptions = 0x4400;

// A handle freed with its holder.
struct Block {
    // The holder owns the handle, so a Block must not be copied: both copies would dispose of it.
    Handle handle;
    ~Block() {
        if (handle != nullptr) DisposeHandle(handle);
    }
};

bool DragImagesSupported() {
    SInt32 attributes = 0;
    // The gestalt constant is a bit number, hence the shift. A failing Gestalt call counts as no
    // support, and the drag goes on with its outlines.
    return Gestalt(gestaltDragMgrAttr, &attributes) == noErr &&
           (attributes & (1 << gestaltDragMgrHasImageSupport)) != 0;
}

// Runs the call, turning what it throws into the drag manager's result.
template <class Call> OSErr DragResultOf(Call call) {
    try {
        call();
        return noErr;
    } catch (const LException& e) {
        return OSErr(e.GetErrorCode());
    } catch (int code) {
        return OSErr(code & 0xFFFF);
    } catch (long code) {
        return OSErr(code & 0xFFFF);
    } catch (short code) {
        return code;
    } catch (...) {
        return userCanceledErr;
    }
}

} // namespace

void SPointerTool::DoDragSite(SMouseDownEvent& event, AdjustCode code) {
    HORef<SQuilloryModel> model = mPane->Model();
    // The helpers below reach through the model to its panel without testing either, so this check
    // has to come before them.
    if (model == nullptr || model->Panel() == nullptr) return;
    LDragTask task(event.macEvent);
    DragReference drag = task.GetDragReference();
    RgnHandle region = task.GetDragRegion();
    AddDragFlavors(drag, code);
    // The outlines are converted with LocalToGlobal, which works on the current port, so the pane
    // must be focused first.
    mPane->FocusDraw();
    AddDragOutlines(region);
    if (sUseTranslucentDrag && DragImagesSupported()) {
        // Without an image the drag shows the outlines.
        try {
            AddDragImage(drag, region, event.macEvent.where);
        } catch (...) {
        }
    }
    // Both procedures must be in place before DoDrag, which runs the whole drag; they get this
    // tool back through the reference constant.
    LException::ThrowIfOSErr(SetDragSendProc(drag, sDragSendDataProc, this));
    LException::ThrowIfOSErr(SetDragInputProc(drag, sDragInputProc, this));
    task.DoDrag();
    // The trash is looked at after the drag has ended. A read-only document keeps its sites.
    if (task.DropLocationIsFinderTrash() && !model->GetReadOnly())
        mPane->PostAction(new SClearSitesAction(kTrashStrings, mPane));
}

void SPointerTool::AddDragFlavors(DragRef drag, AdjustCode code) {
    HORef<SPanel> panel = mPane->Model()->Panel();
    if (code == adjust_Move) {
        const UInt32 serial = mPane->GetDropSerial();
        LException::ThrowIfOSErr(
            AddDragItemFlavor(drag, 1, kDropFlavor, &serial, sizeof serial, kDropFlavorFlags));
    }
    const Block sites{SClipboardSiteFormatter::FlattenSelection(panel->GetSiteList())};
    HLock(sites.handle);
    // The result is kept until the handle is unlocked, and only then may it throw; the Block frees
    // the handle either way.
    const OSErr added =
        AddDragItemFlavor(drag, 1, SClipboardSiteFormatter::typeSiteList, *sites.handle,
                          GetHandleSize(sites.handle), kSitesFlavorFlags);
    HUnlock(sites.handle);
    LException::ThrowIfOSErr(added);
    // Each message's closing NUL is no part of its text: other programs would take it as a
    // character.
    const STextExporter exporter(panel);
    const Handle block = exporter;
    std::string text;
    if (block != nullptr) text.assign(*block, size_t(GetHandleSize(block)));
    // Every NUL goes, not just the last: two messages held as "A", NUL, "B", NUL leave "AB". If
    // nothing remains, no text flavor is added.
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    if (!text.empty())
        LException::ThrowIfOSErr(
            AddDragItemFlavor(drag, 1, kTextFlavor, text.data(), Size(text.size()), 0));
}

void SPointerTool::AddDragOutlines(RgnHandle region) {
    for (const HORef<SSite>& site : *mPane->Model()->Panel()) {
        if (!site->CurrentOrGroupSelected()) continue;
        const Rect& bounds = site->Bounds();
        // A Point lists v before h, so top comes before left.
        Point topLeft{bounds.top, bounds.left};
        Point botRight{bounds.bottom, bounds.right};
        LocalToGlobal(&topLeft);
        LocalToGlobal(&botRight);
        LDragTask::AddRectOutline(region, {topLeft.v, topLeft.h, botRight.v, botRight.h});
    }
}

void SPointerTool::AddDragImage(DragRef drag, RgnHandle region, Point mouse) {
    HORef<SQuilloryModel> model = mPane->Model();
    SPanelExportDrawer drawer(model->Panel(), kImageDepth, model->MergeInfo()->GetFieldNames(),
                              kImageDrawOptions, SPanelExportDrawer::sSelectedFilter);
    // On a clear background: only the sites show over what lies under the drag.
    const SCGImageExporter exporter(drawer, nullptr);
    // The image belongs to this method and is released below before an error of the drag manager
    // can throw.
    CGImageRef image = exporter.Render();
    LException::ThrowIfNil(image);
    Rect box;
    GetRegionBounds(region, &box);
    // The region must already hold the outlines, since its bounds place the image relative to the
    // mouse. With bounds starting at left 100, top 50 and the mouse at h 130, v 70, the offset is
    // -30, -20.
    const CGPoint offset{CGFloat(box.left - mouse.h), CGFloat(box.top - mouse.v)};
    const OSErr err = SetDragImageWithCGImage(drag, image, &offset, 0);
    CGImageRelease(image);
    LException::ThrowIfOSErr(err);
}

// Works on the absolute offsets and puts the signs back at the end. An offset of h -100, v 30 has
// 300 below 400 and becomes h -100, v 0; h -100, v 60 has 600, so both sides take the mean of 80
// and it becomes h -80, v 80. At exactly 0.4 the diagonal wins.
Point SPointerTool::ConstrainOffset(Point offset) {
    int dx = std::abs(int(offset.h));
    int dy = std::abs(int(offset.v));
    const int m = (dx + dy) / 2;
    if (dy > dx) {
        if (dx * 10 < dy * 4)
            dx = 0;
        else
            dx = dy = m;
    } else {
        if (dy * 10 < dx * 4)
            dy = 0;
        else
            dx = dy = m;
    }
    return {SInt16(offset.v < 0 ? -dy : dy), SInt16(offset.h < 0 ? -dx : dx)};
}

void SPointerTool::DoDragInput(Point& mouse, SInt16& modifiers, DragRef drag) {
    if ((modifiers & shiftKey) == 0) return;
    Point origin{0, 0};
    LException::ThrowIfOSErr(GetDragOrigin(drag, &origin));
    // The offset is taken from the drag's fixed origin on each call, so the constraint does not
    // pile up from one call to the next.
    const Point offset = ConstrainOffset({SInt16(mouse.v - origin.v), SInt16(mouse.h - origin.h)});
    mouse = {SInt16(origin.v + offset.v), SInt16(origin.h + offset.h)};
}

void SPointerTool::DoDragSendData(FlavorType flavor, DragItemRef item, DragRef drag) {
    // Another flavor is left unanswered, and the drag manager still gets noErr.
    if (flavor != kPictFlavor) return;
    HORef<SQuilloryModel> model = mPane->Model();
    SPanelExportDrawer drawer(model->Panel(), kImageDepth, model->MergeInfo()->GetFieldNames(),
                              kImageDrawOptions, SPanelExportDrawer::sSelectedFilter);
    const SPICTExporter exporter(drawer);
    // The rendered picture is held as a plain handle, so the Block disposes of it even when
    // setting the data fails.
    const Block picture{reinterpret_cast<Handle>(exporter.Render())};
    LException::ThrowIfNil(picture.handle);
    HLock(picture.handle);
    const OSErr err = SetDragItemFlavorData(drag, item, flavor, *picture.handle,
                                            GetHandleSize(picture.handle), 0);
    HUnlock(picture.handle);
    LException::ThrowIfOSErr(err);
}

OSErr SPointerTool::HandleDragSendData(FlavorType flavor, void* refCon, DragItemRef item,
                                       DragRef drag) {
    // The reference constant must be the tool that DoDragSite registered. The call is virtual, so
    // a derived tool's own version runs.
    return DragResultOf(
        [&] { static_cast<SPointerTool*>(refCon)->DoDragSendData(flavor, item, drag); });
}

OSErr SPointerTool::HandleDragInput(Point* mouse, SInt16* modifiers, void* refCon, DragRef drag) {
    return DragResultOf(
        [&] { static_cast<SPointerTool*>(refCon)->DoDragInput(*mouse, *modifiers, drag); });
}
