#pragma once
// The message dialog as the project window's commands run it on a working copy of a text site:
// over the canvas pane, with the project's colour profile, custom colours and class, merge
// fields, current label and label count, the text tab first, and the current panel's label
// sheet.

#include "GUI/InsertCommands/MessageDialog/SMessageDialog.h"

#include <memory>

class SQuilloryPane;

std::unique_ptr<SMessageDialog> MakeProjectMessageDialog(SQuilloryPane& pane,
                                                         const HORef<SSite>& copy);
