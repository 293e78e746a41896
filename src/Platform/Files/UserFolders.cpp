/*
 * Works out the user's folders from HOME, the XDG variables and user-dirs.dirs. Locate does the
 * lookup without testing the resulting folder; Location returns its answer as it is, while Path
 * also checks the disk and may create the folder.
 */
#include "Platform/Files/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace {

std::string Home() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}

// An XDG base folder: the variable when it holds an absolute path, else the default in HOME.
std::string BaseFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // An empty or relative value is ignored in favour of the default.
    if (value != nullptr && value[0] == '/') return value;
    return Home() + fallback;
}

std::string ConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", "/.config");
}

// The value of KEY="..." in user-dirs.dirs, with a leading $HOME expanded.
std::string UserDir(const std::string& key) {
    std::ifstream dirs(ConfigHome() + "/user-dirs.dirs");
    std::string line;
    const std::string prefix = key + "=\"";
    while (std::getline(dirs, line)) {
        // The prefix test comes first, so an empty line never reaches back().
        if (line.compare(0, prefix.size(), prefix) != 0 || line.back() != '"') continue;
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        // With HOME "/home/u", "$HOME/Docs" becomes "/home/u/Docs". A value that is still not
        // absolute is skipped and the search goes on.
        if (value.compare(0, 5, "$HOME") == 0) value = Home() + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
    }
    return "";
}

bool MakeFolders(const std::string& path) {
    // The search starts at 1 to skip the root slash. "/a/b" makes "/a" and then, when no slash is
    // left, the whole path.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // mkdir also gives EEXIST for a plain file, so the end result must be checked.
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Locate(UserFolders::Kind kind) {
    using UserFolders::Kind;
    std::string home = Home();
    // Without HOME every kind is empty, even when an XDG variable is set.
    if (home.empty()) return "";
    switch (kind) {
    case Kind::Home:
        return home;
    case Kind::Preferences:
        return ConfigHome();
    case Kind::Data:
        return BaseFolder("XDG_DATA_HOME", "/.local/share");
    case Kind::Cache:
        return BaseFolder("XDG_CACHE_HOME", "/.cache");
    case Kind::Documents: {
        std::string dir = UserDir("XDG_DOCUMENTS_DIR");
        return dir.empty() ? home + "/Documents" : dir;
    }
    case Kind::Desktop: {
        std::string dir = UserDir("XDG_DESKTOP_DIR");
        return dir.empty() ? home + "/Desktop" : dir;
    }
    }
    return "";
}

} // namespace

std::string UserFolders::Location(Kind kind) {
    return Locate(kind);
}

std::string UserFolders::Path(Kind kind, bool create) {
    std::string path = Locate(kind);
    if (path.empty()) return "";
    struct stat st;
    // Something other than a folder at that path gives an empty result, and nothing is created.
    if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? path : "";
    if (!create || !MakeFolders(path)) return "";
    return path;
}
