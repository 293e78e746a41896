/*
 * Takes resource sources through the whole path: ParseSource gives definitions, CompileFork makes
 * a fork of them, and the fork is opened and read back with the Resource Manager's calls. Faulty
 * sources go through the same two compiling steps in ExpectFaults, which wants an error holding a
 * given text. The last two tests look at the application's own data instead, one at its number
 * parts source and one at the built resource file. Opened forks stay in shared state until the
 * fixture closes them after each test.
 */
#include "rescompile/ResourceCompiler.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Text/IntlResources.h"
#include "Platform/Text/NumberFormatting.h"
#include "rescompile/ResourceKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace ResourceCompiler;

constexpr SInt8 kReadOnly = 1;

// Reads through the open resource files, so a fork must be opened first. The index starts at 1,
// and byte 0 of the Pascal string is its length.
std::string Item(SInt16 list, SInt16 index) {
    Str255 text;
    GetIndString(text, list, index);
    return std::string(reinterpret_cast<char*>(text + 1), text[0]);
}

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty text and no error here.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The Text Utilities' table for the US: the Roman table of the C library's "C" numeric locale.
NumberParts USNumberParts() {
    // Copied because a later setlocale call may overwrite the string that the pointer refers to.
    std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    Handle table = nullptr;
    SInt32 offset = 0, length = 0;
    GetIntlResourceTable(smRoman, smNumberPartsTable, &table, &offset, &length);
    // Restored before the checks, so the process gets its locale back whatever they find.
    std::setlocale(LC_NUMERIC, previous.c_str());
    NumberParts parts{};
    EXPECT_NE(table, nullptr);
    EXPECT_EQ(length, SInt32(sizeof parts));
    // The table lies at an offset inside the handle's block. Without a table the parts stay all
    // zero, and the check above has already recorded the failure.
    if (table != nullptr) std::memcpy(&parts, *table + offset, sizeof parts);
    return parts;
}

// The bytes as the source's hex items, 16 bytes to a line.
std::string HexSource(const std::vector<UInt8>& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 16) {
        text += "    $\"";
        for (std::size_t j = i; j < std::min(bytes.size(), i + 16); ++j) {
            // Two digits and the terminating zero.
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02X", bytes[j]);
            text += pair;
            // A space goes after every second byte but not at the end of a line: the bytes 01 02
            // 03 become $"0102 03".
            if (j % 2 == 1 && j + 1 < std::min(bytes.size(), i + 16)) text += ' ';
        }
        text += "\"\n";
    }
    return text;
}

// Closing every fork after a test keeps its resources from being found by the next one, since the
// tests reuse types and IDs. Open only records a failure and goes on, so callers check the
// reference number themselves before they read.
class ResourceCompilerTest : public ::testing::Test {
protected:
    void TearDown() override { MacResources::CloseAll(); }
    SInt16 Open(const std::vector<UInt8>& fork) {
        OSErr err = noErr;
        SInt16 refNum = MacResources::OpenFork(fork, kReadOnly, nullptr, &err);
        EXPECT_EQ(err, noErr);
        return refNum;
    }
};

TEST_F(ResourceCompilerTest, StringListsCompileAndReadBack) {
    // The source is UTF-8 and the compiled text Mac Roman, so the two bytes C3 A9 come back as the
    // single byte 8E, while the escape \x80 gives that byte directly. The comma between strings
    // may be left out.
    const std::string source = "# comment\n"
                               "'STR#' 128 \"Greetings\" {\n"
                               "    \"Hello\", \"caf\xC3\xA9\"  # after a string\n"
                               "    \"quote \\\" back\\\\slash\\rline\\x80\"\n"
                               "}\n"
                               "'STR#' -4000 { }\n";
    std::vector<ResourceDefinition> definitions = ParseSource(source, "test.r");
    ASSERT_EQ(definitions.size(), 2u);
    EXPECT_EQ(definitions[1].id, -4000);
    std::vector<UInt8> fork = CompileFork(definitions);
    SInt16 refNum = Open(fork);
    ASSERT_NE(refNum, -1);
    EXPECT_EQ(Item(128, 1), "Hello");
    EXPECT_EQ(Item(128, 2), "caf\x8E");
    EXPECT_EQ(Item(128, 3), "quote \" back\\slash\rline\x80");
    // An index past the last string reads as empty, which shows that the list ends at three.
    EXPECT_EQ(Item(128, 4), "");
    // The name is a Pascal string, with its length of 9 in front.
    Handle named =
        Get1NamedResource(FourCC("STR#"), reinterpret_cast<const unsigned char*>("\x09Greetings"));
    ASSERT_NE(named, nullptr);
    Handle empty = Get1Resource(FourCC("STR#"), -4000);
    ASSERT_NE(empty, nullptr);
    // An empty list still holds its two-byte count.
    EXPECT_EQ(GetHandleSize(empty), 2);

    OSErr err = noErr;
    // Compares whole forks, so CompileFork must lay out its data, map and names exactly as
    // Serialize does.
    EXPECT_EQ(MacResources::Serialize(refNum, &err), fork) << "read and written again, the same";
}

struct FaultRow {
    std::string source;
    std::string message;
};

// Each source is refused with an error that holds the message.
template <size_t N> void ExpectFaults(const FaultRow (&rows)[N]) {
    // Parsing and compiling both run inside the try, so a fault may come from either step. A
    // source that is accepted is recorded without ending the loop, and the remaining rows still
    // run.
    for (const FaultRow& row : rows) {
        try {
            CompileFork(ParseSource(row.source, "test.r"));
            ADD_FAILURE() << "accepted: " << row.source;
        } catch (const CompileError& e) {
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos)
                << e.what() << " / " << row.message;
        }
    }
}

TEST_F(ResourceCompilerTest, FaultsNameTheFileAndLine) {
    const FaultRow rows[] = {
        {"'STR#' 1 { \"open", "test.r:1: text not closed"},
        {"\n'STR' 1 { }", "test.r:2: a resource type has four characters"},
        {"'STR#' 40000 { }", "resource ID out of range"},
        {"'STR#' { }", "expected a resource ID"},
        {"'STR#' 1 { \"\\q\" }", "unknown escape \\q"},
        {"'STR#' 1 { \"x\" ", "'}' missing"},
        {"'STR#' 1 { \"\xE4\xB8\xAD\" }", "a character that Mac Roman does not have"},
        {"'STR#' 1 { \"" + std::string(256, 'x') + "\" }", "at most 255 characters"},
        {"'STR#' 1 { }\n'STR#' 1 { }", "test.r:2: type and ID defined twice"},
        {"'PICT' 1 { }", "no compiler for resources of type 'PICT'"},
    };
    ExpectFaults(rows);
}

TEST_F(ResourceCompilerTest, HexBytesGiveAResourceOfAnyType) {
    // Items are joined into one run of bytes, and an empty item adds nothing: 00 FF 10 7F. The hex
    // form also works for a type that has a compiler of its own; here 0001 is the count, 01 the
    // length and 41 the letter A.
    const std::string source = "'abcd' 5 { $\"00 ff10\", $\"\" $\"7F\" }\n"
                               "'STR#' 6 { $\"0001 0141\" }\n";
    SInt16 refNum = Open(CompileFork(ParseSource(source, "test.r")));
    ASSERT_NE(refNum, -1);
    Handle raw = Get1Resource(FourCC("abcd"), 5);
    ASSERT_NE(raw, nullptr);
    ASSERT_EQ(GetHandleSize(raw), 4);
    EXPECT_EQ(std::memcmp(*raw, "\x00\xFF\x10\x7F", 4), 0);
    EXPECT_EQ(Item(6, 1), "A");
}

TEST_F(ResourceCompilerTest, HexBytesFaultsNameTheFileAndLine) {
    // Spaces may stand between pairs but not inside one, so "0 1" is refused although it has two
    // digits. Hex bytes must close on the line they start on, and one resource cannot mix them
    // with texts in either order.
    const FaultRow rows[] = {
        {"'abcd' 1 { $\"0\" }", "test.r:1: hex bytes are pairs of hexadecimal digits"},
        {"'abcd' 1 { $\"0 1\" }", "hex bytes are pairs of hexadecimal digits"},
        {"'abcd' 1 { $\"zz\" }", "hex bytes are pairs of hexadecimal digits"},
        {"'abcd' 1 { $ \"00\" }", "expected '\"' after '$'"},
        {"\n'abcd' 1 { $\"00\n\" }", "test.r:2: hex bytes not closed"},
        {"'STR#' 1 { \"a\" $\"00\" }", "either as texts or as hex bytes"},
        {"'STR#' 1 { $\"00\" \"a\" }", "either as texts or as hex bytes"},
    };
    ExpectFaults(rows);
}

TEST_F(ResourceCompilerTest, MenuItemListsGiveNavigationsRecords) {
    const std::string source = "'NavM' 7 { \"tab \" \"TEXT\" \"Tabs\"  \"ttxt\" \"TEXT\" \"\" }\n";
    ASSERT_NE(Open(CompileFork(ParseSource(source, "test.r"))), -1);
    Handle items = Get1Resource(FourCC("NavM"), 7);
    ASSERT_NE(items, nullptr);
    // A record is 2 zero bytes, 4 of creator, 4 of type and a 256-byte name field, 266 in all.
    ASSERT_EQ(GetHandleSize(items), 2 * 266);
    const std::string bytes(*items, 2 * 266);
    // The explicit lengths are needed because the expected bytes contain zeros. The first record's
    // used part is 2+4+4+1+4 = 15 bytes, and the other 251 must be zero.
    EXPECT_EQ(bytes.substr(0, 15), std::string("\0\0tab TEXT\x04Tabs", 15));
    EXPECT_EQ(bytes.substr(15, 251), std::string(251, '\0'));
    EXPECT_EQ(bytes.substr(266, 11), std::string("\0\0ttxtTEXT\0", 11));

    const FaultRow rows[] = {
        {"'NavM' 1 { \"tab \" \"TEXT\" }", "test.r:1: a menu item list holds a creator"},
        {"'NavM' 1 { \"tab\" \"TEXT\" \"x\" }", "creator and type have four characters"},
    };
    ExpectFaults(rows);
}

TEST_F(ResourceCompilerTest, PicturesDrawnAsTextGiveCursorsAndIcons) {
    // In a drawn row '#' sets the pixel in both image and mask, 'o' sets it in the mask only, and
    // '.' in neither. The row starting "#o" therefore gives image byte 0x80 and mask byte 0xC0.
    std::string source = "'CURS' 7 {\n \"hotspot 2 3\"\n";
    source += " \"#o..............\"\n";
    for (int row = 1; row < 16; ++row)
        source +=
            std::string(" \"") + (row == 15 ? "...............#" : "................") + "\"\n";
    source += "}\n'ics#' 8 {\n";
    for (int row = 0; row < 16; ++row)
        source +=
            std::string(" \"") + (row == 0 ? "o#.............." : "................") + "\"\n";
    source += "}\n";
    SInt16 refNum = Open(CompileFork(ParseSource(source, "test.r")));
    ASSERT_NE(refNum, -1);
    Handle cursor = Get1Resource(FourCC("CURS"), 7);
    ASSERT_NE(cursor, nullptr);
    // The image and the mask take 32 bytes each, and the hot spot two 16-bit numbers.
    ASSERT_EQ(GetHandleSize(cursor), 68);
    const auto* c = reinterpret_cast<const UInt8*>(*cursor);
    EXPECT_EQ(c[0], 0x80);  // image row 0: the leftmost pixel
    EXPECT_EQ(c[31], 0x01); // image row 15: the rightmost
    EXPECT_EQ(c[32], 0xC0); // mask row 0: black and white pixels
    // The numbers are big-endian, so the small values sit in the second byte of each pair.
    EXPECT_EQ(c[65], 2);    // hot spot: row, then column
    EXPECT_EQ(c[67], 3);
    Handle icon = Get1Resource(FourCC("ics#"), 8);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(GetHandleSize(icon), 64);
    // The casts keep a byte such as 0xC0 from comparing as a negative char.
    EXPECT_EQ(UInt8((*icon)[0]), 0x40);
    EXPECT_EQ(UInt8((*icon)[32]), 0xC0);
}

TEST_F(ResourceCompilerTest, PictureFaultsNameTheFileAndLine) {
    // Blank rows from which each source below is assembled, so that it has just one thing wrong:
    // the hot spot row has all 16 rows, and the short row comes after 15 good ones.
    const std::string row16 = " \"................\"";
    std::string rows15;
    for (int i = 0; i < 15; ++i)
        rows15 += row16;
    const FaultRow rows[] = {
        {"'CURS' 1 { }", "test.r:1: a cursor needs its hot spot"},
        {"'CURS' 1 { \"hotspot 2 16\"" + rows15 + row16 + " }", "each 0 to 15"},
        {"'CURS' 1 { \"hotspot 2 2\"" + rows15 + " }", "a picture of 16 rows is needed"},
        {"'CURS' 1 { \"hotspot 2 2\"" + rows15 + " \"...\" }", "a row of 16 pixels"},
        {"'ics#' 1 {" + rows15 + " \"...............x\" }", "pixels are '#', 'o' or '.'"},
    };
    ExpectFaults(rows);
}

// The application's number parts table is the US table, flattened as the Text Utilities store
// one. When the two differ, the message gives the source text to put in place.
TEST_F(ResourceCompilerTest, TheNumberPartsSourceHoldsTheFlattenedUSTable) {
    NumberParts us = USNumberParts();
    const struct {
        SInt16 token;
        WideChar symbol;
    } symbols[] = {
        {tokDecPoint, {{0, '.'}}}, {tokThousands, {{0, ','}}}, {tokMinusSign, {{0, '-'}}},
        {tokPlusSign, {{0, '+'}}}, {tokEPlus, {{'E', '+'}}},   {tokEMinus, {{'E', '-'}}},
    };
    // Tokens count from 1 and the array from 0. Checking these symbols first shows that the table
    // used as the measure below really has the US signs.
    for (const auto& s : symbols) {
        EXPECT_EQ(us.data[s.token - 1].a[0], s.symbol.a[0]) << s.token;
        EXPECT_EQ(us.data[s.token - 1].a[1], s.symbol.a[1]) << s.token;
    }
    std::vector<UInt8> expected(kNumberPartsResourceSize);
    FlattenNumberParts(us, expected.data());

    const std::string file = BM_RESOURCE_SOURCE_DIR "/numberparts.r";
    std::vector<ResourceDefinition> definitions = ParseSource(ReadText(file), file);
    auto found = std::find_if(definitions.begin(), definitions.end(), [](const auto& d) {
        return d.type == FourCC("NoPt") && d.id == 200;
    });
    // Has to stop the test here, because the iterator is dereferenced next.
    ASSERT_NE(found, definitions.end()) << file;
    EXPECT_EQ(ResourceData(*found), expected) << "the table's source:\n'NoPt' 200 {\n"
                                              << HexSource(expected) << "}";
}

// Needs the resource file to have been built already. It samples a few strings by list and index,
// which pins the numbering that lookups by ID rely on: list 1007 starts with Sunday, and entry 12
// of list 1008 is December.
TEST_F(ResourceCompilerTest, TheBuiltResourceFileHoldsTheApplicationsStrings) {
    OSErr err = noErr;
    SInt16 refNum = MacResources::OpenResourceFile(BM_RESOURCE_FILE, kReadOnly, &err);
    ASSERT_NE(refNum, -1) << BM_RESOURCE_FILE;
    EXPECT_EQ(Item(1000, 1), "Brindlemark");
    EXPECT_EQ(Item(1000, 4), "Brindlemark Effects");
    EXPECT_EQ(Item(1007, 1), "Sunday");
    EXPECT_EQ(Item(1008, 12), "December");
    Handle parts = GetResource(FourCC("NoPt"), 200);
    ASSERT_NE(parts, nullptr);
    // Only the size is compared here; the contents are checked against the source in the test
    // above.
    EXPECT_EQ(GetHandleSize(parts), kNumberPartsResourceSize);
}

} // namespace
