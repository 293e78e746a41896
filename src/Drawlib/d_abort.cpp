/*
 * Polls an optional stop callback, answering 0 when none is set.
 */
#include "Drawlib/d_abort.h"

DrawAbortProc theAbortFunction = nullptr;

UInt8 DrawAbortFunction() {
    return theAbortFunction != nullptr ? UInt8(theAbortFunction()) : 0;
}
