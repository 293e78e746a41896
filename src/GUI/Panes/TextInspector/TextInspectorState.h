#pragma once
// What the text inspector's window and its control handlers share, one copy for the program:
// the handlers are plain callbacks that reach the inspector only through it. Also the commands
// the controls send. The controls' ids are in InspectorControlIDs.h.

#include "Platform/Framework/LCommander.h"
#include "Platform/Menus/MenuRecord.h"
#include "Platform/Windows/Windows.h"

class SQuilloryPane;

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
