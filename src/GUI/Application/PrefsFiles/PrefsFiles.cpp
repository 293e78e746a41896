/*
 * Makes sure a resource file exists and opens, replacing one with a damaged map, and adds a
 * warning string to an open one. Creation and replacement share the same make and open checks, and
 * the Resource Manager's failures are read from ResError straight after each call.
 */
#include "GUI/Application/PrefsFiles/PrefsFiles.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"
#include "Toolbox/MCurResFile.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr SInt16 kFinderWarningID = -16397;
constexpr SInt16 kPrefsStrings = 1000;
constexpr SInt16 kFinderWarningItem = 3;

// A map that cannot be read, a sidecar that cannot be read, or a file without a resource fork.
bool IsDamaged(OSErr err) {
    return err == mapReadErr || err == ioErr || err == eofErr;
}

OSErr MakeFile(const MFileSpec& spec, OSType signature) {
    FSpCreateResFile(&spec, signature, signature, smSystemScript);
    return ResError();
}

OSErr OpenCheck(const MFileSpec& spec) {
    const SInt16 refNum = FSpOpenResFile(&spec, fsRdWrPerm);
    const OSErr err = ResError();
    // An open that fails without an error code still counts as a failure, never as noErr.
    if (refNum == -1) return err != noErr ? err : OSErr(resFNotFound);
    CloseResFile(refNum);
    return noErr;
}

// A free name beside the file: its name with " (damaged)" and, when that is taken, a number.
bool AsideName(const MFileSpec& spec, Str63 aside) {
    const std::string base(reinterpret_cast<const char*>(spec.Name() + 1), spec.Name()[0]);
    for (int n = 1; n < 100; ++n) {
        const std::string tail = n == 1 ? " (damaged)" : " (damaged " + std::to_string(n) + ")";
        // Only the base is cut, so the tail survives within 63 bytes: " (damaged)" takes 10 and
        // leaves 53, " (damaged 2)" takes 12 and leaves 51.
        const std::string name = base.substr(0, std::min(base.size(), 63 - tail.size())) + tail;
        aside[0] = UInt8(name.size());
        std::memcpy(aside + 1, name.data(), name.size());
        if (!MFileSpec::PathExists(aside, spec.Directory(), spec.Volume())) return true;
    }
    return false;
}

} // namespace

PrefsFileResult CreatePrefsFile(const MFileSpec& spec, OSType signature) {
    PrefsFileResult out;
    if (!spec.Exists()) {
        out.result = MakeFile(spec, signature);
        if (out.result != noErr) return out;
    }
    out.result = OpenCheck(spec);
    // Only damage leads to a replacement; with any other error the file stays where it is and the
    // error goes back to the caller.
    if (!IsDamaged(out.result)) return out;
    // Keep the damaged file beside the new one.
    if (!AsideName(spec, out.asideName)) return out;
    const OSErr renamed = FSpRename(&spec, out.asideName);
    if (renamed != noErr) {
        out.result = renamed;
        return out;
    }
    // Set only once the rename has succeeded, since the name is already filled in when the rename
    // fails.
    out.movedAside = true;
    out.result = MakeFile(spec, signature);
    if (out.result == noErr) out.result = OpenCheck(spec);
    return out;
}

void AddPrefsFinderWarning(SInt16 refNum) {
    const MCurResFile kept(refNum);
    // Get1Resource searches only the current file, so the file must really have become current;
    // otherwise another file's string could be found or the new one added there.
    if (CurResFile() == refNum && Get1Resource('STR ', kFinderWarningID) == nullptr) {
        Str255 text = {0};
        GetIndString(text, kPrefsStrings, kFinderWarningItem);
        Handle data = NewHandle(Size(text[0]) + 1);
        if (data != nullptr) {
            std::memcpy(*data, text, size_t(text[0]) + 1);
            const UInt8 noName[1] = {0};
            AddResource(data, 'STR ', kFinderWarningID, noName);
            // Once added, the handle belongs to the resource file and must not be disposed here;
            // after a failed add it is still ours to free.
            if (ResError() == noErr)
                WriteResource(data);
            else
                DisposeHandle(data);
        }
    }
}
