#pragma once
// Runs an independent program of the machine (netpbm, ImageMagick, Python's fontTools) on files a
// test wrote, so that the test checks our bytes against another reader or writer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ExternalTool {

// True when the command exits with status 0.
inline bool Run(const std::string& command) {
    int status = std::system((command + " 2>/dev/null").c_str());
    return status == 0;
}

// A folder of its own for one test, removed when it goes.
class Scratch {
public:
    explicit Scratch(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        mRoot = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return mRoot / name; }

private:
    std::filesystem::path mRoot;
};

} // namespace ExternalTool
