#include "GUI/Panes/DialogMenu/SDialogMenu.h"

void SDialogMenu::AvoidToolbars(Rect&, const LWindow*) {}
