/*
 * Reads each record field by field, so the order and the field types fix the layout: 30 bytes for
 * a pane and 26 for a view, whatever padding the structs have.
 */
#include "Platform/Framework/PaneRecords.h"

#include "Platform/Framework/LStream.h"

void ReadPaneInfo(LStream& stream, SPaneInfo& info) {
    stream >> info.paneID >> info.width >> info.height >> info.visible >> info.enabled >>
        info.bindings.left >> info.bindings.top >> info.bindings.right >> info.bindings.bottom >>
        info.left >> info.top >> info.userCon >> info.superView;
}

void ReadViewInfo(LStream& stream, SViewInfo& info) {
    stream >> info.imageSize.width >> info.imageSize.height >> info.scrollPos.h >>
        info.scrollPos.v >> info.scrollUnit.h >> info.scrollUnit.v >> info.reconcileOverhang;
}
