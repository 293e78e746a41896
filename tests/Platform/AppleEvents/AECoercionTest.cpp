/*
 * Checks which kinds of descriptor data can be turned into which others, what bytes come out, and
 * which conversions are refused. A table of cases drives one parameterized test: B and Text build
 * the input and the expected bytes, AECoercePtr converts, and the result is compared by type and
 * content. Lists, records, the null descriptor and files need several calls to set up, so they
 * have tests of their own. The table test and the file test also compare AEDescriptorsInUse before
 * and after, so a leak fails them even when the converted value is right.
 */
#include "Platform/AppleEvents/AEDataModel.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<UInt8>;

// The bytes are the value's own memory, so they come in the byte order of the machine running the
// test and number sizeof(T). The type is spelled out at the call for that reason: B<SInt16>(1)
// gives two bytes, while B(1) would give as many as an int has.
template <class T> Bytes B(T value) {
    Bytes b(sizeof(T));
    std::memcpy(b.data(), &value, sizeof(T));
    return b;
}

// No terminating zero is added: Text("hi") is two bytes and Text("") is none.
Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// One row of the table. The expected bytes are compared only when the result is noErr, so rows
// that must fail leave them empty.
struct CoercionCase {
    const char* name;
    DescType from;
    Bytes data;
    DescType to;
    OSErr result;
    Bytes expected;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// CoercionCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const CoercionCase& c, std::ostream* os) {
    *os << c.name;
}

class AECoercionTable : public ::testing::TestWithParam<CoercionCase> {};

TEST_P(AECoercionTable, CoercesOrFails) {
    const CoercionCase& c = GetParam();
    SInt32 inUse = AEDescriptorsInUse();
    AEDesc result;
    AEInitializeDesc(&result);
    // Rows without data, such as TrueToBool, pass size 0 and a pointer that may be null, since
    // data() of an empty vector promises nothing more.
    OSErr err = AECoercePtr(c.from, c.data.data(), Size(c.data.size()), c.to, &result);
    // Which checks apply below depends on the outcome, so a wrong result code ends the test here.
    ASSERT_EQ(err, c.result);
    if (err == noErr) {
        // The wild card asks for no particular type, so the source type has to come through
        // unchanged.
        EXPECT_EQ(result.descriptorType, c.to == typeWildCard ? c.from : c.to);
        // The buffer is sized from the descriptor itself, so comparing it with the expected bytes
        // checks the length as well as the content.
        Bytes got(AEGetDescDataSize(&result));
        EXPECT_EQ(AEGetDescData(&result, got.data(), Size(got.size())), noErr);
        EXPECT_EQ(got, c.expected);
    } else {
        EXPECT_EQ(result.dataHandle, nullptr);
    }
    // Runs after success and failure alike, which also requires a refused coercion to leave a
    // descriptor that can be disposed of.
    AEDisposeDesc(&result);
    EXPECT_EQ(AEDescriptorsInUse(), inUse);
}

// Numbers must fit the target exactly. 40000 is above the SInt16 limit of 32767, 0x80000000 is one
// more than an SInt32 holds, and 9.3e18 is past the SInt64 limit of about 9.22e18; 2.5 is refused
// rather than rounded. On a little-endian machine the bytes of 'ogle' as a UInt32 run backwards,
// so the rows between text and type codes demand a real conversion, not a byte copy.
const CoercionCase kCases[] = {
    {"SameType", typeSInt32, B<SInt32>(-7), typeSInt32, noErr, B<SInt32>(-7)},
    {"WildCardKeepsType", typeChar, Text("hi"), typeWildCard, noErr, Text("hi")},
    {"ShortToLong", typeSInt16, B<SInt16>(-300), typeSInt32, noErr, B<SInt32>(-300)},
    {"LongToShort", typeSInt32, B<SInt32>(5), typeSInt16, noErr, B<SInt16>(5)},
    {"LongTooBigForShort", typeSInt32, B<SInt32>(40000), typeSInt16, errAECoercionFail, {}},
    {"NegativeToMagnitude", typeSInt32, B<SInt32>(-1), typeUInt32, errAECoercionFail, {}},
    {"MagnitudeToLong", typeUInt32, B<UInt32>(123), typeSInt32, noErr, B<SInt32>(123)},
    {"BigMagnitudeToLong", typeUInt32, B<UInt32>(0x80000000u), typeSInt32, errAECoercionFail, {}},
    {"CompToMagnitude", typeSInt64, B<SInt64>(4000000000LL), typeUInt32, noErr,
     B<UInt32>(4000000000u)},
    {"BoolToShort", typeBoolean, B<UInt8>(1), typeSInt16, noErr, B<SInt16>(1)},
    {"ShortZeroToBool", typeSInt16, B<SInt16>(0), typeBoolean, noErr, B<UInt8>(0)},
    {"ShortTwoToBool", typeSInt16, B<SInt16>(2), typeBoolean, errAECoercionFail, {}},
    {"TrueToBool", typeTrue, {}, typeBoolean, noErr, B<UInt8>(1)},
    {"FalseToLong", typeFalse, {}, typeSInt32, noErr, B<SInt32>(0)},
    {"WholeDoubleToLong", typeIEEE64BitFloatingPoint, B<double>(42.0), typeSInt32, noErr,
     B<SInt32>(42)},
    {"FractionToLong",
     typeIEEE64BitFloatingPoint,
     B<double>(2.5),
     typeSInt32,
     errAECoercionFail,
     {}},
    {"HugeDoubleToComp",
     typeIEEE64BitFloatingPoint,
     B<double>(9.3e18),
     typeSInt64,
     errAECoercionFail,
     {}},
    {"LongToSingle", typeSInt32, B<SInt32>(3), typeIEEE32BitFloatingPoint, noErr, B<float>(3)},
    {"SingleToDouble", typeIEEE32BitFloatingPoint, B<float>(0.5f), typeIEEE64BitFloatingPoint,
     noErr, B<double>(0.5)},
    {"TextToLong", typeChar, Text(" -12 "), typeSInt32, noErr, B<SInt32>(-12)},
    {"WordsToLong", typeChar, Text("12ab"), typeSInt32, errAECoercionFail, {}},
    {"EmptyTextToLong", typeChar, Text(""), typeSInt32, errAECoercionFail, {}},
    {"LongToText", typeSInt32, B<SInt32>(-45), typeChar, noErr, Text("-45")},
    {"EnumToType", typeEnumerated, B<UInt32>('Kmet'), typeType, noErr, B<UInt32>('Kmet')},
    {"TextToType", typeChar, Text("ogle"), typeType, noErr, B<UInt32>('ogle')},
    {"TypeToText", typeType, B<UInt32>('8BIM'), typeChar, noErr, Text("8BIM")},
    {"LongTextToType", typeChar, Text("ogles"), typeType, errAECoercionFail, {}},
    {"LongToEnum", typeSInt32, B<SInt32>(1), typeEnumerated, errAECoercionFail, {}},
    // Data of the wrong size for its type is never read.
    {"ShortOfOneByte", typeSInt16, B<UInt8>(1), typeSInt32, errAECoercionFail, {}},
    {"LongOfTwoBytes", typeSInt32, B<SInt16>(1), typeSInt16, errAECoercionFail, {}},
    {"BoolOfFourBytes", typeBoolean, B<UInt32>(1), typeSInt16, errAECoercionFail, {}},
    {"EnumOfTwoBytes", typeEnumerated, B<SInt16>(1), typeType, errAECoercionFail, {}},
    {"UnknownTypes", 'abcd', B<SInt32>(1), typeSInt32, errAECoercionFail, {}},
    {"ProcessNumberToLong",
     typeProcessSerialNumber,
     B<UInt64>(2),
     typeSInt32,
     errAECoercionFail,
     {}},
    // Files coerce only between specification and reference, and only for an existing item.
    {"TextToFileSpec", typeChar, Text("/tmp"), typeFSS, errAECoercionFail, {}},
    {"FileSpecToText", typeFSS, Bytes(sizeof(FSSpec)), typeChar, errAECoercionFail, {}},
    {"FileSpecOfFourBytes", typeFSS, B<UInt32>(1), typeFSRef, errAECoercionFail, {}},
    {"ForgedFileRef", typeFSRef, Bytes(sizeof(FSRef), 0xAB), typeFSS, errAECoercionFail, {}},
};

// Each row becomes a test of its own, so covering another coercion takes only a new row.
INSTANTIATE_TEST_SUITE_P(Coercions, AECoercionTable, ::testing::ValuesIn(kCases),
                         DescribedCaseName());

TEST(AECoercion, AnythingButAListBecomesAListOfOneItem) {
    SInt16 value = 9;
    AEDesc list;
    ASSERT_EQ(AECoercePtr(typeSInt16, &value, sizeof value, typeAEList, &list), noErr);
    EXPECT_EQ(list.descriptorType, typeAEList);
    SInt32 count = 0;
    EXPECT_EQ(AECountItems(&list, &count), noErr);
    EXPECT_EQ(count, 1);
    // The item went in as a 16-bit 9 and is asked for as a 32-bit number, so reading it out
    // coerces a second time. Items count from 1.
    SInt32 item = 0;
    AEKeyword keyword;
    DescType type;
    Size size;
    EXPECT_EQ(AEGetNthPtr(&list, 1, typeSInt32, &keyword, &type, &item, sizeof item, &size), noErr);
    EXPECT_EQ(item, 9);
    AEDisposeDesc(&list);
}

TEST(AECoercion, ARecordTakesAnotherRecordTypeButNotAValueType) {
    AERecord record;
    ASSERT_EQ(AECreateList(nullptr, 0, true, &record), noErr);
    // Just the presence of this key is checked later, so the byte order of the four characters
    // does not matter here.
    ASSERT_EQ(AEPutKeyPtr(&record, 'form', typeEnumerated, "prop", 4), noErr);
    AEDesc specifier;
    // A record can be relabelled with another record type and back again, and the key must survive
    // both steps.
    ASSERT_EQ(AECoerceDesc(&record, 'obj ', &specifier), noErr);
    EXPECT_EQ(specifier.descriptorType, DescType('obj '));
    AEDesc back;
    ASSERT_EQ(AECoerceDesc(&specifier, typeAERecord, &back), noErr);
    EXPECT_EQ(AESizeOfKeyDesc(&back, 'form', nullptr, nullptr), noErr);
    // Used for two coercions that must fail, and therefore not among the descriptors disposed of
    // at the end.
    AEDesc number;
    EXPECT_EQ(AECoerceDesc(&record, typeSInt32, &number), errAECoercionFail);
    // An event cannot be made by coercing a plain record, although other record types such as 'obj
    // ' are accepted.
    EXPECT_EQ(AECoerceDesc(&record, typeAppleEvent, &number), errAECoercionFail);
    for (AEDesc* d : {&record, &specifier, &back})
        AEDisposeDesc(d);
}

TEST(AECoercion, NullAndListsCoerceOnlyToThemselves) {
    AEDesc null, result;
    AEInitializeDesc(&null);
    EXPECT_EQ(AECoerceDesc(&null, typeSInt32, &result), errAECoercionFail);
    // The wild card is the one request the null descriptor meets here. The result is again null,
    // so there is nothing to dispose of before it is used once more.
    EXPECT_EQ(AECoerceDesc(&null, typeWildCard, &result), noErr);
    EXPECT_EQ(result.descriptorType, typeNull);
    AEDescList list;
    ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
    // Even an empty list is refused as a number and as a record.
    EXPECT_EQ(AECoerceDesc(&list, typeSInt32, &result), errAECoercionFail);
    EXPECT_EQ(AECoerceDesc(&list, typeAERecord, &result), errAECoercionFail);
    AEDisposeDesc(&list);
}

TEST(AECoercion, FileSpecificationsAndReferencesOfExistingItemsCoerceIntoEachOther) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "bm-aefile-XXXXXX").string();
    // mkdtemp replaces the six X characters inside the string itself, so from here on the pattern
    // holds the real directory name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path file = fs::path(pattern) / "a file.txt";
    // The temporary stream closes at the end of this statement, so the file exists before a
    // reference to it is made.
    std::ofstream(file) << "x";
    SInt32 inUse = AEDescriptorsInUse();

    FSRef ref;
    FSSpec spec{};
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(file.c_str()), &ref, nullptr), noErr);
    ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    AEDesc asRef, asSpec;
    ASSERT_EQ(AECoercePtr(typeFSS, &spec, sizeof spec, typeFSRef, &asRef), noErr);
    EXPECT_EQ(asRef.descriptorType, typeFSRef);
    ASSERT_EQ(AEGetDescDataSize(&asRef), Size(sizeof(FSRef)));
    // The reference is checked by turning it back into a path, not by comparing its bytes with
    // those of the first one.
    FSRef madeRef;
    ASSERT_EQ(AEGetDescData(&asRef, &madeRef, sizeof madeRef), noErr);
    UInt8 path[4096];
    ASSERT_EQ(FSRefMakePath(&madeRef, path, sizeof path), noErr);
    EXPECT_EQ(reinterpret_cast<const char*>(path), file.string());

    ASSERT_EQ(AECoerceDesc(&asRef, typeFSS, &asSpec), noErr);
    FSSpec back{};
    ASSERT_EQ(AEGetDescDataSize(&asSpec), Size(sizeof(FSSpec)));
    ASSERT_EQ(AEGetDescData(&asSpec, &back, sizeof back), noErr);
    EXPECT_EQ(back.vRefNum, spec.vRefNum);
    EXPECT_EQ(back.parID, spec.parID);
    // The name starts with its length byte. For "a file.txt", ten characters long, eleven bytes
    // are compared; whatever follows them in the array is left out.
    EXPECT_EQ(std::memcmp(back.name, spec.name, spec.name[0] + 1), 0);

    // The item is gone: neither form can be had of it any more.
    fs::remove_all(pattern);
    // The same specification and reference were good a moment ago, so these failures can come only
    // from the missing file.
    AEDesc none;
    EXPECT_EQ(AECoercePtr(typeFSS, &spec, sizeof spec, typeFSRef, &none), errAECoercionFail);
    EXPECT_EQ(AECoercePtr(typeFSRef, &ref, sizeof ref, typeFSS, &none), errAECoercionFail);
    AEDisposeDesc(&asRef);
    AEDisposeDesc(&asSpec);
    EXPECT_EQ(AEDescriptorsInUse(), inUse);
}

} // namespace
