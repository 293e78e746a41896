#pragma once
// A stand-in for the application's exception handler that keeps the codes of the failures a
// command reports, so a test can see what the user would have been shown.

#include "GUI/FileCommands/ExceptionHandlers/SExceptionHandler.h"

#include "Platform/Core/LException.h"

#include <vector>

namespace DocumentTest {

class ReportedFailures : public SExceptionHandler {
public:
    ReportedFailures() : SExceptionHandler(nullptr) {}
    bool HandleException(const LException& exception, ConstStr255Param) override {
        codes.push_back(exception.GetErrorCode());
        return true;
    }
    std::vector<ExceptionCode> codes;
};

} // namespace DocumentTest
