#pragma once
// The chain of exception handlers through which failures of user commands reach the user. A
// handler guards one operation (a command, named after its menu item) for as long as it lives;
// the handlers form a stack through their upstream pointers, with sCurrent the innermost. When
// a command throws the framework's exception, its catch site asks the chain: the handlers are
// tried from the innermost outwards and the first that knows the error reports it.

#include "Platform/Core/LException.h"
#include "Platform/Core/MacTypes.h"

class SExceptionHandler {
public:
    // Copies the name (at most 255 characters), remembers the current handler as its upstream
    // one and becomes current.
    explicit SExceptionHandler(ConstStr255Param operation);
    SExceptionHandler(const SExceptionHandler&) = delete;
    SExceptionHandler& operator=(const SExceptionHandler&) = delete;

    // Passes the report to the upstream handler.
    virtual void ReportException(ConstStr255Param operation, ConstStr255Param message,
                                 ConstStr255Param number, ConstStr255Param extra);
    // Passes the question to the upstream handler; false when there is none.
    virtual bool HandleException(const LException& exception, ConstStr255Param operation);
    // Makes the upstream handler current again.
    virtual ~SExceptionHandler();

    SExceptionHandler* GetUpstreamHandler() const { return mUpstream; }
    ConstStr255Param GetOperation() const { return mOperation; }

    // Asks the handlers from the current one outwards, under the current handler's operation
    // name, until one handles the exception; false when none does or there is no handler.
    static bool HandleKnownExceptions(const LException& exception);

    static SExceptionHandler* sCurrent;

private:
    SExceptionHandler* mUpstream;
    Str255 mOperation;
};
