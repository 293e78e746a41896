/*
 * Stores a new traits id and redraws only on change.
 */
#include "Platform/Framework/Controls/LTextGroupBox.h"

void LTextGroupBox::SetTextTraitsID(SInt16 traitsID) {
    if (traitsID == mTextTraitsID) return;
    mTextTraitsID = traitsID;
    Refresh();
}
