/*
 * Splits the files of an open-documents event between this program and the desktop. The event's
 * direct object is read into file records; those IsOwnDocument accepts go back to the program in
 * one new event, and the rest become POSIX paths, started with the desktop entry registered for
 * the addressed signature or else with the default applications. The table of entries is shared
 * for the life of the process, so an entry must be registered before the event it should apply to.
 */
#include "Platform/Navigation/DocumentHandOver.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Navigation/DocumentTypes.h"
#include "Platform/Navigation/HandedOverFiles.h"
#include "Platform/Processes/Launching.h"
#include "Platform/Processes/Processes.h"

#include <cctype>
#include <map>

namespace {

// The cast matters for Mac Roman bytes above 0x7F: they are negative where char is signed, and
// std::tolower is undefined for such values.
std::string Lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string NameOf(const FSSpec& file) {
    return std::string(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
}

// Lower case and without the dot: "Read.Me.TXT" gives "txt". "README", "notes." and ".profile"
// give an empty string, the last because a dot in first place starts a name rather than an
// extension.
std::string ExtensionOf(const FSSpec& file) {
    const std::string name = NameOf(file);
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : Lower(name.substr(dot + 1));
}

// The POSIX path of the file; empty when it has none.
std::string PathOf(const FSSpec& file) {
    FSRef ref;
    if (FSpMakeFSRef(&file, &ref) != noErr) return {};
    std::vector<UInt8> buffer(4096);
    if (FSRefMakePath(&ref, buffer.data(), UInt32(buffer.size())) != noErr) return {};
    return reinterpret_cast<const char*>(buffer.data());
}

// The files of the event's direct object: a list of items that read as files, or one.
std::vector<FSSpec> FilesOf(const AppleEvent* event) {
    std::vector<FSSpec> files;
    AEDesc object = {typeNull, nullptr};
    if (AEGetParamDesc(event, keyDirectObject, typeWildCard, &object) != noErr) return files;
    AEDescList list = {typeNull, nullptr};
    // Both shapes end up in `list`: a list is taken over as it is, a single item is put into a new
    // list and its own descriptor disposed of. The loop then has one case, and one AEDisposeDesc
    // at the end covers both.
    if (object.descriptorType == typeAEList) {
        list = object;
    } else {
        AECreateList(nullptr, 0, false, &list);
        AEPutDesc(&list, 0, &object);
        AEDisposeDesc(&object);
    }
    SInt32 count = 0;
    AECountItems(&list, &count);
    for (SInt32 index = 1; index <= count; ++index) {
        FSSpec file = {};
        AEKeyword keyword = 0;
        DescType type = 0;
        Size size = 0;
        // Each item is asked for as typeFSS; one that cannot be read so, or comes back in another
        // size, is left out of the result.
        if (AEGetNthPtr(&list, index, typeFSS, &keyword, &type, &file, sizeof file, &size) ==
                noErr &&
            size == Size(sizeof file))
            files.push_back(file);
    }
    AEDisposeDesc(&list);
    return files;
}

// Sends this program its own open-documents event for the files, without waiting.
OSErr OpenHere(const std::vector<FSSpec>& files) {
    const ProcessSerialNumber self{0, kCurrentProcess};
    AEDesc target = {typeNull, nullptr}, list = {typeNull, nullptr};
    AppleEvent event = {typeNull, nullptr}, reply = {typeNull, nullptr};
    // The first error skips the remaining steps and is what the caller gets. The disposals run
    // either way, which is why every descriptor starts as typeNull.
    OSErr err = AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
    if (err == noErr) err = AECreateList(nullptr, 0, false, &list);
    for (const FSSpec& file : files)
        if (err == noErr) err = AEPutPtr(&list, 0, typeFSS, &file, sizeof file);
    if (err == noErr)
        err = AECreateAppleEvent(kCoreEventClass, kAEOpenDocuments, &target, kAutoGenerateReturnID,
                                 kAnyTransactionID, &event);
    if (err == noErr) err = AEPutParamDesc(&event, keyDirectObject, &list);
    if (err == noErr)
        err = AESend(&event, &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr,
                     nullptr);
    AEDisposeDesc(&reply);
    AEDisposeDesc(&event);
    AEDisposeDesc(&list);
    AEDisposeDesc(&target);
    return err;
}

std::map<OSType, std::string>& DesktopEntries() {
    static std::map<OSType, std::string> entries;
    return entries;
}

// The desktop entry that takes the event's files: the one named for the signature it is
// addressed to, when installed; empty for the files' default applications.
std::string DesktopEntryFor(const AppleEvent* event) {
    OSType signature = 0;
    DescType type = 0;
    Size size = 0;
    // An event whose address does not read as an application signature gets the empty answer, and
    // so the default applications.
    if (AEGetAttributePtr(event, keyAddressAttr, typeApplSignature, &type, &signature,
                          sizeof signature, &size) != noErr)
        return {};
    return LaunchServices::DesktopEntryOf(signature);
}

} // namespace

void LaunchServices::HandOverToDesktopEntry(OSType signature, const std::string& desktopID) {
    if (desktopID.empty())
        DesktopEntries().erase(signature);
    else
        DesktopEntries()[signature] = desktopID;
}

std::string LaunchServices::DesktopEntryOf(OSType signature) {
    const auto found = DesktopEntries().find(signature);
    // Installation is checked at each lookup, not when the entry is named, so an entry removed
    // later is passed over while its registration stays in the table.
    if (found == DesktopEntries().end() || !IsDesktopEntryInstalled(found->second)) return {};
    return found->second;
}

bool LaunchServices::IsOwnDocument(const FSSpec& file) {
    FInfo info = {};
    const bool typed = FSpGetFInfo(&file, &info) == noErr;
    // A creator of 0 means none was set, so it never counts as a match.
    if (typed && info.fdCreator != 0 && info.fdCreator == GetCurrentProcessSignature()) return true;
    const std::string extension = ExtensionOf(file);
    // Type or extension is enough: with a document type 'TEXT' and "txt", a file "A.TXT" without
    // Finder information still matches by its extension. The type is compared only when the
    // information could be read.
    for (const DocumentType& type : ReadDocumentTypes())
        if ((typed && info.fdType == type.fileType) ||
            (!extension.empty() && Lower(type.extension) == extension))
            return true;
    return false;
}

OSErr LaunchServices::HandOverOpenDocuments(const AppleEvent* event,
                                            std::vector<std::string>& notOpened) {
    DescType eventClass = 0, eventID = 0, type = 0;
    Size size = 0;
    // An attribute that cannot be read leaves its 0 in place, so the event fails the test below
    // and notOpened is untouched.
    AEGetAttributePtr(event, keyEventClassAttr, typeType, &type, &eventClass, sizeof eventClass,
                      &size);
    AEGetAttributePtr(event, keyEventIDAttr, typeType, &type, &eventID, sizeof eventID, &size);
    if (eventClass != kCoreEventClass || eventID != kAEOpenDocuments) return procNotFound;

    std::vector<FSSpec> own;
    std::vector<std::string> others;
    for (const FSSpec& file : FilesOf(event)) {
        if (IsOwnDocument(file)) {
            own.push_back(file);
            continue;
        }
        const std::string path = PathOf(file);
        if (path.empty())
            notOpened.push_back(NameOf(file));
        else
            others.push_back(path);
    }
    // The program's own files travel in one event, so a failure reports all of them.
    if (!own.empty() && OpenHere(own) != noErr)
        for (const FSSpec& file : own) {
            const std::string path = PathOf(file);
            notOpened.push_back(path.empty() ? NameOf(file) : path);
        }
    // Each file is watched before the application that gets it starts, so that a save made
    // at once is not missed.
    for (const std::string& path : others)
        WatchHandedOverFile(path);
    // One entry takes all the paths in a single call, and its failure reports every path; without
    // an entry, notOpened is passed on to the call for the default applications.
    const std::string entry = DesktopEntryFor(event);
    if (entry.empty())
        OpenFilesWithDefaultApplications(others, notOpened);
    else if (!others.empty() && OpenFilesWithDesktopEntry(entry, others) != noErr)
        notOpened.insert(notOpened.end(), others.begin(), others.end());
    return noErr;
}
