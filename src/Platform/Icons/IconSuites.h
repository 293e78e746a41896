#pragma once
// Icon suites of the Icon Utilities: up to six icons of one picture ('ICN#', 'icl4', 'icl8' at
// 32 by 32, 'ics#', 'ics4', 'ics8' at 16 by 16; the '#' kinds hold the 1-bit image and its
// mask), from icon resources of the resource chain or added one by one, and drawn into the
// current port.

#include "Platform/QuickDraw/QDPorts.h"

using IconSuiteRef = Handle;
using IconSelectorValue = UInt32;
using IconAlignmentType = SInt16;
using IconTransformType = SInt16;

enum : IconSelectorValue {
    kSelectorLarge1Bit = 0x00000001,
    kSelectorLarge4Bit = 0x00000002,
    kSelectorLarge8Bit = 0x00000004,
    kSelectorSmall1Bit = 0x00000100,
    kSelectorSmall4Bit = 0x00000200,
    kSelectorSmall8Bit = 0x00000400,
    kSelectorAllAvailableData = 0xFFFFFFFF,
};

enum : IconAlignmentType {
    kAlignNone = 0,
    kAlignAbsoluteCenter = 5,
};

enum : IconTransformType {
    kTransformNone = 0,
    kTransformSelected = 0x4000,
};

enum : OSErr {
    noMaskFoundErr = -1000,
    invalidIconRefErr = -2580,
};

OSErr NewIconSuite(IconSuiteRef* theIconSuite);
// The icons of the resource id that the selector names; a system family (ThemeIcons) without
// any of them in the resources has the desktop theme's icons of its name. resNotFound (and no
// suite) when there is none of them.
OSErr GetIconSuite(IconSuiteRef* theIconSuite, SInt16 theResID, IconSelectorValue selector);
// The suite holds the handle as the icon of the type (one of the six), in place of any before.
OSErr AddIconToSuite(Handle theIconData, IconSuiteRef theSuite, ResType theType);
OSErr GetIconFromSuite(Handle* theIconData, IconSuiteRef theSuite, ResType theType);
// With disposeData the icons go too, but for those of resources, which their resource maps
// keep for every suite of the family.
OSErr DisposeIconSuite(IconSuiteRef theIconSuite, Boolean disposeData);
// Draws the icon that suits the rectangle best (the large icons from 32 pixels on, the deepest
// that the suite has), scaled into it and, centred, at its middle; noMaskFoundErr when the suite
// has no mask of the size.
OSErr PlotIconSuite(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
                    IconSuiteRef theIconSuite);
