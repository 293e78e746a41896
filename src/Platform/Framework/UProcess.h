#pragma once
// Starting other applications by their signature. Linux keeps no register of applications by
// signature: an application is found in the desktop databases of the mounted volumes, or it
// stands for a desktop application that starts when its open-documents event reaches it (the
// desktop entry named for the signature, or the default application of the document it is
// wanted for).

#include "Platform/Files/FileRecords.h"
#include "Platform/Processes/Launching.h"

namespace UProcess {

// The first application of the signature in a mounted volume's desktop database whose file is
// there.
bool FindApplication(OSType signature, FSSpec& application);

// Launches the application of the signature, or finds it running. This program's own
// signature is noErr at once (it is running and in front). A signature whose open-documents
// events go to an installed desktop entry, or, with a document, one for which the desktop has
// an application of the document's content type, is noErr without starting anything: that
// application starts when the event carrying the files reaches it, which a launch here could
// not give it. Otherwise the application is looked up in the volumes' desktop databases and
// launched with the control flags (and the parameters, which must hold no event); fnfErr when
// none is found, else the launch's result. Only applications ('APPL') are launched: paramErr
// for another file type.
OSErr Launch(OSType signature, OSType fileType, UInt16 launchControlFlags,
             const FSSpec* document = nullptr, AppParameters* parameters = nullptr);

} // namespace UProcess
