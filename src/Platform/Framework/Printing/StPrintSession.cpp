/*
 * Opens a session only when the specification has none, and closes only a session it opened
 * itself.
 */
#include "Platform/Framework/Printing/StPrintSession.h"

#include "Platform/Framework/Printing/LPrintSpec.h"

StPrintSession::StPrintSession(LPrintSpec& spec) : mSpec(spec) {
    if (!mSpec.IsInSession()) {
        mSpec.BeginSession();
        mOpened = true;
    }
}

StPrintSession::~StPrintSession() {
    if (mOpened) mSpec.EndSession();
}
