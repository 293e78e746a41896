#pragma once
// A slider: a thumb that slides along a track between the ends of the value's range, lying
// horizontally when the frame is wider than tall (the minimum at the left), else vertically
// (the minimum at the top). Dragging the thumb moves the value with it and broadcasts
// msg_ThumbDragged at every step; a click on the track puts the value at the point clicked.
// Either way the click ends by broadcasting msg_ControlClicked (the parameter of both is the
// control), besides the value message of every change.
//
// From a layout: the control's data (LControl).

#include "Platform/Framework/Controls/LControl.h"

class LSlider : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("slid");
    // The thumb's length along the track, in pixels.
    static constexpr SInt16 kThumbLength = 12;
    enum : SInt16 { kTrackPart = 1, kThumbPart = 2 };

    explicit LSlider(LStream* stream);
    LSlider(const SPaneInfo& paneInfo, MessageT valueMessage, SInt32 value, SInt32 minValue,
            SInt32 maxValue);

    void SetValue(SInt32 value) override;
    void SetMinValue(SInt32 minValue) override;
    void SetMaxValue(SInt32 maxValue) override;

    bool IsHorizontal() const;
    // The thumb's rectangle for the current value (local); false for an empty frame.
    bool CalcThumbRect(Rect& outRect) const;
    // The value whose thumb is centred nearest the local point, within the range.
    SInt32 ValueAt(Point local) const;
    SInt16 FindHotSpot(Point inPoint) const override;

    void DrawSelf() override;

protected:
    void ClickSelf(const SMouseDownEvent& inMouseDown) override;
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }

private:
    // Moves the thumb so that it is centred grab pixels before the point along the track.
    void DragTo(Point local, SInt16 grab);

    bool mDragging = false;
};
