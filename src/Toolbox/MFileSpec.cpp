/*
 * Extends the File Manager's FSSpec with ways to build one, catalogue queries, name handling and
 * comparison. Most constructors look the item up and record success in a static flag instead of
 * throwing; the alias constructor throws. The queries ask the file system afresh at each call
 * through a parameter block filled from the volume, parent folder and name, and they throw when it
 * refuses. The existence and read-only tests answer false instead.
 */
#include "Toolbox/MFileSpec.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"
#include "Toolbox/MCurResFile.h"
#include "Toolbox/MFolder.h"
#include "Toolbox/MResFile.h"

#include <algorithm>
#include <cstring>

OSType MFileSpec::sDefaultCreator = FourCC("ttxt");
OSType MFileSpec::sDefaultFileType = FourCC("TEXT");
// One flag for all specifications: it tells how the latest constructor that sets it went, so read
// it before building another one.
bool MFileSpec::m_bConstructorStatusFlag = false;

namespace {

// The Finder types of alias files that stand for folders and disks.
constexpr OSType kFolderAliasTypes[] = {
    FourCC("fdrp"), FourCC("hdsk"), FourCC("flpy"), FourCC("srvr"), FourCC("cddr"), FourCC("fasy"),
    FourCC("faam"), FourCC("fast"), FourCC("fapn"), FourCC("fapf"), FourCC("fact"), FourCC("faex"),
};

// A source-control check-out record: read-only when the field at 10 and the byte at 13 are 0.
constexpr ResType kCheckOutType = FourCC("ckid");
constexpr SInt16 kCheckOutID = 128;
// Index 13 is the last byte read, so a record needs 14 bytes.
constexpr Size kCheckOutLength = 14;

// Compares instead of subtracting: the difference of two 32-bit folder numbers may overflow or
// lose its sign when cut to 16 bits.
template <class Compared> SInt16 Order(Compared a, Compared b) {
    return a > b ? 1 : a < b ? -1 : 0;
}

} // namespace

void MFileSpec::Make(SInt16 volume, SInt32 dirID, const unsigned char* itemName) {
    m_bConstructorStatusFlag = false;
    // FSMakeFSSpec fills in this very object. For a new file in an existing folder it returns
    // fnfErr, which counts as a failure here and leaves the flag false.
    OSErr err = FSMakeFSSpec(volume, dirID, itemName, this);
    if (err == noErr)
        m_bConstructorStatusFlag = true;
    else
        MyReportError();
}

// A copy names what the original named even when the item cannot be looked up again.
MFileSpec::MFileSpec(const FSSpec& spec, unsigned char) : FSSpec(spec) {
    Make(spec.vRefNum, spec.parID, spec.name);
}

MFileSpec::MFileSpec(const MFileSpec& spec, unsigned char) : FSSpec(spec) {
    Make(spec.vRefNum, spec.parID, spec.name);
}

MFileSpec::MFileSpec(const unsigned char* itemName, SInt32 dirID, SInt16 volume, unsigned char)
    : FSSpec{} {
    Make(volume, dirID, itemName);
}

MFileSpec::MFileSpec(const MFolder& folder, const unsigned char* itemName, unsigned char)
    : FSSpec{} {
    Make(folder.Volume(), folder.Directory(), itemName);
}

// Finds the file behind an open fork from its reference number.
MFileSpec::MFileSpec(SInt16 refNum) : FSSpec{} {
    m_bConstructorStatusFlag = false;
    FCBPBRec pb{};
    pb.ioRefNum = refNum;
    // Index 0 makes the call search by reference number instead of stepping through the open
    // files.
    pb.ioFCBIndx = 0;
    // The call writes the file's name straight into this specification, so the volume and parent
    // are all that remains to be copied.
    pb.ioNamePtr = name;
    if (PBGetFCBInfoSync(&pb) != noErr) {
        MyReportError();
        return;
    }
    vRefNum = pb.ioFCBVRefNum;
    parID = pb.ioFCBParID;
    m_bConstructorStatusFlag = true;
}

MFileSpec::MFileSpec(const char* colonPath, unsigned char report) : FSSpec{} {
    Resolve(colonPath, report);
}

MFileSpec::MFileSpec(unsigned char& wasChanged, AliasHandle alias, const FSSpec* relativeTo)
    : FSSpec{} {
    Boolean changed = false;
    CheckOSErr(ResolveAlias(relativeTo, alias, this, &changed));
    // Reached after a successful resolve. When CheckOSErr throws, the caller's flag keeps its old
    // value.
    wasChanged = changed;
}

void MFileSpec::CheckOSErr(OSErr err) {
    if (err != noErr) LException::Throw(err);
}

bool MFileSpec::Exists() const {
    return PathExists(name, parID, vRefNum);
}

bool MFileSpec::PathExists(const unsigned char* itemName, SInt32 dirID, SInt16 volume) {
    FSSpec scratch{};
    // Any error counts as absent, so an unreachable volume gives the same answer as a missing
    // file. The scratch result is thrown away.
    return FSMakeFSSpec(volume, dirID, itemName, &scratch) == noErr;
}

void MFileSpec::GetCatInfo(CInfoPBRec& pb) const {
    pb = CInfoPBRec{};
    pb.hFileInfo.ioNamePtr = const_cast<unsigned char*>(name); // only read with index 0
    pb.hFileInfo.ioVRefNum = vRefNum;
    pb.hFileInfo.ioDirID = parID;
    // Index 0 selects the item by name within the folder; a positive index would select by
    // position and write the name back.
    pb.hFileInfo.ioFDirIndex = 0;
    CheckOSErr(PBGetCatInfoSync(&pb));
}

void MFileSpec::GetFInfo(HParamBlockRec& pb) const {
    pb = HParamBlockRec{};
    pb.fileParam.ioNamePtr = const_cast<unsigned char*>(name);
    pb.fileParam.ioVRefNum = vRefNum;
    pb.fileParam.ioDirID = parID;
    pb.fileParam.ioFDirIndex = 0;
    CheckOSErr(PBHGetFInfoSync(&pb));
}

void MFileSpec::GetFinderInfo(FInfo& info) const {
    CheckOSErr(FSpGetFInfo(this, &info));
}

// Meaningful for a folder, whose own number this is. It is not the parent's number, which parID
// already holds.
SInt32 MFileSpec::GetDirID() const {
    CInfoPBRec pb;
    GetCatInfo(pb);
    return pb.dirInfo.ioDrDirID;
}

bool MFileSpec::IsLocked() const {
    CInfoPBRec pb;
    GetCatInfo(pb);
    return (pb.hFileInfo.ioFlAttrib & kioFlAttribLockedMask) != 0;
}

// Throws when the item cannot be looked up. A real folder answers true for every argument; an
// alias file that stands for a folder or disk does so when aliasesCount is exactly 1.
bool MFileSpec::IsFolder(SInt16 aliasesCount) const {
    CInfoPBRec pb;
    GetCatInfo(pb);
    if (pb.hFileInfo.ioFlAttrib & kioFlAttribDirMask) return true;
    if (aliasesCount != 1) return false;
    // Judged by the Finder type alone. The alias is not resolved, so no disk or server has to be
    // mounted.
    OSType type = pb.hFileInfo.ioFlFndrInfo.fdType;
    return std::find(std::begin(kFolderAliasTypes), std::end(kFolderAliasTypes), type) !=
           std::end(kFolderAliasTypes);
}

bool MFileSpec::HasResourceFork() const {
    HParamBlockRec pb;
    GetFInfo(pb);
    return pb.fileParam.ioFlRLgLen != 0;
}

// Read-only means locked in the catalogue or marked so by a check-out record in the resource fork.
// Null, a missing file, a missing record and any exception all give false.
bool MFileSpec::IsReadOnly(const FSSpec* spec) {
    if (spec == nullptr) return false;
    try {
        MFileSpec file(*spec);
        if (!file.Exists()) return false;
        if (file.IsLocked()) return true;
        // Declared before the fork so that it is destroyed after the fork.
        MCurResFile keep;
        MResFile fork(file, fsRdPerm);
        // Get1Resource searches just the current resource file, so the fork must be made current
        // first.
        fork.Use();
        Handle record = Get1Resource(kCheckOutType, kCheckOutID);
        // A record too short to hold the two fields says nothing.
        if (record == nullptr || GetHandleSize(record) < kCheckOutLength) return false;
        const UInt8* bytes = reinterpret_cast<const UInt8*>(*record);
        // Bytes 10 and 11 are tested together as one 16-bit field, which avoids byte order; byte
        // 12 is not looked at.
        return bytes[10] == 0 && bytes[11] == 0 && bytes[13] == 0;
    } catch (...) {
        return false;
    }
}

// The buffer needs 64 bytes: up to 63 characters and the terminator. The result points into that
// buffer and lives as long as it does. "Report.txt" gives "txt"; "Report" and "Report." give null.
char* MFileSpec::Extension(char* buffer) const {
    size_t length = std::min<size_t>(name[0], 63);
    std::memcpy(buffer, name + 1, length);
    buffer[length] = '\0';
    char* dot = std::strrchr(buffer, '.');
    return dot != nullptr && dot[1] != '\0' ? dot + 1 : nullptr;
}

unsigned char* MFileSpec::NameWithOutExtension(unsigned char (&buffer)[256]) const {
    std::memcpy(buffer, name, sizeof name);
    // A name holds at most 63 characters, so a larger length byte would make the search run past
    // the copied bytes.
    if (buffer[0] > 63) buffer[0] = 63;
    // Searches from the end, so just the last extension goes: in "a.tar.gz" the dot at position 6
    // sets the length to 5, leaving "a.tar". A name with no dot stays whole, and ".txt" becomes
    // empty.
    for (UInt8 position = buffer[0]; position >= 1; --position) {
        if (buffer[position] == '.') {
            buffer[0] = UInt8(position - 1);
            break;
        }
    }
    return buffer;
}

// The new handle belongs to the caller, who must dispose of it.
AliasHandle MFileSpec::MakeAlias(const FSSpec* relativeTo) const {
    AliasHandle alias = nullptr;
    CheckOSErr(NewAlias(relativeTo, this, &alias));
    return alias;
}

// Gives 1, -1 or 0, by volume, then parent folder, then name, so specifications in the same folder
// sort together. Volume -1 against -2 gives 1 without looking further.
SInt16 MFileSpec::FSpCompare(const FSSpec& a, const FSSpec& b) {
    if (SInt16 byVolume = Order(a.vRefNum, b.vRefNum)) return byVolume;
    if (SInt16 byParent = Order(a.parID, b.parID)) return byParent;
    // Ignores case but respects accents: "Readme" equals "README", while "resume" and "résumé"
    // differ.
    return RelString(a.name, b.name, false, true);
}
