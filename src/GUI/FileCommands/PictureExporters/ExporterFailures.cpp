/*
 * Rethrows the exception being handled to sort it by type, logs the code it carries and returns
 * it; other types give otherCode.
 */
#include "GUI/FileCommands/PictureExporters/ExporterFailures.h"

#include "GUI/FileCommands/PictureExporters/SGWorldExporter.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Core/LException.h"

int LogExporterFailure(int otherCode) {
    int code = otherCode;
    try {
        // Must run inside a handler: a bare throw with no current exception calls std::terminate.
        throw;
    } catch (const ExporterStepFailure& failure) {
        code = failure.code;
    } catch (const LException& failure) {
        code = int(failure.GetErrorCode());
    } catch (long number) {
        code = int(number);
    } catch (int number) {
        code = number;
    } catch (...) {
    }
    CReportError::ReportError(PictureExporterLogSource, code);
    return code;
}
