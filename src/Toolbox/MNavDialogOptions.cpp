/*
 * Zeroes the options, then loads Navigation Services' defaults over them.
 */
#include "Toolbox/MNavDialogOptions.h"

#include "Platform/Core/LException.h"

MNavDialogOptions::MNavDialogOptions() : NavDialogOptions{} {
    const OSErr err = NavGetDefaultDialogOptions(this);
    if (err != noErr) LException::Throw(err);
}
