#pragma once
// A temporary folder and HOME for the tests of the file classes, with the error log turned on
// so the logged failures can be read back.

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"
#include "Toolbox/MFileSpec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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
        mHome.emplace("bm-toolbox");
        mRoot = mHome->Root();
        fs::create_directories(Home() / "Documents");
        fs::create_directories(Work());
        CReportError::InitErrorReporting();
    }
    void TearDown() override {
        CReportError::TerminateErrorReporting();
        MacResources::CloseAll();
        mHome.reset();
    }

    fs::path Home() const { return mHome->Home(); }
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

    std::optional<TemporaryHome> mHome;
    fs::path mRoot;
};

} // namespace ToolboxFileTest
