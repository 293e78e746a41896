/*
 * Checks the process calls against the one process that is certainly there, the test program
 * itself. Expected values come from outside those calls: the system's process id, a file access
 * check and a path rebuilt through the file calls. The front flag and the signature are state of
 * the whole process, so the tests that rely on them set them first.
 */
#include "Platform/Processes/Processes.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>

namespace {

bool Same(ProcessSerialNumber a, ProcessSerialNumber b) {
    Boolean same = false;
    EXPECT_EQ(SameProcess(&a, &b, &same), noErr);
    return same;
}

TEST(Processes, TheCurrentProcessIsNamedByItsNumberAndByTheConstant) {
    ProcessSerialNumber current;
    ASSERT_EQ(GetCurrentProcess(&current), noErr);
    EXPECT_EQ(current.lowLongOfPSN, UInt32(getpid()));
    EXPECT_TRUE(Same(current, {0, kCurrentProcess}));
    EXPECT_TRUE(Same({0, kNoProcess}, {0, kNoProcess}));
    EXPECT_FALSE(Same(current, {0, kSystemProcess}));
    Boolean same;
    // This number matches neither the constants used here nor the test process, so the comparison
    // must give an error instead of answering false.
    ProcessSerialNumber bogus{0, 3};
    EXPECT_EQ(SameProcess(&current, &bogus, &same), procNotFound);
}

TEST(Processes, TheFrontProcessFollowsTheWindowLayer) {
    ProcessSerialNumber front;
    SetCurrentProcessIsFront(false);
    ASSERT_EQ(GetFrontProcess(&front), noErr);
    EXPECT_FALSE(Same(front, {0, kCurrentProcess}));
    SetCurrentProcessIsFront(true);
    ASSERT_EQ(GetFrontProcess(&front), noErr);
    EXPECT_TRUE(Same(front, {0, kCurrentProcess}));
}

TEST(Processes, InformationNamesTheProgramFileAndTheSignature) {
    SetCurrentProcessSignature('HLBM');
    unsigned char name[32] = {};
    ProcessInfoRec info{};
    info.processInfoLength = kProcessInfoRecLength;
    info.processName = name;
    ProcessSerialNumber current{0, kCurrentProcess};
    ASSERT_EQ(GetProcessInformation(&current, &info), noErr);
    std::string path;
    ASSERT_EQ(GetProcessExecutablePath(&current, path), noErr);
    std::string base = path.substr(path.rfind('/') + 1);
    // The name is a Pascal string: byte 0 is its length and the text starts at byte 1. The 32-byte
    // buffer leaves 31 for text, so a 40-character file name is expected back as its first 31.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), base.substr(0, 31));
    EXPECT_EQ(access(path.c_str(), X_OK), 0);
    EXPECT_EQ(info.processSignature, OSType('HLBM'));
    EXPECT_EQ(info.processType, OSType('APPL'));
    EXPECT_TRUE(Same(info.processNumber, current));
    SetCurrentProcessSignature(FourCC("????"));
}

TEST(Processes, InformationGivesTheProgramFilesSpecificationWhenAskedFor) {
    FSSpec spec{};
    spec.name[0] = 0xFF; // must be overwritten
    ProcessInfoRec info{};
    info.processInfoLength = kProcessInfoRecLength;
    info.processAppSpec = &spec;
    ProcessSerialNumber current{0, kCurrentProcess};
    ASSERT_EQ(GetProcessInformation(&current, &info), noErr);
    EXPECT_EQ(info.processAppSpec, &spec);
    FSRef ref;
    // Turning the specification into a reference and then into a path gives a string that can be
    // compared with the executable's own path.
    ASSERT_EQ(FSpMakeFSRef(&spec, &ref), noErr);
    UInt8 specPath[4096];
    ASSERT_EQ(FSRefMakePath(&ref, specPath, sizeof specPath), noErr);
    std::string path;
    ASSERT_EQ(GetProcessExecutablePath(&current, path), noErr);
    EXPECT_EQ(reinterpret_cast<const char*>(specPath), path);
}

TEST(Processes, InformationIsRefusedWhereItCannotBeGiven) {
    ProcessInfoRec info{};
    ProcessSerialNumber current{0, kCurrentProcess}, system{0, kSystemProcess};
    // The caller states the record's size before the call; a length of 0 is refused even for a
    // valid process.
    info.processInfoLength = 0;
    EXPECT_EQ(GetProcessInformation(&current, &info), paramErr);
    info.processInfoLength = kProcessInfoRecLength;
    EXPECT_EQ(GetProcessInformation(&system, &info), procNotFound);
    std::string path;
    EXPECT_EQ(GetProcessExecutablePath(&system, path), procNotFound);
}

} // namespace
