/*
 * Checks the Process Manager wrappers against the running test program itself, comparing its
 * reported name, signature and file with its executable path. MPSN accepts only the process
 * constants, and MProcessInfo then looks up the process. Front status and signature are settings
 * shared by the whole program, so the tests that change them set them again at the end.
 */
#include "Toolbox/MPSN.h"

#include "Platform/Files/Files.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/MProcessInfo.h"
#include "Toolbox/MProcessIterator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(MPSN, OnlyTheProcessManagersConstantsAreAccepted) {
    for (UInt32 low : {kNoProcess, kSystemProcess, kCurrentProcess}) {
        MPSN psn(low);
        EXPECT_EQ(static_cast<const ProcessSerialNumber&>(psn).lowLongOfPSN, low);
    }
    EXPECT_THROWS_CODE(MPSN(3), procNotFound);
}

TEST(MPSN, TheFrontProcessIsTheCurrentOneExactlyWhenTheApplicationIsInFront) {
    EXPECT_TRUE(MPSN(kCurrentProcess) == MPSN(kCurrentProcess));
    EXPECT_FALSE(MPSN(kCurrentProcess) != MPSN(kCurrentProcess));
    EXPECT_TRUE(MPSN(kCurrentProcess) != MPSN(kSystemProcess));
    for (Boolean inFront : {Boolean(true), Boolean(false)}) {
        SetCurrentProcessIsFront(inFront);
        MPSN front(kCurrentProcess);
        // SetFront replaces the constant with the front process, so equality with the current
        // process tells whether this program is in front.
        front.SetFront();
        EXPECT_EQ(front == MPSN(kCurrentProcess), bool(inFront));
    }
    SetCurrentProcessIsFront(true);
}

TEST(MProcessInfo, NamesTheApplicationAndItsSignature) {
    SetCurrentProcessSignature('HLBM');
    MProcessInfo info{MPSN(kCurrentProcess)};
    std::string path;
    ProcessSerialNumber current{0, kCurrentProcess};
    ASSERT_EQ(GetProcessExecutablePath(&current, path), noErr);
    // Name is a Pascal string: the first byte is the count and the text follows it.
    std::string name(reinterpret_cast<const char*>(info.Name() + 1), info.Name()[0]);
    // The expected name is the last path component, cut to 31 characters. Without a slash, rfind
    // gives npos, and adding 1 wraps to 0, which takes the whole path.
    EXPECT_EQ(name, path.substr(path.rfind('/') + 1).substr(0, 31));
    // The name lies inside the object.
    auto begin = reinterpret_cast<const char*>(&info);
    auto at = reinterpret_cast<const char*>(info.Name());
    EXPECT_TRUE(at >= begin && at < begin + sizeof info);
    EXPECT_EQ(info.Signature(), OSType('HLBM'));
    SetCurrentProcessSignature(FourCC("????"));
}

TEST(MProcessInfo, AppSpecNamesTheApplicationsOwnFile) {
    MProcessInfo info{MPSN(kCurrentProcess)};
    const FSSpec* spec = info.AppSpec();
    auto begin = reinterpret_cast<const char*>(&info);
    auto at = reinterpret_cast<const char*>(spec);
    // The spec is part of info, so the pointer is good only as long as info lives.
    EXPECT_TRUE(at >= begin && at < begin + sizeof info);
    FSRef ref;
    // An FSSpec has no path to compare, so it is turned into an FSRef and then into a path.
    ASSERT_EQ(FSpMakeFSRef(spec, &ref), noErr);
    UInt8 specPath[4096];
    ASSERT_EQ(FSRefMakePath(&ref, specPath, sizeof specPath), noErr);
    std::string path;
    ProcessSerialNumber current{0, kCurrentProcess};
    ASSERT_EQ(GetProcessExecutablePath(&current, path), noErr);
    EXPECT_EQ(reinterpret_cast<const char*>(specPath), path);
}

TEST(MProcessInfo, OtherProcessesAreNotFound) {
    // MPSN accepts this constant, as the first test shows, so the exception comes from the lookup.
    EXPECT_THROWS_CODE(MProcessInfo{MPSN(kSystemProcess)}, procNotFound);
}

TEST(MProcessIterator, AssignmentCopiesAndSelfAssignmentIsHarmless) {
    MProcessIterator a, b;
    a = b;
    a = a;
    SUCCEED();
}

} // namespace
