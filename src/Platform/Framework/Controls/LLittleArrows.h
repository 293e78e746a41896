#pragma once
// Little arrows: two small buttons, one above the other, that step the value by one within
// its range while one is held: the upper one up, the lower one down. The first step comes with
// the press, more follow while the button stays down (after kFirstRepeat ticks, then every
// kRepeat ticks). Every step broadcasts the value message.
//
// From a layout: the control's data (LControl).

#include "Platform/Framework/Controls/LControl.h"

class LLittleArrows : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("larr");
    enum : SInt16 { kUpArrow = 1, kDownArrow = 2 };
    static constexpr UInt32 kFirstRepeat = 24;
    static constexpr UInt32 kRepeat = 4;

    explicit LLittleArrows(LStream* stream);
    LLittleArrows(const SPaneInfo& paneInfo, MessageT valueMessage, SInt32 value, SInt32 minValue,
                  SInt32 maxValue);

    // The upper half of the frame is the up arrow, the lower half the down arrow.
    SInt16 FindHotSpot(Point inPoint) const override;
    Boolean PointInHotSpot(Point inPoint, SInt16 inHotSpot) const override;
    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;
    void DoTrackAction(SInt16 inHotSpot, SInt32 inValue) override;

    void DrawSelf() override;
    // The arrow shown pressed (0: none).
    SInt16 GetPressedArrow() const { return mPressed; }

protected:
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }

private:
    // The half of the local frame of the arrow.
    bool ArrowRect(SInt16 arrow, Rect& outRect) const;
    void SetPressed(SInt16 arrow);

    SInt16 mPressed = 0;
    // When the next step of a held arrow is due (ticks); 0 before the first.
    UInt32 mNextStep = 0;
};
