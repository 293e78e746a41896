#pragma once
// The options of the single-call dialogs, filled with the defaults when made.

#include "Platform/Navigation/Navigation.h"

class MNavDialogOptions : public NavDialogOptions {
public:
    // Throws the result of a failure.
    MNavDialogOptions();
};
