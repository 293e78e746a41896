#include "GUI/FileCommands/MusicLibrary/SITunesParser.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/Folders.h"

#include <string>
#include <sys/stat.h>
#include <vector>

SInt32 SITunesParser::g_bITunesExists = 0;

namespace {

// The number logged for a failure that is not one of the operation's own checks.
constexpr int kUnexpectedFailure = -1;

const char* const kLibraryPath = "Music/iTunes/iTunes Music Library.xml";

// Releases a Core Foundation object when the scope ends.
class CFHolder {
public:
    explicit CFHolder(CFTypeRef object) : mObject(object) {}
    ~CFHolder() { CFRelease(mObject); }
    CFHolder(const CFHolder&) = delete;
    CFHolder& operator=(const CFHolder&) = delete;

private:
    CFTypeRef mObject;
};

bool SameText(CFStringRef a, CFStringRef b) {
    if (a == nullptr || b == nullptr) return a == b;
    CFIndex length = CFStringGetLength(a);
    if (length != CFStringGetLength(b)) return false;
    std::vector<UniChar> left(static_cast<size_t>(length));
    std::vector<UniChar> right(static_cast<size_t>(length));
    CFStringGetCharacters(a, CFRangeMake(0, length), left.data());
    CFStringGetCharacters(b, CFRangeMake(0, length), right.data());
    return left == right;
}

std::string HomeFolder() {
    FSRef home;
    if (FSFindFolder(kOnSystemDisk, kCurrentUserFolderType, kDontCreateFolder, &home) != noErr)
        throw __LINE__;
    std::vector<UInt8> path(4096);
    if (FSRefMakePath(&home, path.data(), UInt32(path.size())) != noErr) throw __LINE__;
    return reinterpret_cast<const char*>(path.data());
}

// Whether the file is larger than the XML parser reads; false when it cannot be looked at
// (the parser then finds it missing).
bool TooLarge(CFURLRef url) {
    struct stat facts {};
    return ::stat(CFURLToPath(url).c_str(), &facts) == 0 && S_ISREG(facts.st_mode) &&
           facts.st_size > kCFXMLTreeMaximumDataLength;
}

} // namespace

bool SITunesParser::GetXMLURL(CFURLRef& url) {
    url = nullptr;
    try {
        std::string path = HomeFolder();
        if (path.empty() || path.back() != '/') path += '/';
        path += kLibraryPath;
        url = CFURLCreateFromFileSystemPath(kCFAllocatorDefault, path, false);
        if (url == nullptr) throw __LINE__;
        return true;
    } catch (int line) {
        CReportError::ReportError(__FILE__, line);
    } catch (...) {
        CReportError::ReportError(__FILE__, kUnexpectedFailure);
    }
    return false;
}

bool SITunesParser::ITunesXMLExists() {
    try {
        CFURLRef url = nullptr;
        if (!GetXMLURL(url)) return false;
        CFHolder urlHolder(url);
        if (TooLarge(url)) throw __LINE__;
        // A file that is missing or does not parse answers false without a log line.
        CFXMLTreeRef tree = CFXMLTreeCreateWithDataFromURL(
            kCFAllocatorDefault, url, kCFXMLParserAllOptions, kCFXMLNodeCurrentVersion);
        if (tree == nullptr) return false;
        CFHolder treeHolder(tree);
        return VerifyXMLTreeRef(tree, kCFXMLNodeTypeDocument, 2, nullptr, true);
    } catch (int line) {
        CReportError::ReportError(__FILE__, line);
    } catch (...) {
        CReportError::ReportError(__FILE__, kUnexpectedFailure);
    }
    return false;
}

int SITunesParser::GetNumberOfChildNodes(CFTreeRef node) {
    if (node == nullptr) {
        CReportError::ReportError(__FILE__, __LINE__);
        return -1;
    }
    return int(CFTreeGetChildCount(node));
}

bool SITunesParser::VerifyXMLTreeRef(CFTreeRef node, int nodeType, int childCount,
                                     CFStringRef nodeString, bool reportMismatch) {
    try {
        if (node == nullptr) return false;
        if (childCount >= 0 && GetNumberOfChildNodes(node) != childCount) throw __LINE__;
        CFXMLNodeRef data = CFXMLTreeGetNode(node);
        if (data == nullptr) throw __LINE__;
        if (nodeType != -1 && CFXMLNodeGetTypeCode(data) != nodeType) throw __LINE__;
        if (nodeString != nullptr && !SameText(CFXMLNodeGetString(data), nodeString)) {
            if (reportMismatch) throw __LINE__;
            return false;
        }
        return true;
    } catch (int line) {
        CReportError::ReportError(__FILE__, line);
    } catch (...) {
        CReportError::ReportError(__FILE__, kUnexpectedFailure);
    }
    return false;
}
