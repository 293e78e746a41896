#pragma once
// What the text inspector's window and its control handlers share, one copy for the program:
// the handlers are plain callbacks that reach the inspector only through it. Also the ids of
// the window's controls and the commands they send.

#include "Platform/Framework/LCommander.h"
#include "Platform/HIView/HIViewControls.h"

class SQuilloryPane;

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

// The program's own event class and the kinds its number fields post.
enum : UInt32 {
    kEventClassUser = 'user',
    kEventUserPointSizeChanged = 'chps',
    kEventUserFontWidthChanged = 'chfw',
};

// The commands the controls send and the statuses they ask for.
enum : CommandT {
    cmd_FontOther = 303,
    cmd_Plain = 401,
    cmd_Bold = 402,
    cmd_Italic = 403,
    cmd_FontWidth = 3402,
    cmd_Tilted = 3413,
    cmd_Wacky = 3414,
    cmd_Staggered = 3415,
    cmd_CustomizeEffect = 3501,
    cmd_FrontFace = 3061,
    cmd_InsideBackFace = 3062,
    cmd_InsideFrontFace = 3063,
    cmd_BackFace = 3064,
    cmd_ToggleInspector = 3622,
    cmd_LinearGradiant = 3642,
    cmd_RadialGradiant = 3643,
    cmd_LeftAligned = 3801,
    cmd_HorCentered = 3802,
    cmd_RightAligned = 3803,
    cmd_HorWordJust = 3805,
    cmd_WordWrap = 3821,
    cmd_SpacedLetters = 3823,
    cmd_SpacedWords = 3824,
    cmd_Vertical = 3825,
    cmd_SelectLayer = 4100,
    cmd_LayerColor = 4200,
};
inline constexpr ResIDT menu_Colorsets = 140;
// The undo texts of a font chosen in the font popup.
inline constexpr ResIDT kSetFontTextsID = 28276;

extern WindowRef gMainWindowRef;
extern MenuRef gFontPopupMenu;
extern MenuRef gColorSetPopupMenu;
extern MenuRef gLayersPopupMenu;
extern SQuilloryPane* gPane;
extern UInt16 g_nPointSize;        // whole points, shown in the size field
extern UInt16 g_nFontWidthPercent; // percent, shown in the width field
extern UInt16 lastPaneSelected;    // the tab whose pane shows

// Everything back as at start (for tests).
void ResetTextInspectorState();

// The control of the inspector window with the id, or null.
ControlRef InspectorControl(const ControlID& id);

// Sends the command to the current target as the menus do: with command-status updating on.
// Answers whether the target handled it; false without a target.
bool SendInspectorCommand(CommandT command);
// Asks the current target for the command's status; false (and all cleared) without a target.
struct InspectorCommandStatus {
    Boolean enabled = false;
    Boolean usesMark = false;
    UInt16 mark = 0;
    Str255 name{};
};
InspectorCommandStatus InspectorStatus(CommandT command);
