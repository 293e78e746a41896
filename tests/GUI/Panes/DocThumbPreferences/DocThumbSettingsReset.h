#pragma once
// Puts the process's thumbnail settings back to their initial values (512 pixels, 3 levels,
// JPEG at quality 512, the pale blank colour) through their own setters, so that tests that
// change them leave nothing behind.

#include "GUI/Panes/DocThumbPreferences/SDocThumbPreferences.h"

inline void DocThumbSettingsReset() {
    SDocThumbPreferences& settings = SDocThumbPreferences::GetInstance();
    settings.SetFormat(FourCC("JPEG"));
    settings.SetQuality(512);
    settings.SetBlankColor({0xFAFA, 0xFAFA, 0xEBEB});
    // The edge steps one power of two a request; levels of 3 fit every edge from 256 up.
    settings.SetNumberOfMipLevels(3);
    for (int step = 0; step < 8 && settings.GetDimensions() != 512; ++step)
        settings.SetDimensions(512 + (settings.GetDimensions() < 512 ? 1 : -1));
    settings.SetNumberOfMipLevels(3);
}
