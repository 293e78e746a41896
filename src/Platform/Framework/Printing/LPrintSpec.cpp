/*
 * Owns a page format and print settings for the object's whole life, and a print session only
 * between BeginSession and EndSession. The constructor borrows a temporary session because the
 * defaults are asked of a session; the object itself starts without one. The destination is
 * remembered as a path and applied to the session and settings together when a session opens, and
 * again when the settings or the path change while one is open.
 */
#include "Platform/Framework/Printing/LPrintSpec.h"

#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"

namespace {

void ThrowIfPMError(OSStatus err) {
    if (err != kPMNoError) LException::Throw(err);
}

// A session for one call, released on every way out.
class TemporarySession {
public:
    TemporarySession() { ThrowIfPMError(PMCreateSession(&mSession)); }
    ~TemporarySession() { PMRelease(mSession); }
    TemporarySession(const TemporarySession&) = delete;
    TemporarySession& operator=(const TemporarySession&) = delete;
    PMPrintSession Get() const { return mSession; }

private:
    PMPrintSession mSession = nullptr;
};

} // namespace

LPrintSpec::LPrintSpec() {
    TemporarySession session;
    ThrowIfPMError(PMCreatePageFormat(&mPageFormat));
    // The destructor does not run for an object whose constructor throws, so the page format made
    // above has to be released by hand.
    if (OSStatus err = PMCreatePrintSettings(&mPrintSettings); err != kPMNoError) {
        PMRelease(mPageFormat);
        LException::Throw(err);
    }
    PMSessionDefaultPageFormat(session.Get(), mPageFormat);
    PMSessionDefaultPrintSettings(session.Get(), mPrintSettings);
}

LPrintSpec::~LPrintSpec() {
    if (mSession) PMRelease(mSession);
    PMRelease(mPrintSettings);
    PMRelease(mPageFormat);
}

void LPrintSpec::BeginSession() {
    if (mSession) LException::Throw(kPMOutOfScope);
    ThrowIfPMError(PMCreateSession(&mSession));
    ApplyDestination();
}

void LPrintSpec::EndSession() {
    if (!mSession) return;
    PMRelease(mSession);
    mSession = nullptr;
}

OSStatus LPrintSpec::GetError() const {
    return mSession ? PMSessionError(mSession) : kPMNoError;
}

Handle LPrintSpec::GetFlatPageFormat() const {
    Handle flat = nullptr;
    ThrowIfPMError(PMFlattenPageFormat(mPageFormat, &flat));
    return flat;
}

Handle LPrintSpec::GetFlatPrintSettings() const {
    Handle flat = nullptr;
    ThrowIfPMError(PMFlattenPrintSettings(mPrintSettings, &flat));
    return flat;
}

void LPrintSpec::SetFlatPageFormat(Handle flat) {
    PMPageFormat read = nullptr;
    // The new format is read into a local first. A throw here leaves mPageFormat as it was, and
    // the old one is released only once its replacement exists.
    ThrowIfPMError(PMUnflattenPageFormat(flat, &read));
    PMRelease(mPageFormat);
    mPageFormat = read;
}

void LPrintSpec::SetFlatPrintSettings(Handle flat) {
    PMPrintSettings read = nullptr;
    ThrowIfPMError(PMUnflattenPrintSettings(flat, &read));
    PMRelease(mPrintSettings);
    mPrintSettings = read;
    // Where the job goes is this specification's choice, not the stored settings'.
    if (mSession) ApplyDestination();
}

void LPrintSpec::SetDestinationFile(const std::string& pdfPath) {
    mPdfPath = pdfPath;
    if (mSession) ApplyDestination();
}

void LPrintSpec::ApplyDestination() {
    // The destination is set for both cases, not just for a file, so that clearing the path in an
    // open session takes the job back from the file.
    if (mPdfPath.empty())
        ThrowIfPMError(
            PMSessionSetDestination(mSession, mPrintSettings, kPMDestinationPrinter, nullptr));
    else
        ThrowIfPMError(PMSessionSetDestination(mSession, mPrintSettings, kPMDestinationFile,
                                               mPdfPath.c_str()));
}
