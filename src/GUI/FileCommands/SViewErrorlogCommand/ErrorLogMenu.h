#pragma once
// What the application does for the error log while it builds its menu bar.

class LCommander;
class LMenuBar;

// When logging is on: makes menu 1152 from its resource, attaches the error-log menu handler
// and the view-log command to the application (which owns them) and appends the menu to the
// menu bar. With logging off nothing happens. True when the menu was appended; what LMenu
// throws for a missing or damaged menu resource goes to the caller before anything is attached.
bool AppendErrorLogMenu(LMenuBar& menuBar, LCommander* application);

inline constexpr short kErrorLogMenuID = 1152;
