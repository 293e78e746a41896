/*
 * Fetches the help book's name from the string list, converts it for Apple Help and asks for the
 * book without naming a page.
 */
#include "GUI/FileCommands/SmallCommands/SOpenHelpCommandAttachment.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Help/AppleHelp.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/MacRoman.h"

#include <string>

void SOpenHelpCommandAttachment::ExecuteCommand(SInt32) {
    Str255 name = {};
    GetIndString(name, kHelpBookStringsID, 1);
    // A Pascal string: byte 0 is the length and the text starts at byte 1.
    const std::string book(reinterpret_cast<const char*>(name + 1), name[0]);
    CFStringRef bookName = CFStringCreateFromUTF8(MacRomanToUTF8(book));
    const OSStatus status = AHGotoPage(bookName, nullptr, nullptr);
    // Released before the status is looked at, so that success and failure both free the name.
    CFRelease(bookName);
    if (status != noErr) CReportError::ReportError(__FILE__, __LINE__, UInt32(status));
}
