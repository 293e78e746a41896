// The save dialog's answers: the file specification of the file to write, and the extension of
// the name in its name field.

#include "Toolbox/MNavPutFile.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Core/LException.h"
#include "Platform/Files/Files.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MNavReplyRecord.h"

#include <cstring>
#include <vector>

namespace {

std::vector<UniChar> Characters(CFStringRef text) {
    std::vector<UniChar> characters(size_t(CFStringGetLength(text)));
    CFStringGetCharacters(text, CFRangeMake(0, CFIndex(characters.size())), characters.data());
    return characters;
}

// The specification in the folder of the selection under the typed name, when the folder
// cannot be had as a reference or a file of the name appeared after the user confirmed it.
OSErr FallBack(FSSpec& result, const NavReplyRecord& reply) {
    FSSpec folderSpec;
    AEKeyword keyword;
    DescType actualType;
    Size actualSize;
    MNavigation::CheckOSErr(AEGetNthPtr(&reply.selection, 1, typeFSS, &keyword, &actualType,
                                        &folderSpec, sizeof folderSpec, &actualSize));
    const MFileSpec folder(folderSpec);
    // The name the user typed, so the save goes where the user asked; a name that has no
    // specification (longer than 63 Mac Roman characters) is refused, not replaced by another.
    char name[64] = {};
    if (!CFStringGetCString(reply.saveFileName, name, sizeof name, kCFStringEncodingMacRoman) ||
        name[0] == 0)
        return bdNamErr;
    std::memset(&result, 0, sizeof result);
    result.vRefNum = folder.Volume();
    result.parID = folder.GetDirID();
    result.name[0] = UInt8(std::strlen(name));
    std::memcpy(result.name + 1, name, result.name[0]);
    return noErr;
}

} // namespace

OSErr MNavPutFile::MakeFSSpecFromReply(FSSpec& result, const NavDialogRef& dialog, OSType, OSType) {
    MNavReplyRecord reply;
    OSErr err = NavDialogGetReply(dialog, &reply);
    if (err != noErr) return err;
    FSRef folder;
    AEKeyword keyword;
    DescType actualType;
    Size actualSize;
    err = AEGetNthPtr(&reply.selection, 1, typeFSRef, &keyword, &actualType, &folder, sizeof folder,
                      &actualSize);
    if (err == errAECoercionFail) return FallBack(result, reply);
    if (err != noErr) return err;
    const std::vector<UniChar> name = Characters(reply.saveFileName);

    FSRef made;
    err = FSCreateFileUnicode(&folder, name.size(), name.data(), kFSCatInfoNone, nullptr, &made,
                              &result);
    if (err == noErr) {
        // The file only served to learn its specification.
        CheckOSErr(FSDeleteObject(&made));
        return noErr;
    }
    if (err == dupFNErr && reply.replacing) {
        // The existing file stays until the save has written its replacement and exchanged it
        // in; a cancel or a failed save leaves it whole.
        FSRef existing;
        CheckOSErr(
            FSMakeFSRefUnicode(&folder, name.size(), name.data(), kTextEncodingUnknown, &existing));
        CheckOSErr(FSGetCatalogInfo(&existing, kFSCatInfoNone, nullptr, nullptr, &result, nullptr));
        return noErr;
    }
    if (err == dupFNErr) return FallBack(result, reply);
    LException::Throw(err);
}

bool MNavPutFile::SetExtension(const NavDialogRef& dialog, CFStringRef extension) {
    CFStringRef name = NavDialogGetSaveFileName(dialog);
    CFStringRef dot = CFStringCreateWithCString(kCFAllocatorDefault, ".", kCFStringEncodingUTF8);
    CFArrayRef parts = name != nullptr
                           ? CFStringCreateArrayBySeparatingStrings(kCFAllocatorDefault, name, dot)
                           : nullptr;
    CFStringRef newName = nullptr;
    bool done = false;
    if (parts != nullptr && CFArrayGetCount(parts) == 2 && extension != nullptr) {
        std::vector<UniChar> characters =
            Characters(static_cast<CFStringRef>(CFArrayGetValueAtIndex(parts, 0)));
        characters.push_back('.');
        const std::vector<UniChar> added = Characters(extension);
        characters.insert(characters.end(), added.begin(), added.end());
        newName = CFStringCreateWithCharacters(kCFAllocatorDefault, characters.data(),
                                               CFIndex(characters.size()));
        done = newName != nullptr && NavDialogSetSaveFileName(dialog, newName) == noErr;
    }
    CFRelease(newName);
    CFRelease(parts);
    CFRelease(dot);
    CFRelease(name);
    if (!done) CReportError::ReportError(__FILE__, __LINE__);
    return done;
}
