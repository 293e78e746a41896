/*
 * Checks text that carries styles and embedded objects, and the byte form its runs take in a style
 * scrap. Most tests start from the same nine-byte text of three runs, edit it, and compare the
 * bytes, the runs and the object list. A run is a start offset and a style, lasting until the next
 * run, and neighbours of equal style have to be joined. The scrap tests write those runs out and
 * read them back, then feed Read damaged bytes, which it must refuse as a whole.
 */
#include "Platform/TextEngine/StyledText.h"

#include "Platform/TextEngine/StyleScrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const TextStyle kPlain{};
// Font, size, face and colour, in that order.
const TextStyle kBold{3, 12, bold, {0, 0, 0}};
const TextStyle kRed{20, 24, italic, {0xFFFF, 0, 0}};

// "aaaBBBccc": plain, bold, plain.
StyledText ThreeRuns() {
    StyledText text(kPlain);
    text.Insert(0, "aaaBBBccc", kPlain);
    // The end offset is exclusive: bytes 3, 4 and 5 turn bold, which splits the single run into
    // runs at 0, 3 and 6.
    text.SetStyle(3, 6, kBold);
    return text;
}

TEST(StyledText, EditsKeepTheRunsOrderedAndJoined) {
    struct Case {
        const char* name;
        void (*edit)(StyledText&);
        std::string text;
        std::vector<StyleRun> runs;
    };
    // Delete takes two offsets in either order: Delete(5, 2) removes bytes 2 to 4, "aBB". In the
    // last case Copy(2, 7) yields "aBBBc", whose plain ends merge with the plain text around
    // offset 1, so five runs result and not seven.
    const Case cases[] = {
        {"styled_middle", [](StyledText&) {}, "aaaBBBccc", {{0, kPlain}, {3, kBold}, {6, kPlain}}},
        {"insert_inside_a_run_takes_its_own_style",
         [](StyledText& t) { t.Insert(4, "xy", kRed); },
         "aaaBxyBBccc",
         {{0, kPlain}, {3, kBold}, {4, kRed}, {6, kBold}, {8, kPlain}}},
        {"insert_in_the_runs_style_joins_it",
         [](StyledText& t) { t.Insert(4, "B", kBold); },
         "aaaBBBBccc",
         {{0, kPlain}, {3, kBold}, {7, kPlain}}},
        {"insert_at_the_start",
         [](StyledText& t) { t.Insert(0, "R", kRed); },
         "RaaaBBBccc",
         {{0, kRed}, {1, kPlain}, {4, kBold}, {7, kPlain}}},
        {"insert_at_the_end",
         [](StyledText& t) { t.Insert(9, "R", kRed); },
         "aaaBBBcccR",
         {{0, kPlain}, {3, kBold}, {6, kPlain}, {9, kRed}}},
        {"deleting_a_run_joins_its_neighbours",
         [](StyledText& t) { t.Delete(3, 6); },
         "aaaccc",
         {{0, kPlain}}},
        {"deleting_across_runs",
         [](StyledText& t) { t.Delete(5, 2); },
         "aaBccc",
         {{0, kPlain}, {2, kBold}, {3, kPlain}}},
        {"deleting_the_end",
         [](StyledText& t) { t.Delete(4, 9); },
         "aaaB",
         {{0, kPlain}, {3, kBold}}},
        {"deleting_all_keeps_the_first_bytes_style",
         [](StyledText& t) { t.Delete(3, 9); },
         "aaa",
         {{0, kPlain}}},
        {"emptied_keeps_the_style_deleted_first",
         [](StyledText& t) {
             // This leaves "BBBccc", so the first byte of the next deletion is bold. An emptied
             // text still holds one run, at 0, with that style.
             t.Delete(0, 3);
             t.Delete(0, 6);
         },
         "",
         {{0, kBold}}},
        {"restyling_everything_leaves_one_run",
         [](StyledText& t) { t.SetStyle(0, 9, kRed); },
         "aaaBBBccc",
         {{0, kRed}}},
        {"a_piece_keeps_its_runs",
         [](StyledText& t) { t.Insert(1, ThreeRuns().Copy(2, 7)); },
         "aaBBBcaaBBBccc",
         {{0, kPlain}, {2, kBold}, {5, kPlain}, {8, kBold}, {11, kPlain}}},
    };
    // Every case gets a new text, so no edit affects the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StyledText text = ThreeRuns();
        c.edit(text);
        EXPECT_EQ(text.Text(), c.text);
        EXPECT_EQ(text.Runs(), c.runs);
        EXPECT_TRUE(text.IsConsistent());
    }
}

TEST(StyledText, RunsShareTheirStyles) {
    StyledText text = ThreeRuns();
    // The added bold run is apart from the first one, making four runs, yet both use one stored
    // style.
    text.Insert(9, "ddd", kBold);
    EXPECT_EQ(text.RunCount(), 4u);
    EXPECT_EQ(text.StyleCount(), 2u);
}

TEST(StyledText, AnObjectIsOneByteThatMovesCopiesAndDeletesWithIt) {
    StyledText text = ThreeRuns();
    text.InsertObject(3, {0, FourCC("PICT"), {1, 2, 3}, 30, 20}, kRed);
    // The literal is split because a hex escape would otherwise swallow the B's as further digits.
    EXPECT_EQ(text.Text(), std::string("aaa\x01") + "BBBccc");
    text.Insert(0, "zz", kPlain);
    // The two bytes put in front move the object from 3 to 5. The assertion stops the test before
    // a null pointer is followed.
    ASSERT_NE(text.ObjectAt(5), nullptr);
    EXPECT_EQ(text.ObjectAt(5)->kind, FourCC("PICT"));
    EXPECT_EQ(text.ObjectAt(5)->data, (std::vector<UInt8>{1, 2, 3}));

    // Offsets in a copy count from its own start: 5 - 4 = 1.
    const StyledText piece = text.Copy(4, 7);
    ASSERT_EQ(piece.Objects().size(), 1u);
    EXPECT_EQ(piece.Objects()[0].offset, 1);
    EXPECT_EQ(piece.Objects()[0].width, 30);

    // Removing the one byte has to drop the object's entry too, or it would point at a 'B'.
    text.Delete(5, 6);
    EXPECT_TRUE(text.Objects().empty());
    EXPECT_EQ(text.Text(), "zzaaaBBBccc");
    EXPECT_TRUE(text.IsConsistent());
    // A byte 1 typed as text is no object.
    text.Insert(0, "\x01", kPlain);
    // Objects are found by their entry in the list, not by the value of the byte.
    EXPECT_EQ(text.ObjectAt(0), nullptr);
}

TEST(StyleScrap, RunsRoundTripThroughTheScrap) {
    const StyledText text = ThreeRuns();
    const std::vector<UInt8> scrap = StyleScrap::Write(text, [](const TextStyle& s) {
        // The caller supplies height and ascent; size 12 gives 15 and 12, as seen in the bytes
        // below.
        return StyleScrap::Metrics{SInt16(s.size + 3), s.size};
    });
    // A two-byte count, high byte first, comes before the elements of 20 bytes each, so the second
    // element covers bytes 22 to 41.
    ASSERT_EQ(scrap.size(), 2 + 3 * StyleScrap::kElementSize);
    EXPECT_EQ(scrap[1], 3);
    // The second element: start 3, height 15, ascent 12, font 3, bold, size 12, black.
    const std::vector<UInt8> second(scrap.begin() + 22, scrap.begin() + 42);
    EXPECT_EQ(second,
              (std::vector<UInt8>{0, 0, 0, 3, 0, 15, 0, 12, 0, 3, 1, 0, 0, 12, 0, 0, 0, 0, 0, 0}));
    const auto runs = StyleScrap::Read(scrap.data(), scrap.size(), text.Length());
    ASSERT_TRUE(runs.has_value());
    EXPECT_EQ(*runs, text.Runs());
}

TEST(StyleScrap, AScrapThatDoesNotFitTheTextIsRefusedWhole) {
    auto element = [](UInt32 start) {
        std::vector<UInt8> e(StyleScrap::kElementSize, 0);
        e[0] = UInt8(start >> 24), e[1] = UInt8(start >> 16), e[2] = UInt8(start >> 8),
        e[3] = UInt8(start);
        e[13] = 12;
        return e;
    };
    // The count is given apart from the starts so that it can claim more elements than there are
    // bytes for.
    auto scrap = [&](UInt16 count, std::vector<UInt32> starts, UInt16 size = 12) {
        std::vector<UInt8> bytes{UInt8(count >> 8), UInt8(count)};
        for (UInt32 start : starts) {
            auto e = element(start);
            e[12] = UInt8(size >> 8), e[13] = UInt8(size);
            bytes.insert(bytes.end(), e.begin(), e.end());
        }
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<UInt8> bytes;
        bool taken;
    };
    // The text is taken as 10 bytes long. Starts must begin at 0, rise strictly and stay below 10.
    // Sizes from 0 to 1000 pass; 0xFFFF reads as -1 and is refused.
    const Case cases[] = {
        {"two_runs", scrap(2, {0, 5}), true},
        {"extra_bytes_after_the_elements",
         [&] {
             // One element makes 22 bytes; the 23rd is ignored, not an error.
             auto b = scrap(1, {0});
             b.push_back(7);
             return b;
         }(),
         true},
        {"a_start_past_the_text", scrap(2, {0, 11}), false},
        {"a_start_at_the_texts_end", scrap(2, {0, 10}), false},
        {"out_of_order", scrap(3, {0, 6, 4}), false},
        {"two_runs_at_one_start", scrap(2, {0, 0}), false},
        {"a_first_run_not_at_the_start", scrap(1, {2}), false},
        {"a_count_past_the_bytes", scrap(3, {0, 5}), false},
        {"a_huge_count", scrap(0xFFFF, {0}), false},
        {"no_elements", scrap(0, {}), false},
        {"a_cut_count", {0}, false},
        {"nothing", {}, false},
        {"a_start_past_32_bits_signed", scrap(2, {0, 0x80000000u}), false},
        {"the_default_size", scrap(1, {0}, 0), true},
        {"the_largest_size", scrap(1, {0}, 1000), true},
        {"a_size_past_the_largest", scrap(1, {0}, 1001), false},
        {"a_negative_size", scrap(1, {0}, 0xFFFF), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the empty case data() may be null, with a size of 0.
        EXPECT_EQ(StyleScrap::Read(c.bytes.data(), c.bytes.size(), 10).has_value(), c.taken);
    }
}

} // namespace
