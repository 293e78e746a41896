/*
 * Checks EnsureFolder, CreatePrefsFile and AddPrefsFinderWarning against files in a temporary
 * home. The fixture opens the application's resource file and makes a prefs folder, whose volume
 * and directory numbers then go into the spec of a prefs file. The marker helpers put a KEEP
 * resource into such a file and look for it later, which tells a kept file from one made afresh.
 * The current resource file is shared state, so code that opens another file selects the
 * application's again afterwards.
 */
#include "GUI/Application/Startup/PrefsFiles.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr ResType kWarningType = FourCC("STR ");
constexpr SInt16 kWarningID = -16397;

class PrefsFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        OSErr err = noErr;
        mAppFile =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mAppFile, -1) << err;
        mFolder = mHome.Root() / "prefs";
        ASSERT_EQ(EnsureFolder(mFolder.string(), 0700, mVol, mDir), noErr);
    }
    void TearDown() override {
        // TearDown runs even when an assertion in SetUp failed, so mAppFile can still be -1 here.
        if (mAppFile != -1) CloseResFile(mAppFile);
    }
    // Needs the folder numbers from SetUp. fnfErr is accepted because CreatePrefsFile is given the
    // spec of a file that does not exist yet.
    FSSpec Spec(const char* name) {
        Str255 pname;
        // The length has to fit in one byte, so a name may have at most 255 characters. "Prefs"
        // becomes 5 followed by its five letters, without a closing zero.
        pname[0] = UInt8(std::strlen(name));
        std::memcpy(pname + 1, name, pname[0]);
        FSSpec spec;
        const OSErr err = FSMakeFSSpec(mVol, mDir, pname, &spec);
        EXPECT_TRUE(err == noErr || err == fnfErr) << err;
        return spec;
    }
    // Adds a resource so the test can see whether the file was kept.
    void AddMarker(const FSSpec& spec) {
        const SInt16 ref = FSpOpenResFile(&spec, 3);
        ASSERT_NE(ref, -1);
        Handle h = NewHandle(4);
        std::memcpy(*h, "keep", 4);
        // The file just opened is the current one, so the resource goes there. The handle then
        // belongs to that file, which is why it is not disposed of here.
        AddResource(h, FourCC("KEEP"), 1, nullptr);
        CloseResFile(ref);
        UseResFile(mAppFile);
    }
    bool HasMarker(const FSSpec& spec) {
        const SInt16 ref = FSpOpenResFile(&spec, 1);
        if (ref == -1) return false;
        // Get1Resource searches the current file alone, so a resource of the application's file
        // cannot pass for the marker.
        const bool has = Get1Resource(FourCC("KEEP"), 1) != nullptr;
        CloseResFile(ref);
        UseResFile(mAppFile);
        return has;
    }

    TemporaryHome mHome{"prefsfiles"};
    SInt16 mAppFile = -1;
    fs::path mFolder;
    SInt16 mVol = 0;
    SInt32 mDir = 0;
};

TEST_F(PrefsFilesTest, MakesTheFoldersUsersOnlyAndKeepsAnExistingFoldersMode) {
    struct stat st;
    ASSERT_EQ(::stat(mFolder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // 0750 differs from the 0700 asked for below, so finding it afterwards shows that the second
    // call left the mode alone.
    fs::permissions(mFolder, fs::perms(0750));
    SInt16 vol = 0;
    SInt32 dir = 0;
    EXPECT_EQ(EnsureFolder(mFolder.string(), 0700, vol, dir), noErr);
    EXPECT_EQ(dir, mDir);
    ASSERT_EQ(::stat(mFolder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
}

TEST_F(PrefsFilesTest, AFileInTheFoldersPlaceIsAnError) {
    const fs::path blocked = mHome.Root() / "blocked";
    // The unnamed stream closes at the end of the statement, so the file is on disk before
    // EnsureFolder runs.
    std::ofstream(blocked) << "x";
    SInt16 vol = 0;
    SInt32 dir = 0;
    EXPECT_NE(EnsureFolder(blocked.string(), 0755, vol, dir), noErr);
    EXPECT_NE(EnsureFolder((mHome.Root() / "missing" / "inner").string(), 0755, vol, dir), noErr);
}

TEST_F(PrefsFilesTest, CreatesAMissingFileAndKeepsAGoodOne) {
    const FSSpec spec = Spec("Prefs");
    // Starts as true so that the false below proves the function writes it even when nothing was
    // moved.
    bool movedAside = true;
    ASSERT_EQ(CreatePrefsFile(spec, &movedAside), noErr);
    EXPECT_FALSE(movedAside);
    ASSERT_NO_FATAL_FAILURE(AddMarker(spec));
    EXPECT_EQ(CreatePrefsFile(spec, &movedAside), noErr);
    EXPECT_FALSE(movedAside);
    EXPECT_TRUE(HasMarker(spec));
    EXPECT_EQ(CurResFile(), mAppFile);
}

TEST_F(PrefsFilesTest, MovesADamagedFileAsideAndMakesItAfresh) {
    const FSSpec spec = Spec("Prefs");
    ASSERT_EQ(CreatePrefsFile(spec), noErr);
    ASSERT_NO_FATAL_FAILURE(AddMarker(spec));
    // The resource fork lives in the sidecar: spoil it.
    const fs::path sidecar = mFolder / "._Prefs";
    ASSERT_TRUE(fs::exists(sidecar));
    std::ofstream(sidecar, std::ios::binary | std::ios::trunc) << "not a sidecar at all";
    bool movedAside = false;
    EXPECT_EQ(CreatePrefsFile(spec, &movedAside), noErr);
    EXPECT_TRUE(movedAside);
    EXPECT_TRUE(fs::exists(mFolder / "Prefs (damaged)"));
    EXPECT_FALSE(HasMarker(spec));
    // HasMarker also answers false for a file it cannot open. This further call shows that the new
    // file is accepted as good.
    EXPECT_EQ(CreatePrefsFile(spec, &movedAside), noErr);
    EXPECT_FALSE(movedAside);
}

TEST_F(PrefsFilesTest, AddsTheFinderWarningOnce) {
    const FSSpec spec = Spec("Prefs");
    ASSERT_EQ(CreatePrefsFile(spec), noErr);
    const SInt16 ref = FSpOpenResFile(&spec, 3);
    ASSERT_NE(ref, -1);
    // Opening the prefs file made it current. With the application's file selected instead, the
    // check after the two calls shows that they leave the selection as they found it.
    UseResFile(mAppFile);
    AddPrefsFinderWarning(ref);
    AddPrefsFinderWarning(ref);
    EXPECT_EQ(CurResFile(), mAppFile);
    UseResFile(ref);
    EXPECT_EQ(Count1Resources(kWarningType), 1);
    Handle h = Get1Resource(kWarningType, kWarningID);
    ASSERT_NE(h, nullptr);
    Str255 expected;
    UseResFile(mAppFile);
    GetIndString(expected, 1000, 3);
    ASSERT_GT(expected[0], 0);
    // A string resource is its length byte plus the text, so a whole 256-byte Str255 written out
    // would fail here.
    ASSERT_EQ(GetHandleSize(h), Size(expected[0]) + 1);
    EXPECT_EQ(std::memcmp(*h, expected, size_t(expected[0]) + 1), 0);
    // The handle h belongs to this file, so closing has to wait until the bytes are compared.
    CloseResFile(ref);
    UseResFile(mAppFile);
}

} // namespace
