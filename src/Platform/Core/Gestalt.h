#pragma once
// Gestalt: what the layer's managers offer, by selector.

#include "Platform/Core/MacTypes.h"

constexpr OSErr gestaltUndefSelectorErr = -5551;

// The Menu Manager's attributes: present, with the calls that enable and disable items.
constexpr OSType gestaltMenuMgrAttr = FourCC("menu");
constexpr SInt32 gestaltMenuMgrPresent = 1;
constexpr SInt32 gestaltMenuMgrEnableCalls = 2;

// The Finder's attributes: there is no Finder (files come back from the Trash through the
// program itself), so the selector is unknown.
constexpr OSType gestaltFinderAttr = FourCC("fndr");

// AppleScript's attributes: nothing here compiles or runs AppleScript, so the answer holds no
// bit (bit 0 would say that AppleScript is present).
constexpr OSType gestaltAppleScriptAttr = FourCC("ascr");
constexpr SInt32 gestaltAppleScriptPresent = 1;

// The ColorSync version: the colour management over lcms2 answers 2.5 (0x0250, 592).
constexpr OSType gestaltColorMatchingVersion = FourCC("cmtc");
constexpr SInt32 gestaltColorSync25 = 0x0250;

// The system version, in binary-coded decimal: 10.4.9 (0x1049).
constexpr OSType gestaltSystemVersion = FourCC("sysv");
constexpr SInt32 gestaltSystemVersionValue = 0x1049;

// The Drag Manager's attributes, as bit numbers: present, and drags can carry images.
constexpr OSType gestaltDragMgrAttr = FourCC("drag");
constexpr SInt32 gestaltDragMgrPresent = 0;
constexpr SInt32 gestaltDragMgrHasImageSupport = 3;

// The Component Manager's version: present, for the components the program registers.
constexpr OSType gestaltComponentMgr = FourCC("cpnt");
constexpr SInt32 gestaltComponentMgrVersion = 3;

namespace GestaltTesting {
// The version 'cmtc' answers from now on (0: no colour management).
void SetColorMatchingVersion(SInt32 version);
// Whether 'drag' answers the image bit from now on (it does at the start).
void SetDragImageSupport(bool supported);
// Whether 'cpnt' answers the Component Manager present from now on (it does at the start).
void SetComponentManagerPresent(bool present);
} // namespace GestaltTesting

// The answer to the selector; gestaltUndefSelectorErr (response untouched) for one the layer
// does not know.
OSErr Gestalt(OSType selector, SInt32* response);
