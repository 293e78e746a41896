/*
 * Splits result codes into plain returns, a logged return and two exception types; a handler for
 * LException alone misses code 1.
 */
#include "GUI/Sites/CheckVexResult.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Core/LException.h"

void CheckVexResult(UInt16 code) {
    switch (code) {
    case 0:
    case 17:
        return;
    case 7:
        CReportError::ReportError("GUI/Sites/CheckVexResult", 48);
        return;
    case 1:
        throw long(1);
    default:
        LException::Throw(SInt16(code));
    }
}
