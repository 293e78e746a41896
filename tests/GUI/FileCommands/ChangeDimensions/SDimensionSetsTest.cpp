// The preset page sizes of a project type read like outside data: whole sets read with their
// names, sizes and label values, damaged data refused with the resource's error and nothing
// taken from a record cut short, and the sets found by the project type's file type.

#include "GUI/FileCommands/ChangeDimensions/SDimensionSets.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<UInt8>;

// Writes the high byte first, the order in which the resource data is read back: 2176, which is
// 0x0880, becomes 08 80.
Bytes Short(UInt16 v) {
    return {UInt8(v >> 8), UInt8(v)};
}

// The left side is taken by value, so the append changes a copy and constants such as kLetter can
// be joined again and again.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A record: its name, then width, height, top, left, bottom, right, gaps, across and down.
Bytes Record(const std::string& name, std::initializer_list<UInt16> numbers) {
    // The name goes in as a Pascal string, one length byte and then the characters, so it must
    // stay under 256 bytes. With ten numbers after it, "Avery" makes 1 + 5 + 20 = 26 bytes.
    Bytes bytes{UInt8(name.size())};
    bytes.insert(bytes.end(), name.begin(), name.end());
    for (UInt16 n : numbers)
        bytes = bytes + Short(n);
    return bytes;
}

const Bytes kLetter = Record("Letter", {2176, 2816, 0, 0, 0, 0, 0, 0, 0, 0});
// The label values all differ, even the paired ones such as 128 and 129 or 36 and 37, so a reader
// that swaps two fields fails the test.
const Bytes kLabels = Record("Avery", {672, 256, 128, 48, 129, 49, 36, 37, 3, 10});

std::string Name(const unsigned char* p) {
    return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

TEST(DimensionSetsTest, ReadsEverySetWithItsValues) {
    // The count of two comes first, then both records, then two bytes that belong to neither.
    const Bytes data = Short(2) + kLetter + kLabels + Bytes{'x', 'y'};
    LDataStream stream(static_cast<const void*>(data.data()), SInt32(data.size()));
    const std::vector<SDimensionSet> sets = ReadDimensionSets(stream);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(Name(sets[0].name), "Letter");
    EXPECT_EQ(sets[0].width, 2176);
    EXPECT_EQ(sets[0].height, 2816);
    EXPECT_EQ(sets[0].labels.columns, 0);
    const SDimensionSet& labels = sets[1];
    EXPECT_EQ(Name(labels.name), "Avery");
    EXPECT_EQ(labels.width, 672);
    EXPECT_EQ(labels.height, 256);
    EXPECT_EQ(labels.labels.topMargin, 128);
    EXPECT_EQ(labels.labels.leftMargin, 48);
    EXPECT_EQ(labels.labels.bottomMargin, 129);
    EXPECT_EQ(labels.labels.rightMargin, 49);
    EXPECT_EQ(labels.labels.horizontalGap, 36);
    EXPECT_EQ(labels.labels.verticalGap, 37);
    EXPECT_EQ(labels.labels.columns, 3);
    EXPECT_EQ(labels.labels.rows, 10);
    // The trailing bytes are no record and stay unread.
    EXPECT_EQ(stream.BytesLeft(), 2);
}

TEST(DimensionSetsTest, OneRecordLeavesTheRestOfTheLabelSpecification) {
    // These two fields have no place in a record, so their values must survive the read, while
    // rows is overwritten with the record's last number.
    LabelSpecFormat spec{};
    spec.first = 7;
    spec.sheet[0] = 9;
    Str255 name;
    UInt16 width = 0, height = 0;
    LDataStream stream(static_cast<const void*>(kLabels.data()), SInt32(kLabels.size()));
    ReadDimensionSet(stream, name, width, height, spec);
    EXPECT_EQ(spec.first, 7);
    EXPECT_EQ(spec.sheet[0], 9);
    EXPECT_EQ(spec.rows, 10);
    EXPECT_TRUE(stream.AtEnd());
}

struct Damaged {
    const char* what;
    Bytes data;
};

class DamagedDimensionSetsTest : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedDimensionSetsTest, IsRefusedWithTheResourceError) {
    const Bytes& data = GetParam().data;
    LDataStream stream(static_cast<const void*>(data.data()), SInt32(data.size()));
    EXPECT_THROWS_CODE(ReadDimensionSets(stream), mapReadErr);
}

// Each case breaks one thing. A count of 0xFFFF is -1 as a signed 16-bit number, a count of three
// has only two records behind it, and a name length of 200 has 22 bytes left to read from. The
// last case drops a single byte from the second record, so a good first record must not rescue the
// set.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDimensionSetsTest,
    ::testing::Values(Damaged{"no count", {}}, Damaged{"half a count", {0}},
                      Damaged{"negative count", Short(0xFFFF) + kLetter},
                      Damaged{"count past the data", Short(3) + kLetter + kLabels},
                      Damaged{"name length past the end",
                              Short(1) + Bytes{200, 'a', 'b'} + Bytes(20)},
                      Damaged{"record cut short",
                              Short(2) + kLetter + Bytes(kLabels.begin(), kLabels.end() - 1)}),
    DescribedCaseName());

TEST(DimensionSetsTest, ARecordCutShortIsNotTakenInPart) {
    // Of the 26 bytes 23 remain: the name and the first eight numbers are whole, and the cut falls
    // in the middle of the number across. The outputs start with values the record does not hold,
    // so an early store would show, and the marker must be back at 0.
    const Bytes data = Bytes(kLabels.begin(), kLabels.end() - 3);
    LDataStream stream(static_cast<const void*>(data.data()), SInt32(data.size()));
    Str255 name{};
    UInt16 width = 1, height = 2;
    LabelSpecFormat spec{};
    EXPECT_THROWS_CODE(ReadDimensionSet(stream, name, width, height, spec), mapReadErr);
    EXPECT_EQ(name[0], 0);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(spec.columns, 0);
    EXPECT_EQ(stream.GetMarker(), 0);
}

class DimensionSetResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        OSErr err = noErr;
        const SInt16 file = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        // A new fork must be made the current resource file, because AddResource adds to the
        // current one.
        ASSERT_NE(file, -1);
        UseResFile(file);
    }
    void TearDown() override { MacResources::CloseAll(); }

    // Stores the bytes under the name DimensionSetName gives for the file type. AddResource makes
    // the handle the resource map's own, so it is not disposed of here.
    static void Add(SInt16 id, OSType fileType, const Bytes& bytes) {
        Str255 name;
        DimensionSetName(fileType, name);
        Handle h = NewHandle(Size(bytes.size()));
        std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, kDimensionSetType, id, name);
        ASSERT_EQ(ResError(), noErr);
    }
};

TEST_F(DimensionSetResourceTest, FindsTheSetsByTheFileType) {
    Add(128, FourCC("LABL"), Short(1) + kLabels);
    // Claims two sets but holds one, so it is found by its type and then fails to read.
    Add(129, FourCC("BAD "), Short(2) + kLabels);
    std::vector<SDimensionSet> sets;
    ASSERT_TRUE(LoadDimensionSets(FourCC("LABL"), sets));
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Name(sets[0].name), "Avery");
    // The vector still holds the set loaded above, so an unknown type must empty it as well as
    // return false. Damaged data throws instead, which keeps a missing resource apart from a
    // broken one.
    EXPECT_FALSE(LoadDimensionSets(FourCC("SIGN"), sets));
    EXPECT_TRUE(sets.empty());
    EXPECT_THROWS_CODE(LoadDimensionSets(FourCC("BAD "), sets), mapReadErr);
}

} // namespace
