#pragma once
// Views that draw themselves: a view of a registered class whose handler takes the hit-test
// event is shown by a drawing area (other views of registered classes are text widgets,
// HIView.h); in an interface file it takes the place of its placeholder. Its handlers hear,
// each event with the view as its direct object (typeControlRef):
//   kEventControlDraw with kEventParamCGContextRef (typeCGContextRef): a Quartz context over the
//   area's pixels, the y axis pointing down, one unit a pixel, origin at the view's top left;
//   kEventControlHitTest with kEventParamMouseLocation (typeHIPoint, in the view's bounds) for a
//   press of the left mouse button, which also gives the area the keyboard focus; a part the
//   answer names (kEventParamControlPart, above 0) is then hit (kEventControlHit);
//   kEventTextInputUnicodeForKeyEvent for a key pressed while the area has the focus: the key's
//   character in UTF-16 (kEventParamTextInputSendText, typeUnicodeText); the key goes on to GTK
//   when no handler takes it;
//   kEventControlBoundsChanged when the area gets another size (the frame follows it).
//   kEventControlEnabledStateChanged when the view is enabled or disabled.
// A disabled view takes no presses or keys. While the area has the focus, the view's focus part
// is 1 (HIViewGetFocusPart).

#include "Platform/HIView/HIView.h"

enum : UInt32 {
    kEventControlHitTest = 3,
    kEventControlEnabledStateChanged = 161,
    kEventClassTextInput = 'text',
    kEventTextInputUnicodeForKeyEvent = 2,
};
enum : OSType {
    kEventParamTextInputSendText = 'tstx',
    typeUnicodeText = 'utxt',
};

// Whether the view's class takes the hit-test event (its views draw themselves).
bool HIViewClassDrawsItself(HIViewRef view);
