// Pictures handed over as bytes: the temporary picture file and the import event that brings
// it into a project.

#include "GUI/Document/PictureImport.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Files/Files.h"
#include "Platform/Files/Folders.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Processes/Processes.h"

#include <cstring>
#include <vector>

namespace {

// Picture bytes are written to a temporary file, which is then handed to this same application as
// an Apple event. WriteImageFile creates the file, fills and closes it, and only then calls
// SendAppleEventDraw, which adds the document's specifier and the pane's insert pivot and size.
// Each step reports failure as false and stops the steps after it.
constexpr AEKeyword keyFile = FourCC("file");
constexpr AEKeyword keyName = FourCC("name");
constexpr AEKeyword keyPivot = FourCC("pivt");
constexpr AEKeyword keySize = FourCC("size");
constexpr OSType kCreator = FourCC("????");
constexpr OSType kPictureType = FourCC("PICT");
constexpr ScriptCode kScript = -1;

// The temporary file made afresh: an earlier one of the name goes first.
bool CreateImageFile(FSSpec& file) {
    SInt16 volume = 0;
    SInt32 folder = 0;
    if (FindFolder(kOnSystemDisk, kTemporaryFolderType, kCreateFolder, &volume, &folder) != noErr)
        return false;
    Str255 name;
    // A Str255 keeps its length in byte 0 and its characters from byte 1, without a terminating
    // null.
    name[0] = UInt8(std::strlen(kImageFileName));
    std::memcpy(name + 1, kImageFileName, name[0]);
    const OSErr made = FSMakeFSSpec(volume, folder, name, &file);
    // fnfErr still leaves a usable file spec: it only says that no such file exists yet.
    if (made != noErr && made != fnfErr) return false;
    OSErr err = FSpCreate(&file, kCreator, kPictureType, kScript);
    if (err == dupFNErr) {
        if (FSpDelete(&file) != noErr) return false;
        err = FSpCreate(&file, kCreator, kPictureType, kScript);
    }
    return err == noErr;
}

// FSWrite puts the number of bytes actually written back into count, so a short write fails even
// without an error code.
bool WriteAll(SInt16 refNum, const void* bytes, long size) {
    SInt32 count = SInt32(size);
    return FSWrite(refNum, &count, bytes) == noErr && count == size;
}

} // namespace

long GetNumberOfImageCaptureDevices() {
    return 0;
}

// A size of zero is accepted and gives a file that holds only the header.
bool WriteImageFile(const SQuilloryDoc* doc, long size, char* data) {
    if (doc == nullptr || data == nullptr || size < 0) return false;
    FSSpec file{};
    if (!CreateImageFile(file)) return false;
    SInt16 refNum = 0;
    if (FSpOpenDF(&file, fsWrPerm, &refNum) != noErr) return false;
    // The header is all zero bytes; the picture data start right after it.
    const std::vector<char> header(kImageFileHeader, 0);
    const bool written =
        WriteAll(refNum, header.data(), kImageFileHeader) && WriteAll(refNum, data, size);
    // The file is closed even when a write failed, and before the event names it to its receiver.
    if (FSClose(refNum) != noErr || !written) return false;
    return SendAppleEventDraw(doc, file);
}

bool SendAppleEventDraw(const SQuilloryDoc* doc, FSSpec& file) {
    if (doc == nullptr || doc->GetPane() == nullptr) return false;
    SQuilloryPane& pane = *doc->GetPane();
    const APoint pivot = pane.GetInsertPivot();
    const APoint size = pane.GetInsertSize();
    // A QuickDraw Point holds the vertical coordinate first, so a pivot of x 30, y 10 becomes {10,
    // 30}.
    const Point where = {pivot.y, pivot.x};
    const Point extent = {size.y, size.x};

    const ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target, event, specifier, reply;
    if (AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target) != noErr) return false;
    if (AECreateAppleEvent(kAEPictureImportClass, kAEPictureImportID, &target,
                           kAutoGenerateReturnID, kAnyTransactionID, &event) != noErr)
        return false;
    try {
        // An exception from building the specifier becomes a plain false, like the other failures
        // here.
        doc->MakeSpecifier(specifier);
    } catch (...) {
        return false;
    }
    if (AEPutParamDesc(&event, keyDirectObject, &specifier) != noErr ||
        AEPutParamPtr(&event, keyFile, typeFSS, &file, sizeof file) != noErr ||
        AEPutParamPtr(&event, keyName, typeChar, nullptr, 0) != noErr ||
        AEPutParamPtr(&event, keyPivot, typeQDPoint, &where, sizeof where) != noErr ||
        AEPutParamPtr(&event, keySize, typeQDPoint, &extent, sizeof extent) != noErr)
        return false;
    // No reply is requested, so the reply descriptor is not read for a result.
    return AESend(&event.Get(), &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr,
                  nullptr) == noErr;
}
