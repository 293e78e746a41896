/*
 * Builds the exception and throws it for the check helpers.
 */
#include "Platform/Core/LException.h"

LException::LException(ExceptionCode code, const char* message)
    : mCode(code), mMessage(message ? message : "") {}

const char* LException::what() const noexcept {
    // Built on the first call and kept in the object, which owns the returned characters; code -50
    // with message "x" gives "LException -50: x".
    if (mWhat.empty()) {
        mWhat = "LException " + std::to_string(mCode);
        if (!mMessage.empty()) mWhat += ": " + mMessage;
    }
    return mWhat.c_str();
}

void LException::Throw(ExceptionCode code, const char* message) {
    throw LException(code, message);
}

void LException::ThrowIfOSErr(OSErr err) {
    if (err != noErr) Throw(err);
}

void LException::ThrowIfNil(const void* p) {
    if (p == nullptr) Throw(err_NilPointer);
}
