#pragma once
// The error log: one dated line per reported failure, appended to "BMErrorLog.txt" in the
// user's Documents folder while logging is on. Nothing the log meets itself reaches its caller.

#include "Platform/Core/MacTypes.h"

struct FSSpec;

class CReportError {
public:
    CReportError();
    virtual ~CReportError();

    static void InitErrorReporting();
    static void TerminateErrorReporting();
    static int ErrorReportingIsOn();
    static SInt32 DisableErrorReporting();
    static SInt32 EnableErrorReporting();

    static void ReportError(const char* sourceFile, int line);
    static void ReportError(const char* sourceFile, int line, UInt32 errorNumber);
    static void ReportError(const char* message, const char* sourceFile, int line);
    static void ReportError(const char* text);

    static void WriteStringToErrorFile(const char* text, bool truncate);
    static bool OpenErrorLogFile(bool truncate, FSSpec* spec);
    static const char* GetErrorFilePath();
    static const char* SetErrorFilePath(const char* path);
    static int TraceError(const char* format, ...);

private:
    friend class CReportErrorTestAccess;

    static SInt32 m_bErrorReportingEnabled;
    static SInt32 m_nErrorReportingDisableCount;
    static char m_strErrorFileName[2048];
    static const char* m_ptszErrorFilename;
    static SInt32 m_bErrorFilenameInitialized;
    static const char* pszReportErrorLog;
};

// An empty hook, called where a failed file specification is to be reported.
void MyReportError();
