/*
 * Defines the inspector's shared globals with their starting values, and passes commands and
 * status queries to whichever commander is the target at the moment of the call, remembering no
 * target between calls.
 */
#include "GUI/Panes/TextInspector/TextInspectorState.h"

WindowRef gMainWindowRef = nullptr;
MenuRef gFontPopupMenu = nullptr;
MenuRef gColorSetPopupMenu = nullptr;
MenuRef gLayersPopupMenu = nullptr;
SQuilloryPane* gPane = nullptr;
UInt16 g_nPointSize = 12;
UInt16 g_nFontWidthPercent = 50;
UInt16 lastPaneSelected = 1;

void ResetTextInspectorState() {
    gMainWindowRef = nullptr;
    // The window and menus are only forgotten here, not disposed. The starting values are repeated
    // in this function, so a changed initializer above needs the same change here.
    gFontPopupMenu = gColorSetPopupMenu = gLayersPopupMenu = nullptr;
    gPane = nullptr;
    g_nPointSize = 12;
    g_nFontWidthPercent = 50;
    lastPaneSelected = 1;
}

bool SendInspectorCommand(CommandT command) {
    LCommander::SetUpdateCommandStatus(true);
    LCommander* target = LCommander::GetTarget();
    return target != nullptr && target->ProcessCommand(command, nullptr);
}

InspectorCommandStatus InspectorStatus(CommandT command) {
    InspectorCommandStatus status;
    if (LCommander* target = LCommander::GetTarget())
        target->ProcessCommandStatus(command, status.enabled, status.usesMark, status.mark,
                                     status.name);
    return status;
}
