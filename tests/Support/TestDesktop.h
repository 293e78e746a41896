#pragma once
// A desktop of a test's own for GIO: a temporary folder holding an XDG data folder (its
// applications) and an XDG configuration folder (the default application of each content
// type). GIO reads its folders once in a process, so a test program points at one before GIO is
// first used and keeps it; a temporary home unsets the variables, so Point sets them again.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace TestDesktop {

class Folders {
public:
    explicit Folders(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        mRoot = std::filesystem::canonical(pattern);
        std::filesystem::create_directories(Data() / "applications");
        std::filesystem::create_directories(Config());
    }
    ~Folders() {
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;

    const std::filesystem::path& Root() const { return mRoot; }
    std::filesystem::path Data() const { return mRoot / "data"; }
    std::filesystem::path Config() const { return mRoot / "config"; }

    // The desktop entry of the id, named as given, running the command line (with its field
    // code, "%F" for the files) for the content types (each followed by ';').
    void AddApplication(const std::string& id, const std::string& name, const std::string& exec,
                        const std::string& types) const {
        std::ofstream(Data() / "applications" / id)
            << "[Desktop Entry]\nType=Application\nName=" << name << "\nExec=" << exec
            << "\nMimeType=" << types << "\n";
    }
    // The default applications: for each content type the id of its entry.
    void SetDefaults(const std::vector<std::pair<std::string, std::string>>& defaults) const {
        std::ofstream list(Config() / "mimeapps.list");
        list << "[Default Applications]\n";
        for (const auto& [type, id] : defaults)
            list << type << '=' << id << '\n';
    }
    // Points XDG_DATA_HOME and XDG_CONFIG_HOME at the folders.
    void Point() const {
        setenv("XDG_DATA_HOME", Data().c_str(), 1);
        setenv("XDG_CONFIG_HOME", Config().c_str(), 1);
    }

private:
    std::filesystem::path mRoot;
};

} // namespace TestDesktop
