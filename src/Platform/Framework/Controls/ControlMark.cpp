/*
 * Draws a check box or radio button in one pass: it erases the frame, has ControlTheme draw the
 * mark from the control's current state, and has ControlText draw the title in the space left.
 */
#include "Platform/Framework/Controls/ControlMark.h"

#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"

namespace ControlMark {

void Draw(const LControl& control, ControlTheme::Part mark, ConstStr255Param title,
          SInt16 textTraitsID, bool pressed) {
    Rect frame;
    if (!control.CalcLocalFrameRect(frame)) return;
    // A theme mark sits on the window's background, which the port does not hold.
    EraseRect(&frame);
    // The mark shrinks to fit a low frame: 20 high gives side 14 placed 3 down, 10 high gives side
    // 10 at the top.
    const SInt16 side =
        std::min<SInt16>(ControlTheme::MarkSize(), SInt16(frame.bottom - frame.top));
    const SInt16 top = SInt16(frame.top + (frame.bottom - frame.top - side) / 2);
    const Rect box{top, frame.left, SInt16(top + side), SInt16(frame.left + side)};
    ControlTheme::State state;
    state.enabled = control.IsEnabled();
    state.active = control.IsActive();
    // A disabled control does not show a press.
    state.pressed = pressed && state.enabled;
    state.value = control.GetValue();
    ControlTheme::Draw(mark, box, state);
    Rect text = frame;
    text.left = SInt16(box.right + 4);
    ControlText::DrawLine(ControlText::Of(title), text, textTraitsID, teFlushLeft,
                          state.enabled && state.active);
}

} // namespace ControlMark
