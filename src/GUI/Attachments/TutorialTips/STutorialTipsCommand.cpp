#include "GUI/Attachments/TutorialTips/STutorialTipsCommand.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Help/AppleHelp.h"

namespace {

constexpr UInt32 kNoMainBundle = 1;
constexpr UInt32 kNoBookName = 2;
constexpr UInt32 kViewerRefused = 3;

void OpenAnchor(const char* anchor) {
    const OSStatus status = GoToHelpAnchor(CFStringMakeConstantString(anchor));
    if (status != noErr) CReportError::ReportError(__FILE__, __LINE__, UInt32(status));
}

void AlwaysEnabled(SCommandStatus& status) {
    if (status.enabled != nullptr) *status.enabled = true;
}

} // namespace

OSStatus GoToHelpAnchor(CFStringRef anchor) {
    UInt32 failed = 0;
    if (CFBundleRef bundle = CFBundleGetMainBundle(); bundle == nullptr) {
        failed = kNoMainBundle;
    } else if (CFTypeRef book =
                   CFBundleGetValueForInfoDictionaryKey(bundle, CFSTR("CFBundleHelpBookName"));
               book == nullptr) {
        failed = kNoBookName;
    } else if (AHLookupAnchor(static_cast<CFStringRef>(book), anchor) != noErr) {
        failed = kViewerRefused;
    }
    if (failed == 0) return noErr;
    CReportError::ReportError(__FILE__, __LINE__, failed);
    return kHelpAnchorFailed;
}

void STutorialCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    AlwaysEnabled(status);
}

void STutorialCommandAttachment::ExecuteCommand(SInt32) {
    OpenAnchor("tutorial");
}

void STipsCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    AlwaysEnabled(status);
}

void STipsCommandAttachment::ExecuteCommand(SInt32) {
    OpenAnchor("tips");
}
