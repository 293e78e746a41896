#pragma once
// The question whether to discard a document's changes and go back to the saved file.

#include "Toolbox/MNavigation.h"

class MNavAskDiscardChanges : public MNavigation {
public:
    explicit MNavAskDiscardChanges(MNavigationEventHandler* handler) : MNavigation(handler) {}

    // The answer: kNavAskDiscardChanges or kNavAskDiscardChangesCancel.
    void DoAskDiscardChanges(NavAskDiscardChangesResult& answer, NavDialogOptions* options);
};
