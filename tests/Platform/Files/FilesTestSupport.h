#pragma once
// A temporary folder for each test, with HOME and the XDG folders pointed into it, and small
// helpers to name items in it through the File Manager.

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace FilesTest {

namespace fs = std::filesystem;

inline fs::path DataFile(const std::string& name) {
    return fs::path(BM_TEST_DATA) / "Files" / name;
}

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        mHome.emplace("bm-files");
        mRoot = mHome->Root();
        fs::create_directories(Work());
    }
    void TearDown() override { mHome.reset(); }

    fs::path Work() const { return mRoot / "work"; }
    fs::path Home() const { return mHome->Home(); }

    std::optional<TemporaryHome> mHome;
    fs::path mRoot;
};

// The volume and directory ID of a folder.
inline void FolderOf(const fs::path& folder, SInt16& vRefNum, SInt32& dirID) {
    FSRef ref;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr), noErr);
    FSCatalogInfo info;
    ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNodeID | kFSCatInfoVolume, &info, nullptr, nullptr,
                               nullptr),
              noErr);
    vRefNum = info.volume;
    dirID = SInt32(info.nodeID);
}

// The specification of a Mac name (Mac Roman bytes) in a folder; the result of FSMakeFSSpec
// in err.
inline FSSpec SpecIn(const fs::path& folder, const std::string& macName, OSErr* err = nullptr) {
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    FolderOf(folder, vRefNum, dirID);
    Str255 name;
    name[0] = UInt8(macName.size());
    std::memcpy(name + 1, macName.data(), macName.size());
    FSSpec spec{};
    OSErr result = FSMakeFSSpec(vRefNum, dirID, name, &spec);
    if (err != nullptr) *err = result;
    return spec;
}

inline std::string PathOf(const FSSpec& spec) {
    FSRef ref;
    if (FSpMakeFSRef(&spec, &ref) != noErr) return "";
    UInt8 path[4096];
    if (FSRefMakePath(&ref, path, sizeof path) != noErr) return "";
    return reinterpret_cast<const char*>(path);
}

inline std::string NameOf(const FSSpec& spec) {
    return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
}

using TestFiles::ReadFile;
using TestFiles::WriteFile;

} // namespace FilesTest
