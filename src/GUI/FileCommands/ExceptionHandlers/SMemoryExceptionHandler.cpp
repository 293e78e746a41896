#include "GUI/FileCommands/ExceptionHandlers/SMemoryExceptionHandler.h"

#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <array>

SMemoryExceptionHandler::SMemoryExceptionHandler(SInt16 alertID, ResType messageType)
    : SDefaultExceptionHandler(alertID, messageType) {}

bool SMemoryExceptionHandler::HandleException(const LException& exception,
                                              ConstStr255Param operation) {
    if (!IsMemoryError(exception.GetErrorCode()))
        return SDefaultExceptionHandler::HandleException(exception, operation);
    Str255 message;
    GetIndString(message, GetAlertID(), str_OutOfMemory);
    ReportError(exception.GetErrorCode(), operation, message);
    return true;
}

bool SMemoryExceptionHandler::IsMemoryError(ExceptionCode error) {
    // Out of memory, of the heap or temporary memory, and resources or blocks that could not
    // be had for want of it, as the system and the framework report them.
    static constexpr std::array<ExceptionCode, 12> kMemoryErrors = {
        -13937, -10007, -9403, -6988, -3211, -207, -152, -151, -145, -125, -108, -41};
    return std::find(kMemoryErrors.begin(), kMemoryErrors.end(), error) != kMemoryErrors.end();
}
