/*
 * Locates the desktop's composer script once, then runs it as a child process for each file to
 * attach. The constructor sets sMailer last, after every lookup has succeeded, so a lookup that
 * throws never makes the mailer available. A send starts the script, drains its output until it
 * ends or the deadline passes, and turns any failed run into a filled response, an alert and a
 * thrown error.
 */
#include "GUI/FileCommands/Mail/SMailer.h"

#include "GUI/Panes/AppleScriptRunner/ScriptResponse.h"
#include "GUI/Panes/InternetConfig/CInternetConfig.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Files/Files.h"
#include "Platform/Processes/ChildProcess.h"
#include "Platform/Text/MacRoman.h"
#include "Platform/Text/TextUtils.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

SMailer* SMailer::sMailer = nullptr;

namespace {

// The most of the script's standard error that is kept: its first line is all that is shown.
constexpr size_t kErrorKept = 4096;

// The program's own environment, which the desktop's scripts need (display, session bus, XDG
// folders, search path).
std::vector<std::string> Environment() {
    std::vector<std::string> environment;
    // The environment block ends with a null pointer, not a count.
    for (char** entry = ::environ; entry != nullptr && *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    return environment;
}

// The specification of an existing file's path; false when the path names none.
bool SpecOfPath(const std::string& path, FSSpec& spec) {
    FSRef ref;
    return FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr) == noErr &&
           FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr) == noErr;
}

// The first line of the text, in the program's encoding.
std::string FirstLine(const std::string& text) {
    // Without a newline find gives npos and substr keeps the whole text; "no mail\ndetails" gives
    // "no mail".
    return UTF8ToMacRoman(std::string_view(text).substr(0, text.find('\n')));
}

struct ScriptEnd {
    bool timedOut = false;
    bool exited = false;
    int status = -1;
    std::string error;
};

} // namespace

SMailer::SMailer(const MFileSpec& scriptsFolder, const unsigned char* handlerName) {
    CInternetConfig session(MFileSpec::sDefaultCreator);
    // This return is not a failure: the object exists, but sMailer is left alone and mScriptPath
    // stays empty.
    if (!session.ICComponentInstalled()) return;
    // Byte 0 of the Pascal string is its length, so a 5-character name copies 6 bytes.
    std::memcpy(mHandlerName, handlerName, handlerName[0] + 1u);
    mScriptsFolder = new MFileSpec(scriptsFolder);
    if (const OSStatus err = session.Start()) LException::Throw(err);
    if (const OSStatus err = session.GetMailHelper(nullptr, mCreator)) LException::Throw(err);

    mScriptPath = LocateProgram(kComposerScript, Environment());
    FSSpec script;
    if (mScriptPath.empty() || !SpecOfPath(mScriptPath, script)) LException::Throw(err_NilPointer);
    mScriptFile = new MFileSpec(script);
    sMailer = this;
}

SMailer::~SMailer() {
    // Destroying a mailer that was never published must not withdraw the one in use.
    if (sMailer == this) sMailer = nullptr;
}

void SMailer::SendFile(const MFileSpec& file) {
    ScriptResponse response;
    SendFile(file, response);
}

void SMailer::SendFile(const MFileSpec& file, ScriptResponse& response) {
    // The array form of unique_ptr frees the path on every way out, the throws below included.
    const std::unique_ptr<char[]> path(file.MakePath());
    if (path == nullptr) LException::Throw(fnfErr);

    ChildSession script;
    if (!script.Start({{mScriptPath, "--attach", path.get()}, Environment(), {}}))
        LException::Throw(fnfErr);
    script.EndInput();
    ScriptEnd end;
    std::string output;
    // A steady clock keeps the limit true when the system time is changed during a send.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(sTimeLimit);
    while (!script.Ended(end.exited, end.status)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            script.Kill();
            end.timedOut = true;
            break;
        }
        Yield();
        if (!script.Pump(20, output, end.error))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Standard output is dropped each round and the error text cut back, so a talkative script
        // cannot grow either string through a long wait.
        output.clear();
        if (end.error.size() > kErrorKept) end.error.resize(kErrorKept);
    }
    // Text written just before the script ended may still be unread; a killed script's remaining
    // text is not collected.
    if (!end.timedOut) script.Pump(0, output, end.error);
    if (end.exited && end.status == 0) return;

    const std::string message = FirstLine(end.error);
    // A timeout comes first, then the script's own status (an exit with 3 gives 3), and -1 stands
    // for any other end.
    const OSErr number = end.timedOut ? kScriptTimedOut
                         : end.exited ? OSErr(end.status)
                                      : OSErr(-1);
    response.SetErrorNumber(number);
    response.SetErrorMessage(message.data(), message.size());
    Str255 shownNumber;
    NumToString(number, shownNumber);
    // ParamText fills the alert's ^0 and ^1, so it must run before the alert is shown.
    ParamText(shownNumber, response.ErrorMessage(), nullptr, nullptr);
    CautionAlert(ALRT_MailAttachmentFailure, nullptr);
    LException::Throw(number);
}
