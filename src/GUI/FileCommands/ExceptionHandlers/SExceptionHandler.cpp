/*
 * Keeps the handlers as a linked stack: construction pushes onto sCurrent and destruction unlinks.
 * The base versions of the virtual methods only forward upstream, so a subclass overrides what it
 * wants to answer itself. HandleKnownExceptions starts the search from the innermost handler.
 */
#include "GUI/FileCommands/ExceptionHandlers/SExceptionHandler.h"

#include <cstring>

SExceptionHandler* SExceptionHandler::sCurrent = nullptr;

SExceptionHandler::SExceptionHandler(ConstStr255Param operation) : mUpstream(sCurrent) {
    mOperation[0] = 0;
    // The extra 1 is the length byte, so a 3-character name copies 4 bytes; a null name stays
    // empty.
    if (operation != nullptr) std::memcpy(mOperation, operation, operation[0] + 1u);
    sCurrent = this;
}

SExceptionHandler::~SExceptionHandler() {
    if (sCurrent == this) {
        sCurrent = mUpstream;
        return;
    }
    // Destroyed out of turn: the handler inside it takes over its upstream handler, so the
    // chain never points to a handler that is gone.
    for (SExceptionHandler* inner = sCurrent; inner != nullptr; inner = inner->mUpstream)
        if (inner->mUpstream == this) {
            // With C inside B inside A, destroying B first makes A the upstream of C, and sCurrent
            // stays C.
            inner->mUpstream = mUpstream;
            break;
        }
}

void SExceptionHandler::ReportException(ConstStr255Param operation, ConstStr255Param message,
                                        ConstStr255Param number, ConstStr255Param extra) {
    if (mUpstream != nullptr) mUpstream->ReportException(operation, message, number, extra);
}

bool SExceptionHandler::HandleException(const LException& exception, ConstStr255Param operation) {
    return mUpstream != nullptr && mUpstream->HandleException(exception, operation);
}

bool SExceptionHandler::HandleKnownExceptions(const LException& exception) {
    if (sCurrent == nullptr) return false;
    Str255 operation;
    // Outer handlers also report under this innermost name, held in a local copy while they run.
    std::memcpy(operation, sCurrent->mOperation, sCurrent->mOperation[0] + 1u);
    // A handler that forwards has already asked those outside it, so an outer handler that
    // declines can be asked again by this loop.
    for (SExceptionHandler* handler = sCurrent; handler != nullptr; handler = handler->mUpstream)
        if (handler->HandleException(exception, operation)) return true;
    return false;
}
