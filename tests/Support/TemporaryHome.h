#pragma once
// A temporary folder of its own for a test, with HOME pointed at its "home" folder and the XDG
// folders left to their defaults under it. The old HOME comes back and the folder is removed
// when the object goes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TemporaryHome {
public:
    explicit TemporaryHome(const std::string& prefix) {
        if (const char* home = std::getenv("HOME")) mSavedHome = home;
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        mRoot = std::filesystem::canonical(pattern);
        std::filesystem::create_directories(Home());
        setenv("HOME", Home().c_str(), 1);
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            unsetenv(variable);
    }
    ~TemporaryHome() {
        std::error_code ignored;
        std::filesystem::permissions(mRoot, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(mRoot, ignored);
        if (mSavedHome.empty())
            unsetenv("HOME");
        else
            setenv("HOME", mSavedHome.c_str(), 1);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    const std::filesystem::path& Root() const { return mRoot; }
    std::filesystem::path Home() const { return mRoot / "home"; }

    // What the error log holds so far.
    std::string ErrorLogText() const {
        std::ifstream file(Home() / "Documents" / "BMErrorLog.txt", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::string mSavedHome;
    std::filesystem::path mRoot;
};
