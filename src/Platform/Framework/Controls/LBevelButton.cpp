/*
 * Runs a themed button whose click either acts on its own value or pops up a menu. The
 * constructors end in InitBevelButton, which stores the content and title and attaches the menu.
 * Whether a menu is attached is asked again at each step: with one, TrackHotSpot handles the whole
 * click, and without one LControl tracks it while HotSpotAction keeps the pressed look and
 * HotSpotResult applies the behaviour. DrawSelf paints from the current fields, so changes to them
 * are followed by a refresh or an immediate drawing.
 */
#include "Platform/Framework/Controls/LBevelButton.h"

#include "Platform/Framework/Controls/ControlGraphic.h"
#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/Framework/Controls/PopupMenuChoice.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>
#include <cstring>

namespace {

// The bevel's width: what a picture or icon keeps clear of the frame on each side.
constexpr SInt16 kBevelInset = 3;
// The menu's arrow: its width and the room it takes at the right.
constexpr SInt16 kArrowWidth = 7;
constexpr SInt16 kArrowRoom = 14;

// The title alignments of bevel buttons as text justifications.
SInt16 Justification(SInt16 titleAlignment) {
    // Any other alignment, including the field's initial 0, centres the title.
    switch (titleAlignment) {
    case 2:
        return teFlushLeft;
    case 3:
        return teFlushRight;
    default:
        return teCenter;
    }
}

} // namespace

LBevelButton::LBevelButton(LStream* stream, ClassIDT)
    : LControl(stream), LMenuController(static_cast<LControl&>(*this)) {
    // LControl has already read its part of the stream. The reads below must keep the layout's
    // order and sizes, as one field skipped or added would shift all those after it.
    SInt16 contentType = 0, contentResID = 0, menuID = 0;
    Str255 title{};
    *stream >> mBevelKind >> mBehavior >> contentType >> contentResID >> mTextTraitsID;
    stream->ReadPString(title);
    *stream >> mTitlePlacement >> mTitleAlignment >> mTitleOffset >> mGraphicAlignment >>
        mGraphicOffset.v >> mGraphicOffset.h >> mCenterPopupGlyph >> menuID >> mMenuPlacement;
    // Built from the layout, the button has no listeners yet: the value is kept quietly.
    const SInt32 value = mValue;
    InitBevelButton(contentType, contentResID, title, menuID);
    // Writes the field directly instead of calling SetValue, and holds it within the control's
    // range. With a range of 1 to 5, a stored 9 becomes 5. The upper bound is at least 1, even
    // when the maximum is 0.
    if (IsMenuButton()) mValue = std::clamp(value, GetMinValue(), std::max(1, GetMaxValue()));
}

LBevelButton::LBevelButton(const SPaneInfo& paneInfo, MessageT valueMessage, SInt16 bevelKind,
                           SInt16 behavior, SInt16 contentType, SInt16 contentResID,
                           SInt16 textTraitsID, ConstStr255Param title, SInt32 initialValue,
                           SInt16 titlePlacement, SInt16 titleAlignment, SInt16 titleOffset,
                           SInt16 graphicAlignment, Point graphicOffset, Boolean centerPopupGlyph,
                           ClassIDT)
    : LControl(paneInfo, valueMessage, initialValue, 0, 1),
      LMenuController(static_cast<LControl&>(*this)), mBevelKind(bevelKind), mBehavior(behavior),
      mTextTraitsID(textTraitsID), mTitlePlacement(titlePlacement), mTitleAlignment(titleAlignment),
      mTitleOffset(titleOffset), mGraphicAlignment(graphicAlignment), mGraphicOffset(graphicOffset),
      mCenterPopupGlyph(centerPopupGlyph) {
    // Menu id 0 loads no menu. The range of 0 to 1 given to LControl supplies the off and on
    // values that clicks switch between.
    InitBevelButton(contentType, contentResID, title, 0);
}

LBevelButton::LBevelButton(const SPaneInfo& paneInfo, MessageT valueMessage, SInt16 bevelKind,
                           SInt16 behavior, SInt16 contentType, SInt16 contentResID,
                           SInt16 textTraitsID, ConstStr255Param title, SInt32 initialValue,
                           SInt16 menuID, SInt16 menuPlacement, ClassIDT)
    : LControl(paneInfo, valueMessage, initialValue, 0, 1),
      LMenuController(static_cast<LControl&>(*this)), mBevelKind(bevelKind), mBehavior(behavior),
      mTextTraitsID(textTraitsID), mMenuPlacement(menuPlacement) {
    // Placement, alignment, offsets and the centred arrow are not parameters of this form and keep
    // the defaults set in the class.
    InitBevelButton(contentType, contentResID, title, menuID);
}

void LBevelButton::InitBevelButton(SInt16 contentType, SInt16 contentResID, ConstStr255Param title,
                                   SInt16 menuID) {
    // The content type tells which member of the union is in use, so the two are set together. For
    // the handle types the pointer starts as null, which DrawContent skips until SetContentInfo
    // supplies one.
    mContent.contentType = contentType;
    // Handles are given later through SetContentInfo; from a layout only resource ids.
    if (contentType == kControlContentPictRes || contentType == kControlContentIconSuiteRes)
        mContent.u.resID = contentResID;
    else if (contentType != kControlContentTextOnly)
        mContent.u.picture = nullptr;
    // The first byte is the length, and only that many bytes are copied after it. A null title
    // becomes an empty one.
    mTitle[0] = title == nullptr ? 0 : title[0];
    if (mTitle[0] > 0) std::memcpy(mTitle + 1, title + 1, mTitle[0]);
    if (menuID != 0) {
        // If the menu fails to load, none is attached and the button behaves by its behaviour code
        // like one built without a menu.
        if (MenuRef menu = PopupMenuChoice::Load(menuID)) SetMacMenuH(menu);
    }
}

void LBevelButton::SetContentInfo(const ControlButtonContentInfo& info) {
    // Copies the handle, not what it refers to, so the caller must keep the picture or icon suite
    // alive for as long as the button shows it.
    mContent = info;
    Refresh();
}

StringPtr LBevelButton::GetDescriptor(Str255 outDescriptor) const {
    // The extra byte is the length itself, so an empty title still gives the caller a valid empty
    // string.
    std::memcpy(outDescriptor, mTitle, size_t(mTitle[0]) + 1);
    return outDescriptor;
}

void LBevelButton::SetDescriptor(ConstStr255Param descriptor) {
    mTitle[0] = descriptor == nullptr ? 0 : descriptor[0];
    if (mTitle[0] > 0) std::memcpy(mTitle + 1, descriptor + 1, mTitle[0]);
    Refresh();
}

void LBevelButton::SetValue(SInt32 value) {
    // Compares the stored value before and after the base class call, not the argument, so a call
    // that leaves the value as it was causes no redraw.
    const SInt32 before = mValue;
    LControl::SetValue(value);
    if (mValue != before) Refresh();
}

Boolean LBevelButton::TrackHotSpot(SInt16 inHotSpot, Point inPoint, SInt16 inModifiers) {
    if (!IsMenuButton()) return LControl::TrackHotSpot(inHotSpot, inPoint, inModifiers);
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return false;
    // The button is drawn at once, so that it already looks pushed in when Choose runs. The flag
    // has to be cleared before the second drawing, or the button would stay pushed in after the
    // menu is done.
    mPressed = true;
    if (FocusDraw()) DrawSelf();
    const SInt16 item = PopupMenuChoice::Choose(*this, GetMacMenuH(), frame, GetCurrentMenuItem());
    mPressed = false;
    if (FocusDraw()) DrawSelf();
    // Zero or less means nothing was chosen: the current item stays and the click is reported as
    // without result.
    if (item <= 0) return false;
    SetCurrentMenuItem(item);
    return true;
}

void LBevelButton::HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) {
    // Only crossing the button's edge changes the look, so moving the mouse about inside it does
    // not redraw it.
    if (inCurrInside != inPrevInside) {
        mPressed = inCurrInside;
        if (FocusDraw()) DrawSelf();
    }
    LControl::HotSpotAction(inHotSpot, inCurrInside, inPrevInside);
}

void LBevelButton::HotSpotResult(SInt16) {
    // A menu's choice was made the value while tracking.
    if (IsMenuButton()) return;
    // Any value other than the minimum switches back to the minimum: in a range of 0 to 1, 0
    // becomes 1 and 1 becomes 0. A push button leaves the value alone, so it broadcasts the
    // message itself.
    if (mBehavior == kControlBehaviorToggles)
        SetValue(mValue == GetMinValue() ? GetMaxValue() : GetMinValue());
    else if (mBehavior == kControlBehaviorSticky)
        SetValue(GetMaxValue()); // once on, a click changes nothing
    else
        BroadcastValueMessage();
}

void LBevelButton::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    // A menu button's value is an item number, not an on state, so it is left out of the look. A
    // disabled button never shows as pressed, whatever the flag says.
    ControlTheme::State state;
    state.enabled = IsEnabled();
    state.active = IsActive();
    state.pressed = mPressed && state.enabled;
    // Toggling and sticky buttons show pushed in while they are on.
    state.value =
        !IsMenuButton() && mBehavior != kControlBehaviorPushbutton && mValue != GetMinValue() ? 1
                                                                                              : 0;
    // The bevel comes first because it fills the whole frame and would cover the content, title
    // and arrow drawn after it.
    ControlTheme::Draw(ControlTheme::Part::BevelButton, frame, state);
    DrawContent(frame);
    Rect titleRect = frame;
    // The title gives up the arrow's room: in a frame from 0 to 100 it ends at 86. In a frame
    // narrower than 14 the right edge stops at the left one, so the rectangle is never inverted.
    if (IsMenuButton())
        titleRect.right = SInt16(std::max<SInt32>(frame.left, frame.right - kArrowRoom));
    const SInt16 justification = Justification(mTitleAlignment);
    // The offset moves the title in from the side it is flush with, and a centred title ignores
    // it. Flush right with an offset of 4, the title above would end at 82.
    if (justification == teFlushLeft) titleRect.left = SInt16(titleRect.left + mTitleOffset);
    if (justification == teFlushRight) titleRect.right = SInt16(titleRect.right - mTitleOffset);
    ControlText::DrawLine(ControlText::Of(mTitle), titleRect, mTextTraitsID, justification,
                          state.enabled && state.active);
    if (IsMenuButton()) DrawMenuArrow(frame);
}

void LBevelButton::DrawContent(const Rect& frame) const {
    Rect area = frame;
    // A frame from 0 to 20 leaves 3 to 17 for the graphic. The offset then moves that area without
    // resizing it, and a frame of 6 pixels or less in either direction leaves nothing to draw in.
    InsetRect(&area, kBevelInset, kBevelInset);
    OffsetRect(&area, mGraphicOffset.h, mGraphicOffset.v);
    if (EmptyRect(&area)) return;
    switch (mContent.contentType) {
    case kControlContentPictRes:
        ControlGraphic::Draw(ControlGraphic::kPictureGraphic, mContent.u.resID, area);
        break;
    case kControlContentIconSuiteRes:
        ControlGraphic::Draw(ControlGraphic::kIconGraphic, mContent.u.resID, area, mPressed);
        break;
    case kControlContentPictHandle:
        // A handle can be valid while its master pointer is null, as when the picture's memory has
        // been purged, so both levels are tested.
        if (mContent.u.picture != nullptr && *mContent.u.picture != nullptr)
            DrawPicture(mContent.u.picture, &area);
        break;
    case kControlContentIconSuiteHandle:
        if (mContent.u.iconSuite != nullptr)
            PlotIconSuite(&area, kAlignAbsoluteCenter,
                          mPressed ? kTransformSelected : kTransformNone, mContent.u.iconSuite);
        break;
    default:
        break;
    }
}

void LBevelButton::DrawMenuArrow(const Rect& frame) const {
    // At the right, or (a centred arrow) in the middle.
    const SInt16 middle = SInt16((frame.top + frame.bottom) / 2);
    // With the frame's right edge at 100, the arrow runs from 89 to 96, 3 pixels into its room.
    // Centred in a frame from 0 to 100, it runs from 46 to 53.
    const SInt16 left = mCenterPopupGlyph ? SInt16((frame.left + frame.right - kArrowWidth) / 2)
                                          : SInt16(frame.right - kArrowRoom + 3);
    const Rect arrow{SInt16(middle - kArrowWidth / 2), left,
                     SInt16(middle - kArrowWidth / 2 + kArrowWidth), SInt16(left + kArrowWidth)};
    // Pressed and value stay at their defaults, so the arrow itself looks the same while the menu
    // is up.
    ControlTheme::State state;
    state.enabled = IsEnabled();
    state.active = IsActive();
    ControlTheme::Draw(ControlTheme::Part::MenuArrow, arrow, state);
}
