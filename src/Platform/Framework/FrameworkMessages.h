#pragma once
// The framework's message and command numbers, and the command-status record.
//
// Commands travel the commander chain as messages of their own number. A menu item that
// carries no command of its own sends a synthetic command: -(menu id × 65536 + item).

#include "Platform/Framework/FrameworkTypes.h"
// The marks of menu items (noMark, checkMark) that command status answers with.
#include "Platform/Menus/MenuRecord.h"

enum : MessageT {
    msg_Nothing = 0,
    msg_AnyMessage = -2,
    msg_Event = 810,
    msg_DrawOrPrint = 811,
    msg_Click = 812,
    msg_AdjustCursor = 813,
    msg_KeyPress = 814,
    msg_CommandStatus = 815,
    msg_PostAction = 816,
    msg_FinishCreate = 817,
    // What a dialog's OK and Cancel buttons broadcast.
    msg_OK = 900,
    msg_Cancel = 901,
};

enum : CommandT {
    cmd_Nothing = 0,
    cmd_About = 1,
    cmd_New = 2,
    cmd_Open = 3,
    cmd_Close = 4,
    cmd_Save = 5,
    cmd_Revert = 7,
    cmd_PageSetup = 8,
    cmd_Print = 9,
    cmd_Quit = 10,
    cmd_Undo = 11,
    cmd_Cut = 12,
    cmd_Copy = 13,
    cmd_Paste = 14,
    cmd_Clear = 15,
    cmd_SelectAll = 16,
    cmd_ShowClipboard = 19,
    cmd_Preferences = 27,
    cmd_Redo = 28,
    // Asked of a commander that Tab would make the target: handled when it may become one.
    msg_TabSelect = 201,
};

// String lists of the Undo and Redo items' texts; item 1 is the text shown when there is
// nothing to undo or redo.
enum : ResIDT {
    STRx_RedoEdit = 150,
    STRx_UndoEdit = 151,
};
enum : SInt16 {
    str_CantRedoUndo = 1,
};

// What a command-status request (msg_CommandStatus) carries: where to write whether the
// command is enabled, whether its item shows a mark and which, and its item text.
struct SCommandStatus {
    Boolean* enabled;
    Boolean* usesMark;
    UInt16* mark;
    StringPtr name;
    CommandT command;
};
