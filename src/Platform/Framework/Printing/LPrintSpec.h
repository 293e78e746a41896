#pragma once
// A print job's description: the Printing Manager's page format and print settings, and the
// print session they are used in while one is open. Made empty, it holds the default page format
// and print settings. Printing Manager failures are thrown as LException with their code.

#include "Platform/Core/MacTypes.h"
#include "Platform/Printing/PMCore.h"

#include <string>

class LPrintSpec {
public:
    LPrintSpec();
    virtual ~LPrintSpec();
    LPrintSpec(const LPrintSpec&) = delete;
    LPrintSpec& operator=(const LPrintSpec&) = delete;

    // Opens and closes the session (StPrintSession does both for a block). Beginning a session
    // that is open already fails with kPMOutOfScope.
    void BeginSession();
    void EndSession();
    bool IsInSession() const { return mSession != nullptr; }
    // The open session, or null.
    PMPrintSession GetPrintSession() const { return mSession; }
    // The session's error; 0 without a session.
    OSStatus GetError() const;

    PMPageFormat GetPageFormat() const { return mPageFormat; }
    PMPrintSettings GetPrintSettings() const { return mPrintSettings; }

    // The flattened page format and print settings in new handles the caller owns.
    Handle GetFlatPageFormat() const;
    Handle GetFlatPrintSettings() const;
    // Takes the page format or print settings back from flattened bytes (the handle stays the
    // caller's). Bytes that are not one throw, and the specification keeps what it had.
    void SetFlatPageFormat(Handle flat);
    void SetFlatPrintSettings(Handle flat);

    // Sends the job to a PDF file (a UTF-8 path) instead of a printer; an empty path sends it to
    // the printer again. Kept across sessions.
    void SetDestinationFile(const std::string& pdfPath);
    // The PDF file the job goes to; empty for the printer.
    const std::string& GetDestinationFile() const { return mPdfPath; }

private:
    void ApplyDestination();

    PMPrintSession mSession = nullptr;
    PMPageFormat mPageFormat = nullptr;
    PMPrintSettings mPrintSettings = nullptr;
    std::string mPdfPath;
};
