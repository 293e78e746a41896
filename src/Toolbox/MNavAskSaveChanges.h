#pragma once
// The question whether to save a changed document before it is closed or the application quits.

#include "Toolbox/MNavigation.h"

class MNavAskSaveChanges : public MNavigation {
public:
    explicit MNavAskSaveChanges(MNavigationEventHandler* handler) : MNavigation(handler) {}

    // The answer: kNavAskSaveChangesSave, kNavAskSaveChangesCancel or
    // kNavAskSaveChangesDontSave. A failure is logged, then thrown.
    void DoAskSaveChanges(NavAskSaveChangesResult& answer, NavAskSaveChangesAction action,
                          NavDialogOptions* options);
};
