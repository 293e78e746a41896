#pragma once
// A bevel button: a raised button showing a title, a picture or an icon, drawn with the
// desktop theme. Its behaviour says what a click does to the value: a push button (0) keeps
// it and broadcasts the value message, a toggling one (0x100) turns it from off to on and back,
// a sticky one (0x200) turns it on and leaves it on. A bevel button with a menu pops the menu
// up when clicked instead, and the item chosen becomes its value (its menu controller's
// current item).
//
// From a layout: the control's data (LControl), then the bevel kind, the behaviour, the
// content type, the content's resource id, the text traits id (16-bit each), the title (a
// length-byte string), the title placement, alignment and offset, the graphic alignment (16-bit
// each), the graphic offset (a point: vertical, then horizontal), whether the menu's arrow is
// centred (a byte), the menu id and the menu placement (16-bit each). A menu id of 0, or one
// without a 'MENU', gives no menu.

#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Icons/IconSuites.h"
#include "Platform/QuickDraw/QDPictures.h"

// The bevel kinds.
enum : SInt16 {
    kControlBevelButtonSmallBevelProc = 32,
    kControlBevelButtonNormalBevelProc = 33,
    kControlBevelButtonLargeBevelProc = 34,
};

// The behaviours.
enum : SInt16 {
    kControlBehaviorPushbutton = 0,
    kControlBehaviorToggles = 0x0100,
    kControlBehaviorSticky = 0x0200,
};

// What the button shows besides its title.
enum : SInt16 {
    kControlContentTextOnly = 0,
    kControlContentIconSuiteRes = 1,
    kControlContentPictRes = 3,
    kControlContentIconSuiteHandle = 129,
    kControlContentPictHandle = 131,
};

struct ControlButtonContentInfo {
    SInt16 contentType = kControlContentTextOnly;
    union {
        SInt16 resID;
        PicHandle picture;
        IconSuiteRef iconSuite;
    } u{};
};

class LBevelButton : public LControl, public LMenuController {
public:
    static constexpr ClassIDT class_ID = FourCC("bbut");
    // The implementation of bevel buttons this framework has.
    static constexpr ClassIDT imp_class_ID = FourCC("ibbt");

    explicit LBevelButton(LStream* stream, ClassIDT impID = imp_class_ID);
    LBevelButton(const SPaneInfo& paneInfo, MessageT valueMessage, SInt16 bevelKind,
                 SInt16 behavior, SInt16 contentType, SInt16 contentResID, SInt16 textTraitsID,
                 ConstStr255Param title, SInt32 initialValue, SInt16 titlePlacement,
                 SInt16 titleAlignment, SInt16 titleOffset, SInt16 graphicAlignment,
                 Point graphicOffset, Boolean centerPopupGlyph, ClassIDT impID = imp_class_ID);
    // The same with a menu of the id.
    LBevelButton(const SPaneInfo& paneInfo, MessageT valueMessage, SInt16 bevelKind,
                 SInt16 behavior, SInt16 contentType, SInt16 contentResID, SInt16 textTraitsID,
                 ConstStr255Param title, SInt32 initialValue, SInt16 menuID, SInt16 menuPlacement,
                 ClassIDT impID = imp_class_ID);

    SInt16 GetBevelKind() const { return mBevelKind; }
    SInt16 GetBehavior() const { return mBehavior; }
    // Whether a click pops up the button's menu.
    Boolean IsMenuButton() const { return GetMacMenuH() != nullptr; }

    // The contents; a picture or icon handle given is the caller's and is not disposed of.
    void GetContentInfo(ControlButtonContentInfo& outInfo) const { outInfo = mContent; }
    void SetContentInfo(const ControlButtonContentInfo& info);

    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    void SetDescriptor(ConstStr255Param descriptor) override;
    void SetValue(SInt32 value) override;

    Boolean IsPressed() const { return mPressed; }

    Boolean TrackHotSpot(SInt16 inHotSpot, Point inPoint, SInt16 inModifiers) override;
    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;
    void HotSpotResult(SInt16 inHotSpot) override;
    void DrawSelf() override;

protected:
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }

private:
    void InitBevelButton(SInt16 contentType, SInt16 contentResID, ConstStr255Param title,
                         SInt16 menuID);
    void DrawContent(const Rect& frame) const;
    void DrawMenuArrow(const Rect& frame) const;

    SInt16 mBevelKind = kControlBevelButtonNormalBevelProc;
    SInt16 mBehavior = kControlBehaviorPushbutton;
    ControlButtonContentInfo mContent;
    SInt16 mTextTraitsID = 0;
    Str255 mTitle{};
    SInt16 mTitlePlacement = 0;
    SInt16 mTitleAlignment = 0;
    SInt16 mTitleOffset = 0;
    SInt16 mGraphicAlignment = 0;
    Point mGraphicOffset{0, 0};
    Boolean mCenterPopupGlyph = false;
    SInt16 mMenuPlacement = 0;
    Boolean mPressed = false;
};
