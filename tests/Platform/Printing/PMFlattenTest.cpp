/*
 * Sends page formats and print settings through flattening into a Handle and back, and checks that
 * malformed page format bytes are turned down with kPMInvalidPageFormat and a null result. The
 * round trips use the Handle calls and compare what the getters return; the refusals use the
 * byte-range call on small texts, many of them made from kGood with one line changed. The last
 * test shows that kGood itself is accepted, so a refusal of a changed copy is due to the change.
 */
#include "Platform/Memory/MacMemory.h"
#include "Platform/Printing/PMCore.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes the length from the handle, not from a terminator, so zero bytes and trailing bytes count
// in a comparison. The handle must still be allocated.
std::string Bytes(Handle h) {
    return std::string(*h, size_t(GetHandleSize(h)));
}

TEST(PrintingFlatten, APageFormatComesBackAsItWasAndFlattensToTheSameBytes) {
    PMPageFormat format = nullptr;
    PMCreatePageFormat(&format);
    PMSetPaperSize(format, 420, 595);
    PMSetOrientation(format, kPMLandscape, false);
    // The two resolutions differ so that swapping them on the way would show.
    PMResolution res{600, 300};
    PMSetResolution(format, &res);
    Handle flat = nullptr;
    ASSERT_EQ(PMFlattenPageFormat(format, &flat), kPMNoError);
    PMPageFormat back = nullptr;
    ASSERT_EQ(PMUnflattenPageFormat(flat, &back), kPMNoError);
    PMRect a{}, b{};
    PMGetAdjustedPaperRect(format, &a);
    PMGetAdjustedPaperRect(back, &b);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.right, b.right);
    PMResolution got{};
    PMGetResolution(back, &got);
    EXPECT_EQ(got.hRes, 600);
    EXPECT_EQ(got.vRes, 300);
    Handle again = nullptr;
    ASSERT_EQ(PMFlattenPageFormat(back, &again), kPMNoError);
    // A value that is lost on reading but not covered by the getters above shows up here as a
    // difference in bytes.
    EXPECT_EQ(Bytes(flat), Bytes(again));
    DisposeHandle(flat);
    DisposeHandle(again);
    PMRelease(back);
    PMRelease(format);
}

TEST(PrintingFlatten, PrintSettingsComeBackWithTheirPagesCopiesAndJobName) {
    PMPrintSettings settings = nullptr;
    PMCreatePrintSettings(&settings);
    PMSetFirstPage(settings, 2, false);
    // 70000 does not fit in 16 bits: cut to that width it would come back as 4464.
    PMSetLastPage(settings, 70000, false);
    PMSetCopies(settings, 3, false);
    // A Pascal string: the length byte 6 counts C, a, f, 0x8E, the space and 1. The literal is
    // split because C, a and f are hex digits and would otherwise be read as part of the \x06
    // escape.
    const unsigned char name[] = "\x06"
                                 "Caf\x8E 1"; // Mac Roman e acute
    PMSetJobName(settings, name);
    Handle flat = nullptr;
    ASSERT_EQ(PMFlattenPrintSettings(settings, &flat), kPMNoError);
    PMPrintSettings back = nullptr;
    ASSERT_EQ(PMUnflattenPrintSettings(flat, &back), kPMNoError);
    UInt32 first = 0, last = 0, copies = 0;
    PMGetFirstPage(back, &first);
    PMGetLastPage(back, &last);
    PMGetCopies(back, &copies);
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(last, 70000u);
    EXPECT_EQ(copies, 3u);
    Str255 job{};
    PMGetJobName(back, job);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(job + 1), job[0]), "Caf\x8E 1");
    DisposeHandle(flat);
    PMRelease(back);
    PMRelease(settings);
}

struct BadFlat {
    const char* name;
    std::string bytes;
};

const std::string kGood = "[Page Format]\nVersion=1\nPaperName=iso_a4\nPaperWidth=595\n"
                          "PaperHeight=842\nMarginTop=18\nMarginLeft=18\nMarginBottom=18\n"
                          "MarginRight=18\nOrientation=1\nHorizontalResolution=72\n"
                          "VerticalResolution=72\n";

// Swaps one whole line: for PaperWidth and -595, the line "PaperWidth=595" becomes
// "PaperWidth=-595". Searching with the newline in front keeps a key from matching inside another.
// The key must be in kGood and not in its first line, since a failed search gives npos, and npos +
// 1 is 0.
std::string With(const std::string& key, const std::string& value) {
    std::string s = kGood;
    const size_t at = s.find("\n" + key + "=") + 1;
    const size_t end = s.find('\n', at);
    return s.replace(at, end - at, key + "=" + value);
}

class PrintingFlattenRefuses : public ::testing::TestWithParam<BadFlat> {};

TEST_P(PrintingFlattenRefuses, BytesThatAreNotAPageFormat) {
    // Starts as a non-null marker that is never dereferenced, so the null check below proves that
    // the failing call cleared it.
    PMPageFormat format = reinterpret_cast<PMPageFormat>(1);
    EXPECT_EQ(PMUnflattenPageFormatBytes(GetParam().bytes.data(), GetParam().bytes.size(), &format),
              kPMInvalidPageFormat);
    EXPECT_EQ(format, nullptr);
}

// A left margin of 600 and a right one of 18 leave 595 - 618 = -23 of the width. The oversized
// case keeps the good text whole and adds 20000 characters after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintingFlattenRefuses,
    ::testing::Values(BadFlat{"empty", ""}, BadFlat{"not a key file", "\x01\x02garbage"},
                      BadFlat{"print settings", "[Print Settings]\nVersion=1\n"},
                      BadFlat{"two groups", kGood + "[Other]\nA=1\n"},
                      BadFlat{"later version", With("Version", "2")},
                      BadFlat{"no paper width", With("PaperWidth", "")},
                      BadFlat{"negative width", With("PaperWidth", "-595")},
                      BadFlat{"infinite height", With("PaperHeight", "inf")},
                      BadFlat{"not a number", With("PaperHeight", "nan")},
                      BadFlat{"margins cover the paper", With("MarginLeft", "600")},
                      BadFlat{"negative margin", With("MarginTop", "-1")},
                      BadFlat{"zero resolution", With("VerticalResolution", "0")},
                      BadFlat{"unknown orientation", With("Orientation", "3")},
                      BadFlat{"oversized", kGood + std::string(20000, '#')}),
    DescribedCaseName());

TEST(PrintingFlatten, TheGoodFixtureOfTheRefusalsIsAccepted) {
    PMPageFormat format = nullptr;
    ASSERT_EQ(PMUnflattenPageFormatBytes(kGood.data(), kGood.size(), &format), kPMNoError);
    PMRelease(format);
}

} // namespace
