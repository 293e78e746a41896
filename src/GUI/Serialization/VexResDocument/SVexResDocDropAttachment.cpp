/*
 * Turns each dropped file into an import event that the program sends to itself. ReceiveDragItem
 * asks the list view for its container and drop target, reads the file record from the drag, and
 * packs container, insertion location and file list into the event. Only the sending is guarded:
 * an LException there is logged, while a failure to build the descriptors leaves the method.
 */
#include "GUI/Serialization/VexResDocument/SVexResDocDropAttachment.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Serialization/ColumnView/SModelObjectColumnView.h"
#include "GUI/Serialization/ColumnView/SelfEvents.h"
#include "GUI/Serialization/VexResDocument/SVexResDocument.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"

namespace {

constexpr const char* kLogSource = "GUI/Serialization/SVexResDocDropAttachment";

} // namespace

SVexResDocDropAttachment::SVexResDocDropAttachment() : SDropAttachment(flavorTypeHFS) {}

void SVexResDocDropAttachment::ReceiveDragItem(DragReference drag, DragAttributes,
                                               ItemReference item, Rect&) {
    auto* view = dynamic_cast<SModelObjectColumnView*>(GetOwnerHost());
    if (view == nullptr || view->GetContainer() == nullptr) return;
    LModelObject* target = nullptr;
    DescType position = kAEBeginning;
    view->GetDropTarget(target, position);
    if (target == nullptr) return;
    HFSFlavor file{};
    Size size = 0;
    // The size is checked before the read and again after it, because GetFlavorData writes back
    // how many bytes it delivered.
    if (GetFlavorDataSize(drag, item, flavorTypeHFS, &size) != noErr || size != Size(sizeof file))
        return;
    if (GetFlavorData(drag, item, flavorTypeHFS, &file, &size, 0) != noErr ||
        size != Size(sizeof file))
        return;
    // Done only once the item is accepted, so an ignored item leaves the selection alone.
    view->UnselectAllCells();
    StAEDescriptor container, location, files;
    view->GetContainer()->MakeSpecifier(container);
    MakeInsertionLocation(*target, position, location);
    LException::ThrowIfOSErr(AECreateList(nullptr, 0, false, &files));
    // Index 0 appends, so the list holds just this file.
    LException::ThrowIfOSErr(AEPutPtr(&files, 0, typeFSS, &file.fileSpec, sizeof file.fileSpec));
    // A file that does not import (a damaged container) is logged, and the other files of the
    // drop still come.
    try {
        SendToSelf(SVexResDocument::kImportClass, SVexResDocument::kImportID,
                   {{keyDirectObject, &container.Get()},
                    {keyAEInsertHere, &location.Get()},
                    {SVexResDocument::keyFiles, &files.Get()}});
    } catch (const LException& e) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(e.GetErrorCode()));
    }
}
