#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Files/Files.h"
#include "Platform/Files/UserFolders.h"
#include "Platform/Text/DateTimeUtils.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

const char kOwnSource[] = "GUI/Application/ReportError";

// One line at a time passes through the writer, whichever thread reports; the failure report
// of the locating step comes back in on the same thread, hence the recursive mutex.
std::recursive_mutex gWriterLock;
// Set while the locating step reports its own failure: the nested report must not try to
// locate the file again, or a log that cannot be found would report itself without end.
bool gReportingLocateFailure = false;

std::string PascalText(const unsigned char* text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The current date (long or short form) and the time without seconds, as the user's settings
// write them.
void Now(DateForm form, std::string& date, std::string& time) {
    UInt32 secs = 0;
    GetDateTime(&secs);
    Str255 text;
    DateString(SInt32(secs), form, text, nullptr);
    date = PascalText(text);
    TimeString(SInt32(secs), false, text, nullptr);
    time = PascalText(text);
}

// The file specification of the file at the path.
bool MakeSpec(const std::string& path, FSSpec* spec) {
    FSRef ref;
    return FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr) == noErr &&
           FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, spec, nullptr) == noErr;
}

bool CreateExclusive(const std::string& path, int& err) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        err = errno;
        return false;
    }
    close(fd);
    return true;
}

} // namespace

SInt32 CReportError::m_bErrorReportingEnabled = 0;
SInt32 CReportError::m_nErrorReportingDisableCount = 1;
char CReportError::m_strErrorFileName[2048] = {};
const char* CReportError::m_ptszErrorFilename = nullptr;
SInt32 CReportError::m_bErrorFilenameInitialized = 0;
const char* CReportError::pszReportErrorLog = "BMErrorLog.txt";

CReportError::CReportError() = default;
CReportError::~CReportError() = default;

void CReportError::InitErrorReporting() {
    if (m_bErrorReportingEnabled) return;
    try {
        std::string date, time;
        Now(longDate, date, time);
        std::string opening = "Error log file opened: ";
        opening += "  " + date + " " + time + "\r\n\r\n";
        WriteStringToErrorFile(opening.c_str(), true);
    } catch (...) {
        return; // no memory for the opening line: logging stays off
    }
    m_bErrorReportingEnabled = 1;
}

void CReportError::TerminateErrorReporting() {
    m_bErrorReportingEnabled = 0;
    m_nErrorReportingDisableCount = 1;
}

int CReportError::ErrorReportingIsOn() {
    return m_bErrorReportingEnabled;
}

SInt32 CReportError::DisableErrorReporting() {
    return ++m_nErrorReportingDisableCount;
}

SInt32 CReportError::EnableErrorReporting() {
    if (--m_nErrorReportingDisableCount < 0) m_nErrorReportingDisableCount = 0;
    return m_nErrorReportingDisableCount;
}

void CReportError::ReportError(const char* sourceFile, int line) {
    ReportError(nullptr, sourceFile, line);
}

void CReportError::ReportError(const char* sourceFile, int line, UInt32 errorNumber) {
    char message[256];
    std::snprintf(message, sizeof message, "Error number = %ld", long(SInt32(errorNumber)));
    ReportError(message, sourceFile, line);
}

void CReportError::ReportError(const char* message, const char* sourceFile, int line) {
    if (!m_bErrorReportingEnabled) return;
    try {
        if (message == nullptr) message = "Unknown error";
        if (sourceFile == nullptr) sourceFile = kOwnSource;
        std::string date, time;
        Now(shortDate, date, time);
        // The fixed part "date time: source, Line n", then the failure's message.
        std::string text = date + " " + time + ": " + sourceFile + ", Line " +
                           std::to_string(line) + ": " + message;
        ReportError(text.c_str());
    } catch (...) {
        // No memory for the line: it is dropped.
    }
}

void CReportError::ReportError(const char* text) {
    if (!m_bErrorReportingEnabled || text == nullptr) return;
    try {
        std::string line = std::string(text) + "\r\n";
        WriteStringToErrorFile(line.c_str(), false);
    } catch (...) {
    }
}

void CReportError::WriteStringToErrorFile(const char* text, bool truncate) {
    if (text == nullptr) return;
    std::lock_guard<std::recursive_mutex> guard(gWriterLock);
    OpenErrorLogFile(truncate, nullptr);
    if (m_strErrorFileName[0] == '\0') return;
    std::FILE* file = std::fopen(m_strErrorFileName, "ab");
    if (file == nullptr) return;
    std::fwrite(text, 1, std::strlen(text), file);
    std::fclose(file);
}

// Locates the log in the Documents folder (creating folder and file as needed, and emptying the
// file when asked), records its path and fills the file specification when one is asked for.
bool CReportError::OpenErrorLogFile(bool truncate, FSSpec* spec) {
    std::lock_guard<std::recursive_mutex> guard(gWriterLock);
    if (gReportingLocateFailure) return false;
    bool located = false;
    try {
        std::string folder = UserFolders::Path(UserFolders::Kind::Documents, true);
        std::string path = folder + "/" + pszReportErrorLog;
        int err = 0;
        if (!folder.empty() && path.size() < sizeof m_strErrorFileName) {
            located = CreateExclusive(path, err);
            if (!located && err == EEXIST) {
                located = !truncate || (unlink(path.c_str()) == 0 && CreateExclusive(path, err));
            }
            if (located && spec != nullptr) located = MakeSpec(path, spec);
        }
        if (located) {
            std::memcpy(m_strErrorFileName, path.c_str(), path.size() + 1);
            SetErrorFilePath(m_strErrorFileName);
        }
    } catch (...) {
        located = false;
    }
    if (!located) {
        gReportingLocateFailure = true;
        ReportError(kOwnSource, 362, UInt32(0));
        gReportingLocateFailure = false;
    }
    return located;
}

const char* CReportError::GetErrorFilePath() {
    return m_bErrorFilenameInitialized ? m_ptszErrorFilename : nullptr;
}

const char* CReportError::SetErrorFilePath(const char* path) {
    if (path != nullptr) {
        m_ptszErrorFilename = path;
        m_bErrorFilenameInitialized = 1;
    }
    return path;
}

int CReportError::TraceError(const char* format, ...) {
    if (!m_bErrorReportingEnabled || format == nullptr) return 0;
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return int(std::strlen(buffer));
}

void MyReportError() {}
