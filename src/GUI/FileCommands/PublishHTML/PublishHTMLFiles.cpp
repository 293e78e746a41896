/*
 * Turns stored strings and POSIX paths into what the publish needs and copies one folder's files
 * into another, fork by fork. Failures come out as exceptions: Check passes file errors to
 * MFileSpec, and a failed text conversion throws its line number, which the publish command
 * catches as an int. FolderOfPath and IsFolder report a missing folder through their result
 * instead.
 */
#include "GUI/FileCommands/PublishHTML/PublishHTMLFiles.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Files/Files.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"
#include "Toolbox/MFolderIterator.h"

#include <sys/stat.h>

namespace PublishHTMLFiles {

namespace {

constexpr SInt32 kBufferSize = 4096;

void Check(OSErr err) {
    if (err != noErr) MFileSpec::CheckOSErr(err);
}

// Closes the access path when it goes.
struct StFork {
    // While refNum is 0 nothing is closed, which covers the target when opening the source throws.
    SInt16 refNum = 0;
    ~StFork() {
        if (refNum != 0) FSClose(refNum);
    }
};

// Copies one fork through the buffer; the copy ends where the source ends.
void CopyFork(const MFileSpec& from, const MFileSpec& into, bool resourceFork) {
    StFork source, target;
    if (resourceFork) {
        from.OpenRF(source.refNum, fsRdPerm);
        into.OpenRF(target.refNum, fsRdWrPerm);
    } else {
        from.OpenDF(source.refNum, fsRdPerm);
        into.OpenDF(target.refNum, fsRdWrPerm);
    }
    char buffer[kBufferSize];
    SInt32 written = 0;
    for (;;) {
        SInt32 count = kBufferSize;
        const OSErr read = FSRead(source.refNum, &count, buffer);
        // The last read reports eofErr along with the bytes it still got, so that is not a
        // failure: 10000 bytes arrive as 4096, 4096 and 1808, and the 1808 are written before the
        // loop ends.
        if (read != noErr && read != eofErr) Check(read);
        if (count > 0) {
            SInt32 put = count;
            Check(FSWrite(target.refNum, &put, buffer));
            written += put;
        }
        if (read == eofErr || count == 0) break;
    }
    // A file that was there keeps nothing of its old contents past the copy.
    Check(SetEOF(target.refNum, written));
}

} // namespace

std::string ResourceText(SInt16 list, SInt16 item) {
    Str255 text;
    text[0] = 0;
    GetIndString(text, list, item);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

std::string UTF8OfMacRoman(const std::string& text) {
    CFStringRef string =
        CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingMacRoman);
    if (string == nullptr) throw __LINE__;
    std::string utf8 = CFStringToUTF8(string);
    CFRelease(string);
    return utf8;
}

bool IsFolder(const std::string& path) {
    struct stat facts {};
    return stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

std::optional<MFileSpec> FolderOfPath(const std::string& path) {
    FSRef ref;
    Boolean isFolder = false;
    FSSpec spec{};
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, &isFolder) != noErr ||
        !isFolder || FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr) != noErr)
        return std::nullopt;
    return MFileSpec(spec);
}

void CopyFolderFiles(const MFileSpec& from, const MFileSpec& into) {
    const SInt32 source = from.GetDirID(), target = into.GetDirID();
    const MFolderIterator end(from.Volume(), source);
    // The end iterator doubles as the position before the first entry, so it is stepped before
    // each comparison.
    for (MFolderIterator entry = end; ++entry != end;) {
        if (entry.IsFolder()) continue;
        const MFileSpec file(entry.Name(), source, from.Volume());
        MFileSpec copy(entry.Name(), target, into.Volume());
        if (!copy.Exists()) {
            FInfo info{};
            file.GetFinderInfo(info);
            copy.Create(info.fdType, info.fdCreator, smSystemScript);
        }
        CopyFork(file, copy, false);
        // A resource fork on either side is enough: when only the copy has one, copying the
        // source's empty fork cuts it to length 0.
        if (file.HasResourceFork() || copy.HasResourceFork()) CopyFork(file, copy, true);
    }
}

} // namespace PublishHTMLFiles
