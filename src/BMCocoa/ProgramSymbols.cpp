// The program's functions that the dialog bundle calls. The bundle links nothing of the program:
// it takes these from the executable that loads it, which exports its symbols (CMake's
// ENABLE_EXPORTS). An executable that hosts the bundle links this table, so that each function
// is in it whether or not the executable calls it itself. A function the bundle starts to use
// gets its line here.

#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/CoreFoundation/Bundles/CFURL.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Files/VolumeTable.h"
#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Quartz/CGImage.h"

namespace {

template <typename Function> const void* Address(Function* function) {
    return reinterpret_cast<const void*>(function);
}

[[gnu::used]] const void* const kProgramSymbols[] = {
    Address(&CFRetain),
    Address(&CFRelease),
    Address(&CFStringMakeConstantString),
    Address(&CFStringCreateWithCString),
    Address(&CFStringCreateWithCharacters),
    Address(&CFStringGetLength),
    Address(&CFStringGetCharacters),
    Address(&CFStringGetCString),
    Address(&CFStringToUTF8),
    Address(&CFStringCreateFromUTF8),
    Address(&CFURLCreateFromFileSystemPath),
    Address(&CFURLGetFileSystemRepresentation),
    Address(&CFURLToPath),
    Address(&CFBundleGetMainBundle),
    Address(&CFBundleCopyResourcesDirectoryURL),
    Address(&CFBundleCopyResourceURL),
    Address(&CGImageRetain),
    Address(&CGImageRelease),
    Address(&CGImageGetWidth),
    Address(&CGImageGetHeight),
    Address(&CGColorSpaceCreateDeviceRGB),
    Address(&CGColorSpaceRelease),
    Address(&CGBitmapContextCreate),
    Address(&CGContextDrawImage),
    Address(&CGContextRelease),
    Address(&EventsRunNestedLoopIdler),
    Address(&VolumesPathToPOSIX),
};

} // namespace
