#pragma once
// A platform dialog made for the wrapper, from a dialog resource or from parameters, and
// disposed of by its destructor.

#include "Toolbox/MDialog.h"

class MNewDialog : public MDialog {
public:
    MNewDialog(SInt16 dialogID, WindowRef behind, void* storage = nullptr);
    // A colour dialog (NewColorDialog) with colour set, else NewDialog.
    MNewDialog(const Rect& bounds, Handle items, ConstStr255Param title, Boolean visible,
               SInt16 procID, WindowRef behind, Boolean goAway, Boolean colour,
               void* storage = nullptr);
    ~MNewDialog() override;

private:
    void* mStorage;
};
