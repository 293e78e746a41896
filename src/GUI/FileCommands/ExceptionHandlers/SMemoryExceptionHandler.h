#pragma once
// The application's handler, installed at start-up for the program's whole life: errors that
// mean the memory ran out get the out-of-memory message of the alert's string list; any other
// error is handled as by the default handler.

#include "GUI/FileCommands/ExceptionHandlers/SDefaultExceptionHandler.h"

class SMemoryExceptionHandler : public SDefaultExceptionHandler {
public:
    SMemoryExceptionHandler(SInt16 alertID, ResType messageType);

    bool HandleException(const LException& exception, ConstStr255Param operation) override;

    // Whether the error number says the memory (or a resource of it) ran out.
    static bool IsMemoryError(ExceptionCode error);
};
