#pragma once
// The undoable changes of a label sheet: a new label after the current one, the current label
// deleted, and the current label's texts made copies of the first label's. Each is made when
// its command runs: the base first keeps the panels and the label state as they were, then the
// action changes the current panel's per-label texts and the model's labels; undo and redo swap
// the two states. Text sites that show the same text on every label are left alone.

#include "GUI/Document/Actions/SEditLayoutAction.h"

class SAddLabelAction : public SEditLayoutAction {
public:
    SAddLabelAction(SInt16 resID, SQuilloryPane* pane);
    ~SAddLabelAction() override;
};

class SDeleteLabelAction : public SEditLayoutAction {
public:
    SDeleteLabelAction(SInt16 resID, SQuilloryPane* pane);
    ~SDeleteLabelAction() override;
};

class SResetLabelAction : public SEditLayoutAction {
public:
    SResetLabelAction(SInt16 resID, SQuilloryPane* pane);
    ~SResetLabelAction() override;
};
