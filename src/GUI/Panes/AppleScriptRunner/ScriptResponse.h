#pragma once
// The holder of a script's answer: its reply descriptor, null at first and disposed of with
// the holder, and the error number and message of a run that failed.

#include "Toolbox/MAEDesc.h"

#include <cstring>

class ScriptResponse {
public:
    ScriptResponse() = default;
    ~ScriptResponse() = default;
    ScriptResponse(const ScriptResponse&) = delete;
    ScriptResponse& operator=(const ScriptResponse&) = delete;

    MAEDesc& Response() { return mResponse; }
    const MAEDesc& Response() const { return mResponse; }

    // A length-byte string, empty until a run fails.
    const unsigned char* ErrorMessage() const { return mErrorMessage; }
    SInt16 ErrorNumber() const { return mErrorNumber; }
    void SetErrorNumber(SInt16 number) { mErrorNumber = number; }
    // The first 255 bytes of the text.
    void SetErrorMessage(const void* text, std::size_t length) {
        mErrorMessage[0] = UInt8(length > 255 ? 255 : length);
        std::memcpy(mErrorMessage + 1, text, mErrorMessage[0]);
    }

private:
    MAEDesc mResponse;
    Str255 mErrorMessage = {0};
    SInt16 mErrorNumber = 0;
};
