#include "Platform/Framework/PaneRecords.h"

#include "Platform/Framework/LStream.h"
#include "Platform/Framework/UReanimator.h"

namespace {

// A layout comes from outside: the places and sizes it gives are kept to what the panes' sums
// of coordinates (a place in each of the nested views, less their scroll positions) can hold
// in 32 bits, however deep the layout nests.
constexpr SInt32 kMostLayoutCoordinate = 1 << 24;

bool InLayoutRange(SInt32 value, SInt32 least) {
    return value >= least && value <= kMostLayoutCoordinate;
}

} // namespace

void ReadPaneInfo(LStream& stream, SPaneInfo& info) {
    stream >> info.paneID >> info.width >> info.height >> info.visible >> info.enabled >>
        info.bindings.left >> info.bindings.top >> info.bindings.right >> info.bindings.bottom >>
        info.left >> info.top >> info.userCon >> info.superView;
    if (!InLayoutRange(info.left, -kMostLayoutCoordinate) ||
        !InLayoutRange(info.top, -kMostLayoutCoordinate))
        LException::Throw(err_BadLayout, "a pane placed beyond what a layout may give");
}

void ReadViewInfo(LStream& stream, SViewInfo& info) {
    stream >> info.imageSize.width >> info.imageSize.height >> info.scrollPos.h >>
        info.scrollPos.v >> info.scrollUnit.h >> info.scrollUnit.v >> info.reconcileOverhang;
    if (!InLayoutRange(info.imageSize.width, 0) || !InLayoutRange(info.imageSize.height, 0) ||
        !InLayoutRange(info.scrollPos.h, -kMostLayoutCoordinate) ||
        !InLayoutRange(info.scrollPos.v, -kMostLayoutCoordinate))
        LException::Throw(err_BadLayout, "a view's image beyond what a layout may give");
}
