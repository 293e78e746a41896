/*
 * Replaces the path operations of theMainDevice with functions that note each call and then
 * forward it to the saved originals. The list of paths and the forwarding table are shared by the
 * whole file, so recorders must not overlap, and a new one empties the list that an earlier
 * Paths() reference still names.
 */
#include "DevicePathRecorder.h"

#include "Drawlib/d_bounds.h"

namespace {

std::vector<RecordedPath> recorded;
DeviceOperations screenPaths;

SInt16 RecordStart(const ColorPair* colors, UInt32 brush, UInt16 code) {
    recorded.emplace_back();
    recorded.back().filled = colors != nullptr && colors->fill != 0;
    recorded.back().framed = colors != nullptr && colors->frame != 0;
    recorded.back().width = BrushSizeWidth(brush);
    return screenPaths.pathStart(colors, brush, code);
}
// Adds to the path begun last, so RecordStart must have run first: back() on an empty vector is
// undefined.
SInt16 RecordMove(SInt16 x, SInt16 y) {
    recorded.back().segments.push_back({RecordedPath::Segment::kMove, {x}, {y}});
    return screenPaths.pathMoveto(x, y);
}
SInt16 RecordLine(SInt16 x, SInt16 y) {
    recorded.back().segments.push_back({RecordedPath::Segment::kLine, {x}, {y}});
    return screenPaths.pathLineto(x, y);
}
SInt16 RecordCurve(const SInt16* xs, const SInt16* ys) {
    recorded.back().segments.push_back(
        {RecordedPath::Segment::kCurve, {xs[0], xs[1], xs[2]}, {ys[0], ys[1], ys[2]}});
    return screenPaths.pathCurveto(xs, ys);
}
SInt16 RecordClose() {
    recorded.back().segments.push_back({RecordedPath::Segment::kClose, {}, {}});
    return screenPaths.pathClose();
}

} // namespace

DevicePathRecorder::DevicePathRecorder() : mDevice(theMainDevice) {
    recorded.clear();
    // Must be filled before the replacements go in; a table copied afterwards would make each
    // function call itself without end.
    screenPaths = mDevice;
    DeviceOperations& device = theMainDevice;
    device.pathStart = RecordStart;
    device.pathMoveto = RecordMove;
    device.pathLineto = RecordLine;
    device.pathCurveto = RecordCurve;
    device.pathClose = RecordClose;
}

DevicePathRecorder::~DevicePathRecorder() {
    // Puts back the whole operations table, so a change made to other operations meanwhile is lost
    // too.
    static_cast<DeviceOperations&>(theMainDevice) = mDevice;
}

const std::vector<RecordedPath>& DevicePathRecorder::Paths() const {
    return recorded;
}
