/*
 * Converts names between Mac Roman and the UTF-8 form on disk, giving a shortened, numbered name
 * to entries whose own name cannot be carried. No table of shortened names is kept: Find
 * recognises one by running FromDisk over the folder's entries and comparing, so a change to how
 * FromDisk builds names also changes what Find accepts.
 */
#include "Platform/Files/MacNames.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Text/MacRoman.h"

#include <cstdio>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

// The longest extension kept in a shortened name, its dot included.
constexpr size_t kMaxExtension = 16;

std::string Swap(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c == from) c = to;
    return result;
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

UInt64 InodeOf(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? UInt64(st.st_ino) : 0;
}

std::string Shorten(const std::string& macName, UInt64 number) {
    char hex[24];
    std::snprintf(hex, sizeof hex, "#%llX", static_cast<unsigned long long>(number));
    std::string suffix = hex;
    std::string base = macName, extension;
    std::string::size_type dot = macName.rfind('.');
    // A leading dot does not start an extension, and one longer than 16 bytes with its dot is
    // treated as part of the base.
    if (dot != std::string::npos && dot > 0 && macName.size() - dot <= kMaxExtension) {
        base = macName.substr(0, dot);
        extension = macName.substr(dot);
    }
    // With "#3F2A1" and ".txt" this leaves 63 - 6 - 4 = 53 bytes for the base. The suffix has at
    // most 17 bytes and the extension 16, so at least 30 remain and the subtraction cannot wrap.
    size_t room = MacNames::kMaxNameLength - suffix.size() - extension.size();
    if (base.size() > room) base.resize(room);
    return base + suffix + extension;
}

// Only a name with '#' or a non-ASCII byte can belong to an entry spelled differently on disk,
// shortened or decomposed. Other names spare Find the folder scan.
bool MayBeShortened(std::string_view macName) {
    for (char c : macName)
        if (c == '#' || UInt8(c) >= 0x80) return true;
    return false;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

namespace MacNames {

OSErr Check(std::string_view macName, size_t maxLength) {
    if (macName.empty() || macName.size() > maxLength) return bdNamErr;
    if (macName == "." || macName == ".." || macName.substr(0, 2) == "._") return bdNamErr;
    // A ':' would pass ToDisk unchanged and come back from FromDisk as '/', so the name would not
    // survive the round trip.
    for (char c : macName)
        if (c == ':' || c == '\0') return bdNamErr;
    return noErr;
}

std::string ToDisk(std::string_view macName) {
    return MacRomanToUTF8(Swap(macName, '/', ':'));
}

std::string FromDisk(const std::string& folder, const std::string& diskName, UInt64 inode) {
    size_t unmapped = 0;
    std::string macName = Swap(UTF8ToMacRoman(diskName, &unmapped), ':', '/');
    bool clash = false;
    if (unmapped == 0 && macName.size() <= kMaxNameLength) {
        // A decomposed name converts to the same Mac name as its composed twin.
        std::string plain = ToDisk(macName);
        // If the composed twin exists too, it keeps the plain name and this entry gets a numbered
        // one, so the two stay distinct.
        clash = plain != diskName && Exists(PathNames::Join(folder, plain));
    }
    if (unmapped == 0 && macName.size() <= kMaxNameLength && !clash && !macName.empty())
        return macName;
    if (inode == 0) inode = InodeOf(PathNames::Join(folder, diskName));
    return Shorten(macName, inode);
}

bool Find(const std::string& folder, std::string_view macName, std::string& diskName) {
    // Set before any test, because callers making a new item use diskName even when the result is
    // false.
    diskName = ToDisk(macName);
    if (Check(macName, std::string_view::npos) != noErr) return false;
    if (Exists(PathNames::Join(folder, diskName))) return true;
    if (!MayBeShortened(macName)) return false;
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return false;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name == "." || name == ".." || IsHidden(name)) continue;
        // Each candidate may cost further lstat calls inside FromDisk, which is why the direct
        // lookup is tried first.
        if (FromDisk(folder, name) == macName) {
            diskName = name;
            return true;
        }
    }
    return false;
}

bool IsHidden(std::string_view diskName) {
    return diskName.substr(0, 2) == "._";
}

} // namespace MacNames
