#pragma once
// The modal dialog (layout 4102) that edits the identity of one entry of a container: its name,
// type, category and mask, each shown as the text of the entry's property ('pnam', 'VxRt',
// 'VxRc', 'VxRm') and, on OK, handed back to the entry as text, which converts it. The entry's
// model object is not owned; what it throws for a text it refuses leaves OnOK and Run, with the
// properties before that one already set.

#include "GUI/Utility/SDialogHandler.h"

class LModelObject;

class SVexResDialog : public SDialogHandler {
public:
    static constexpr ResIDT kLayoutID = 4102;

    // Builds the dialog, fills its four fields from the entry's properties and shows it at its
    // saved position. Throws what building the window or reading a property throws.
    SVexResDialog(LCommander* super, LModelObject* modelObject);
    ~SVexResDialog() override;

    // Runs the dialog until OK (true, after OnOK), Cancel or the close box (false).
    virtual Boolean Run();
    // Sets the name, type, category and mask, in this order, from the fields' texts.
    virtual Boolean OnOK();

private:
    LModelObject* mModelObject;
};
