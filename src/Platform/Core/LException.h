#pragma once
// The application framework's exception: carries a result code (an OSErr widened to 32 bits,
// or one of the framework's four-character codes) and an optional message.

#include "Platform/Core/MacTypes.h"

#include <exception>
#include <string>

using ExceptionCode = SInt32;

constexpr ExceptionCode err_NilPointer = FourCC("nilP");

class LException : public std::exception {
public:
    explicit LException(ExceptionCode code, const char* message = nullptr);

    ExceptionCode GetErrorCode() const { return mCode; }
    const std::string& GetErrorMessage() const { return mMessage; }
    const char* what() const noexcept override;

    [[noreturn]] static void Throw(ExceptionCode code, const char* message = nullptr);
    // Throws when the result is not noErr.
    static void ThrowIfOSErr(OSErr err);
    static void ThrowIfNil(const void* p);

private:
    ExceptionCode mCode;
    std::string mMessage;
    mutable std::string mWhat;
};
