#include "GUI/ScriptCommands/SCScriptsMenuItem.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Files/Files.h"
#include "Platform/Processes/Launching.h"
#include "Toolbox/UFinder.h"

#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longest path of a script that is run: its folder, a "/" and its name.
constexpr size_t kMostPath = 259;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void LogFailure(SInt32 number) {
    CReportError::ReportError(__FILE__, __LINE__, UInt32(number));
}

// Thrown to end a run with the number it is logged as.
struct RunFailure {
    SInt32 number;
};

// The POSIX path of the item; empty when there is none.
std::string PathOf(const FSSpec& item) {
    FSSpec copy = item;
    FSRef ref;
    UInt8 path[4096];
    if (FSpMakeFSRef(&copy, &ref) != noErr || FSRefMakePath(&ref, path, sizeof path) != noErr)
        return {};
    return reinterpret_cast<const char*>(path);
}

// The POSIX path of the folder the file lies in; empty when there is none.
std::string FolderPath(const FSSpec& file) {
    static const UInt8 kNoName[] = {0};
    FSSpec folder{};
    if (FSMakeFSSpec(file.vRefNum, file.parID, kNoName, &folder) != noErr) return {};
    return PathOf(folder);
}

// A script that ended badly is logged when the main loop sees its end.
void ScriptEnded(const ProcessSerialNumber&, const ProgramEnd& end, void*) {
    if (!end.exited || end.status != 0) LogFailure(SCScriptsMenuItem::kCannotRun);
}

} // namespace

SCScriptsMenuItem::SCScriptsMenuItem(const FSSpec& file) : mFile(file) {}

SCScriptsMenuItem::~SCScriptsMenuItem() {
    PurgeScript();
}

void SCScriptsMenuItem::OpenScript() {
    PurgeScript();
    if (OSErr err = UFinder::SendFinderAEOpen(mFile)) LogFailure(err);
}

SInt32 SCScriptsMenuItem::RunScript() {
    try {
        const std::string folder = FolderPath(mFile);
        if (folder.empty()) throw RunFailure{kNoFolderPath};
        if (mFile.name[0] == 0) throw RunFailure{kNoName};
        // The name as the disk holds it (UTF-8), in the folder.
        const std::string path = PathOf(mFile);
        if (path.empty() || path.size() > kMostPath) throw RunFailure{kCannotOpen};

        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "r"));
        if (!file) throw RunFailure{kCannotOpen};
        if (std::fgetc(file.get()) == EOF) throw RunFailure{kEmptyFile};
        file.reset();

        // Only a regular file the user may execute is run; the system refusing it is the same
        // failure.
        struct stat info;
        if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            ::access(path.c_str(), X_OK) != 0)
            throw RunFailure{kCannotRun};
        ProcessSerialNumber launched{};
        if (LaunchProgramIn(path, {}, folder, ScriptEnded, nullptr, &launched) != noErr)
            throw RunFailure{kCannotRun};
        return 0;
    } catch (const RunFailure& failure) {
        LogFailure(failure.number);
    } catch (...) {
        LogFailure(kOtherFailure);
    }
    return -1;
}

void SCScriptsMenuItem::PurgeScript() {}
