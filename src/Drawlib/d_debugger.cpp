/*
 * The argument passes straight through, so a call leaves drawing state untouched.
 */
#include "Drawlib/d_debugger.h"

UInt16 TypesetDebuggerBreak(UInt16 value) {
    return value;
}
