/*
 * Construction only reads both settings; the block may then change them, and leaving it by
 * exception restores them too.
 */
#include "GUI/Printing/StMonoState.h"

#include "Drawlib/d_settings.h"
#include "GUI/Printing/SPrintRegistry.h"

StMonoState::StMonoState()
    : mSavedDrawing(TSDraw_Monochrome()), mSavedRegistry(SPrintRegistry::Monochrome()) {}

StMonoState::~StMonoState() {
    TSDraw_Set_Monochrome(mSavedDrawing);
    SPrintRegistry::SetMonochrome(mSavedRegistry);
}
