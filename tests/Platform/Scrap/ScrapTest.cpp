#include "Platform/Scrap/Scrap.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Scrap/ScrapPictures.h"
#include "Platform/Scrap/ScrapTargets.h"
#include "Platform/Scrap/ScrapTestSupport.h"
#include "Platform/Scrap/ScrapTesting.h"
#include "Platform/Scrap/UScrap.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ScrapTestSupport;

ScrapRef Current() {
    ScrapRef scrap = nullptr;
    EXPECT_EQ(GetCurrentScrap(&scrap), noErr);
    return scrap;
}

OSStatus Put(ScrapRef scrap, ScrapFlavorType flavor, const std::string& bytes) {
    return PutScrapFlavor(scrap, flavor, kScrapFlavorMaskNone, Size(bytes.size()), bytes.data());
}

class ScrapManager : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ClearCurrentScrap(), noErr); }
    void TearDown() override {
        ScrapSetReadFailureForTesting(noErr);
        ClearCurrentScrap();
    }
};

// Without a display the program's own record is the clipboard: what is put reads back whole,
// bytes of every value included, and in part when the buffer is smaller.
TEST_F(ScrapManager, FlavoursPutReadBackWhole) {
    ScrapRef scrap = Current();
    const std::string sites("Sit\0list\xFF", 9);
    ASSERT_EQ(Put(scrap, FourCC("Sit#"), sites), noErr);
    ASSERT_EQ(Put(scrap, FourCC("TEXT"), "Hello\rworld"), noErr);
    ASSERT_EQ(Put(scrap, FourCC("zero"), ""), noErr);
    EXPECT_EQ(ReadFlavor(FourCC("Sit#")).bytes, sites);
    EXPECT_EQ(ReadFlavor(FourCC("TEXT")).bytes, "Hello\rworld");
    const Read empty = ReadFlavor(FourCC("zero"));
    EXPECT_EQ(empty.status, noErr);
    EXPECT_EQ(empty.bytes, "");
    EXPECT_EQ(ReadFlavor(FourCC("PICT")).status, noTypeErr);

    char part[4] = {};
    Size count = sizeof part;
    ASSERT_EQ(GetScrapFlavorData(Current(), FourCC("TEXT"), &count, part), noErr);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(std::string(part, 4), "Hell");
}

struct BadPut {
    const char* name;
    Size size;
    bool nullData;
    bool staleReference;
    OSStatus expected;
};

const BadPut kBadPuts[] = {
    {"a flavour the scrap holds", 3, false, false, duplicateScrapFlavorErr},
    {"a negative size", -1, false, false, illegalScrapFlavorSizeErr},
    {"a size above the limit", kScrapFlavorSizeLimit + 1, false, false, illegalScrapFlavorSizeErr},
    {"no data for a size above 0", 3, true, false, paramErr},
    {"a reference from before a clear", 3, false, true, badScrapRefErr},
};

// A put that cannot be kept is refused and changes nothing.
TEST_F(ScrapManager, BadPutsAreRefused) {
    for (const BadPut& c : kBadPuts) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ClearCurrentScrap(), noErr);
        ScrapRef stale = Current();
        if (c.staleReference) {
            ASSERT_EQ(ClearCurrentScrap(), noErr);
        }
        ScrapRef scrap = c.staleReference ? stale : Current();
        ASSERT_EQ(Put(Current(), FourCC("TEXT"), "old"), noErr);
        const std::string data(4, 'x');
        EXPECT_EQ(PutScrapFlavor(scrap,
                                 FourCC(c.expected == duplicateScrapFlavorErr ? "TEXT" : "MTex"),
                                 kScrapFlavorMaskNone, c.size, c.nullData ? nullptr : data.data()),
                  c.expected);
        EXPECT_EQ(ReadFlavor(FourCC("TEXT")).bytes, "old");
        EXPECT_EQ(ReadFlavor(FourCC("MTex")).status, noTypeErr);
    }
}

// A flavour of exactly the limit is carried; a clear empties the clipboard and makes the
// references got before it stale for reading too.
TEST_F(ScrapManager, TheLimitIsCarriedAndAClearEmpties) {
    ScrapRef scrap = Current();
    const std::string large(size_t(kScrapFlavorSizeLimit), 'L');
    ASSERT_EQ(Put(scrap, FourCC("PICT"), large), noErr);
    Size size = 0;
    EXPECT_EQ(GetScrapFlavorSize(scrap, FourCC("PICT"), &size), noErr);
    EXPECT_EQ(size, kScrapFlavorSizeLimit);
    ASSERT_EQ(ClearCurrentScrap(), noErr);
    EXPECT_EQ(GetScrapFlavorSize(scrap, FourCC("PICT"), &size), badScrapRefErr);
    EXPECT_EQ(ReadFlavor(FourCC("PICT")).status, noTypeErr);
}

// The framework's scrap: puts with and without emptying first, reads into handles sized to the
// data, 0 for a missing flavour, and a clipboard that cannot be read raised.
TEST_F(ScrapManager, TheFrameworkScrapUsesHandlesAndRaisesFailures) {
    UScrap::SetData(FourCC("TEXT"), "stale", 5);
    UScrap::SetData(FourCC("Sit#"), "sites", 5);
    EXPECT_EQ(UScrap::GetData(FourCC("TEXT"), nullptr), 0);
    Handle text = nullptr;
    ASSERT_EQ(PtrToHand("new", &text, 3), noErr);
    UScrap::SetData(FourCC("TEXT"), text, false);
    Handle into = NewHandle(100);
    EXPECT_EQ(UScrap::GetData(FourCC("Sit#"), into), 5);
    EXPECT_EQ(GetHandleSize(into), 5);
    EXPECT_EQ(std::string(*into, 5), "sites");
    EXPECT_EQ(UScrap::GetData(FourCC("TEXT"), nullptr), 3);
    EXPECT_EQ(UScrap::GetData(FourCC("PICT"), into), 0);

    ScrapSetReadFailureForTesting(internalScrapErr);
    EXPECT_THROWS_CODE(UScrap::GetData(FourCC("Sit#"), into), internalScrapErr);
    ScrapRef scrap = nullptr;
    EXPECT_EQ(GetCurrentScrap(&scrap), internalScrapErr);
    ScrapSetReadFailureForTesting(noErr);

    UScrap::ClearData();
    EXPECT_EQ(UScrap::GetData(FourCC("Sit#"), into), 0);
    DisposeHandle(into);
    DisposeHandle(text);
}

struct TargetCase {
    const char* name;
    ScrapFlavorType flavor;
    const char* target;
};

const TargetCase kTargets[] = {
    {"site list", FourCC("Sit#"), "application/x-brindlemark-sites"},
    {"merge text", FourCC("MTex"), "application/x-brindlemark-merge-text"},
    {"picture", FourCC("PICT"), "image/x-pict"},
    {"text", FourCC("TEXT"), "application/x-brindlemark-flavor-54455854"},
    {"any other", 0x0102ABCD, "application/x-brindlemark-flavor-0102abcd"},
};

// Each flavour has a target of its own, and each private target names its flavour back.
TEST(ScrapTargets, FlavoursAndTargetsNameEachOther) {
    for (const TargetCase& c : kTargets) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScrapTargets::PrivateTarget(c.flavor), c.target);
        EXPECT_EQ(ScrapTargets::FlavorOfTarget(c.target), c.flavor);
    }
    for (const char* foreign :
         {"UTF8_STRING", "image/png", "application/x-brindlemark-flavor-5449",
          "application/x-brindlemark-flavor-5445585g", "application/x-brindlemark-flavor-50494354"})
        EXPECT_EQ(ScrapTargets::FlavorOfTarget(foreign), 0u) << foreign;
}

struct TextCase {
    const char* name;
    std::string macRoman;
    std::string desktop;
    std::string back; // the desktop's text read back
};

const TextCase kTexts[] = {
    {"lines", "one\rtwo\r", "one\ntwo\n", "one\rtwo\r"},
    {"accents", "caf\x8E \xDB", "caf\xC3\xA9 \xE2\x82\xAC", "caf\x8E \xDB"},
    {"no line breaks", "plain", "plain", "plain"},
};

// Text leaves as UTF-8 with line feeds and comes back as Mac Roman with carriage returns.
TEST(ScrapTargets, TextCrossesTheDesktopBoundary) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScrapTargets::TextToDesktop(c.macRoman), c.desktop);
        EXPECT_EQ(ScrapTargets::TextFromDesktop(c.desktop), c.back);
    }
    EXPECT_EQ(ScrapTargets::TextFromDesktop("a\r\nb\nc\rd"), "a\rb\rc\rd");
    EXPECT_EQ(ScrapTargets::TextFromDesktop("\xE2\x98\x83"), "?");
}

// A picture leaves as a PNG that netpbm reads to its pixels; an image comes back as a picture
// of its pixels, which ImageMagick reads to them; damaged bytes give nothing.
TEST(ScrapPictures, PicturesAndImagesConvertBothWays) {
    const std::string picture = PatternPicture();
    ASSERT_FALSE(picture.empty());
    std::string png;
    ASSERT_TRUE(ScrapPictures::PictureToPNG(picture, &png));
    int width = 0, height = 0;
    EXPECT_EQ(ReaderPixels(Reader::PNG, png, &width, &height), PatternPixels());
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);

    std::string back;
    ASSERT_TRUE(ScrapPictures::ImageToPicture(png, "image/png", &back));
    EXPECT_EQ(ReaderPixels(Reader::PICT, PictFile(back), &width, &height), PatternPixels());

    EXPECT_FALSE(ScrapPictures::PictureToPNG(picture.substr(0, 20), &png));
    EXPECT_FALSE(ScrapPictures::PictureToPNG("", &png));
    EXPECT_FALSE(ScrapPictures::ImageToPicture(png.substr(0, png.size() / 2), "image/png", &back));
    EXPECT_FALSE(ScrapPictures::ImageToPicture(png, "image/x-not-an-image", &back));
}

} // namespace
