#pragma once
// Registers the framework's control classes with the class registrar, so that layouts can
// name them: the popup button, the edit text, the little arrows, the tabs control and the
// slider; and has scroll bars drawn with the desktop theme like the control panes. The other pane
// and attachment classes are registered one by one by the program (TRegistrar). The control panes
// implement this.

class UControlRegistry {
public:
    static void RegisterClasses();
};
