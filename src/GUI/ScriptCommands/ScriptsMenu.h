#pragma once
// What the application does for the Scripts menu while it builds its menu bar.

#include "Platform/Files/FileRecords.h"

class LAttachable;
class LMenuBar;

inline constexpr short kScriptsMenuID = 135;
// The most scripts listed from the folder.
inline constexpr short kMostScripts = 64;

// When the folder that 'STR#' 135 item 1 names lies beside the application's file: makes menu
// 135 from its resource, attaches a scripts menu handler for the folder to the application
// (which owns it), inserts the text of 'STR#' 135 item 2 before the menu's last item and
// installs the menu at the end of the menu bar. The menu's title stays its text. True when the
// menu was installed; without the folder nothing happens, and what LMenu throws for a missing
// or damaged menu resource goes to the caller before anything is attached.
bool InstallScriptsMenu(LMenuBar& menuBar, LAttachable& application, const FSSpec& appFile);
