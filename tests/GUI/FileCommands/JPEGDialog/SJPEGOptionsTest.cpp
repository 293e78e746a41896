// The options record read into a JPEG save's options: the defaults, each key, the resolution
// unit's codes, the format flags and a wrongly typed item.

#include "GUI/FileCommands/JPEGDialog/SJPEGOptions.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"
#include "Toolbox/MAERecord.h"

#include <gtest/gtest.h>

namespace {

using namespace JPEGOptionKeys;

// The size of T is what is written, so callers spell out the type: a bare 8 would be an int and
// put four bytes under typeSInt16.
template <typename T> void Put(MAERecord& record, AEKeyword key, DescType type, T value) {
    record.PutKeyPtr(type, &value, sizeof value, key);
}

// A null descriptor is a valid input and leaves each option at its default.
TEST(JPEGOptionsTest, NoRecordGivesTheDefaults) {
    const SJPEGOptions options(nullptr);
    EXPECT_EQ(options.depth, 32);
    EXPECT_EQ(options.creator, FourCC("ogle"));
    EXPECT_EQ(options.fileType, FourCC("JPEG"));
    EXPECT_EQ(options.quality, 100);
    EXPECT_FALSE(options.optimized);
    EXPECT_FALSE(options.progressive);
    EXPECT_EQ(options.resolution, 0);
    EXPECT_EQ(options.resolutionUnit, 0);
    EXPECT_EQ(options.size.h, 0);
    EXPECT_EQ(options.size.v, 0);
    EXPECT_FALSE(options.fit);
}

TEST(JPEGOptionsTest, ReadsEachKey) {
    MAERecord record(nullptr, 0);
    Put(record, kFit, typeBoolean, Boolean(true));
    Put(record, kCreator, typeType, FourCC("abcd"));
    Put(record, kDepth, typeSInt16, SInt16(8));
    Put(record, kQuality, typeSInt16, SInt16(25));
    Put(record, kResolution, typeSInt16, SInt16(300));
    // A Point lists the vertical part first, so this is 504 high and 360 wide.
    Put(record, kSize, typeQDPoint, Point{504, 360});
    Put(record, FourCC("Bmxz"), typeSInt16, SInt16(1)); // not one of the keys: passed over
    // The cast picks the record's AEDesc base, which is what the constructor takes a pointer to.
    const SJPEGOptions options(&static_cast<AEDesc&>(record));
    EXPECT_TRUE(options.fit);
    EXPECT_EQ(options.creator, FourCC("abcd"));
    EXPECT_EQ(options.depth, 8);
    EXPECT_EQ(options.quality, 25);
    EXPECT_EQ(options.resolution, 300);
    EXPECT_EQ(options.size.v, 504);
    EXPECT_EQ(options.size.h, 360);
    // A resolution without a unit key leaves the unit at 0; it is not taken as per inch.
    EXPECT_EQ(options.resolutionUnit, 0);
}

TEST(JPEGOptionsTest, UnitsAndFormats) {
    // Only 4, which the size dialog writes for a resolution per centimetre, gives code 2; the
    // other units tried give 1. A unit of 0 in the record thus gives 1, while a missing key gives
    // 0.
    const struct {
        SInt16 unit;
        SInt16 code;
    } units[] = {{4, 2}, {5, 1}, {1, 1}, {0, 1}};
    for (const auto& u : units) {
        MAERecord record(nullptr, 0);
        Put(record, kResolutionUnit, typeSInt16, u.unit);
        EXPECT_EQ(SJPEGOptions(&static_cast<AEDesc&>(record)).resolutionUnit, u.code) << u.unit;
    }
    // An unknown format is no error: it leaves both flags off, as the standard format does.
    const struct {
        OSType format;
        bool optimized, progressive;
    } formats[] = {{kStandard, false, false},
                   {kOptimized, true, false},
                   {kProgressive, false, true},
                   {FourCC("what"), false, false}};
    for (const auto& f : formats) {
        MAERecord record(nullptr, 0);
        Put(record, kFormat, typeEnumerated, f.format);
        const SJPEGOptions options(&static_cast<AEDesc&>(record));
        EXPECT_EQ(options.optimized, f.optimized);
        EXPECT_EQ(options.progressive, f.progressive);
    }
}

// Text that cannot be read as a number must not fall back silently to the default quality of 100;
// the constructor throws instead.
TEST(JPEGOptionsTest, AnItemOfTheWrongTypeIsThrown) {
    MAERecord record(nullptr, 0);
    record.PutKeyPtr(typeChar, "many", 4, kQuality);
    EXPECT_THROW(SJPEGOptions(&static_cast<AEDesc&>(record)), LException);
}

} // namespace
