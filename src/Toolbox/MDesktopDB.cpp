/*
 * Wraps the Desktop Manager's parameter block calls for one volume's desktop database. The
 * constructors go through Open, which stores the database reference number; later calls start from
 * Block, or from FileBlock when they concern a file, and fill in the fields they need. Failures
 * are thrown, except that the two indexed lookups, GetIconInfo and GetAPPL, report the end of a
 * search by their return value.
 */
#include "Toolbox/MDesktopDB.h"

#include "Platform/Core/LException.h"
#include "Toolbox/MPB.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr SInt32 kMaxComment = 255;

} // namespace

MDesktopDB::MDesktopDB(SInt16 vRefNum) {
    Open(nullptr, vRefNum, nullptr);
}

MDesktopDB::MDesktopDB(ConstStr255Param volumeName) {
    Open(nullptr, 0, volumeName);
}

MDesktopDB::MDesktopDB(unsigned char& flag, SInt16 vRefNum) {
    Open(&flag, vRefNum, nullptr);
}

MDesktopDB::MDesktopDB(unsigned char& flag, ConstStr255Param volumeName) {
    Open(&flag, 0, volumeName);
}

// Finds the volume by name when one is given, else by vRefNum alone. flag, when not null, receives
// the low 8 bits of ioTagInfo.
void MDesktopDB::Open(unsigned char* flag, SInt16 vRefNum, ConstStr255Param volumeName) {
    MPB<DTPBRec> pb;
    Str255 name = {0};
    // The block's name field is not const, so it gets a local copy. The length byte plus at most
    // 255 characters just fills the Str255.
    if (volumeName != nullptr) std::memcpy(name, volumeName, size_t(volumeName[0]) + 1);
    pb.ioNamePtr = volumeName != nullptr ? name : nullptr;
    pb.ioVRefNum = vRefNum;
    CheckOSErr(PBDTGetPath(&pb));
    m_refNum = pb.ioDTRefNum;
    if (flag != nullptr) *flag = UInt8(pb.ioTagInfo);
}

DTPBRec MDesktopDB::Block() const {
    MPB<DTPBRec> pb;
    pb.ioDTRefNum = m_refNum;
    pb.ioTagInfo = 0;
    return pb;
}

void MDesktopDB::CloseDown() {
    DTPBRec pb = Block();
    CheckOSErr(PBDTCloseDown(&pb));
    // Reached only on success; after a failure the reference number is kept.
    m_refNum = 0;
}

// Works on a volume, not on the open database, so m_refNum plays no part.
void MDesktopDB::Delete(SInt16 vRefNum) {
    MPB<DTPBRec> pb;
    pb.ioVRefNum = vRefNum;
    CheckOSErr(PBDTDeleteSync(&pb));
}

void MDesktopDB::Flush() {
    DTPBRec pb = Block();
    CheckOSErr(PBDTFlushSync(&pb));
}

void MDesktopDB::Reset() {
    DTPBRec pb = Block();
    CheckOSErr(PBDTResetSync(&pb));
}

void MDesktopDB::AddIcon(const void* data, SInt32 size, SInt16 iconType, UInt32 fileType,
                         UInt32 creator) {
    DTPBRec pb = Block();
    pb.ioDTBuffer = static_cast<Ptr>(const_cast<void*>(data));
    pb.ioDTReqCount = size;
    pb.ioIconType = UInt8(iconType);
    pb.ioFileType = fileType;
    pb.ioFileCreator = creator;
    CheckOSErr(PBDTAddIconSync(&pb));
}

// size is the buffer's capacity on entry and the number of bytes read on return; when the call
// throws it is unchanged.
void MDesktopDB::GetIcon(void* buffer, SInt32& size, SInt16 iconType, UInt32 fileType,
                         UInt32 creator) {
    DTPBRec pb = Block();
    pb.ioDTBuffer = static_cast<Ptr>(buffer);
    pb.ioDTReqCount = size;
    pb.ioIconType = UInt8(iconType);
    pb.ioFileType = fileType;
    pb.ioFileCreator = creator;
    CheckOSErr(PBDTGetIconSync(&pb));
    size = pb.ioDTActCount;
}

// Returns the index to ask for next, so a caller can loop until 0: index 1 gives 2 while an icon
// is found. At the end the output arguments are left as they were.
SInt16 MDesktopDB::GetIconInfo(SInt32& size, SInt16& iconType, UInt32& fileType, SInt16 index,
                               UInt32 creator) {
    DTPBRec pb = Block();
    pb.ioIndex = index;
    pb.ioFileCreator = creator;
    OSErr err = PBDTGetIconInfoSync(&pb);
    if (err == afpItemNotFound) return 0;
    CheckOSErr(err);
    size = pb.ioDTActCount;
    iconType = pb.ioIconType;
    fileType = pb.ioFileType;
    return SInt16(index + 1);
}

// Names the file by directory and name only; file.vRefNum is not used, since the database
// reference already fixes the volume. The block points into file.name, so file must outlive the
// call.
DTPBRec MDesktopDB::FileBlock(const FSSpec& file, UInt32 creator) const {
    DTPBRec pb = Block();
    pb.ioNamePtr = const_cast<StringPtr>(file.name);
    pb.ioDirID = file.parID;
    pb.ioFileCreator = creator;
    return pb;
}

void MDesktopDB::AddAPPL(const FSSpec& application, UInt32 creator) {
    DTPBRec pb = FileBlock(application, creator);
    CheckOSErr(PBDTAddAPPLSync(&pb));
}

void MDesktopDB::RemoveAPPL(const FSSpec& application, UInt32 creator) {
    DTPBRec pb = FileBlock(application, creator);
    CheckOSErr(PBDTRemoveAPPLSync(&pb));
}

SInt16 MDesktopDB::GetAPPL(FSSpec& application, UInt32 creator, SInt16 index) {
    DTPBRec pb = Block();
    pb.ioNamePtr = application.name;
    pb.ioIndex = index;
    pb.ioFileCreator = creator;
    // Every error ends the search with -1, where GetIconInfo uses 0 and throws other errors.
    if (PBDTGetAPPLSync(&pb) != noErr) return -1;
    // The name was written straight into application through ioNamePtr; its vRefNum is left to the
    // caller.
    application.parID = pb.ioAPPLParID;
    return SInt16(index + 1);
}

void MDesktopDB::SetComment(ConstStr255Param comment, const FSSpec& file) {
    DTPBRec pb = FileBlock(file, 0);
    // The database takes the characters and their count separately, so the length byte is skipped.
    pb.ioDTBuffer = reinterpret_cast<Ptr>(const_cast<unsigned char*>(comment + 1));
    pb.ioDTReqCount = comment[0];
    CheckOSErr(PBDTSetCommentSync(&pb));
}

void MDesktopDB::RemoveComment(const FSSpec& file) {
    DTPBRec pb = FileBlock(file, 0);
    CheckOSErr(PBDTRemoveCommentSync(&pb));
}

// comment needs room for 256 bytes: the length byte and up to 255 characters.
void MDesktopDB::GetComment(unsigned char* comment, const FSSpec& file) {
    DTPBRec pb = FileBlock(file, 0);
    pb.ioDTBuffer = reinterpret_cast<Ptr>(comment + 1);
    pb.ioDTReqCount = kMaxComment;
    CheckOSErr(PBDTGetCommentSync(&pb));
    // Set last, once the count is known. The limit keeps the cast from wrapping: a count of 300
    // gives 255, not 44.
    comment[0] = UInt8(std::min(pb.ioDTActCount, kMaxComment));
}

void MDesktopDB::CheckOSErr(OSErr err) {
    if (err != noErr) LException::Throw(err);
}
