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

// The answer to the selector; gestaltUndefSelectorErr (response untouched) for one the layer
// does not know.
OSErr Gestalt(OSType selector, SInt32* response);
