#pragma once
// The constants the application reads from the bundle by name.

#include "BMCocoa/BMCocoaExport.h"

// Help ids that the wizards pass to their help callbacks.
BMCOCOA_EXPORT const int nHelpIDMailMerge;
BMCOCOA_EXPORT const int nHelpIDPublishHTML;
BMCOCOA_EXPORT const int nHelpIDInsertPlaylistDialog;
// The size of the playlist text callback's buffer, exported under two names for one word.
BMCOCOA_EXPORT const int nBufferSizeInsertPlaylistDialog;
BMCOCOA_EXPORT const int nArraySizeInsertPlaylistDialog;

// Help ids passed to an interface object's ShowHelp.
constexpr int kHelpIDChooseProject = 2903;
constexpr int kHelpIDWelcome = 2905;
