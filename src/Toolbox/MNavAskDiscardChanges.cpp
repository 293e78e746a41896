/*
 * Runs the discard question with this object as callback data; a cancel returns normally.
 */
#include "Toolbox/MNavAskDiscardChanges.h"

void MNavAskDiscardChanges::DoAskDiscardChanges(NavAskDiscardChangesResult& answer,
                                                NavDialogOptions* options) {
    CheckRunResult(NavAskDiscardChanges(options, &answer, sCallbackEventProc, this));
}
