#include "BMCocoa/CopyFiles/CopyFilesPasses.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

bool Exists(const std::string& path, struct stat* facts = nullptr) {
    struct stat local {};
    return stat(path.c_str(), facts ? facts : &local) == 0;
}

std::string Join(const std::string& folder, const std::string& item) {
    return folder.empty() || folder.back() == '/' ? folder + item : folder + "/" + item;
}

std::string LastComponent(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::string Parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool StartsWithDot(const std::string& text) {
    return !text.empty() && text[0] == '.';
}

// Writes all of the bytes, going on after interruptions and short writes.
bool WriteAll(int fd, const char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t written = write(fd, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        count -= size_t(written);
    }
    return true;
}

bool CopyFile(const std::string& from, const std::string& to, mode_t mode) {
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0 || !WriteAll(out, buffer, size_t(got))) {
            ok = ok && got == 0;
            break;
        }
    }
    close(in);
    if (close(out) != 0) ok = false;
    if (!ok) unlink(to.c_str());
    return ok;
}

bool EnumerateInto(const std::string& folder, const std::string& prefix,
                   std::vector<std::string>& items) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return false;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string relative = prefix.empty() ? name : prefix + "/" + name;
        items.push_back(relative);
        struct stat facts {};
        const std::string path = Join(folder, name);
        // A folder that cannot be read is listed without its contents.
        if (lstat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode))
            EnumerateInto(path, relative, items);
    }
    return true;
}

} // namespace

CopyFilesPasses::CopyFilesPasses(std::string source, std::string destination, UpdateCallback update,
                                 ErrorCallback error)
    : mSource(std::move(source)), mDestination(std::move(destination)), mUpdate(update),
      mError(error) {}

bool CopyFilesPasses::Enumerate(const std::string& folder, std::vector<std::string>& items) {
    items.clear();
    return EnumerateInto(folder, "", items);
}

bool CopyFilesPasses::Fail(int step) {
    if (mError != nullptr) mError(step);
    return false;
}

bool CopyFilesPasses::Ask() {
    mGoOn = false;
    if (mUpdate != nullptr) mUpdate(&mGoOn, nullptr);
    return mGoOn;
}

void CopyFilesPasses::Report(const std::string& item) {
    std::memset(m_szSourceObject, 0, sizeof m_szSourceObject);
    std::memcpy(m_szSourceObject, item.data(), std::min(item.size(), kItemBufferSize - 1));
    mGoOn = false;
    if (mUpdate != nullptr) mUpdate(&mGoOn, m_szSourceObject);
}

bool CopyFilesPasses::Run() {
    return createFolders() && copyFiles() && recurseSetFilePermissions(mDestination);
}

bool CopyFilesPasses::createFolders() {
    if (!Ask()) return true;
    std::vector<std::string> items;
    if (chmod(mDestination.c_str(), kFolderMode) != 0 || !Enumerate(mSource, items))
        return Fail(kCreateFolders);
    for (const std::string& item : items) {
        if (!mGoOn) break;
        if (StartsWithDot(item)) continue;
        if (m_stringFirstObject.empty()) m_stringFirstObject = item;
        struct stat facts {};
        if (!Exists(Join(mSource, item), &facts)) return Fail(kCreateFolders);
        if (!S_ISDIR(facts.st_mode)) continue;
        const std::string target = Join(mDestination, item);
        if (!Exists(target)) {
            if (!Exists(Parent(target))) return Fail(kCreateFolders);
            if (mkdir(target.c_str(), kFolderMode) != 0 || chmod(target.c_str(), kFolderMode) != 0)
                return Fail(kCreateFolders);
        }
        Report(item);
    }
    return true;
}

bool CopyFilesPasses::copyFiles() {
    if (!Ask()) return true;
    std::vector<std::string> items;
    if (!Enumerate(mSource, items)) return Fail(kCopyFiles);
    for (const std::string& item : items) {
        if (!mGoOn) break;
        const std::string source = Join(mSource, item);
        struct stat facts {};
        if (!Exists(source, &facts)) return Fail(kCopyFiles);
        if (S_ISDIR(facts.st_mode)) continue;
        const std::string target = Join(mDestination, item);
        struct stat targetFacts {};
        if (lstat(target.c_str(), &targetFacts) == 0) {
            // A hidden file that is there already is never replaced.
            if (StartsWithDot(LastComponent(item))) continue;
            const int differs = compareFileSize(source, target);
            if (differs < 0) return Fail(kCopyFiles);
            if (differs == 0) {
                Report(item);
                continue;
            }
            if (unlink(target.c_str()) != 0) return Fail(kCopyFiles);
        }
        if (!CopyFile(source, target, kFileMode) || chmod(target.c_str(), kFileMode) != 0)
            return Fail(kCopyFiles);
        Report(item);
    }
    return true;
}

bool CopyFilesPasses::recurseSetFilePermissions(const std::string& folder) {
    if (!Ask()) return true;
    std::vector<std::string> items;
    if (!Enumerate(folder, items)) return Fail(kSetPermissions);
    const bool graphics = LastComponent(folder) == "Graphics";
    for (const std::string& item : items) {
        if (!mGoOn) break;
        if (StartsWithDot(item)) continue;
        if (graphics && item == m_stringFirstObject) return true;
        const std::string path = Join(folder, item);
        struct stat facts {};
        if (lstat(path.c_str(), &facts) != 0) return Fail(kSetPermissions);
        // A link is not followed out of the tree.
        if (S_ISLNK(facts.st_mode)) continue;
        if (S_ISDIR(facts.st_mode)) {
            if (chmod(path.c_str(), kFolderMode) != 0) return Fail(kSetPermissions);
            recurseSetFilePermissions(path);
        } else {
            if (chmod(path.c_str(), kFileMode) != 0) return Fail(kSetPermissions);
            Report(item);
        }
    }
    return true;
}

int CopyFilesPasses::compareFileSize(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    if (lstat(a.c_str(), &first) != 0 || lstat(b.c_str(), &second) != 0) {
        Fail(kCompareSizes);
        return -1;
    }
    return first.st_size != second.st_size ? 1 : 0;
}
