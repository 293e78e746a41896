#pragma once
// Text in the desktop theme's fonts, drawn on a Quartz context whose y axis points down (as a
// view's or a flipped row's is): the theme's label font is the GTK theme's label font, laid
// out by Pango in the theme's label colour.

#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Quartz/CGContext.h"
#include "Platform/QuickDraw/QDPorts.h"

using ThemeFontID = UInt16;
using ThemeDrawState = UInt32;

enum : ThemeFontID {
    kThemeSystemFont = 0,
    kThemeLabelFont = 102,
};
enum : ThemeDrawState {
    kThemeStateInactive = 0,
    kThemeStateActive = 1,
};
enum : SInt16 {
    teFlushDefault = 0,
    teCenter = 1,
    teFlushRight = -1,
    teFlushLeft = -2,
};

// Lays the text out in the box (wrapped at its width when asked, else on one line), from the
// box's top, aligned by the justification, clipped to the box. paramErr for a null text, box
// or context. An inactive state draws in the theme's insensitive colour.
OSStatus DrawThemeTextBox(CFStringRef text, ThemeFontID font, ThemeDrawState state,
                          Boolean wrapToWidth, const Rect* bounds, SInt16 just,
                          CGContextRef context);
