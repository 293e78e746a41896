/*
 * Checks the stream format of site, document and resource records against a second description of
 * it. The Fields overloads list a record's fields in stream order, and small visitors walk that
 * list to fill a record, build its expected bytes, collect its values or blank it. RecordCase
 * hides the record type behind functions, so the same tests cover round trips in both byte orders
 * and every truncated length. Literal bytes then cover older versions and unbelievable counts, and
 * handle blocks and names are read from short or untellable streams, partly under a heap limit.
 */
#include "GUI/Sites/DocumentFormats.h"
#include "GUI/Sites/HandleStream.h"
#include "GUI/Sites/QLName.h"
#include "GUI/Sites/ResourceFormats.h"
#include "GUI/Sites/SiteFormats.h"

#include "Platform/Memory/MacMemory.h"
#include "Toolbox/HostFields.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The streamed fields of each record in stream order, as the file format lays them out: f(field)
// for a field, f.Reserved(n) for n bytes written as zeros, f.Again(field) for a field stored a
// second time.
template <class F> void Fields(APoint& p, F& f) {
    f(p.x);
    f(p.y);
}
template <class F> void Fields(Unrectangle& c, F& f) {
    f(c.left);
    f(c.top);
    f(c.right);
    f(c.bottom);
}
template <class F> void Fields(Placement& p, F& f) {
    f(p.length);
    f(p.breadth);
    Fields(p.pivot, f);
    f(p.baselineAngle);
    f(p.skew);
    f(p.stretch);
    f(p.placementType);
    f(p.lengthFraction);
}
template <class F> void Fields(RGBColor& c, F& f) {
    f(c.red);
    f(c.green);
    f(c.blue);
}
template <class F> void Fields(V4SiteFormatHeader& h, F& f) {
    f(h.status);
    // Two zero bytes stand between the status and the placement. They have no field here, so
    // reading must skip them.
    f.Reserved(2);
    Fields(h.placement, f);
}
template <class F> void Fields(V4SymbolSiteFormat& b, F& f) {
    f.Reserved(2);
    f(b.modifier);
    f(b.effectOrGroupCount);
    f(b.foreShape);
    // The same field is written a second time. Fill and Values pass over the repeat, so it neither
    // gets a new value nor counts twice, while Encode writes its bytes again.
    f.Again(b.foreShape);
    f(b.colorSet);
    f(b.monoSet);
    f(b.alignment);
}
template <class F> void Fields(V4MessageSiteFormat& b, F& f) {
    f(b.messageLength);
    f(b.pointSize);
    f(b.charWidth);
    f(b.modifier);
    f(b.effectOrGroupCount);
    f(b.foreShape);
    f.Again(b.foreShape);
    f(b.colorSet);
    f(b.monoSet);
    f(b.alignment);
}
template <class F> void Fields(V6GraphicSiteFormat& b, F& f) {
    f(b.category);
    f(b.foreShape);
    f(b.modifier);
    f(b.effectOrGroupCount);
    f(b.graphicColor);
    // Unlike a field passed to Again, this is a member of its own. Fill gives it other bytes than
    // graphicColor, so writing the first colour twice would be caught.
    f(b.graphicColorAgain);
    f(b.colorSet);
    f(b.monoSet);
    f(b.alignment);
}
template <class F> void Fields(v7GradientFormat& g, F& f) {
    f(g.style);
    Fields(g.start, f);
    Fields(g.end, f);
    Fields(g.outline, f);
    f(g.outlineWidth);
    f(g.angle);
    f(g.radialCenterX);
    f(g.radialCenterY);
}
template <class F> void Fields(V5LayoutFormat& l, F& f) {
    f(l.siteFormatVersion);
    f(l.siteCount);
    f(l.layoutWidth);
    f(l.layoutHeight);
}
template <class F> void Fields(V1FaceFormat& face, F& f) {
    f(face.hasPanel);
}
template <class F> void Fields(LabelSpecFormat& s, F& f) {
    f(s.first);
    f(s.sheet);
    f(s.columns);
    f(s.rows);
    f(s.topMargin);
    f(s.bottomMargin);
    f(s.leftMargin);
    f(s.rightMargin);
    f(s.horizontalGap);
    f(s.verticalGap);
}
// This list also serves SignDocumentFormat and PostcardDocumentFormat, which have none of their
// own: they convert to this base and so must stream exactly the header.
template <class F> void Fields(V3DocumentHeader& h, F& f) {
    f(h.version);
    f(h.printingFlagsLow);
    f(h.printRecordId);
    f(h.hasRgbFormat);
}
template <class F> void Fields(GreetingDocumentFormat& d, F& f) {
    // The cast selects the base's list. Without it the call would pick this same overload again
    // and never end.
    Fields(static_cast<V3DocumentHeader&>(d), f);
    f(d.cardType);
    f(d.cardFace);
}
template <class F> void Fields(DocumentRgbFormat& rgb, F& f) {
    f(rgb.marker);
    f(rgb.printingFlagsHigh);
    f(rgb.calendarYear);
}
template <class F> void Fields(ResourceFileFormat& h, F& f) {
    f(h.magic);
    f(h.version);
    f(h.entryCount);
}
template <class F> void Fields(V3ResourceHeader& e, F& f) {
    f(e.dataOffset);
    f(e.type);
    f(e.mask);
    f(e.category);
    // The reserved byte comes before the name length, not after it; the two together fill the last
    // two bytes of a 12-byte entry.
    f.Reserved(1);
    f(e.nameLength);
}
template <class F> void Fields(V4ResourceHeader& e, F& f) {
    f(e.dataOffset);
    f(e.type);
    f(e.mask);
    f(e.category);
    // The second offset stands between the category and the reserved byte and makes the entry 16
    // bytes long instead of 12.
    f(e.taggedDataOffset);
    f.Reserved(1);
    f(e.nameLength);
}

// Calls each(field) on a field and on each element of an array field.
template <class T, class Each> void ForEach(T& field, Each each) {
    // The test is made at compile time, so that the visitor is never instantiated for an array,
    // where its sizeof and its integer conversions would not fit.
    if constexpr (std::is_array_v<T>)
        for (auto& element : field)
            each(element);
    else
        each(field);
}

// Gives every byte of every field its own value, counting from 0x09 so that the bytes a
// formatted read would skip as white space (0x09 to 0x0D, 0x20) are among them.
struct Fill {
    // The next byte value to give out. It runs on from field to field, so two fields that changed
    // places in the stream would show.
    unsigned next = 0x09;
    template <class T> void operator()(T& field) {
        ForEach(field, [this](auto& value) {
            std::make_unsigned_t<std::remove_reference_t<decltype(value)>> v = 0;
            // The lowest byte gets the first value: for an APoint, x becomes 0x0A09 and y 0x0C0B.
            // After 0xFF the count starts again at 0.
            for (std::size_t i = 0; i < sizeof value; ++i)
                v |= decltype(v)((next++ & 0xFF)) << (8 * i);
            value = decltype(value)(v);
        });
    }
    void Reserved(int) {}
    // A second visit would overwrite the value the field already has.
    template <class T> void Again(T&) {}
};

// The bytes the record must become on a stream of the given order.
struct Encode {
    ByteOrder order;
    std::string bytes;
    template <class T> void operator()(T& field) {
        ForEach(field, [this](auto& value) {
            // Made unsigned first, so that shifting a negative value right brings in no sign bits.
            const auto v = std::make_unsigned_t<std::remove_reference_t<decltype(value)>>(value);
            for (std::size_t i = 0; i < sizeof value; ++i) {
                // The byte to emit next: 0x0A09 goes out as 09 0A in little-endian order and as 0A
                // 09 in big-endian order, where i = 0 picks byte sizeof - 1.
                const std::size_t shift =
                    order == ByteOrder::LittleEndian ? i : sizeof value - 1 - i;
                bytes += char((v >> (8 * shift)) & 0xFF);
            }
        });
    }
    void Reserved(int count) { bytes.append(std::size_t(count), '\0'); }
    // The repeat is encoded in full, as the stream holds both copies.
    template <class T> void Again(T& field) { (*this)(field); }
};

// The values of the streamed fields, to compare two records field by field.
struct Values {
    std::vector<unsigned long> values;
    template <class T> void operator()(T& field) {
        ForEach(field, [this](auto& value) {
            // Widened from the unsigned type of the same size, so a 16-bit -2 is kept as 65534 on
            // both sides of a comparison.
            values.push_back(std::make_unsigned_t<std::remove_reference_t<decltype(value)>>(value));
        });
    }
    void Reserved(int) {}
    template <class T> void Again(T&) {}
};

// Sets every byte of the streamed fields to a marker, so that the memory a record's operators
// must not touch can be checked apart from them.
constexpr unsigned char kUntouched = 0xEE;
struct Blank {
    // Works on the whole field at once, arrays included, as the values do not matter here.
    template <class T> void operator()(T& field) { std::memset(&field, kUntouched, sizeof field); }
    void Reserved(int) {}
    template <class T> void Again(T&) {}
};

// Takes the record by value because the visitors need a field they could change, while the callers
// hold const records.
template <class R> std::vector<unsigned long> ValuesOf(R record) {
    Values values;
    Fields(record, values);
    return values.values;
}

template <class R> std::string Encoded(R record, ByteOrder order) {
    Encode encode{order, {}};
    Fields(record, encode);
    return encode.bytes;
}

// Turns bytes into text such as 0D F0, so that a failed comparison can be read even where the
// bytes are not printable. The unsigned loop variable keeps 0xF0 from printing as a negative
// number.
std::string Hex(const std::string& bytes) {
    std::string text;
    for (unsigned char b : bytes) {
        // Two digits, the space and the terminator.
        char two[4];
        std::snprintf(two, sizeof two, "%02X ", b);
        text += two;
    }
    return text;
}

// Sets the whole record to the marker, padding and members that are not streamed included, so that
// a write to any of them can be seen later.
template <class R> R Marked() {
    R record;
    std::memset(&record, kUntouched, sizeof record);
    return record;
}

// Puts the marker back into the streamed fields. What then still differs from a freshly marked
// record was changed outside them.
template <class R> bool OnlyStreamedFieldsChanged(R record) {
    Blank blank;
    Fields(record, blank);
    const R marked = Marked<R>();
    return std::memcmp(&record, &marked, sizeof record) == 0;
}

template <class R> std::string Written(const R& record, ByteOrder order) {
    std::ostringstream out;
    // The order belongs to the stream and has to be set before the first field is written.
    SetStreamByteOrder(out, order);
    out << record;
    return out.str();
}

// A record whose version and counts are those of a stream that holds the record alone.
template <class R> R Valid(void (*current)(R&)) {
    R record = Marked<R>();
    Fill fill;
    Fields(record, fill);
    // Comes after the fill, which leaves arbitrary numbers in the version and the counts. A
    // document header would have version 0x09, which reading refuses as later than 6.
    if (current != nullptr) current(record);
    return record;
}

// Hides the record type behind three functions, so that records of different types fit in one list
// of test parameters. The size is that of the record's stream, which can differ from its size in
// memory.
struct RecordCase {
    std::string name;
    ByteOrder order;
    std::size_t streamSize;
    std::function<void(ByteOrder)> checkRoundTrip;
    std::function<std::string(ByteOrder)> validBytes;
    std::function<bool(std::istream&)> read; // whether the read succeeded
};

// Lets the test library print a case by its name instead of dumping the bytes of the structure.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

template <class R> void CheckRoundTrip(ByteOrder order, void (*current)(R&)) {
    const R record = Valid(current);
    const std::string bytes = Written(record, order);
    // The operator's bytes are compared with those built from the field list. A round trip alone
    // would miss a mistake that writing and reading share.
    EXPECT_EQ(Hex(bytes), Hex(Encoded(record, order)));
    // Starts from the marker rather than from the record, so a field the reader leaves out keeps
    // 0xEE bytes and differs below.
    R back = Marked<R>();
    std::istringstream in(bytes);
    SetStreamByteOrder(in, order);
    // Ends the check when the read fails, as the comparisons would then describe a half-read
    // record.
    ASSERT_TRUE(in >> back);
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof()) << "the record takes all its bytes";
    EXPECT_EQ(ValuesOf(back), ValuesOf(record));
    EXPECT_TRUE(OnlyStreamedFieldsChanged(back)) << "reading changed memory it does not stream";
}

template <class R>
RecordCase Case(const char* name, std::size_t streamSize, void (*current)(R&) = nullptr) {
    // Starts out little-endian; InBothOrders adds the other order. The functions keep just the
    // pointer to current, so a null one reaches Valid unchanged and is skipped there.
    return {name,
            ByteOrder::LittleEndian,
            streamSize,
            [current](ByteOrder order) { CheckRoundTrip<R>(order, current); },
            [current](ByteOrder order) { return Written(Valid(current), order); },
            [](std::istream& in) {
                R record = Marked<R>();
                return bool(in >> record);
            }};
}

// A template, since the document formats built on the header need the same correction. The version
// is the one filled value that a document's reader would refuse.
template <class Header> void CurrentDocument(Header& h) {
    h.version = V3DocumentHeader::kNewestVersion;
}

std::vector<RecordCase> Records() {
    return {
        Case<APoint>("APoint", 4),
        Case<Unrectangle>("Unrectangle", 8),
        Case<Placement>("Placement", 16),
        Case<RGBColor>("RGBColor", 6),
        Case<V4SiteFormatHeader>("V4SiteFormatHeader", V4SiteFormatHeader::kStreamSize),
        // The bodies' monochrome sets hold values of their own, which must reach the stream.
        Case<V4SymbolSiteFormat>("V4SymbolSiteFormat", V4SymbolSiteFormat::kStreamSize),
        Case<V4MessageSiteFormat>("V4MessageSiteFormat", V4MessageSiteFormat::kStreamSize),
        Case<V6GraphicSiteFormat>("V6GraphicSiteFormat", V6GraphicSiteFormat::kStreamSize),
        Case<v7GradientFormat>("v7GradientFormat", v7GradientFormat::kStreamSize),
        Case<V5LayoutFormat>("V5LayoutFormat", V5LayoutFormat::kStreamSize,
                             [](V5LayoutFormat& l) {
                                 l.siteFormatVersion = V5LayoutFormat::kNewestSiteFormat;
                                 // No sites follow the head, so any other count would promise more
                                 // than the stream holds and fail the read.
                                 l.siteCount = 0;
                             }),
        Case<V1FaceFormat>("V1FaceFormat", V1FaceFormat::kStreamSize),
        Case<LabelSpecFormat>("LabelSpecFormat", LabelSpecFormat::kStreamSize),
        Case<V3DocumentHeader>("V3DocumentHeader", V3DocumentHeader::kStreamSize,
                               CurrentDocument<V3DocumentHeader>),
        Case<SignDocumentFormat>("SignDocumentFormat", 6, CurrentDocument<SignDocumentFormat>),
        Case<PostcardDocumentFormat>("PostcardDocumentFormat", 6,
                                     CurrentDocument<PostcardDocumentFormat>),
        Case<GreetingDocumentFormat>("GreetingDocumentFormat", GreetingDocumentFormat::kStreamSize,
                                     CurrentDocument<GreetingDocumentFormat>),
        Case<DocumentRgbFormat>("DocumentRgbFormat", DocumentRgbFormat::kStreamSize),
        Case<ResourceFileFormat>("ResourceFileFormat", ResourceFileFormat::kStreamSize,
                                 [](ResourceFileFormat& h) {
                                     h.magic = ResourceFileFormat::kMagic;
                                     h.version = ResourceFileFormat::kNewestVersion;
                                     // As with the layout's sites, no entries follow this head,
                                     // and the filled count would be refused.
                                     h.entryCount = 0;
                                 }),
        Case<V3ResourceHeader>("V3ResourceHeader", V3ResourceHeader::kStreamSize),
        Case<V4ResourceHeader>("V4ResourceHeader", V4ResourceHeader::kStreamSize),
    };
}

std::vector<RecordCase> InBothOrders(std::vector<RecordCase> cases) {
    std::vector<RecordCase> both;
    // A copy on purpose: it is pushed once as it came, then renamed and pushed again. The suffix
    // keeps the names of the two tests apart.
    for (RecordCase c : cases) {
        both.push_back(c);
        c.name += " big-endian";
        c.order = ByteOrder::BigEndian;
        both.push_back(c);
    }
    return both;
}

class RecordRoundTrip : public testing::TestWithParam<RecordCase> {};

// Written in the current version, each record is exactly its fields in their order and width,
// in the stream's byte order, and reads back equal field by field without touching the memory
// it does not stream.
TEST_P(RecordRoundTrip, WritesItsFieldsAndReadsThemBack) {
    const RecordCase& c = GetParam();
    // Ties the length to a number stated apart from the field list, so a field missing both there
    // and in the operator would still be noticed.
    EXPECT_EQ(c.validBytes(c.order).size(), c.streamSize);
    c.checkRoundTrip(c.order);
}

INSTANTIATE_TEST_SUITE_P(Records, RecordRoundTrip, testing::ValuesIn(InBothOrders(Records())),
                         DescribedCaseName());

class RecordTruncation : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordTruncation, EveryShortStreamFails) {
    const RecordCase& c = GetParam();
    const std::string bytes = c.validBytes(ByteOrder::LittleEndian);
    // From no bytes at all to one byte short, so each field is cut off at its start and within it.
    // The full length is left to the round trip.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::istringstream in(bytes.substr(0, n));
        EXPECT_FALSE(c.read(in)) << n << " of " << bytes.size() << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Records, RecordTruncation, testing::ValuesIn(Records()),
                         DescribedCaseName());

// Takes ints so that bytes above 0x7F can be listed in braces, where they would not narrow to char
// without a cast.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

// Reads from its bytes but cannot seek or tell its place, as a pipe would.
class UntoldBuffer : public std::streambuf {
public:
    explicit UntoldBuffer(std::string bytes) : mBytes(std::move(bytes)) {
        // The read area points into the member, not the parameter, which has been moved from by
        // now. Seeking is left to the base class, whose answer is failure, and so is refilling,
        // which reports the end.
        setg(mBytes.data(), mBytes.data(), mBytes.data() + mBytes.size());
    }

private:
    std::string mBytes;
};

// Limits the heap to a little more than it holds now, so that a large allocation throws.
class SmallHeap {
public:
    // The limit is counted from what is in use at this moment, so the object has to be made after
    // the test's own data. Its destructor sets the limit to -1 at the end of the scope, also when
    // an assertion leaves the test early.
    SmallHeap() { MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse() + 256 * 1024); }
    ~SmallHeap() { MacMemory::SetHeapLimit(-1); }
};

TEST(StreamByteOrder, FieldsFollowTheOrderOfTheirStream) {
    // The negative coordinate shows the sign surviving both orders: -2 is 0xFFFE, so FE FF in the
    // first stream and FF FE in the second.
    APoint point{1, -2};
    ResourceFileFormat header{ResourceFileFormat::kMagic, 5, 0};
    std::ostringstream little, big;
    SetStreamByteOrder(big, ByteOrder::BigEndian);
    little << point << header;
    big << point << header;
    // The first stream was never given an order, so its bytes below show what a plain stream does.
    EXPECT_EQ(StreamByteOrder(little), ByteOrder::LittleEndian) << "the order of a new stream";
    EXPECT_EQ(Hex(little.str()), Hex(Bytes({0x01, 0, 0xFE, 0xFF, 0xF0, 0x0D, 5, 0, 0, 0})));
    EXPECT_EQ(Hex(big.str()), Hex(Bytes({0, 0x01, 0xFF, 0xFE, 0x0D, 0xF0, 0, 5, 0, 0})));

    // A handle block's count follows the order too.
    std::istringstream in(Bytes({0, 0, 0, 2, 'h', 'i'}));
    SetStreamByteOrder(in, ByteOrder::BigEndian);
    Handle h = nullptr;
    // The result counts everything taken from the stream: four bytes of count and two of data.
    EXPECT_EQ(ReadHandle(in, h), 6);
    ASSERT_NE(h, nullptr);
    // The block has no terminator, so its size has to give the length.
    EXPECT_EQ(std::string(*h, GetHandleSize(h)), "hi");
    DisposeHandle(h);
}

TEST(RecordFormats, MonochromeSetsAreWrittenWithTheirValues) {
    V4SymbolSiteFormat symbol{};
    V4MessageSiteFormat message{};
    V6GraphicSiteFormat graphic{};
    // Counts up from 1, so that a set written as zeros or shifted by one place fails.
    for (int i = 0; i < kSiteColorCount; ++i)
        symbol.monoSet[i] = message.monoSet[i] = UInt8(i + 1);
    for (int i = 0; i < kGraphicColorCount; ++i)
        graphic.monoSet[i] = UInt8(i + 1);
    const std::string symbolBytes = Written(symbol, ByteOrder::LittleEndian);
    const std::string messageBytes = Written(message, ByteOrder::LittleEndian);
    const std::string graphicBytes = Written(graphic, ByteOrder::LittleEndian);
    for (int i = 0; i < kSiteColorCount; ++i) {
        // The places where the sets begin in the two bodies. The message opens with three fields
        // where the symbol has two reserved bytes, which moves its set four bytes further on.
        EXPECT_EQ(symbolBytes[31 + i], i + 1);
        EXPECT_EQ(messageBytes[35 + i], i + 1);
    }
    for (int i = 0; i < kGraphicColorCount; ++i)
        EXPECT_EQ(graphicBytes[27 + i], i + 1);
}

// Stored streams of the older versions, written out as their bytes.
TEST(RecordFormats, OlderDocumentHeadersHaveNoPrintRecord) {
    struct Case {
        int version;
        UInt16 printRecordId;
    } cases[] = {{1, 0}, {2, 0}, {3, 0x1234}, {6, 0x1234}};
    for (const Case& c : cases) {
        // Every version gets the same bytes, with 34 12 where the print record's id stands.
        // Versions 1 and 2 must report 0 for it and still step over the two bytes, or the card's
        // type and face after them would come out wrong.
        std::istringstream in(Bytes({c.version, 0x0A, 0x34, 0x12, 1, 0, 7, 2}));
        GreetingDocumentFormat document{};
        ASSERT_TRUE(in >> document) << c.version;
        EXPECT_EQ(document.version, c.version);
        EXPECT_EQ(document.printingFlagsLow, 0x0A);
        EXPECT_EQ(document.printRecordId, c.printRecordId) << c.version;
        EXPECT_EQ(document.hasRgbFormat, 1);
        EXPECT_EQ(document.cardType, 7);
        EXPECT_EQ(document.cardFace, 2);
    }
}

TEST(RecordFormats, VersionThreeContainerHasShortEntries) {
    // The header announces one entry and exactly its 12 bytes follow, so its check of the count
    // against the rest of the stream just passes.
    std::istringstream in(Bytes({0xF0, 0x0D, 3, 0, 1, 0,                   // header
                                 0x10, 0x20, 0x30, 0x40, 0x20, 0, 0x0A, 0, // offset, type, mask
                                 3, 0, 0, 4}));                            // category, name
    ResourceFileFormat header{};
    V3ResourceHeader entry{};
    ASSERT_TRUE(in >> header >> entry);
    EXPECT_EQ(header.version, 3);
    EXPECT_EQ(header.entryCount, 1);
    // The four bytes 10 20 30 40 with the lowest first.
    EXPECT_EQ(entry.dataOffset, 0x40302010u);
    EXPECT_EQ(entry.type, 0x20);
    EXPECT_EQ(entry.mask, 0x0A);
    EXPECT_EQ(entry.category, 3);
    EXPECT_EQ(entry.nameLength, 4);
}

// A version from the future, a negative count, or a count of records that the rest of the
// stream cannot hold fails the read of the head that carries it.
TEST(RecordFormats, DistrustsVersionsAndCounts) {
    // Builds a little-endian head followed by zeros for the records: 259 is stored as 03 01. The
    // last two pairs make the width and the height 256 each.
    const auto layout = [](int version, int count, std::size_t following) {
        return Bytes({version & 0xFF, version >> 8, count & 0xFF, count >> 8, 0, 1, 0, 1}) +
               std::string(following, '\0');
    };
    const auto container = [](int version, int count, std::size_t following) {
        // The mask after the shift matters for a negative count: -1 has to become the bytes FF FF.
        return Bytes({0xF0, 0x0D, version, 0, count & 0xFF, (count >> 8) & 0xFF}) +
               std::string(following, '\0');
    };
    const auto document = [](int version) { return Bytes({version, 0, 0, 0, 0, 0, 0, 0}); };
    struct Case {
        const char* what;
        std::string bytes;
        std::function<bool(std::istream&)> read;
        bool reads;
    };
    // Makes a reader for the type of the record it is given. It reads into its own copy, hence
    // mutable, and reports just whether the read succeeded.
    const auto readAs = [](auto record) {
        return [record](std::istream& in) mutable { return bool(in >> record); };
    };
    // The sizes are the edges of the check. A site takes 28 bytes in version 259 and 20 in 256,
    // the 8 between them being the crop, so two need 56 or 40. An entry takes 12 bytes in version
    // 3 and 16 from version 4, so 24 bytes hold two of the former but not of the latter.
    const Case cases[] = {
        {"sites of 259 with their crops", layout(259, 2, 56), readAs(V5LayoutFormat{}), true},
        {"one byte short of two sites", layout(259, 2, 55), readAs(V5LayoutFormat{}), false},
        {"sites of 256 without crops", layout(256, 2, 40), readAs(V5LayoutFormat{}), true},
        {"all the sites a count can give", layout(259, 0xFFFF, 100), readAs(V5LayoutFormat{}),
         false},
        {"a site format from the future", layout(260, 0, 0), readAs(V5LayoutFormat{}), false},
        {"the newest document", document(6), readAs(V3DocumentHeader{}), true},
        {"a document from the future", document(7), readAs(V3DocumentHeader{}), false},
        {"a greeting card from the future", document(7), readAs(GreetingDocumentFormat{}), false},
        {"two entries of version 5", container(5, 2, 32), readAs(ResourceFileFormat{}), true},
        {"one byte short of two entries", container(5, 2, 31), readAs(ResourceFileFormat{}), false},
        {"two entries of version 3", container(3, 2, 24), readAs(ResourceFileFormat{}), true},
        {"two short entries in version 4", container(4, 2, 24), readAs(ResourceFileFormat{}),
         false},
        {"a negative entry count", container(5, -1, 64), readAs(ResourceFileFormat{}), false},
        {"a container from the future", container(6, 0, 0), readAs(ResourceFileFormat{}), false},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.bytes);
        EXPECT_EQ(c.read(in), c.reads) << c.what;
    }
}

// A stream that cannot tell its length is not asked; its counts are not trusted either: a
// block's bytes are taken as they arrive, never all allocated up front.
TEST(HandleStream, UntoldStreamsAllocateOnlyWhatArrives) {
    const std::string block(200000, 'b');
    // The count's bytes 40 0D 03 00 are 0x030D40, which is 200000, the length of the block.
    UntoldBuffer whole(Bytes({0x40, 0x0D, 0x03, 0}) + block);
    std::istream wholeIn(&whole);
    Handle h = nullptr;
    // The block's 200000 bytes and the four of its count.
    EXPECT_EQ(ReadHandle(wholeIn, h), 200004);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(std::string(*h, GetHandleSize(h)), block);
    DisposeHandle(h);

    // Made after the large block is disposed of, so the limit lies 256 KB above what is in use
    // without it.
    SmallHeap heap;
    // Announces 0x7FFFFFFF bytes, nearly two gigabytes, and delivers 100.
    UntoldBuffer damaged(Bytes({0xFF, 0xFF, 0xFF, 0x7F}) + std::string(100, 'x'));
    std::istream damagedIn(&damaged);
    // A value that is not null, so that the null expected below must have been stored by
    // ReadHandle itself.
    h = reinterpret_cast<Handle>(1);
    // Reserving the announced size at once would run into the heap limit and throw; reading piece
    // by piece ends at the hundredth byte and marks the stream as failed instead.
    EXPECT_NO_THROW(ReadHandle(damagedIn, h));
    EXPECT_EQ(h, nullptr);
    EXPECT_TRUE(damagedIn.fail());
}

// Every short stream of a block or a name fails, without a large allocation; a name is read
// into a buffer that holds it and into one too small, whose payload is passed over.
TEST(HandleStream, TruncatedBlocksAndNamesFail) {
    Handle hello = nullptr;
    ASSERT_EQ(PtrToHand("hello", &hello, 5), 0);
    std::ostringstream blockOut;
    WriteHandle(blockOut, hello);
    // The written bytes are in the stream by now, so the source handle is no longer needed.
    DisposeHandle(hello);
    struct Case {
        const char* what;
        std::string bytes;
        std::function<void(std::istream&, char*, std::size_t)> read;
    };
    const Case cases[] = {
        {"handle block", blockOut.str(),
         [](std::istream& in, char*, std::size_t) {
             // Every stream given to this reader is short, so the handle must be null each time
             // and nothing is left to dispose of.
             Handle h = nullptr;
             ReadHandle(in, h);
             EXPECT_EQ(h, nullptr);
         }},
        {"name", Bytes({0x02, 'a', 'b', 'c', 0}),
         [](std::istream& in, char* buffer, std::size_t capacity) {
             unsigned char count = 0;
             in >> QLName(count, buffer, capacity);
         }},
        {"graphic name", Bytes({0x05, 'a', 'b', 0, 1, 3, 'x', 'y', 'z', 0, 0}),
         [](std::istream& in, char* buffer, std::size_t capacity) {
             unsigned char count = 0;
             in >> QLGraphicName(count, buffer, capacity);
         }},
    };
    // Placed after the cases are built, so their strings count as memory already in use.
    SmallHeap heap;
    for (const Case& c : cases) {
        for (std::size_t n = 0; n < c.bytes.size(); ++n) {
            // The buffer has 512 bytes both times; the reader is merely told a smaller capacity. A
            // cut-off name has to fail whether its characters are stored or skipped.
            for (std::size_t capacity : {512, 4}) {
                char buffer[512];
                std::istringstream in(c.bytes.substr(0, n));
                c.read(in, buffer, capacity);
                EXPECT_TRUE(in.fail()) << c.what << ": " << n << " bytes, capacity " << capacity;
            }
        }
    }
}

} // namespace
