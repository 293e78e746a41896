#include "GUI/Panes/Buttons/SStdButton.h"

Handle SStdButton::sClickSound = nullptr;
