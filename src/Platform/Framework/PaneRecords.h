#pragma once
// The records that pane and view classes read first from their layout data (big-endian):
//
//   pane: pane id (32-bit); width, height (16-bit); visible, enabled (8-bit); the frame
//         bindings left, top, right, bottom (8-bit each); left, top, user constant and the
//         superview (32-bit each: -1 for the view the layout encloses the pane in, 0 for none)
//   view: image width and height, scroll position h and v, scroll unit h and v (32-bit each);
//         reconcile-overhang (16-bit)

#include "Platform/Framework/FrameworkTypes.h"

class LStream;

struct SBooleanRect {
    Boolean left;
    Boolean top;
    Boolean right;
    Boolean bottom;
};

constexpr SInt32 kEnclosingSuperView = -1;

struct SPaneInfo {
    PaneIDT paneID;
    SInt16 width;
    SInt16 height;
    Boolean visible;
    Boolean enabled;
    SBooleanRect bindings;
    SInt32 left;
    SInt32 top;
    SInt32 userCon;
    SInt32 superView;
};

struct SViewInfo {
    SDimension32 imageSize;
    SPoint32 scrollPos;
    SPoint32 scrollUnit;
    SInt16 reconcileOverhang;
};

void ReadPaneInfo(LStream& stream, SPaneInfo& info);
void ReadViewInfo(LStream& stream, SViewInfo& info);
