// MFileSpec's operations on files and folders: making, Finder information, forks, renaming,
// moving and exchanging.

#include "Toolbox/MFileSpec.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MStr.h"

#include <algorithm>
#include <cstring>
#include <utility>

void MFileSpec::Create(OSType fileType, OSType creator, ScriptCode script) {
    CheckOSErr(FSpCreate(this, creator, fileType, script));
}

void MFileSpec::CreateResFile(OSType fileType, OSType creator, ScriptCode script) {
    FSpCreateResFile(this, creator, fileType, script);
    CheckOSErr(ResError());
}

void MFileSpec::CreateDir(SInt32& newDirID, ScriptCode script) {
    CheckOSErr(FSpDirCreate(this, script, &newDirID));
}

void MFileSpec::SetFinderInfo(const FInfo& info) const {
    CheckOSErr(FSpSetFInfo(this, &info));
}

void MFileSpec::SetCatInfo(CInfoPBRec& pb) const {
    pb.hFileInfo.ioFDirIndex = 0;
    pb.hFileInfo.ioNamePtr = const_cast<unsigned char*>(name);
    pb.hFileInfo.ioVRefNum = vRefNum;
    pb.hFileInfo.ioDirID = parID;
    CheckOSErr(PBSetCatInfoSync(&pb));
}

void MFileSpec::SetFInfo(HParamBlockRec& pb) const {
    pb.fileParam.ioNamePtr = const_cast<unsigned char*>(name);
    pb.fileParam.ioVRefNum = vRefNum;
    pb.fileParam.ioDirID = parID;
    CheckOSErr(PBHSetFInfoSync(&pb));
}

void MFileSpec::OpenDF(SInt16& refNum, SInt8 permission) const {
    CheckOSErr(FSpOpenDF(this, permission, &refNum));
}

void MFileSpec::OpenRF(SInt16& refNum, SInt8 permission) const {
    CheckOSErr(FSpOpenRF(this, permission, &refNum));
}

OSErr MFileSpec::OpenResFile(SInt16& refNum, bool report, SInt8 permission) const {
    refNum = FSpOpenResFile(this, permission);
    OSErr err = ResError();
    if (refNum == -1 && report) MyReportError();
    return err;
}

void MFileSpec::Rename(const unsigned char* newName) {
    CheckOSErr(FSpRename(this, newName));
    UInt8 length = std::min<UInt8>(newName[0], 63);
    std::memcpy(name + 1, newName + 1, length);
    name[0] = length;
}

void MFileSpec::Move(SInt32 dirID) {
    MFileSpec folder(nullptr, dirID, vRefNum);
    CheckOSErr(FSpCatMove(this, &folder));
    parID = dirID;
}

void MFileSpec::MoveWithBackup(SInt32 dirID) {
    if (PathExists(name, dirID, vRefNum)) {
        MStr<unsigned char[256]> backup;
        for (SInt32 attempt = 1;; ++attempt) {
            backup = name;
            backup += " copy";
            if (attempt > 1) {
                backup += ' ';
                backup += attempt;
            }
            if (!PathExists(backup, dirID, vRefNum)) break;
        }
        MFileSpec existing(name, dirID, vRefNum);
        existing.Rename(backup);
    }
    Move(dirID);
}

void MFileSpec::Exchange(MFileSpec& other) {
    FSSpec fresh = other;
    CheckOSErr(FSpExchangeFiles(this, &fresh));
    std::swap(static_cast<FSSpec&>(*this), static_cast<FSSpec&>(other));
}
