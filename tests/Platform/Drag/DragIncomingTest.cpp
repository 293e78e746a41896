// What other programs' drags bring: the targets asked for of those a drag offers, and the items
// their data becomes (text in Mac Roman, pictures of an image's pixels, files of a URI list,
// the program's own flavors together on one item); data that cannot be read brings nothing.

#include "Platform/Drag/DragIncoming.h"

#include "Platform/Drag/DragRecord.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPixelPictures.h"
#include "Platform/Scrap/ScrapPictures.h"
#include "Support/TemporaryHome.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Targets = std::vector<std::string>;

// Hands DragIncoming lists of target names and raw bytes and compares what it chooses or builds.
// TargetsToFetch is tried alone, as a choice from a list. AddReceived is tried mostly through
// Received, which fills a new drag, copies its items out as plain types and bytes, and disposes of
// it. The file test instead keeps its drag and reads it with the Drag Manager calls, and
// TextFromDesktop is a plain conversion of bytes.
const std::string kSites = DragFlavorTarget(FourCC("Sit#"));
const std::string kDrop = DragFlavorTarget(FourCC("drop"));
const std::string kNoData = DragFlavorTarget(FourCC("fdtt"));

struct FetchCase {
    const char* what;
    Targets offered;
    Targets fetched;
    // Private flavors count only when this is true. With false, the last case passes over kDrop
    // and kSites and settles for UTF8_STRING. The cases that offer no private flavor get another
    // program's order of choice even with true.
    bool fromThisProcess = true;
};

TEST(DragIncoming, TheTargetsAskedForAreTheProgramsOwnOrTheBestOfAnotherProgram) {
    // Private flavors are fetched together, but of the public targets just one is chosen. Where
    // nothing fits, the answer is still text/uri-list and not an empty list.
    const FetchCase cases[] = {
        {"every private flavor but the one without data, in order",
         {kDrop, kNoData, kSites, "UTF8_STRING"},
         {kDrop, kSites}},
        {"a picture before files and text",
         {"text/plain", "text/uri-list", "image/gif", "image/png"},
         {"image/png"}},
        {"files before text", {"UTF8_STRING", "text/uri-list", "text/plain"}, {"text/uri-list"}},
        {"UTF-8 text first",
         {"text/plain", "UTF8_STRING", "text/plain;charset=utf-8"},
         {"text/plain;charset=utf-8"}},
        {"plain text last", {"text/html", "text/plain"}, {"text/plain"}},
        {"nothing the program reads", {"text/html", "image/svg+xml"}, {"text/uri-list"}},
        {"nothing offered", {}, {"text/uri-list"}},
        {"another copy of the program's drag gives its text",
         {kDrop, kSites, "UTF8_STRING"},
         {"UTF8_STRING"},
         false},
    };
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DragIncoming::TargetsToFetch(c.offered, c.fromThisProcess), c.fetched);
    }
}

// Each item of the drag as its flavors' types and bytes.
struct Flavor {
    FlavorType type;
    std::string bytes;
    // Compares type and bytes; through the vectors, the order of flavors and of items counts too.
    bool operator==(const Flavor&) const = default;
};
using Items = std::vector<std::vector<Flavor>>;

Items ItemsOf(DragRef drag) {
    Items items;
    for (const auto& item : drag->items) {
        items.emplace_back();
        for (const auto& flavor : item.flavors)
            items.back().push_back(
                {flavor.type, std::string(flavor.data.begin(), flavor.data.end())});
    }
    return items;
}

// All the pairs go into one drag in the order given, and a new drag for each call keeps the cases
// apart.
Items Received(const std::vector<std::pair<std::string, std::string>>& data) {
    DragRef drag = DragNew();
    DragItemRef own = 0;
    for (const auto& [target, bytes] : data)
        DragIncoming::AddReceived(drag, own, target, bytes);
    // Copied before the drag is disposed of, since the items belong to it.
    Items items = ItemsOf(drag);
    DragDispose(drag);
    return items;
}

constexpr FlavorType kText = FourCC("TEXT");

struct TextCase {
    const char* what;
    std::string target;
    std::string data;
    Items items;
};

TEST(DragIncoming, TextArrivesAsMacRomanWithCarriageReturns) {
    // In the first case C3 A9 becomes 8E, E2 82 AC becomes DB, and both the lone line feed and the
    // CR LF pair become one return. For text/plain the bytes decide: C3 AF is valid UTF-8, while
    // EF before a "v" is not and is read as Latin-1, and both give 95. Under UTF8_STRING a bad
    // byte has no such second reading and turns into '?'.
    const TextCase cases[] = {
        {"UTF-8 text, line feeds as returns",
         "text/plain;charset=utf-8",
         "caf\xC3\xA9 \xE2\x82\xAC\n2\r\n3",
         {{{kText, "caf\x8E \xDB\r2\r3"}}}},
        {"a character Mac Roman lacks as '?'",
         "UTF8_STRING",
         "snow \xE2\x98\x83",
         {{{kText, "snow ?"}}}},
        {"malformed UTF-8 as '?'", "UTF8_STRING", "a\xFFz", {{{kText, "a?z"}}}},
        {"plain text in UTF-8", "text/plain", "na\xC3\xAFve", {{{kText, "na\x95ve"}}}},
        {"plain text not in UTF-8 as Latin-1", "text/plain", "na\xEFve", {{{kText, "na\x95ve"}}}},
        {"no text, no item", "UTF8_STRING", "", {}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Received({{c.target, c.data}}), c.items);
    }
}

TEST(DragIncoming, TheProgramsOwnFlavorsGoTogetherOnOneItem) {
    // The length is given because a string made from the bare literal would end at the first zero
    // byte, leaving one byte of four.
    EXPECT_EQ(Received({{kDrop, std::string("\1\0\0\0", 4)}, {kSites, "list"}}),
              (Items{{{FourCC("drop"), std::string("\1\0\0\0", 4)}, {FourCC("Sit#"), "list"}}}));
}

// An image becomes the very picture that its pixels make; a damaged image brings nothing.
TEST(DragIncoming, AnImageArrivesAsThePictureOfItsPixels) {
    std::vector<UInt32> pixels;
    for (int i = 0; i < 6 * 4; ++i)
        pixels.push_back(i % 3 == 0 ? 0xFFFF0000u : (i % 3 == 1 ? 0xFF00FF00u : 0xFF0000FFu));
    PicHandle made = QDPictureFromPixels(pixels, 6, 4);
    ASSERT_NE(made, nullptr);
    // Taken by the handle's size, as picture data may hold zero bytes, and before the handle is
    // disposed of.
    const std::string picture(reinterpret_cast<const char*>(*made),
                              size_t(GetHandleSize(reinterpret_cast<Handle>(made))));
    DisposeHandle(reinterpret_cast<Handle>(made));
    std::string png;
    // The PNG is made from the picture itself, so receiving it has to lead back to the same bytes.
    ASSERT_TRUE(ScrapPictures::PictureToPNG(picture, &png));

    EXPECT_EQ(Received({{"image/png", png}}), (Items{{{FourCC("PICT"), picture}}}));
    EXPECT_EQ(Received({{"image/png", png.substr(0, png.size() / 2)}}), Items{});
    EXPECT_EQ(Received({{"image/jpeg", "not a picture"}}), Items{});
}

TEST(DragIncoming, AURIListBringsAFileItemForEachLocalFile) {
    TemporaryHome home("incoming");
    const std::string path = (home.Home() / "Letter.txt").string();
    // The file has to exist, as a URI of a missing file brings no item. The unnamed stream closes
    // at the end of this statement, so the text is written out before the drag is read.
    std::ofstream(path) << "text";
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    // Four lines, of which one counts: the comment, the web address and the missing file are
    // passed over, hence the count of 1 below.
    const std::string list = "# a comment\r\n" + std::string(uri) +
                             "\r\nhttps://example.org/page\r\nfile:///no/such/file\r\n";
    g_free(uri);

    DragRef drag = DragNew();
    DragItemRef own = 0;
    DragIncoming::AddReceived(drag, own, "text/uri-list", list);
    UInt16 count = 0;
    CountDragItems(drag, &count);
    ASSERT_EQ(count, 1);
    DragItemRef item = 0;
    GetDragItemReferenceNumber(drag, 1, &item);
    HFSFlavor file{};
    Size size = sizeof file;
    ASSERT_EQ(GetFlavorData(drag, item, flavorTypeHFS, &file, &size, 0), noErr);
    // The name is a Pascal string: its length is in byte 0 and its characters start at byte 1.
    EXPECT_EQ(
        std::string(reinterpret_cast<const char*>(file.fileSpec.name + 1), file.fileSpec.name[0]),
        "Letter.txt");
    EXPECT_EQ(file.fileType, kText);
    DragDispose(drag);
}

struct DesktopTextCase {
    const char* what;
    std::string bytes;
    std::string macRoman;
};

TEST(DragIncoming, TextFilesReadAsUTF8OrElseLatin1) {
    // E9 before a "t" is not valid UTF-8, so that whole text is read as Latin-1. BD alone fails as
    // UTF-8 too; in Latin-1 it is the one-half sign, which Mac Roman lacks. The byte order mark
    // leaves nothing behind in the result.
    const DesktopTextCase cases[] = {
        {"UTF-8", "\xC3\xA9t\xC3\xA9\n", "\x8Et\x8E\r"},
        {"UTF-8 after a byte order mark", "\xEF\xBB\xBF\xC3\xA9", "\x8E"},
        {"Latin-1", "\xE9t\xE9\r\n", "\x8Et\x8E\r"},
        {"Latin-1 without a Mac Roman form as '?'", "\xBD", "?"},
        {"empty", "", ""},
    };
    for (const DesktopTextCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DragIncoming::TextFromDesktop(c.bytes), c.macRoman);
    }
}

} // namespace
