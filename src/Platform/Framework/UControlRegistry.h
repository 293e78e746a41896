#pragma once
// Registers the framework's control classes with the class registrar. The toolkit-free core
// has none of its own; the control panes register here when they are built.

class UControlRegistry {
public:
    static void RegisterClasses();
};
