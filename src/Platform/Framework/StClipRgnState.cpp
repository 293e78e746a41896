/*
 * Saves the current port's clip in a region of its own and sets it back on destruction; if that
 * region could not be made, nothing is saved or restored.
 */
#include "Platform/Framework/StClipRgnState.h"

#include "Platform/QuickDraw/QDPorts.h"

StClipRgnState::StClipRgnState() : mSaved(NewRgn()) {
    if (mSaved != nullptr) GetClip(mSaved);
}

StClipRgnState::~StClipRgnState() {
    if (mSaved == nullptr) return;
    SetClip(mSaved);
    DisposeRgn(mSaved);
}

void StClipRgnState::ClipToIntersection(const Rect& rect) {
    RgnHandle clip = NewRgn();
    RgnHandle area = NewRgn();
    if (clip != nullptr && area != nullptr) {
        // With either region missing, the clip stays as it was.
        GetClip(clip);
        RectRgn(area, &rect);
        SectRgn(clip, area, clip);
        SetClip(clip);
    }
    if (clip != nullptr) DisposeRgn(clip);
    if (area != nullptr) DisposeRgn(area);
}
