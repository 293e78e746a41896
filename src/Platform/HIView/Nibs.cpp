#include "Platform/HIView/Nibs.h"

#include "Platform/Core/MacErrors.h"

OSStatus CreateNibReference(CFStringRef, IBNibRef* outNibRef) {
    if (outNibRef != nullptr) *outNibRef = nullptr;
    return kIBCarbonRuntimeCantFindNibFile;
}

OSStatus CreateWindowFromNib(IBNibRef, CFStringRef, WindowRef* outWindow) {
    if (outWindow != nullptr) *outWindow = nullptr;
    return kIBCarbonRuntimeCantFindObject;
}

void DisposeNibReference(IBNibRef) {}

void NibsSetInterfaceFolder(const std::string&) {}

std::string NibsInterfaceFolder() {
    return {};
}
