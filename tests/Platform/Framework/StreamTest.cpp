/*
 * Checks the byte format of the streams by writing values, comparing the raw bytes and reading
 * them back. A handle stream grows as it is written, while a data stream works in a buffer of
 * fixed size and throws when a read or write would pass its end. Both keep one marker that reads
 * and writes move along, so a test must set it back before reading what it wrote.
 */
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/LHandleStream.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(Stream, WritesBigEndianAndReadsBack) {
    LHandleStream stream;
    Str255 name = "\x03"
                  "abc";
    stream << SInt8(-1) << UInt16(0x0102) << SInt32(-2) << true << name << Rect{1, 2, 3, 4};
    Handle data = stream.GetDataHandle();
    // The sizes add up to 1 + 2 + 4 + 1 + 4 + 8 = 20 bytes. The string takes only its length byte
    // and three characters, not the whole Str255.
    const std::vector<UInt8> expected{0xFF, 1,   2, 0xFF, 0xFF, 0xFF, 0xFE, 1, 3, 'a',
                                      'b',  'c', 0, 1,    0,    2,    0,    3, 0, 4};
    ASSERT_EQ(GetHandleSize(data), Size(expected.size()));
    EXPECT_EQ(std::memcmp(*data, expected.data(), expected.size()), 0);

    stream.SetMarker(0, streamFrom_Start);
    SInt8 a;
    UInt16 b;
    SInt32 c;
    bool d;
    Str255 e;
    Rect r;
    stream >> a >> b >> c >> d >> e >> r;
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 0x0102);
    EXPECT_EQ(c, -2);
    EXPECT_TRUE(d);
    // Compares the length byte and the three characters; the rest of the Str255 was never in the
    // stream.
    EXPECT_EQ(std::memcmp(e, name, 4), 0);
    EXPECT_EQ(r.right, 4);
    EXPECT_TRUE(stream.AtEnd());
}

TEST(Stream, AReadPastTheEndThrowsAndReadsNothing) {
    const UInt8 bytes[] = {0, 0, 0, 9, 0x05, 'a', 'b'};
    // The cast to const void* chooses the read-only form of the stream, which is why the write at
    // the end is refused.
    LDataStream stream(static_cast<const void*>(bytes), sizeof bytes);
    SInt32 size = 0;
    stream.SetMarker(4, streamFrom_Start);
    Str255 text;
    EXPECT_THROWS_CODE(stream >> text, readErr); // length 5, two characters left
    stream.SetMarker(0, streamFrom_Start);
    EXPECT_THROWS_CODE(stream.ReadHandle(), readErr); // 9 bytes claimed, 3 left
    stream.SetMarker(-1, streamFrom_End);
    EXPECT_THROWS_CODE(stream >> size, readErr);
    // The marker is still one byte before the end of the seven, where it stood before the failed
    // read.
    EXPECT_EQ(stream.GetMarker(), 6);
    EXPECT_THROWS_CODE(stream << SInt8(1), writErr); // constant data
}

TEST(Stream, HandlesRoundTripAndDataStreamsKeepTheirSize) {
    Handle h = NewHandle(3);
    std::memcpy(*h, "xyz", 3);
    LHandleStream out;
    out.WriteHandle(h);
    out.WriteHandle(nullptr);
    DisposeHandle(h);
    Handle detached = out.DetachDataHandle();
    // A handle is written as a four-byte size and its bytes, and a null one as size zero: 4 + 3 +
    // 4 = 11.
    EXPECT_EQ(GetHandleSize(detached), 11);
    LHandleStream in(detached);
    Handle back = in.ReadHandle();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(*back, 3), "xyz");
    DisposeHandle(back);
    EXPECT_EQ(in.ReadHandle(), nullptr);

    UInt8 buffer[4] = {};
    LDataStream fixed(static_cast<void*>(buffer), sizeof buffer);
    fixed << UInt16(0xABCD);
    // Two of the four bytes are used, so four more do not fit.
    EXPECT_THROWS_CODE(fixed << UInt32(1), writErr);
    EXPECT_EQ(buffer[0], 0xAB);
}

} // namespace
