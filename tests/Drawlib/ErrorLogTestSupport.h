#pragma once
// The error log turned on for one test, written into a home folder of its own that is removed
// afterwards.

#include "GUI/Application/ReportError/CReportError.h"
#include "Support/TemporaryHome.h"

#include <string>

class ErrorLogInTemporaryHome {
public:
    ErrorLogInTemporaryHome() : mHome("DrawlibTests") { CReportError::InitErrorReporting(); }
    ~ErrorLogInTemporaryHome() { CReportError::TerminateErrorReporting(); }
    ErrorLogInTemporaryHome(const ErrorLogInTemporaryHome&) = delete;
    ErrorLogInTemporaryHome& operator=(const ErrorLogInTemporaryHome&) = delete;

    std::string Text() const { return mHome.ErrorLogText(); }

private:
    TemporaryHome mHome;
};
