/*
 * Reads tables line by line and replaces them without writing into the old file. ReplaceTableFile
 * clears any leftover temporary, has WriteWhole fill a new one and only then puts it in place, so
 * a failure before that last step leaves the old table as it was.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/TableFiles.h"

#include "Toolbox/MFileSpec.h"

#include "Platform/Core/LException.h"
#include "Platform/Files/Folders.h"
#include "Platform/Text/IntlResources.h"

#include <fstream>
#include <memory>

namespace {

// A new file of the bytes; one that cannot be written whole is deleted and the failure thrown.
void WriteWhole(const FSSpec& file, OSType creator, OSType type, const std::string& bytes) {
    LException::ThrowIfOSErr(FSpCreate(&file, creator, type, smSystemScript));
    SInt16 refNum = 0;
    OSErr err = FSpOpenDF(&file, fsWrPerm, &refNum);
    if (err == noErr) {
        SInt32 count = SInt32(bytes.size());
        err = FSWrite(refNum, &count, bytes.data());
        // The file is closed even after a failed write, and the write's error takes precedence
        // over the one from closing.
        const OSErr closed = FSClose(refNum);
        if (err == noErr) err = closed;
    }
    if (err != noErr) {
        FSpDelete(&file);
        LException::Throw(err);
    }
}

} // namespace

void ReadTableFile(const FSSpec& file,
                   const std::function<void(SInt32 id, const std::string& text)>& entry) {
    const std::unique_ptr<char[]> path(MFileSpec(file).MakePath());
    if (path == nullptr) return;
    std::ifstream in(path.get(), std::ios::binary);
    while (in.good()) {
        SInt32 id = 0;
        char separator = 0;
        std::string text;
        in >> id >> separator;
        std::getline(in, text);
        // After the last line break the stream is still good, so one more round starts; its reads
        // fail and it ends here without an entry.
        if (in.fail()) break;
        entry(id, text);
    }
}

void ReplaceTableFile(const FSSpec& file, OSType creator, OSType type, const std::string& text) {
    MFileSpec spec(file);
    SInt16 volume = 0;
    SInt32 folder = 0;
    // The temporary folder is sought on the file's own volume because files can be exchanged or
    // moved only within one volume.
    LException::ThrowIfOSErr(
        FindFolder(file.vRefNum, kTemporaryFolderType, kCreateFolder, &volume, &folder));
    MFileSpec temporary(file.name, folder, volume);
    // A file left by an interrupted replacement would make FSpCreate fail.
    if (temporary.Exists()) LException::ThrowIfOSErr(FSpDelete(&temporary));
    WriteWhole(temporary, creator, type, text);
    if (spec.Exists())
        spec.Exchange(temporary);
    else
        temporary.Move(file.parID);
}
