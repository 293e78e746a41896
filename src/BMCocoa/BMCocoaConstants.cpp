#include "BMCocoa/BMCocoaConstants.h"

const int nHelpIDMailMerge = 2900;
const int nHelpIDPublishHTML = 2901;
const int nHelpIDInsertPlaylistDialog = 2902;
const int nBufferSizeInsertPlaylistDialog = 2048;
// The second name of the same stored word.
extern "C" __attribute__((alias("nBufferSizeInsertPlaylistDialog")))
const int nArraySizeInsertPlaylistDialog;
