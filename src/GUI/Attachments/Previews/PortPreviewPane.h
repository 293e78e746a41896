#pragma once
// What the choose-file dialogs draw their previews with: the drawing library's preview mode
// for a block, and a pane covering a rectangle of a port (in a view over the port) for a
// preview attachment to draw in.

#include "Drawlib/v_entry.h"
#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/StClipRgnState.h"
#include "Platform/Framework/StGrafPortSaver.h"

// The drawing library's preview mode switched on for the length of a block.
class StPreviewMode {
public:
    StPreviewMode() : mWas(VextypeGetPreview()) { VextypeSetPreview(1); }
    ~StPreviewMode() { VextypeSetPreview(mWas); }
    StPreviewMode(const StPreviewMode&) = delete;
    StPreviewMode& operator=(const StPreviewMode&) = delete;

private:
    UInt8 mWas;
};

// The port current with its pen normalised, and a pane of the id covering the frame. The
// port, its pen and its clip are given back, and the view and the pane gone, when it goes: what
// the pane's attachments read must outlive it.
class StPortPreviewPane {
public:
    StPortPreviewPane(GrafPtr port, const Rect& frame, PaneIDT id);
    StPortPreviewPane(const StPortPreviewPane&) = delete;
    StPortPreviewPane& operator=(const StPortPreviewPane&) = delete;

    LPane& Pane() const { return *mPane; }

private:
    StGrafPortSaver mPort;
    StColorPenState mPen;
    StClipRgnState mClip;
    LGrafPortView mView;
    LPane* mPane; // the view's
};
