/*
 * Turns a book name, a page path and an anchor into an escaped file: URI and passes it to the
 * opener in force. Names are checked before they are joined to the help folder, and the page must
 * exist as a regular file before anything is opened. The folder and the opener are process-wide
 * state; until a folder is registered, AHAnchorURI answers an empty string and both opening calls
 * fail. Their failures all come back as kAHInternalErr.
 */
#include "Platform/Help/AppleHelp.h"

#include "Platform/Help/AppleHelpDesktop.h"

#include <glib.h>

#include <sys/stat.h>

namespace {

std::string& HelpFolder() {
    static std::string folder;
    return folder;
}

AHURIOpener& Opener() {
    static AHURIOpener opener;
    return opener;
}

// A NUL is refused because c_str() would end the path there and name another folder.
bool NamesAFolder(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string IndexPath(const std::string& bookName) {
    return HelpFolder() + "/" + bookName + "/index.html";
}

// Whether the path stays inside the folder it is relative to: not absolute, and no empty, "."
// or ".." component.
bool IsInsidePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
    std::string::size_type start = 0;
    // The test is <= so that a trailing slash yields one more, empty part: "a/" has size 2, start
    // becomes 2, and the path is refused. "a/b" checks "a" and "b", then stops with start at 4.
    while (start <= path.size()) {
        std::string::size_type end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

OSStatus OpenPage(const std::string& file, const std::string& anchor) {
    struct stat facts {};
    if (stat(file.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return kAHInternalErr;
    if (!g_utf8_validate(anchor.data(), gssize(anchor.size()), nullptr)) return kAHInternalErr;
    // GLib makes URIs from absolute paths only, so a relative help folder ends in the null case
    // below.
    gchar* made = g_filename_to_uri(file.c_str(), nullptr, nullptr);
    if (made == nullptr) return kAHInternalErr;
    std::string uri = made;
    g_free(made);
    if (!anchor.empty()) {
        // FALSE escapes non-ASCII bytes as well; the anchor "a b" becomes "#a%20b".
        gchar* fragment = g_uri_escape_string(anchor.c_str(), nullptr, FALSE);
        uri += "#";
        uri += fragment;
        g_free(fragment);
    }
    const OSStatus status = Opener() ? Opener()(uri) : AHOpenURIOnDesktop(uri);
    return status == noErr ? noErr : kAHInternalErr;
}

} // namespace

void AHRegisterHelpFolder(const std::string& utf8Folder) {
    HelpFolder() = utf8Folder;
    // Stops at one character so that the root folder "/" survives; "/help//" becomes "/help".
    while (HelpFolder().size() > 1 && HelpFolder().back() == '/')
        HelpFolder().pop_back();
}

const std::string& AHGetHelpFolder() {
    return HelpFolder();
}

AHURIOpener AHSetURIOpener(AHURIOpener opener) {
    AHURIOpener before = std::move(Opener());
    Opener() = std::move(opener);
    return before;
}

std::string AHAnchorURI(const std::string& utf8BookName, const std::string& utf8Anchor) {
    // An empty string is the failure answer. Whether the index page exists isn't checked here;
    // AHLookupAnchor does that.
    if (HelpFolder().empty() || !NamesAFolder(utf8BookName)) return {};
    if (!g_utf8_validate(utf8BookName.data(), gssize(utf8BookName.size()), nullptr) ||
        !g_utf8_validate(utf8Anchor.data(), gssize(utf8Anchor.size()), nullptr))
        return {};
    gchar* uri = g_filename_to_uri(IndexPath(utf8BookName).c_str(), nullptr, nullptr);
    if (uri == nullptr) return {};
    std::string out = uri;
    g_free(uri);
    if (!utf8Anchor.empty()) {
        gchar* fragment = g_uri_escape_string(utf8Anchor.c_str(), nullptr, FALSE);
        out += "#";
        out += fragment;
        g_free(fragment);
    }
    return out;
}

OSStatus AHLookupAnchor(CFStringRef bookName, CFStringRef anchor) {
    if (bookName == nullptr || anchor == nullptr) return kAHInternalErr;
    const std::string book = CFStringToUTF8(bookName);
    const std::string uri = AHAnchorURI(book, CFStringToUTF8(anchor));
    // Past this point the book name has been checked, so the path given to stat is built from a
    // plain folder name.
    if (uri.empty()) return kAHInternalErr;
    struct stat facts {};
    if (stat(IndexPath(book).c_str(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return kAHInternalErr;
    const OSStatus status = Opener() ? Opener()(uri) : AHOpenURIOnDesktop(uri);
    return status == noErr ? noErr : kAHInternalErr;
}

OSStatus AHGotoPage(CFStringRef bookName, CFStringRef path, CFStringRef anchor) {
    if (bookName == nullptr || HelpFolder().empty()) return kAHInternalErr;
    const std::string book = CFStringToUTF8(bookName);
    if (!NamesAFolder(book) || !g_utf8_validate(book.data(), gssize(book.size()), nullptr))
        return kAHInternalErr;
    std::string file = IndexPath(book);
    if (path != nullptr) {
        const std::string page = CFStringToUTF8(path);
        // Only a null path means the title page; an empty one is refused here.
        if (!IsInsidePath(page)) return kAHInternalErr;
        file = HelpFolder() + "/" + book + "/" + page;
    }
    return OpenPage(file, anchor != nullptr ? CFStringToUTF8(anchor) : std::string());
}
