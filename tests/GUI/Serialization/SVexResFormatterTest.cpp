/*
 * Checks what the writer makes of entry models: what it shortens or leaves out to fit the format,
 * what it refuses, and how it reports a failing stream. WrittenContainer writes each list and
 * reads the bytes back, so its expected entries combine the writer's cuts with the reader's
 * evening of data. RefusedContainer expects kCannotHold and empty output, so the limits have to be
 * checked over the whole list before the first byte goes out.
 */
#include "GUI/Serialization/ContainerTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ContainerTest;

constexpr UInt32 kTHMB = 'THMB';
constexpr UInt32 kPICT = 'PICT';

struct WrittenCase {
    const char* name;
    UInt16 version;
    std::vector<Entry> entries;
    std::vector<Entry> read;
};

void PrintTo(const WrittenCase& c, std::ostream* os) {
    *os << c.name;
}

// A hundred bytes, cut to the forty a's and 23 of the b's. With the NUL those 63 make 64 bytes,
// the 32 units a name may fill.
const std::string kLongName = std::string(40, 'a') + std::string(60, 'b');

// Limits count two-byte units. Data may take 0x7FFE units, or 65532 bytes. Items may take 0xFFFF
// units, or 131070 bytes, and each spends 12 of them on its tag, id and size. In the thumbnail
// case the items need 141001 + 48 = 141049 bytes, so the 512 thumbnail goes and the remaining
// 31037 fit.
const WrittenCase kWrittenCases[] = {
    {"Version3LosesItems",
     3,
     {{"p", 32, 1, 12, "ab", {{kTHMB, 512, "t"}}}},
     {{"p", 32, 1, 12, "ab", {}}}},
    {"OddDataEndsWithAZero",
     5,
     {{"o", 4, 2, 12, "12345", {}}},
     {{"o", 4, 2, 12, std::string("12345\0", 6), {}}}},
    {"NameOver63BytesIsCut",
     5,
     {{kLongName, 32, 1, 12, "d", {}}, {"next", 8, 1, 12, "e", {}}},
     {{kLongName.substr(0, 63), 32, 1, 12, std::string("d\0", 2), {}},
      {"next", 8, 1, 12, std::string("e\0", 2), {}}}},
    {"NameOf64BytesIsCut",
     4,
     {{std::string(64, 'q'), 32, 1, 12, "dd", {}}},
     {{std::string(63, 'q'), 32, 1, 12, "dd", {}}}},
    // Its record could not point at them, so they are not written at all.
    {"ItemsOfAnEmptyEntryAreLeftOut",
     5,
     {{"empty", 32, 1, 12, "", {{kTHMB, 512, "abc"}}},
      {"after", 32, 1, 12, "xy", {{kTHMB, 128, "z"}}}},
     {{"empty", 32, 1, 12, "", {}}, {"after", 32, 1, 12, "xy", {{kTHMB, 128, "z"}}}}},
    {"ItemWithoutDataReadsBackAsNone",
     5,
     {{"n", 32, 1, 12, "xy", {{kPICT, 3, "", true}, {kTHMB, 256, "t"}}}},
     {{"n", 32, 1, 12, "xy", {{kTHMB, 256, "t"}}}}},
    {"ThumbnailsOverTheAreaDropLargestFirst",
     5,
     {{"big",
       32,
       1,
       12,
       "xy",
       {{kTHMB, 512, std::string(110000, 'L')},
        {kPICT, 1, "p"},
        {kTHMB, 256, std::string(30000, 'M')},
        {kTHMB, 128, std::string(1000, 'S')}}}},
     {{"big",
       32,
       1,
       12,
       "xy",
       {{kPICT, 1, "p"},
        {kTHMB, 256, std::string(30000, 'M')},
        {kTHMB, 128, std::string(1000, 'S')}}}}},
    {"AreaOfExactlyTheLimitIsKept",
     4,
     {{"edge", 32, 1, 12, "xy", {{kTHMB, 512, std::string(2 * 0xFFFF - 12, 'E')}}}},
     {{"edge", 32, 1, 12, "xy", {{kTHMB, 512, std::string(2 * 0xFFFF - 12, 'E')}}}}},
    {"DataOfExactlyTheLimitIsKept",
     5,
     {{"full", 32, 1, 12, std::string(65532, 'F'), {}}},
     {{"full", 32, 1, 12, std::string(65532, 'F'), {}}}},
};

class WrittenContainer : public ContainerFileTest,
                         public ::testing::WithParamInterface<WrittenCase> {};

TEST_P(WrittenContainer, ReadsBackAsTheReaderTakesIt) {
    const WrittenCase& c = GetParam();
    SInt32 result = -1;
    const std::string bytes = Write(Models(c.entries), c.version, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(ReadWhole(bytes), c.read);
}

INSTANTIATE_TEST_SUITE_P(Entries, WrittenContainer, ::testing::ValuesIn(kWrittenCases),
                         DescribedCaseName{});

TEST(SVexResFormatter, AnEmptyEntryStoresNoItemsItCouldNotPointAt) {
    SInt32 result = -1;
    const std::string withItems = Write(
        Models({{"empty", 32, 1, 12, "", {{kTHMB, 512, "abc"}, {kPICT, 1, "p"}}}}), 5, result);
    ASSERT_EQ(result, 0);
    // Reading back could not tell the two apart, since the reader does not reach such items; only
    // the bytes show whether they were stored.
    EXPECT_EQ(withItems, Write(Models({{"empty", 32, 1, 12, "", {}}}), 5, result));
}

struct RefusedCase {
    const char* name;
    UInt16 version;
    // A function rather than a list, so the large entries exist only while their own test runs.
    std::function<std::vector<Entry>()> entries;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusedCase kRefusedCases[] = {
    {"EntryOf200KB", 5,
     [] {
         // The first entry would fit, yet nothing of it may be written either.
         return std::vector<Entry>{{"first", 32, 1, 12, "ok", {}},
                                   {"huge", 32, 1, 12, std::string(200 * 1024, 'h'), {}}};
     }},
    {"DataOneByteOverTheLimit", 3,
     [] {
         // 65533 bytes round up to 32767 units, one more than the 0x7FFE allowed.
         return std::vector<Entry>{{"over", 32, 1, 12, std::string(65533, 'o'), {}}};
     }},
    {"AreaOverTheLimitWithoutThumbnails", 5,
     [] {
         // Only thumbnails are dropped to make room, so a picture of this size leaves the writer
         // no way to fit the area.
         return std::vector<Entry>{
             {"pict", 32, 1, 12, "d", {{kPICT, 1, std::string(140000, 'p')}}}};
     }},
    {"MoreThan32767Entries", 5,
     [] {
         // One entry more than a signed 16-bit count can hold.
         return std::vector<Entry>(32768, Entry{"e", 2, 0, 0, "", {}});
     }},
    {"Version2", 2,
     [] {
         return std::vector<Entry>{{"v", 32, 1, 12, "d", {}}};
     }},
    {"Version6", 6,
     [] {
         return std::vector<Entry>{{"v", 32, 1, 12, "d", {}}};
     }},
};

class RefusedContainer : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedContainer, WritesNotAByte) {
    SInt32 result = -1;
    EXPECT_EQ(Write(Models(GetParam().entries()), GetParam().version, result), "");
    EXPECT_EQ(result, SVexResFormatter::kCannotHold);
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusedContainer, ::testing::ValuesIn(kRefusedCases),
                         DescribedCaseName{});

// A stream that takes so many bytes and then fails.
class LimitedBuffer : public std::streambuf {
public:
    explicit LimitedBuffer(size_t room) : mRoom(room) {}

protected:
    int_type overflow(int_type ch) override {
        // The buffer has no put area, so each character written arrives here and is counted.
        // Returning eof tells the stream that the write failed.
        if (mRoom == 0 || traits_type::eq_int_type(ch, traits_type::eof()))
            return traits_type::eof();
        --mRoom;
        return ch;
    }

private:
    size_t mRoom;
};

TEST(SVexResFormatter, AFailedWriteIsReportedWherever) {
    const std::vector<Entry> entries = {{"one", 32, 1, 12, "abc", {{kTHMB, 128, "tt"}}},
                                        {"two", 4, 1, 12, "de", {}}};
    SInt32 result = -1;
    const size_t whole = Write(Models(entries), 5, result).size();
    ASSERT_EQ(result, 0);
    // Runs from no room at all to one byte short of the version 5 output, so the failure falls at
    // each position in turn.
    for (size_t room = 0; room < whole; ++room) {
        LimitedBuffer buffer(room);
        std::ostream out(&buffer);
        EXPECT_EQ(SVexResFormatter(out).Format(Models(entries)), SVexResFormatter::kWriteFailed)
            << "room for " << room << " bytes";
    }
}

} // namespace
