/*
 * Collects outline edges in one shared recording and turns them into a region when it is closed.
 * OpenRgn resets the recording, the record calls add to it while it is open, and CloseRgn takes it
 * away whole before filling.
 */
#include "Platform/QuickDraw/QDRegionRecording.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/QDOutlineFill.h"
#include "Platform/QuickDraw/QDRegionPixels.h"

#include <new>
#include <vector>

namespace {

struct Recording {
    bool open = false;
    bool outOfMemory = false;
    std::vector<QDOutlineFill::Edge> edges;
};

Recording sRecording;

} // namespace

void OpenRgn() {
    sRecording.open = true;
    sRecording.outOfMemory = false;
    sRecording.edges.clear();
}

void CloseRgn(RgnHandle rgn) {
    // Swapping in a fresh record ends the recording on every path out, a null handle included.
    Recording recording;
    std::swap(recording, sRecording);
    if (rgn == nullptr) {
        QDRegionPixels::SetError(nilHandleErr);
        return;
    }
    try {
        if (recording.outOfMemory) throw std::bad_alloc();
        QDRegionPixels::Assign(rgn, QDOutlineFill::Fill(std::move(recording.edges)));
    } catch (const std::bad_alloc&) {
        QDRegionPixels::Finish(rgn, false);
    }
    // Comes last, since Assign and Finish set the error themselves and would overwrite paramErr.
    if (!recording.open) QDRegionPixels::SetError(paramErr);
}

Boolean QDRegionIsOpen() {
    return sRecording.open;
}

void QDRecordLine(Point from, Point to) {
    QDOutlineFill::Edge edge;
    if (!sRecording.open || !QDOutlineFill::MakeEdge(from, to, &edge)) return;
    try {
        sRecording.edges.push_back(edge);
    } catch (const std::bad_alloc&) {
        // Reported when the region is closed.
        sRecording.outOfMemory = true;
    }
}

void QDRecordFrameRect(const Rect& r) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    // Top and bottom are left out: a horizontal ray never crosses a horizontal line.
    QDRecordLine({r.top, r.left}, {r.bottom, r.left});
    QDRecordLine({r.top, r.right}, {r.bottom, r.right});
}
