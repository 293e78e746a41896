#pragma once
// The mailer: built once at start-up, it finds the desktop's mail program and hands it the
// files to attach to a new message. The desktop's default handler of mail links must exist
// (none: the mailer stays unavailable), and its composer script, `xdg-email` on the program
// search path, is the script through which the mail program is reached. Sending runs the
// script with `--attach` and the file's absolute path as one argument (no shell), waits at most
// the time limit for it (then kills it), and takes a non-zero status as the script's failure:
// its number and the first line it wrote to standard error fill the response and show in the
// caution alert 3002, and the failure is thrown.
//
// The choice is made once; a change of mail program needs a restart.

#include "GUI/FileCommands/Mail/MScriptRunner.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

#include <string>

class ScriptResponse;

class SMailer : public MScriptRunner {
public:
    static constexpr SInt16 ALRT_MailAttachmentFailure = 3002;
    // The name of the desktop's mail composer script.
    static constexpr const char* kComposerScript = "xdg-email";
    // Thrown by a send that did not end in time.
    static constexpr OSErr kScriptTimedOut = -1712;

    // Finds the mail program and its script; the failures that make it unavailable are thrown.
    SMailer(const MFileSpec& scriptsFolder, const unsigned char* handlerName);
    ~SMailer() override;
    SMailer(const SMailer&) = delete;
    SMailer& operator=(const SMailer&) = delete;

    static SMailer* Mailer() { return sMailer; }
    static bool Available() { return sMailer != nullptr; }

    // Hands the file to the mail program; failures are thrown.
    void SendFile(const MFileSpec& file);
    // Runs the script with the file; a failure fills the response (and is thrown).
    void SendFile(const MFileSpec& file, ScriptResponse& response);

    const std::string& ScriptPath() const { return mScriptPath; }

    // How long a send may take, in milliseconds (30 s at first).
    static void SetTimeLimit(int milliseconds) { sTimeLimit = milliseconds; }
    static int GetTimeLimit() { return sTimeLimit; }

    static SMailer* sMailer;

private:
    OSType mCreator = 0;
    Str255 mHandlerName = {0};
    HORef<MFileSpec> mScriptFile = nullptr;
    HORef<MFileSpec> mScriptsFolder = nullptr;
    // The script's own path, which the run names.
    std::string mScriptPath;
    static inline int sTimeLimit = 30000;
};
