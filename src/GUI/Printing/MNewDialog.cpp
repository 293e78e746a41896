/*
 * Creates a Dialog Manager dialog while the MDialog base is being initialised, either from a
 * resource or from parameters, and disposes of it on destruction.
 */
#include "GUI/Printing/MNewDialog.h"

MNewDialog::MNewDialog(SInt16 dialogID, WindowRef behind, void* storage)
    : MDialog(GetNewDialog(dialogID, storage, behind), true), mStorage(storage) {}

MNewDialog::MNewDialog(const Rect& bounds, Handle items, ConstStr255Param title, Boolean visible,
                       SInt16 procID, WindowRef behind, Boolean goAway, Boolean colour,
                       void* storage)
    : MDialog(
          colour
              ? NewColorDialog(storage, &bounds, title, visible, procID, behind, goAway, 0, items)
              : NewDialog(storage, &bounds, title, visible, procID, behind, goAway, 0, items),
          true),
      mStorage(storage) {}

// Runs before the MDialog part is destroyed, while m_dialog still names the dialog.
MNewDialog::~MNewDialog() {
    DisposeDialog(m_dialog);
}
