#pragma once
// The handler at the bottom of the chain: it handles every error with a stop alert that names
// the operation, gives a message for the error and its number. The string list with the
// alert's id holds the handler's own operation name (item 1), the message of an error without
// a message resource (item 2) and the out-of-memory message (item 3).

#include "GUI/FileCommands/ExceptionHandlers/SExceptionHandler.h"

class SDefaultExceptionHandler : public SExceptionHandler {
public:
    // The items of the alert's string list.
    enum : SInt16 { str_Operation = 1, str_UnknownError = 2, str_OutOfMemory = 3 };

    // The operation name is item 1 of the alert's string list; messages of errors are the
    // resources of messageType whose id is the error number.
    SDefaultExceptionHandler(SInt16 alertID, ResType messageType);

    // Shows the stop alert with the four texts as its parameters ^0 to ^3, with the desktop
    // deactivated and the arrow cursor.
    void ReportException(ConstStr255Param operation, ConstStr255Param message,
                         ConstStr255Param number, ConstStr255Param extra) override;
    // Reports the error with its message resource (or the alert's unknown-error text) and its
    // number in decimal; true.
    bool HandleException(const LException& exception, ConstStr255Param operation) override;

    SInt16 GetAlertID() const { return mAlertID; }
    ResType GetMessageType() const { return mMessageType; }

protected:
    // Reports the error with the message given and its number in decimal.
    void ReportError(ExceptionCode error, ConstStr255Param operation, ConstStr255Param message);

private:
    SInt16 mAlertID;
    ResType mMessageType;
};
