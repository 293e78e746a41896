#pragma once
// Shrink to Fit: every group-selected site of the current panel fits its frame to what it shows
// (a graphic to its picture, a text to its text, a group to its selected members). The project
// counts as changed. Construct it and post it.

#include "GUI/Document/Actions/SEditLayoutAction.h"

class SShrinkToFitAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SShrinkToFitAction(SInt16 stringList, SQuilloryPane* pane);
};
