#include "GUI/Panes/Buttons/SRadioButton.h"

Handle SRadioButton::sClickSound = nullptr;
