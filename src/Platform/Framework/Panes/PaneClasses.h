#pragma once
// Registers the pane, view and window classes of this folder with the class registrar under
// their class ids (LDialogBox also under 'dlog'), for layouts to name.

namespace PaneClasses {

void RegisterClasses();

} // namespace PaneClasses
