/*
 * Handles paths as text; only Absolute asks the system anything, namely the working directory for
 * a relative path. The other functions expect the form Absolute returns, without a trailing slash,
 * so a path from outside goes through it first.
 */
#include "Platform/Files/PathNames.h"

#include <unistd.h>
#include <vector>

namespace PathNames {

std::string Join(const std::string& folder, const std::string& name) {
    // The root already ends in a slash, so "/" and "a" give "/a", not "//a".
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string Parent(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

std::string Base(const std::string& path) {
    if (path == "/") return "";
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsWithin(const std::string& path, const std::string& folder) {
    if (folder == "/") return !path.empty() && path[0] == '/';
    if (path.compare(0, folder.size(), folder) != 0) return false;
    // The character after the prefix must be a slash; otherwise "/a/bc" would count as lying
    // inside "/a/b".
    return path.size() == folder.size() || path[folder.size()] == '/';
}

std::string Absolute(const std::string& path) {
    std::string full = path;
    if (full.empty() || full[0] != '/') {
        std::vector<char> cwd(4096);
        // The buffer doubles from 4096 bytes up to 1 MiB, a bound that also ends the loop when
        // getcwd fails for a reason other than size.
        while (::getcwd(cwd.data(), cwd.size()) == nullptr && cwd.size() < (1u << 20))
            cwd.resize(cwd.size() * 2);
        full = Join(cwd.data(), path);
    }
    std::vector<std::string> parts;
    for (std::string::size_type start = 0; start < full.size();) {
        std::string::size_type end = full.find('/', start);
        if (end == std::string::npos) end = full.size();
        std::string part = full.substr(start, end - start);
        if (part == "..") {
            // A ".." at the root is dropped: "/../a" gives "/a", and "/a/b/../c" gives "/a/c".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts)
        result += "/" + part;
    return result.empty() ? "/" : result;
}

} // namespace PathNames
