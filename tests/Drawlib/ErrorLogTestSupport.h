#pragma once
// The error log turned on for one test, written into a home folder of its own that is removed
// afterwards.

#include "GUI/Application/ReportError/CReportError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class ErrorLogInTemporaryHome {
public:
    ErrorLogInTemporaryHome() {
        if (const char* home = std::getenv("HOME")) mSavedHome = home;
        char pattern[] = "/tmp/DrawlibTests.XXXXXX";
        EXPECT_NE(mkdtemp(pattern), nullptr);
        mHome = pattern;
        setenv("HOME", pattern, 1);
        CReportError::InitErrorReporting();
    }
    ~ErrorLogInTemporaryHome() {
        CReportError::TerminateErrorReporting();
        std::error_code ignored;
        std::filesystem::remove_all(mHome, ignored);
        if (mSavedHome.empty())
            unsetenv("HOME");
        else
            setenv("HOME", mSavedHome.c_str(), 1);
    }
    ErrorLogInTemporaryHome(const ErrorLogInTemporaryHome&) = delete;
    ErrorLogInTemporaryHome& operator=(const ErrorLogInTemporaryHome&) = delete;

    std::string Text() const {
        std::ifstream file(mHome + "/Documents/BMErrorLog.txt", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::string mSavedHome;
    std::string mHome;
};
