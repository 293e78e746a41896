/*
 * Builds effect specifications from sites or by hand and passes them through their resource form
 * and back. Fill gives a specification in which the written fields differ from a fresh one,
 * FormatEffectResource turns it into bytes, and ParseEffectResource reads those bytes into a new
 * specification for comparison. The parameterized cases edit the formatted bytes at known offsets
 * before the parse, so they depend on the exact layout and on the lengths of Fill's message and
 * font name. A case ends either in an expected exception code or in a check of the specification
 * that was read.
 */
#include "GUI/ObjectCommands/EffectSpec/SEffectSpec.h"

#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Sites/SitesTestSupport.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Memory/MacMemory.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using SitesTest::Block;
using SitesTest::NewSite;

class SEffectSpecTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The length byte 0x0D counts the 13 characters of the name. The literal is split after it
        // because a hex escape takes every hex digit that follows, and the B of Brindle is one.
        HORef<SPolyFont> font =
            SFontRegistry::SetFontFM(1, reinterpret_cast<const UInt8*>("\x0D"
                                                                       "Brindle Roman"));
        mFonts.GetFontTable() = {font};
        // A site that is not a text gives no font name of its own, so the specification falls back
        // on this default font.
        mFonts.SetDefaultFont(font);
    }
    SFontRegistry mFonts{144, SFontRegistry::kEmptyTable};
};

// The shape has no label setting or font of its own to give, so its specification gets labels 1,
// record 0 and the default font's name, while the text's own values come through unchanged.
TEST_F(SEffectSpecTest, TakesTheSitesLookAndTheLabelsOnlyOfText) {
    HORef<SSite> shape = NewSite(0x80);
    shape->SetForeShape(3);
    shape->SetEffectCode(0x0123);
    shape->SetModifier(0x8001);
    shape->GetColorSetColors()[22] = 77;
    SEffectSpec fromShape(*shape, nullptr);
    EXPECT_EQ(fromShape.fForeShape, 3);
    EXPECT_EQ(fromShape.fEffectCode, 0x0123);
    // The site's 0x8001 loses its lowest bit on the way into the specification and becomes 0x8000.
    EXPECT_EQ(fromShape.fModifiers, 0x8000); // bit 0 is never carried
    EXPECT_EQ(fromShape.fColors[22], 77);
    EXPECT_EQ(fromShape.fAllLabels, 1);
    EXPECT_EQ(fromShape.fCurrentRecord, 0);
    EXPECT_STREQ(fromShape.fFontName, "Brindle Roman");

    HORef<SSite> text = NewSite(kTextSite);
    text->SetMiscFontName("Another Font");
    text->SetAllLabels(0);
    SEffectSpec fromText(*text, Block("Hello"));
    EXPECT_STREQ(fromText.fFontName, "Another Font");
    EXPECT_EQ(fromText.fAllLabels, 0);
}

// A specification with every field set and a message of the bytes.
void Fill(SEffectSpec& spec, const std::string& message) {
    // The values differ from field to field, so a field that is skipped or read from the wrong
    // place shows up in the comparison.
    spec.fForeShape = 5;
    spec.fEffectCode = 0xBEEF;
    spec.fAlignment = 0x21;
    spec.fModifiers = 0x8400;
    for (size_t i = 0; i < SEffectSpec::kColorCount; ++i)
        spec.fColors[i] = UInt8(40 + i);
    spec.AdoptMessage(Block(message));
    spec.fAllLabels = 1;
    spec.fCurrentRecord = 7;
    std::strcpy(spec.fFontName, "Liberation Serif");
    spec.fDefaultColor = 1;
}

// The message has a zero byte in the middle, so it survives only if it is handled by its count and
// not as a C string.
TEST(SEffectSpecResource, ARoundTripComparesEqualAndTheMessageDoesNotCount) {
    SEffectSpec written;
    Fill(written, std::string("a\0b", 3));
    LHandleStream stream;
    FormatEffectResource(stream, written);
    // Formatting leaves the marker behind the last byte written, so the stream must be rewound
    // before it can be parsed.
    stream.SetMarker(0, streamFrom_Start);
    SEffectSpec read;
    ParseEffectResource(stream, read);
    EXPECT_FALSE(read != written);
    EXPECT_EQ(SitesTest::Bytes(read.fMessage), std::string("a\0b", 3));
    EXPECT_EQ(stream.BytesLeft(), 0);
    // Dropping the message leaves the two specifications equal, while one letter of changed case
    // in the font name makes them differ.
    read.AdoptMessage(nullptr);
    EXPECT_FALSE(read != written);
    read.fFontName[0] = 'l';
    EXPECT_TRUE(read != written);
}

struct ResourceCase {
    const char* name;
    std::function<void(std::vector<UInt8>&)> change;
    // With a code other than 0 the parse must throw it and check is never called, which is why
    // those cases can leave check empty.
    ExceptionCode thrown; // 0: read
    std::function<void(const SEffectSpec&)> check;
};

// The bytes are copied out of the handle while the stream that provides it still exists.
std::vector<UInt8> Bytes(const SEffectSpec& spec) {
    LHandleStream stream;
    FormatEffectResource(stream, spec);
    Handle h = stream.GetDataHandle();
    return std::vector<UInt8>(*h, *h + GetHandleSize(h));
}

// Offsets in the bytes of Fill's specification with a 3-byte message.
constexpr size_t kMessageCount = 2 + 1 + 2 + 1 + 2 + 23;
// The message count starts at 2 + 1 + 2 + 1 + 2 + 23 = 31. Its 4 bytes, the 3 message bytes and 3
// bytes of further fields put the font name's count at 41 and its first character at 45. A change
// to the format or to Fill's message moves both offsets.
constexpr size_t kNameCount = kMessageCount + 4 + 3 + 1 + 2;

class SEffectSpecResourceTest : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(SEffectSpecResourceTest, ReadsWhatIsThereAndRefusesCountsPastTheEnd) {
    SEffectSpec written;
    Fill(written, "abc");
    std::vector<UInt8> bytes = Bytes(written);
    GetParam().change(bytes);
    LDataStream stream(bytes.data(), SInt32(bytes.size()));
    SEffectSpec read;
    // After an expected exception nothing is asked of the partly read specification.
    if (GetParam().thrown != 0) {
        EXPECT_THROWS_CODE(ParseEffectResource(stream, read), GetParam().thrown);
        return;
    }
    ParseEffectResource(stream, read);
    GetParam().check(read);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, SEffectSpecResourceTest,
    ::testing::Values(
        ResourceCase{"version zero leaves the specification",
                     [](std::vector<UInt8>& b) { b[0] = 0, b[1] = 0; }, 0,
                     [](const SEffectSpec& s) {
                         // Fill wrote 0xBEEF, so a 0 here shows that reading stopped at the
                         // version.
                         EXPECT_EQ(s.fEffectCode, 0);
                         EXPECT_EQ(s.fMessage, nullptr);
                     }},
        ResourceCase{"version one has no default colour flag",
                     [](std::vector<UInt8>& b) { b[1] = 1, b.resize(b.size() - 2); }, 0,
                     [](const SEffectSpec& s) {
                         // The flag takes the last two bytes, which this case cuts off. Fill had
                         // set it to 1, so the 0 is the value of a fresh specification.
                         EXPECT_EQ(s.fDefaultColor, 0);
                         EXPECT_STREQ(s.fFontName, "Liberation Serif");
                     }},
        ResourceCase{"no message",
                     [](std::vector<UInt8>& b) {
                         // Four bytes of 0xFF make a count of -1, which stands for no message at
                         // all. The three message bytes are then erased so that the fields behind
                         // them follow the count directly.
                         std::fill_n(b.begin() + kMessageCount, 4, 0xFF);
                         b.erase(b.begin() + kMessageCount + 4, b.begin() + kMessageCount + 7);
                     },
                     0, [](const SEffectSpec& s) { EXPECT_EQ(s.fMessage, nullptr); }},
        ResourceCase{"a message count past the end",
                     [](std::vector<UInt8>& b) { b[kMessageCount] = 0x7F; },
                     readErr,
                     {}},
        ResourceCase{
            "a negative message count",
            [](std::vector<UInt8>& b) { b[kMessageCount + 3] = 0xFE, b[kMessageCount] = 0xFF; },
            readErr,
            {}},
        ResourceCase{"a font name count past the end",
                     [](std::vector<UInt8>& b) { b[kNameCount + 2] = 1; },
                     readErr,
                     {}},
        ResourceCase{"a font name longer than the field keeps 63 characters",
                     [](std::vector<UInt8>& b) {
                         const size_t at = kNameCount + 4;
                         // Only the low byte of the count changes, from 16 to 80. The 16 old
                         // characters make way for 80 new ones, so count and data agree and the
                         // flag still follows the name.
                         b[kNameCount + 3] = 80;
                         b.erase(b.begin() + at, b.begin() + at + 16);
                         b.insert(b.begin() + at, 80, 'x');
                     },
                     0,
                     [](const SEffectSpec& s) {
                         // The field keeps 63 characters and the zero that ends them; the other 17
                         // of the 80 are dropped.
                         EXPECT_EQ(std::string(s.fFontName), std::string(63, 'x'));
                     }},
        ResourceCase{"cut short", [](std::vector<UInt8>& b) { b.resize(20); }, readErr, {}}),
    DescribedCaseName());

} // namespace
