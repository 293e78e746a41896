#pragma once
// The look of the framework's control panes: each part drawn into the current port at a
// rectangle of its local coordinates with the desktop theme's drawing (GTK's theme engine on a
// Cairo context over the port's pixels, inside the port's clip and visible regions). Without a
// display the parts are drawn in plain QuickDraw, so layouts work and test the same way.

#include "Platform/Framework/Panes/LScrollBar.h"
#include "Platform/QuickDraw/QDPorts.h"

namespace ControlTheme {

enum class Part {
    PushButton,
    DefaultButton, // a push button that Return presses
    BevelButton,
    CheckBox,    // the box alone
    RadioButton, // the round mark alone
    PopupButton, // the button with its arrow
    EditField,   // the field's frame and background
    GroupBox,    // the frame of a group
    ListFrame,   // the frame of a list or table
    Placard,     // a flat background
    MenuArrow,   // the arrow that marks a button with a menu, pointing down
    // The triangle that opens an outline's row: pointing right, or down for a value of 1.
    DisclosureTriangle,
    // A tab of a row of tabs across the top of a tab panel (value 1: the chosen tab), and the
    // frame of the panel below them.
    Tab,
    TabPanel,
    // A slider's track and its thumb; wider than tall lies horizontally.
    SliderTrack,
    SliderThumb,
};

struct State {
    bool enabled = true;
    bool active = true;
    bool pressed = false;
    bool focused = false;
    // 0 off, 1 on, 2 mixed (check boxes and radio buttons).
    SInt32 value = 0;
};

// Draws the part's background and frame (and its mark or arrow) filling the rectangle.
void Draw(Part part, const Rect& rect, const State& state);
// The side of the mark of a check box or radio button, in pixels.
SInt16 MarkSize();
// Draws a scroll bar in the theme's look (trough, slider and arrow buttons); false without a
// display, leaving the bar to its plain look. Installed as every scroll bar's drawing.
bool DrawScrollBar(const SScrollBarLook& look);
// Whether drawing uses the desktop theme (a display is open).
bool UsesDesktopTheme();

} // namespace ControlTheme
