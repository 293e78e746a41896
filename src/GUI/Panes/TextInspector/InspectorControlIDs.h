#pragma once
// The controls of the text inspector's window by their ids (signature, id), the text controls
// in the order the enable and modifier loops go by, and the lookup of a control of the window.

#include "Platform/HIView/HIViewControls.h"

// The window's controls (signature, id).
inline constexpr ControlID kPlainButtonID = {'none', 0};
inline constexpr ControlID kComboBoxID = {'fntp', 3000};
inline constexpr ControlID kWrapCheckBoxID = {'wrap', 0};
inline constexpr ControlID kVertCheckBoxID = {'vert', 0};
inline constexpr ControlID kHalfSpaceCheckBoxID = {'hspc', 0};
inline constexpr ControlID kLineSpaceCheckBoxID = {'lspc', 0};
inline constexpr ControlID kItalicButtonID = {'ital', 0};
inline constexpr ControlID kBoldButtonID = {'bold', 0};
inline constexpr ControlID kTiltButtonID = {'tilt', 0};
inline constexpr ControlID kStaggerButtonID = {'stag', 0};
inline constexpr ControlID kWackyButtonID = {'wide', 0};
inline constexpr ControlID kFontSizeButtonID = {'size', 0};
inline constexpr ControlID kLeftAlignButtonID = {'left', 0};
inline constexpr ControlID kRightAlignButtonID = {'rght', 0};
inline constexpr ControlID kCenterAlignButtonID = {'cntr', 0};
inline constexpr ControlID kFullAlignButtonID = {'full', 0};
inline constexpr ControlID kTextStyleGroupID = {'tsty', 0};
inline constexpr ControlID kTextAlignGroupID = {'taln', 0};
inline constexpr ControlID kTextSpacingGroupID = {'tspc', 0};
inline constexpr ControlID kPointSizeArrowsID = {'szar', 0};
inline constexpr ControlID kPointSizeEditID = {'size', 0};
inline constexpr ControlID kPointSizeRadioID = {'ptsz', 0};
inline constexpr ControlID kPointSizeGroupID = {'psgr', 0};
inline constexpr ControlID kFontWidthArrowsID = {'fwar', 0};
inline constexpr ControlID kFontWidthEditID = {'wdth', 0};
inline constexpr ControlID kCustomizeButtonID = {'cstm', 0};
inline constexpr ControlID kColorLayersPopupID = {'laym', 2001};
inline constexpr ControlID kColorSetsPopupID = {'sshm', 140};
inline constexpr ControlID kColorBrowserViewID = {'ClrP', 0};
inline constexpr ControlID kTabControlID = {'PRTT', 1000};
inline constexpr OSType kTabPaneSignature = 'PRTB';

// The text controls, in the order the enable and modifier loops go by.
inline constexpr int kTextControlCount = 25;
extern const ControlID controlIds[kTextControlCount];
// The modifier bit each of controlIds[2] to controlIds[10] shows.
inline constexpr int kFirstModifierControl = 2;
inline constexpr int kLastModifierControl = 10;
UInt16 ModifierBitOfControl(int index);
// The indexes of the four alignment buttons.
inline constexpr int kAlignmentControls[] = {12, 14, 15, 16};

// The control of the inspector window with the id, or null.
ControlRef InspectorControl(const ControlID& id);
