/*
 * Makes sure a resource file can be opened, replacing it when its contents cannot be read, and
 * adds a warning text to an open one. The functions that switch the current resource file put the
 * caller's back, since resource calls depend on it. EnsureFolder does the like for folders.
 */
#include "GUI/Application/Startup/PrefsFiles.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

constexpr ResType kFinderWarningType = FourCC("STR ");
constexpr SInt16 kFinderWarningID = -16397;
constexpr SInt16 kPrefsTexts = 1000;
constexpr SInt16 kFinderWarningIndex = 3;
constexpr SInt8 kReadWrite = 3;

void Create(const FSSpec& spec) {
    const OSType signature = GetCurrentProcessSignature();
    FSpCreateResFile(&spec, signature, signature, smSystemScript);
}

// Opens and closes the file: noErr when its map can be read.
OSErr TryOpen(const FSSpec& spec) {
    const SInt16 saved = CurResFile();
    const SInt16 refNum = FSpOpenResFile(&spec, kReadWrite);
    const OSErr err = ResError();
    // A failed open must not report success, so a refNum of -1 with no resource error becomes
    // resFNotFound.
    if (refNum == -1) return err != noErr ? err : OSErr(resFNotFound);
    CloseResFile(refNum);
    UseResFile(saved);
    return noErr;
}

} // namespace

OSErr CreatePrefsFile(const FSSpec& spec, bool* movedAside) {
    if (movedAside != nullptr) *movedAside = false;
    FInfo info;
    if (FSpGetFInfo(&spec, &info) == fnfErr) Create(spec);
    OSErr err = TryOpen(spec);
    // Only these errors count as damage. Any other failure, such as a refused permission, is
    // returned with the file left in place.
    if (err == mapReadErr || err == ioErr || err == eofErr) {
        // A damaged file: kept beside under another name, and made afresh.
        Str255 aside;
        const char suffix[] = " (damaged)";
        // A file name holds at most 63 bytes and the suffix takes 10, which leaves 53. A name of
        // 60 bytes is cut to 53, while "Prefs" becomes "Prefs (damaged)" with a length of 15.
        const size_t room = 63 - (sizeof suffix - 1);
        const size_t length = spec.name[0] < room ? spec.name[0] : room;
        aside[0] = UInt8(length + sizeof suffix - 1);
        std::memcpy(aside + 1, spec.name + 1, length);
        std::memcpy(aside + 1 + length, suffix, sizeof suffix - 1);
        FSSpec old;
        // A file set aside earlier would block the rename, so it goes first; only the latest
        // damaged file is kept.
        if (FSMakeFSSpec(spec.vRefNum, spec.parID, aside, &old) == noErr) FSpDelete(&old);
        if (FSpRename(&spec, aside) != noErr) FSpDelete(&spec);
        if (movedAside != nullptr) *movedAside = true;
        Create(spec);
        err = TryOpen(spec);
    }
    return err;
}

void AddPrefsFinderWarning(SInt16 refNum) {
    const SInt16 saved = CurResFile();
    UseResFile(refNum);
    // Get1Resource looks in the current file alone, so the same warning in another open file does
    // not count.
    Handle existing = Get1Resource(kFinderWarningType, kFinderWarningID);
    if (existing == nullptr) {
        // The text is looked up with the caller's file current again, then refNum is made current
        // so that AddResource adds to that file.
        UseResFile(saved);
        Str255 text;
        GetIndString(text, kPrefsTexts, kFinderWarningIndex);
        UseResFile(refNum);
        Handle data = NewHandle(Size(text[0]) + 1);
        if (data != nullptr) {
            std::memcpy(*data, text, size_t(text[0]) + 1);
            AddResource(data, kFinderWarningType, kFinderWarningID, nullptr);
            // Once added, the handle belongs to the resource file; it is disposed of here only
            // when adding failed.
            if (ResError() != noErr) DisposeHandle(data);
        }
    }
    UseResFile(saved);
}

OSErr EnsureFolder(const std::string& path, unsigned mode, SInt16& vRefNum, SInt32& dirID) {
    // An existing entry passes here, and the stat below then refuses it unless it is a folder.
    // Parents are not made, so a missing one is an error.
    if (::mkdir(path.c_str(), mode_t(mode)) != 0 && errno != EEXIST)
        return FileErrors::FromErrno(errno);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return dupFNErr;
    return Catalog::Get().FolderID(path, vRefNum, dirID);
}
