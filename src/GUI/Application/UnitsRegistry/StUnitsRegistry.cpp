#include "GUI/Application/UnitsRegistry/StUnitsRegistry.h"

#include "GUI/Application/ReportError/CReportError.h"

namespace {

const char kSource[] = "GUI/Application/UnitsRegistry/StUnitsRegistry";

} // namespace

StUnitsRegistry::StUnitsRegistry(SUnitsRegistry::Units units)
    : mSavedUnits(SUnitsRegistry::GetUnits()) {
    SUnitsRegistry::SetUnits(units);
}

StUnitsRegistry::~StUnitsRegistry() {
    // The units are back before the clients hear of them. A client that fails on hearing is
    // logged, and its failure goes no further: the destructor may run while an exception
    // unwinds the block, where a second one would end the program.
    try {
        SUnitsRegistry::SetUnits(mSavedUnits);
    } catch (int line) {
        CReportError::ReportError(kSource, line);
    } catch (...) {
        CReportError::ReportError(kSource, __LINE__, 0);
    }
}
