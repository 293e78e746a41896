#pragma once
// A command that starts another application, found by its signature in the desktop databases
// of the mounted volumes, or brings it to the front when it is this one. The signature can be
// replaced by the application's resources: the first four bytes of 'PhEd' with the command's
// number. The command is enabled exactly when the application was found when it was made.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

#include "Platform/Files/FileRecords.h"

class SLaunchAppCommandAttachment : public SAppCommandAttachment {
public:
    static constexpr ResType kSignatureType = FourCC("PhEd");
    static constexpr UInt16 kLaunchFlags = 0x4800; // continue, no file flags
    static constexpr OSType kApplicationType = FourCC("APPL");

    SLaunchAppCommandAttachment(CommandT command, LCommander* commander, OSType signature);

    OSType GetSignature() const { return mSignature; }
    bool WasFound() const { return mFound; }

    // Enabled exactly when the application was found.
    void FindCommandStatus(SCommandStatus& status) override;
    // Starts the application, or brings it to the front; one that can be neither found nor
    // started is left alone.
    void ExecuteCommand(SInt32 param) override;

    // The application of the signature in the desktop database of a mounted volume, when its
    // file is there.
    static bool FindApplication(OSType signature, FSSpec& application);

private:
    OSType mSignature;
    bool mFound;
};
