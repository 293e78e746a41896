/*
 * Checks the operators that write C++ values into Apple event descriptors and read them back, and
 * ExtractFromAEDesc, which coerces to a type named by the caller. The two ways of reading report
 * failure differently: >> throws errAECoercionFail and ExtractFromAEDesc throws errAETypeError. A
 * second fixture adds a real file, because file specifications and references can only be
 * converted into each other through the file system. Both fixtures compare the number of live
 * descriptors at the end of each test.
 */
#include "Toolbox/MAEDescOperators.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

// A scripting enumeration of the kind the program's classes declare, read and written.
struct ScriptedThing {
    // It has no enumerators; the fixed UInt32 base lets any four-character code be cast to it.
    enum AEKind : UInt32 {};
};
// The specialisation must be seen before the first << or >> on this enumeration, and it has to
// stand outside the unnamed namespace to match the primary template.
template <>
struct AEValue<ScriptedThing::AEKind> : AEEnumeratedValue<ScriptedThing::AEKind, true, true> {};

namespace {

class MAEDescOperatorsTest : public ::testing::Test {
protected:
    // The test's local descriptors are already destroyed here, so a higher count than at the start
    // means that one was leaked.
    void TearDown() override { EXPECT_EQ(AEDescriptorsInUse(), mInUse); }

    // Stores the raw bytes under the given type without checking that they fit. This lets tests
    // build mismatched descriptors, such as two bytes labelled typeSInt32.
    template <class T> static MAEDesc Of(DescType type, T value) {
        return MAEDesc(type, &value, sizeof value);
    }

    // Taken when the fixture object is constructed, before SetUp and the test body create
    // descriptors.
    SInt32 mInUse = AEDescriptorsInUse();
};

TEST_F(MAEDescOperatorsTest, WritingUsesTheTypesOwnDescriptorTypeAndSize) {
    MAEDesc desc;
    struct Row {
        DescType type;
        SInt32 size;
    };
    // Captures desc by reference, so each call sees the result of the latest write.
    auto check = [&](Row expected) {
        EXPECT_EQ(desc.GetType(), expected.type);
        EXPECT_EQ(desc.GetDataSize(), expected.size);
    };
    desc << Boolean(1);
    check({typeBoolean, 1});
    desc << SInt16(-2);
    check({typeSInt16, 2});
    desc << UInt32(3000000000u);
    check({typeUInt32, 4});
    desc << ScriptedThing::AEKind('Gfil');
    check({typeEnumerated, 4});
    UInt32 code = 0;
    desc.CopyData(&code, 4);
    EXPECT_EQ(code, UInt32('Gfil'));
}

TEST_F(MAEDescOperatorsTest, WritingReplacesTheOldDataOnly) {
    MAEDesc desc(typeChar, "a long text that is replaced", 28);
    // Counted while the old text is still held. An equal count after the write shows that the old
    // data was disposed of when the new data came in.
    SInt32 before = AEDescriptorsInUse();
    desc << SInt16(7);
    EXPECT_EQ(AEDescriptorsInUse(), before);
    EXPECT_EQ(desc.GetType(), typeSInt16);
    EXPECT_EQ(desc.GetDataSize(), 2);
}

TEST_F(MAEDescOperatorsTest, AStringTravelsAsItsBytesNotItsAddress) {
    MAEDesc desc;
    {
        unsigned char text[] = "\x05Hello";
        // A pointer variable is what gets written, so copying the value by its size would store an
        // address. The operator must follow the pointer and copy the length byte and the five
        // characters, six bytes in all.
        unsigned char* string = text;
        desc << string;
        std::memset(text, 0, sizeof text); // the string goes away
    }
    EXPECT_EQ(desc.GetType(), typeWildCard);
    unsigned char bytes[6] = {};
    ASSERT_EQ(desc.GetDataSize(), 6);
    desc.CopyData(bytes, sizeof bytes);
    EXPECT_EQ(std::memcmp(bytes, "\x05Hello", 6), 0);
    unsigned char* none = nullptr;
    // The null check has to come before the old data is replaced, since the descriptor must still
    // hold its six bytes afterwards.
    EXPECT_THROWS_CODE(desc << none, err_NilPointer);
    EXPECT_EQ(desc.GetDataSize(), 6); // left as it was
}

TEST_F(MAEDescOperatorsTest, ReadingCoercesToTheValuesType) {
    SInt32 number = 0;
    Of<SInt16>(typeSInt16, -9) >> number;
    EXPECT_EQ(number, -9);
    SInt16 small = 0;
    Of<SInt32>(typeSInt32, 300) >> small;
    EXPECT_EQ(small, 300);
    UInt32 magnitude = 0;
    Of<SInt16>(typeSInt16, 12) >> magnitude;
    EXPECT_EQ(magnitude, 12u);
    Boolean flag = 0;
    Of<SInt32>(typeSInt32, 1) >> flag;
    EXPECT_EQ(flag, 1);
    ScriptedThing::AEKind kind{};
    // An enumeration can be read from typeType as well as from typeEnumerated.
    Of<UInt32>(typeType, 'QFld') >> kind;
    EXPECT_EQ(UInt32(kind), UInt32('QFld'));
    Of<UInt32>(typeEnumerated, 'Keng') >> kind;
    EXPECT_EQ(UInt32(kind), UInt32('Keng'));
}

TEST_F(MAEDescOperatorsTest, ReadingFailuresThrowTheManagersCode) {
    SInt16 small = 0;
    // 70000 is above 32767, the largest SInt16, so the coercion has to fail instead of cutting the
    // value off.
    EXPECT_THROWS_CODE(Of<SInt32>(typeSInt32, 70000) >> small, errAECoercionFail);
    EXPECT_THROWS_CODE(MAEDesc(typeChar, "many", 4) >> small, errAECoercionFail);
    // The right type with the wrong size is not read.
    SInt32 number = 0;
    // The type already matches, so no coercion would reveal the problem; only comparing the size,
    // two bytes against four, does.
    EXPECT_THROWS_CODE(Of<SInt16>(typeSInt32, 1) >> number, errAECoercionFail);
}

TEST_F(MAEDescOperatorsTest, ExtractingCoercesToTheCallersType) {
    UInt32 magnitude = 0;
    ExtractFromAEDesc(Of<SInt16>(typeSInt16, 40), typeUInt32, magnitude);
    EXPECT_EQ(magnitude, 40u);
    UInt16 unsignedSmall = 0;
    // The descriptor type named here is signed while the variable is unsigned; they only need to
    // agree in size.
    ExtractFromAEDesc(Of<SInt32>(typeSInt32, 65), typeSInt16, unsignedSmall);
    EXPECT_EQ(unsignedSmall, 65);
    Point point{};
    ExtractFromAEDesc(Of<Point>(typeQDPoint, Point{3, 4}), typeQDPoint, point);
    EXPECT_EQ(point.v, 3);
    EXPECT_EQ(point.h, 4);
}

TEST_F(MAEDescOperatorsTest, ExtractingAFlagReadsItsByte) {
    struct {
        UInt8 byte;
        bool expected;
    } const cases[] = {{1, true}, {0, false}, {2, true}};
    for (const auto& c : cases) {
        // Starts as the opposite of the expected result, so a call that wrote nothing would be
        // noticed.
        bool flag = !c.expected;
        ExtractFromAEDesc(Of<UInt8>(typeBoolean, c.byte), typeBoolean, flag);
        EXPECT_EQ(flag, c.expected) << int(c.byte);
    }
    bool flag = false;
    // The source is a two-byte number here, so it is coerced to typeBoolean before its byte is
    // read.
    ExtractFromAEDesc(Of<SInt16>(typeSInt16, 1), typeBoolean, flag);
    EXPECT_TRUE(flag);
}

TEST_F(MAEDescOperatorsTest, ExtractingFailuresAreTypeErrorsAndLeaveNoTemporary) {
    UInt32 magnitude = 0;
    MAEDesc text(typeChar, "not a number", 12);
    MAEDesc wrongSize = Of<SInt16>(typeUInt32, 1);
    // Taken after the two named descriptors exist, so the later comparison finds only temporaries
    // left behind by the failed calls.
    SInt32 before = AEDescriptorsInUse();
    EXPECT_THROWS_CODE(ExtractFromAEDesc(text, typeUInt32, magnitude), errAETypeError);
    EXPECT_THROWS_CODE(ExtractFromAEDesc(Of<SInt32>(typeSInt32, -1), typeUInt32, magnitude),
                       errAETypeError);
    EXPECT_THROWS_CODE(ExtractFromAEDesc(wrongSize, typeUInt32, magnitude), errAETypeError);
    Point point{};
    EXPECT_THROWS_CODE(ExtractFromAEDesc(Of<SInt16>(typeQDPoint, 1), typeQDPoint, point),
                       errAETypeError);
    EXPECT_EQ(AEDescriptorsInUse(), before);
    EXPECT_EQ(magnitude, 0u);
}

// A file in a temporary folder, with its specification and reference.
class MAEDescFileOperatorsTest : public MAEDescOperatorsTest {
protected:
    // The order matters: the file must exist before a reference can be made from its path, and the
    // specification is then derived from that reference.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "bm-aeops-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, which
        // afterwards holds the folder's real name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
        mFile = mFolder / "layout.bmk";
        std::ofstream(mFile) << "x";
        ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(mFile.c_str()), &mRef, nullptr),
                  noErr);
        ASSERT_EQ(FSGetCatalogInfo(&mRef, kFSCatInfoNone, nullptr, nullptr, &mSpec, nullptr),
                  noErr);
    }
    void TearDown() override {
        // This override replaces the base TearDown, so the descriptor check would be lost without
        // the explicit call below.
        std::filesystem::remove_all(mFolder);
        MAEDescOperatorsTest::TearDown();
    }

    static std::string PathOf(const FSRef& ref) {
        UInt8 path[4096];
        EXPECT_EQ(FSRefMakePath(&ref, path, sizeof path), noErr);
        return reinterpret_cast<const char*>(path);
    }
    static bool Same(const FSSpec& a, const FSSpec& b) {
        // Compares the length byte and the characters in use; bytes beyond the name's length carry
        // no meaning and may differ.
        return a.vRefNum == b.vRefNum && a.parID == b.parID &&
               std::memcmp(a.name, b.name, a.name[0] + 1) == 0;
    }

    std::filesystem::path mFolder, mFile;
    FSRef mRef;
    FSSpec mSpec{};
};

TEST_F(MAEDescFileOperatorsTest, ASpecificationIsReadFromEitherFileType) {
    FSSpec spec{};
    Of(typeFSS, mSpec) >> spec;
    EXPECT_TRUE(Same(spec, mSpec));
    spec = FSSpec{};
    Of(typeFSRef, mRef) >> spec;
    EXPECT_TRUE(Same(spec, mSpec));
    spec = FSSpec{};
    ExtractFromAEDesc(Of(typeFSRef, mRef), typeFSS, spec);
    EXPECT_TRUE(Same(spec, mSpec));
}

TEST_F(MAEDescFileOperatorsTest, AReferenceIsExtractedFromEitherFileType) {
    for (MAEDesc source : {Of(typeFSS, mSpec), Of(typeFSRef, mRef)}) {
        FSRef ref{};
        ExtractFromAEDesc(source, typeFSRef, ref);
        EXPECT_EQ(PathOf(ref), mFile.string());
    }
}

TEST_F(MAEDescFileOperatorsTest, FilesThatCannotBeReadThrowAndLeaveTheValue) {
    FSSpec tooLong = mSpec;
    tooLong.name[0] = 64; // beyond the record's 63 characters
    FSSpec missing = mSpec;
    // The folder is real but has no such file. A specification may name a file that does not
    // exist, but a reference cannot, so the conversion must fail.
    missing.name[0] = 7;
    std::memcpy(missing.name + 1, "missing", 7);
    FSSpec spec{};
    EXPECT_THROWS_CODE(Of(typeFSS, tooLong) >> spec, errAECoercionFail);
    EXPECT_THROWS_CODE(ExtractFromAEDesc(Of(typeFSS, tooLong), typeFSS, spec), errAETypeError);
    EXPECT_EQ(spec.name[0], 0);
    FSRef ref{};
    EXPECT_THROWS_CODE(ExtractFromAEDesc(Of(typeFSS, missing), typeFSRef, ref), errAETypeError);
    EXPECT_THROWS_CODE(ExtractFromAEDesc(MAEDesc(typeChar, "/tmp", 4), typeFSRef, ref),
                       errAETypeError);
    // The reference was good when it was made; once the file is gone it can no longer be resolved
    // to a specification.
    std::filesystem::remove(mFile);
    EXPECT_THROWS_CODE(Of(typeFSRef, mRef) >> spec, errAECoercionFail);
    EXPECT_EQ(spec.name[0], 0);
}

} // namespace
