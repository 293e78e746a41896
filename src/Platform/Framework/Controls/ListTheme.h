#pragma once
// The colours of lists in the desktop theme: the text and background of a list view and the
// background of its selected rows, for the panes that draw list cells themselves.

#include "Platform/QuickDraw/QDPorts.h"

namespace ListTheme {

struct Colors {
    RGBColor text;
    RGBColor background;
    RGBColor highlight;
    RGBColor sortColumn; // the background of the column a list is sorted by
    RGBColor separator;  // the lines between rows
};

// The theme's list-view colours (as a window in the background shows them when not active);
// without a display black text on white, with the old system's lavender highlight, a light
// grey sort column and white lines between rows.
Colors Get(bool active);
// Makes the text colour the current port's foreground and the background its background.
void Apply(const Colors& colors);

} // namespace ListTheme
