/*
 * Tests how a class's colour list is loaded from a numbered set, changed in place and traced back
 * to its code. A code holds the set number above three modifier bits, and the class record says
 * how set bytes become surface colours and which list positions the modifiers touch.
 * Identification runs the other way: it finds a code whose list matches, or keeps the list as the
 * custom one and answers 0. The fixture swaps its own records into the global class table and
 * installs simple colour maps, and both must be undone after each test.
 */
#include "Drawlib/d_colorset.h"

#include "Drawlib/d_classes.h"
#include "DrawlibTestSupport.h"
#include "GUI/ObjectCommands/ColorCodes/ColorCodes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using List = std::array<UInt8, kColorListSize>;

// Bytes not given stay 0, so comparing with such a list also checks that everything after the
// named surfaces is cleared.
List MakeList(std::initializer_list<int> bytes) {
    List l{};
    size_t i = 0;
    for (int b : bytes)
        l[i++] = UInt8(b);
    return l;
}

constexpr UInt16 kPlain = 5; // fixture class slots
constexpr UInt16 kStepped = 6;
constexpr UInt16 kBroken = 7;
constexpr UInt16 kTransform = 42;

// Class records of the tests' own, put in place of the canned ones, with colour registry maps
// that are easy to follow: lightening adds 100 below 100, inverting gives 255 - code, and
// the monochrome code of colour c is 1 + (c - 35) % 17.
class Colorsets : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        // The copy must be taken before the four slots are overwritten below, or TearDown would
        // put back pointers into a destroyed fixture.
        mSaved = class_pointer_array;
        // Plain: five surfaces after the background pair; set n is
        // {10 + n, 0, 1, 20 + n, 30 + n, 40 + n}.
        for (int n = 0; n < kCannedColorsetCount; ++n)
            for (int b : {10 + n, 0, 1, 20 + n, 30 + n, 40 + n})
                mPlainSets.push_back(UInt8(b));
        // The stride counts pairs of bytes, so 3 means six bytes a set, of which the five surfaces
        // use the first five. The count of 7 includes the background pair, and the range 2 to 6
        // covers just the surfaces.
        mPlain = Record(7, 3, mPlainSets.data(), 1, 2, 6, {0, 24, 46, 69 + 9, 3});
        // Stepped: six surfaces as the set has them, the range every second one.
        for (int n = 0; n < kCannedColorsetCount; ++n)
            for (int b = 0; b < 6; ++b)
                mSteppedSets.push_back(UInt8(100 + n * 3 + b));
        // With step 2 the range from 2 to 6 is positions 2, 4 and 6; the surfaces between them
        // must keep their colours under a transform.
        mStepped = Record(8, 3, mSteppedSets.data(), 2, 2, 6, {0, 1, 2, 3, 4, 5});
        // Broken: more surfaces than a list holds, a short set and a range of step 0.
        mBroken = Record(30, 1, mPlainSets.data(), 0, 2, 40, {});
        // Transform: four surfaces from byte 0; set n is {50 + n, 60 + n, 70, 80}.
        for (int n = 0; n < kCannedColorsetCount; ++n)
            for (int b : {50 + n, 60 + n, 70, 80})
                mTransformSets.push_back(UInt8(b));
        // This class has no background pair: its set bytes land at the start of the list and its
        // range begins at 0.
        mTransform = Record(4, 2, mTransformSets.data(), 1, 0, 3, {0, 1, 2, 3});
        // The table holds pointers, so the records are fixture members and stay alive until
        // TearDown has restored the table.
        class_pointer_array[kPlain] = &mPlain;
        class_pointer_array[kStepped] = &mStepped;
        class_pointer_array[kBroken] = &mBroken;
        class_pointer_array[kTransform] = &mTransform;

        for (int c = 0; c < 256; ++c) {
            mLighten[size_t(c)] = UInt8(c < 100 ? c + 100 : c);
            mInvert[size_t(c)] = UInt8(255 - c);
        }
        // The monochrome map has 221 entries, for codes 35 to 255, so slot c belongs to code c +
        // 35. Code 40 is slot 5 and becomes 6.
        for (int c = 0; c < 221; ++c)
            mMono[size_t(c)] = UInt8(1 + c % 17);
        mMaps = {mInvert, mLighten, mMono};
        InstallColorCodeMaps(&mMaps);
    }
    void TearDown() override {
        InstallColorCodeMaps(nullptr);
        class_pointer_array = mSaved;
    }

    static ColorsetClass Record(UInt8 count, UInt8 stride, const UInt8* data, UInt8 step,
                                UInt8 first, UInt8 last, std::initializer_list<int> mapping) {
        // Zeroing first leaves the surfaces without a mapping byte at 0, which takes the set's
        // colour as it is.
        ColorsetClass c{};
        c.surfaceCount = count;
        c.setStride = stride;
        c.colorsetData = data;
        c.rangeStep = step;
        c.rangeFirst = first;
        c.rangeLast = last;
        size_t k = 0;
        for (int m : mapping)
            c.surfaceMap[k++] = UInt8(m);
        return c;
    }

    List Numbered(UInt16 code, UInt16 classIndex, SInt16* count = nullptr) {
        List l;
        // The list starts out dirty, so a byte the loader fails to write shows up as 0xEE in the
        // comparison.
        l.fill(0xEE);
        SInt16 n = LoadNumberedColorset(l.data(), code, classIndex);
        if (count != nullptr) *count = n;
        return l;
    }

    std::array<const ColorsetClass*, kColorsetClassCount> mSaved{};
    // The records point into these vectors. Each vector is filled completely before its data() is
    // taken, because growing it afterwards could move the bytes.
    std::vector<UInt8> mPlainSets, mSteppedSets, mTransformSets;
    ColorsetClass mPlain{}, mStepped{}, mBroken{}, mTransform{};
    std::array<UInt8, 256> mLighten{}, mInvert{};
    std::array<UInt8, 221> mMono{};
    ColorCodeMaps mMaps{};
};

// Here sets count from 0. Set 4 is {14, 0, 1, 24, 34, 44}, and each surface reads the byte at its
// own position; the mapping byte picks the treatment. So 14 stays, 0 becomes 17, 1 becomes 0, 24
// gives way to the fixed 9, and 34 stays although its mapping byte is 3. With the background bit,
// set 4 takes its pair from bytes 8 and 9 of the background data.
TEST_F(Colorsets, NumberedSetsMapEachSurfaceByItsMappingByte) {
    SInt16 count = 0;
    // Set 4: the colour as it is, none as black, white as none, a fixed 9, the colour.
    EXPECT_EQ(Numbered(4 << 3, kPlain, &count), MakeList({0, 0, 14, 17, 0, 9, 34}));
    EXPECT_EQ(count, 7);
    EXPECT_EQ(
        Numbered(4 << 3 | kColorsetBackground, kPlain),
        MakeList({background_colorset_data[8], background_colorset_data[9], 14, 17, 0, 9, 34}));
    EXPECT_EQ(Numbered(0, kTransform, &count), MakeList({50, 60, 70, 80}));
    EXPECT_EQ(count, 4);
}

// Modifiers work on the mapped colours, not on the set's bytes: the second surface was 0 in the
// set, became 17, and is lightened to 117. The background pair lies outside the range and stays as
// it was.
TEST_F(Colorsets, ModifiersReverseAndLightenTheRange) {
    EXPECT_EQ(Numbered(4 << 3 | kColorsetReversed, kPlain), MakeList({0, 0, 34, 9, 0, 17, 14}));
    EXPECT_EQ(Numbered(4 << 3 | kColorsetLightened, kPlain),
              MakeList({0, 0, 114, 117, 100, 109, 134}));
    EXPECT_EQ(Numbered(4 << 3 | kColorsetReversed | kColorsetLightened, kPlain),
              MakeList({0, 0, 134, 109, 100, 117, 114}));
}

TEST_F(Colorsets, SetsAndClassesBeyondTheTablesLoadNothing) {
    const List cleared{};
    SInt16 count = -1;
    // The first set number past the table must give a cleared list and a count of 0, not the bytes
    // that follow the data.
    EXPECT_EQ(Numbered(kCannedColorsetCount << 3, kPlain, &count), cleared);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Numbered(0xFFFF, kPlain, &count), cleared);
    EXPECT_EQ(Numbered(8, kColorsetClassCount, &count), cleared);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ColorsetSurfaceCount(-1), 0);
    EXPECT_EQ(ColorsetSurfaceCount(kColorsetClassCount), 0);
}

// The record claims 30 surfaces and a range up to 40, so the count has to be cut to the list's
// size. A loop advancing by the range's step of 0 would not end, which is why the transforms must
// refuse it.
TEST_F(Colorsets, ABrokenClassStaysInsideTheListAndItsSet) {
    SInt16 count = 0;
    const List l = Numbered(1 << 3, kBroken, &count);
    EXPECT_EQ(count, kColorListSize);
    EXPECT_EQ(ColorsetSurfaceCount(kBroken), kColorListSize);
    // Set 1 of stride 1 is the data's bytes 2 and 3, {1, 20}, and nothing beyond them.
    EXPECT_EQ(l, MakeList({0, 0, 1, 20}));
    List changed = l;
    ReverseDrawingColors(changed.data(), kBroken);
    RotateDrawingColors(changed.data(), kBroken);
    LightenDrawingColors(changed.data(), kBroken);
    EXPECT_EQ(changed, l) << "a range of step 0 reaching past the list is left alone";
}

// Codes count sets from 1 where LoadNumberedColorset counts from 0, so code 5 << 3 loads numbered
// set 4. The value 3 has modifier bits alone, and its set number of 0 clears the list.
TEST_F(Colorsets, LoadingByCodeCountsTheSetsFromOne) {
    List l{};
    LoadColorset(l.data(), kPlain, 5 << 3 | kColorsetReversed, nullptr, kNoCustomColorset);
    EXPECT_EQ(l, Numbered(4 << 3 | kColorsetReversed, kPlain));
    LoadColorset(l.data(), kPlain, 3, nullptr, kNoCustomColorset);
    EXPECT_EQ(l, List{}) << "code 0 names no canned set";

    const List custom = MakeList({1, 2, 3, 4, 5, 6, 7});
    // The custom list is used because its key equals the class. Its range 3 to 7 is lightened to
    // 103 to 107 and then stands reversed; the null source further down reverses that result back
    // in place.
    LoadColorset(l.data(), kPlain, kColorsetLightened | kColorsetReversed, custom.data(), kPlain);
    EXPECT_EQ(l, MakeList({1, 2, 107, 106, 105, 104, 103}));
    LoadColorset(l.data(), kPlain, kColorsetReversed, nullptr, kPlain);
    EXPECT_EQ(l, MakeList({1, 2, 103, 104, 105, 106, 107})) << "no source: the list itself";
}

TEST_F(Colorsets, EveryLoadedCodeIsIdentifiedAgain) {
    List store{};
    SInt16 key = kNoCustomColorset;
    for (UInt16 classIndex : {kPlain, kTransform})
        for (UInt16 set = 1; set <= kCannedColorsetCount; ++set)
            for (UInt16 low = 0; low < 8; ++low) {
                List l{};
                const UInt16 code = UInt16(set << 3 | low);
                LoadColorset(l.data(), classIndex, code, nullptr, kNoCustomColorset);
                const UInt16 found =
                    IdentifyColorset(l.data(), SInt16(classIndex), store.data(), &key);
                List again{};
                LoadColorset(again.data(), classIndex, found, nullptr, kNoCustomColorset);
                ASSERT_EQ(again, l) << classIndex << ": " << code << " found as " << found;
                // For kPlain the exact code must come back. For kTransform it is enough that the
                // code found loads the same list, since more than one code may do so.
                if (classIndex == kPlain) {
                    ASSERT_EQ(found, code);
                }
            }
    EXPECT_EQ(key, kNoCustomColorset) << "nothing was stored";
}

TEST_F(Colorsets, ABackgroundPairOf00NeverIdentifiesWithTheBackgroundBit) {
    List store{};
    SInt16 key = kNoCustomColorset;
    for (UInt16 set = 1; set <= kCannedColorsetCount; ++set) {
        List l{};
        LoadColorset(l.data(), kPlain, UInt16(set << 3 | kColorsetBackground), nullptr,
                     kNoCustomColorset);
        l[0] = l[1] = 0;
        EXPECT_EQ(IdentifyColorset(l.data(), kPlain, store.data(), &key), set << 3) << set;
    }
    List custom = MakeList({0, 0, 99});
    // The first call stores the unknown list and the second finds it stored; neither may report
    // the background bit for a pair of zeros.
    EXPECT_EQ(IdentifyColorset(custom.data(), kPlain, store.data(), &key), 0);
    EXPECT_EQ(IdentifyColorset(custom.data(), kPlain, store.data(), &key), 0);
}

TEST_F(Colorsets, UnknownListsBecomeTheCustomList) {
    List store{};
    SInt16 key = kNoCustomColorset;
    const List mine = MakeList({1, 17, 5, 6, 7, 8, 9});
    EXPECT_EQ(IdentifyColorset(mine.data(), kPlain, store.data(), &key), 0);
    EXPECT_EQ(store, mine);
    EXPECT_EQ(key, kPlain);
    EXPECT_EQ(IdentifyColorset(mine.data(), kPlain, store.data(), &key), 0);

    List lightened = mine;
    LightenDrawingColors(lightened.data(), kPlain);
    // A set number of 0 with modifier bits means the stored custom list with those changes: 4 for
    // lightened, 2 for reversed.
    EXPECT_EQ(IdentifyColorset(lightened.data(), kPlain, store.data(), &key), 4);
    List reversed = mine;
    ReverseDrawingColors(reversed.data(), kPlain);
    EXPECT_EQ(IdentifyColorset(reversed.data(), kPlain, store.data(), &key), 2);
    EXPECT_EQ(store, mine) << "recognised lists are not stored";

    const List other = MakeList({1, 17, 9, 9, 9});
    EXPECT_EQ(IdentifyColorset(other.data(), kPlain, store.data(), &key), 0);
    EXPECT_EQ(store, other);

    List untouched = MakeList({42});
    SInt16 untouchedKey = 3;
    // A class index of -1 answers 0 like a new custom list does, but must leave both the store and
    // its key alone.
    EXPECT_EQ(IdentifyColorset(mine.data(), -1, untouched.data(), &untouchedKey), 0);
    EXPECT_EQ(untouched, MakeList({42}));
    EXPECT_EQ(untouchedKey, 3);
}

// An unrelated target gives 0, the same as an identical one, so a caller cannot tell a match from
// the bits alone.
TEST_F(Colorsets, CustomBitsTellWhichModifiersMakeTheTarget) {
    const List custom = MakeList({0, 0, 1, 2, 3, 4, 5});
    List lightened = custom, both = custom, reversed = custom;
    LightenDrawingColors(lightened.data(), kPlain);
    LightenDrawingColors(both.data(), kPlain);
    ReverseDrawingColors(both.data(), kPlain);
    ReverseDrawingColors(reversed.data(), kPlain);
    const struct {
        List target;
        UInt16 bits;
    } cases[] = {
        {custom, 0}, {lightened, 4}, {both, 6}, {reversed, 2}, {MakeList({0, 0, 9}), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecipherCustomBits(c.target.data(), custom.data(), kPlain), c.bits);
}

TEST_F(Colorsets, TransformsActOnTheRangeByItsStep) {
    // Positions 0, 1, 7 and 8 lie outside kPlain's range and show any overrun. Rotation moves each
    // colour one step up and the last to the front: for kStepped 40, 42, 44 at positions 2, 4, 6
    // become 44, 40, 42.
    const List start = MakeList({1, 2, 40, 41, 42, 43, 44, 45, 46});
    const struct {
        void (*transform)(UInt8*, UInt16);
        UInt16 classIndex;
        List expected;
    } cases[] = {
        {ReverseDrawingColors, kPlain, MakeList({1, 2, 44, 43, 42, 41, 40, 45, 46})},
        {RotateDrawingColors, kPlain, MakeList({1, 2, 44, 40, 41, 42, 43, 45, 46})},
        {InvertDrawingColors, kPlain, MakeList({1, 2, 215, 214, 213, 212, 211, 45, 46})},
        {LightenDrawingColors, kPlain, MakeList({1, 2, 140, 141, 142, 143, 144, 45, 46})},
        {MonoDrawingColors, kPlain, MakeList({1, 2, 6, 7, 8, 9, 10, 45, 46})},
        {ReverseDrawingColors, kStepped, MakeList({1, 2, 44, 41, 42, 43, 40, 45, 46})},
        {RotateDrawingColors, kStepped, MakeList({1, 2, 44, 41, 40, 43, 42, 45, 46})},
        {ReverseDrawingColors, kTransform, MakeList({41, 40, 2, 1, 42, 43, 44, 45, 46})},
        {RotateDrawingColors, kColorsetClassCount, start},
    };
    for (const auto& c : cases) {
        List l = start;
        c.transform(l.data(), c.classIndex);
        EXPECT_EQ(l, c.expected) << c.classIndex;
    }
}

TEST_F(Colorsets, MonochromeLeavesGreysAndNoColourAlone) {
    List l = MakeList({0, 0, 0, 1, 17, 34, 35, 255});
    // Widening the range by one takes in the 255 at position 7. The class table points at this
    // very record, so the change takes effect at once.
    mPlain.rangeLast = 7;
    MonoDrawingColors(l.data(), kPlain);
    EXPECT_EQ(l, MakeList({0, 0, 0, 1, 17, 34, 1, 1 + 220 % 17}));
    InstallColorCodeMaps(nullptr);
    l = MakeList({0, 0, 40, 3});
    MonoDrawingColors(l.data(), kPlain);
    EXPECT_EQ(l, MakeList({0, 0, 17, 3})) << "without a registry colours become black";
}

} // namespace
