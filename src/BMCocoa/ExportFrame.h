#pragma once
// The pattern every export of the bundle follows: an `_init` export makes the dialog's
// controller, every other export forwards to exactly one operation of the shared controller, and
// no failure (a missing controller, or anything thrown inside) leaves an export: it becomes the
// export's failure value.

#include <new>

// An operation's yes or no as an export's result.
inline int ExportYesNo(bool yes) {
    return yes ? 0 : -1;
}

// `_init` of a dialog driven by an interface object: -1 for a null object or a controller that
// did not become the shared one (its window failed to load), else 0.
template <typename Controller, typename Interface>
int InitWithAppController(Interface* application) {
    if (application == nullptr) return -1;
    try {
        Controller* made = new Controller(application);
        if (Controller::sharedController() == made) return 0;
        delete made;
    } catch (...) {
    }
    return -1;
}

// `_init` of a dialog driven by callbacks: 0 once the controller was made, -1 when making it
// failed. A controller whose window failed to load is dropped; the exports after it then find
// no shared controller. `store` keeps the callbacks in the controller that became shared.
template <typename Controller, typename Store> int InitWithCallbacks(Store store) {
    try {
        Controller* made = new Controller();
        if (Controller::sharedController() != made) {
            delete made;
            return 0;
        }
        store(*made);
        return 0;
    } catch (...) {
        return -1;
    }
}

// Any other export: the operation's result on the shared controller, or `failure`.
template <typename Controller, typename Operation>
int ForwardToShared(int failure, Operation operation) {
    Controller* shared = Controller::sharedController();
    if (shared == nullptr) return failure;
    try {
        return operation(*shared);
    } catch (...) {
        return failure;
    }
}
