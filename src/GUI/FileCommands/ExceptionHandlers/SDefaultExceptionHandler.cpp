/*
 * Turns an error code into the texts of an alert. HandleException picks the message, ReportError
 * adds the number and a blank fourth text, and the virtual ReportException shows them.
 * HandleException returns true whether or not a message was found, so the search through the chain
 * ends here.
 */
#include "GUI/FileCommands/ExceptionHandlers/SDefaultExceptionHandler.h"

#include "GUI/FileCommands/ExceptionHandlers/ErrorMessageResource.h"
#include "Platform/Cursors/Cursors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"

namespace {

// Gives the base constructor a buffer to read: the temporary lives until that call returns, and
// the base copies the name, so no pointer to it remains.
struct OperationName {
    explicit OperationName(SInt16 alertID) {
        GetIndString(text, alertID, SDefaultExceptionHandler::str_Operation);
    }
    Str255 text;
};

} // namespace

SDefaultExceptionHandler::SDefaultExceptionHandler(SInt16 alertID, ResType messageType)
    : SExceptionHandler(OperationName(alertID).text), mAlertID(alertID), mMessageType(messageType) {
}

void SDefaultExceptionHandler::ReportException(ConstStr255Param operation, ConstStr255Param message,
                                               ConstStr255Param number, ConstStr255Param extra) {
    // Stays in scope until StopAlert has returned, so the desktop is deactivated for as long as
    // the alert is up.
    StDesktopDeactivator deactivator;
    Cursor arrow;
    SetCursor(GetQDGlobalsArrow(&arrow));
    ParamText(operation, message, number, extra);
    StopAlert(mAlertID, nullptr);
}

bool SDefaultExceptionHandler::HandleException(const LException& exception,
                                               ConstStr255Param operation) {
    Str255 message;
    if (!GetErrorMessage(mMessageType, exception.GetErrorCode(), message))
        GetIndString(message, mAlertID, str_UnknownError);
    ReportError(exception.GetErrorCode(), operation, message);
    return true;
}

void SDefaultExceptionHandler::ReportError(ExceptionCode error, ConstStr255Param operation,
                                           ConstStr255Param message) {
    Str255 number;
    NumToString(error, number);
    // A lone zero length byte is an empty Pascal string, which leaves ^3 blank.
    const unsigned char empty[1] = {0};
    ReportException(operation, message, number, empty);
}
