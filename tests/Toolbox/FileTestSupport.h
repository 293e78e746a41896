#pragma once
// A temporary folder and HOME for the tests of the file classes, with the error log turned on
// so the logged failures can be read back.

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/FileBytes.h"
#include "Toolbox/MFileSpec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ToolboxFileTest {

namespace fs = std::filesystem;

using TestFiles::ReadFile;
using TestFiles::WriteFile;

// A length-byte string of the text.
struct PStr {
    explicit PStr(const std::string& text) {
        bytes[0] = UInt8(text.size());
        text.copy(reinterpret_cast<char*>(bytes + 1), text.size());
    }
    operator const unsigned char*() const { return bytes; }
    unsigned char bytes[256];
};

inline std::string NameOf(const FSSpec& spec) {
    return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
}

class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bm-toolbox-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        mRoot = fs::canonical(pattern);
        fs::create_directories(Home() / "Documents");
        fs::create_directories(Work());
        setenv("HOME", Home().c_str(), 1);
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            unsetenv(variable);
        CReportError::InitErrorReporting();
    }
    void TearDown() override {
        CReportError::TerminateErrorReporting();
        MacResources::CloseAll();
        std::error_code ignored;
        fs::remove_all(mRoot, ignored);
    }

    fs::path Home() const { return mRoot / "home"; }
    fs::path Work() const { return mRoot / "work"; }

    // The specification of a folder, and of a name in it.
    static MFileSpec Folder(const fs::path& path) { return MFileSpec(ColonPath(path).c_str()); }
    static MFileSpec In(const fs::path& folder, const std::string& name) {
        return MFileSpec(PStr(name), Folder(folder).GetDirID(), Folder(folder).Volume());
    }
    // The colon path of a POSIX path, as callers make them: the volume name in front and each
    // '/' turned into ':'.
    static std::string ColonPath(const fs::path& path) {
        std::string colon = "Computer";
        for (const fs::path& part : path.relative_path())
            colon += ":" + part.string();
        return colon;
    }
    static std::string PathOf(const MFileSpec& spec) {
        char* path = spec.MakePath();
        std::string text = path != nullptr ? path : "";
        delete[] path;
        return text;
    }
    // Whether the error log has a line of the source file with that number.
    bool Logged(int number) const {
        std::string log = ReadFile(Home() / "Documents" / "BMErrorLog.txt");
        return log.find("Toolbox++/MFileSpec, Line " + std::to_string(number)) != std::string::npos;
    }

    fs::path mRoot;
};

} // namespace ToolboxFileTest
