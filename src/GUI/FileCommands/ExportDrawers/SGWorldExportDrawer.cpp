/*
 * Answers depth and colour table from the borrowed world's pixel map, and copies its image to
 * whichever port is current when Draw runs.
 */
#include "GUI/FileCommands/ExportDrawers/SGWorldExportDrawer.h"

#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDOffscreen.h"

SInt16 SGWorldExportDrawer::GetDepth() const {
    return GetPixDepth(GetGWorldPixMap(mWorld->GetMacGWorld()));
}

CTabHandle SGWorldExportDrawer::GetColorTable() const {
    return QDNewPixMapColorTable(GetGWorldPixMap(mWorld->GetMacGWorld()));
}

void SGWorldExportDrawer::Draw() {
    CGrafPtr port = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&port, &device);
    Rect bounds;
    GetPortBounds(port, &bounds);
    // The destination is the current port's bounds, not the world's own.
    mWorld->CopyImage(reinterpret_cast<GrafPtr>(port), bounds, srcCopy, nullptr);
}
