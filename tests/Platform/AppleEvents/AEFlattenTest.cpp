// Flattened descriptors: what a list, record or event turns into as bytes, the same descriptor
// back from them, and bytes that are no flattened descriptor refused without a read past them.

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/AppleEvents/AppleEvents.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<UInt8>;

// Writes the highest byte first whatever the machine's own order: 0x01020304 becomes 01 02 03 04.
// The shift has to be signed, since the loop ends when it drops from 0 to -8.
void Append32(Bytes& out, UInt32 v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(UInt8(v >> shift));
}

// Compares the number of descriptors in use before and after each test, so what the helpers return
// must be disposed of by the test that called them.
class AEFlattenTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(AEDescriptorsInUse(), mInUse); }

    // The buffer is exactly as large as AESizeOfFlattenedDesc says, and the bytes written must
    // fill it. The size forecast and the writer are thus checked against each other wherever this
    // helper is used.
    static Bytes Flatten(const AEDesc& desc) {
        Bytes out(std::size_t(AESizeOfFlattenedDesc(&desc)));
        Size written = 0;
        EXPECT_EQ(
            AEFlattenDesc(&desc, reinterpret_cast<Ptr>(out.data()), Size(out.size()), &written),
            noErr);
        EXPECT_EQ(written, Size(out.size()));
        return out;
    }
    // A list of a text and a record holding a number under a keyword.
    static AEDesc NestedList() {
        AEDesc list, record;
        EXPECT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
        EXPECT_EQ(AECreateList(nullptr, 0, true, &record), noErr);
        const SInt32 number = 0x01020304;
        EXPECT_EQ(AEPutKeyPtr(&record, FourCC("numb"), typeSInt32, &number, 4), noErr);
        EXPECT_EQ(AEPutPtr(&list, 0, typeChar, "ab", 2), noErr);
        // Index 0 appends, so the text is item 1 and the record item 2. The list keeps a copy,
        // which is why the record can be disposed of right after.
        EXPECT_EQ(AEPutDesc(&list, 0, &record), noErr);
        AEDisposeDesc(&record);
        return list;
    }

    SInt32 mInUse = AEDescriptorsInUse();
};

TEST_F(AEFlattenTest, AListIsItsTypeSizeCountAndItemsBigEndian) {
    AEDesc list = NestedList();
    Bytes expected;
    Append32(expected, typeAEList);
    // The size counts the body alone, not the type and size fields before it. The count takes 4,
    // the text item 4 + 8 + 2 = 14, and the record item 4 + 8 + 20 = 32, so the body is 50 bytes
    // and the whole form 58.
    Append32(expected, 4 + (4 + 8 + 2) + (4 + 8 + 4 + (4 + 8 + 4)));
    Append32(expected, 2);
    // A list item has the wild card where a record item has its keyword, so both kinds share one
    // layout: keyword, type, size, data.
    Append32(expected, typeWildCard);
    Append32(expected, typeChar);
    Append32(expected, 2);
    expected.push_back('a');
    expected.push_back('b');
    Append32(expected, typeWildCard);
    Append32(expected, typeAERecord);
    // The record's own body: its count, then one item of keyword, type and size, and four bytes of
    // data, 20 in all.
    Append32(expected, 4 + 4 + 8 + 4);
    Append32(expected, 1);
    Append32(expected, FourCC("numb"));
    Append32(expected, typeSInt32);
    Append32(expected, 4);
    const SInt32 number = 0x01020304; // plain data travels as the process holds it
    const UInt8* raw = reinterpret_cast<const UInt8*>(&number);
    expected.insert(expected.end(), raw, raw + 4);
    EXPECT_EQ(Flatten(list), expected);

    AEDesc back;
    // The bytes read here are the ones built by hand, so the reader is tested against the layout
    // and not merely against the writer.
    ASSERT_EQ(AEUnflattenDesc(expected.data(), Size(expected.size()), &back), noErr);
    EXPECT_EQ(back.descriptorType, typeAEList);
    EXPECT_EQ(Flatten(back), expected);
    AEDesc record;
    ASSERT_EQ(AEGetNthDesc(&back, 2, typeWildCard, nullptr, &record), noErr);
    SInt32 read = 0;
    EXPECT_EQ(AEGetKeyPtr(&record, FourCC("numb"), typeSInt32, nullptr, &read, 4, nullptr), noErr);
    EXPECT_EQ(read, number);
    AEDisposeDesc(&record);
    AEDisposeDesc(&back);
    AEDisposeDesc(&list);
}

TEST_F(AEFlattenTest, AnEventAndTheNullDescriptorReadBackWhole) {
    AEDesc target;
    const SInt32 signature = FourCC("BMrk");
    ASSERT_EQ(AECreateDesc(typeApplSignature, &signature, 4, &target), noErr);
    AppleEvent event;
    ASSERT_EQ(AECreateAppleEvent(FourCC("misc"), FourCC("copy"), &target, -1, 0, &event), noErr);
    ASSERT_EQ(AEPutParamPtr(&event, keyDirectObject, typeChar, "doc", 3), noErr);
    AEDesc null;
    AEInitializeDesc(&null);
    // Flattening again and comparing covers all that the flat form carries, attributes included,
    // without spelling out an event's bytes. Values made up when the event was created do no harm,
    // as the event is compared only with itself.
    for (const AEDesc* desc : {&event, &null}) {
        const Bytes flat = Flatten(*desc);
        AEDesc back;
        ASSERT_EQ(AEUnflattenDesc(flat.data(), Size(flat.size()), &back), noErr);
        EXPECT_EQ(back.descriptorType, desc->descriptorType);
        EXPECT_EQ(Flatten(back), flat);
        AEDisposeDesc(&back);
    }
    AEDisposeDesc(&event);
    AEDisposeDesc(&target);
}

TEST_F(AEFlattenTest, ABufferTooSmallIsRefusedUntouched) {
    AEDesc list = NestedList();
    // One byte short of what is needed. The 0xEE filling shows whether anything was written before
    // the refusal, since a partly filled buffer would differ from it.
    Bytes buffer(std::size_t(AESizeOfFlattenedDesc(&list)) - 1, 0xEE);
    EXPECT_EQ(
        AEFlattenDesc(&list, reinterpret_cast<Ptr>(buffer.data()), Size(buffer.size()), nullptr),
        errAEBufferTooSmall);
    EXPECT_EQ(buffer, Bytes(buffer.size(), 0xEE));
    AEDisposeDesc(&list);
}

// Each damaged form is read from a block of its own, so the address sanitizer stops a read past
// the block (the byte kept after the size given must not be read either).
TEST_F(AEFlattenTest, BytesThatAreNoDescriptorAreRefused) {
    AEDesc list = NestedList();
    const Bytes good = Flatten(list);
    AEDisposeDesc(&list);

    std::vector<std::pair<std::string, Bytes>> cases;
    // Covers each shorter length, from no bytes at all up to one byte less than the whole.
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        cases.emplace_back("cut to " + std::to_string(cut),
                           Bytes(good.begin(), good.begin() + cut));
    Bytes longer = good;
    longer.push_back(0);
    cases.emplace_back("a byte left over", longer);
    Bytes sizePast = good;
    // Bytes 4 to 7 hold the body's size, highest byte first, so this raises it from 50 to 51 with
    // only 50 bytes there.
    sizePast[7] = UInt8(sizePast[7] + 1);
    cases.emplace_back("the body's size past the end", sizePast);
    Bytes countPast = good;
    // Bytes 8 to 11 hold the item count; it goes from 2 to 127 while the data still ends after two
    // items.
    countPast[11] = 0x7F;
    cases.emplace_back("a count past the end", countPast);
    Bytes nullWithData;
    Append32(nullWithData, typeNull);
    Append32(nullWithData, 1);
    nullWithData.push_back(0);
    cases.emplace_back("a null descriptor with data", nullWithData);
    Bytes twice;
    Append32(twice, typeAERecord);
    // Four bytes of count and two items of keyword, type and size without data, 28 in all. The
    // sizes are right, so the repeated keyword is the only thing wrong.
    Append32(twice, 4 + 2 * 12);
    Append32(twice, 2);
    for (int i = 0; i < 2; ++i) {
        Append32(twice, FourCC("same"));
        Append32(twice, typeNull);
        Append32(twice, 0);
    }
    cases.emplace_back("a keyword twice in a record", twice);
    // Lists nested one in another: as deep as the program could ever make them reads, far
    // deeper is refused.
    const auto nested = [](int wraps) {
        // Starts from an empty list of 12 bytes. Each wrap adds 16: type, size, count and the wild
        // card before the item. The size field covers the last two and the list inside, so 30
        // wraps give 492 bytes.
        Bytes list;
        Append32(list, typeAEList);
        Append32(list, 4);
        Append32(list, 0);
        for (int i = 0; i < wraps; ++i) {
            Bytes outer;
            Append32(outer, typeAEList);
            Append32(outer, UInt32(4 + 4 + list.size()));
            Append32(outer, 1);
            Append32(outer, typeWildCard);
            outer.insert(outer.end(), list.begin(), list.end());
            list = outer;
        }
        return list;
    };
    // This must succeed, which shows that the deeper list below is refused for its depth and not
    // for how it is built.
    const Bytes deepest = nested(30);
    AEDesc read;
    EXPECT_EQ(AEUnflattenDesc(deepest.data(), Size(deepest.size()), &read), noErr);
    AEDisposeDesc(&read);
    // The limit lies somewhere from 30 to 39 wraps; the test does not fix it more closely.
    const Bytes deepList = nested(40);
    cases.emplace_back("lists nested too deep", deepList);

    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // A vector may own more memory than its size, which would hide a read past the end, so the
        // bytes move to a block of known length.
        std::unique_ptr<UInt8[]> exact(new UInt8[bytes.size() + 1]);
        std::copy(bytes.begin(), bytes.end(), exact.get());
        // Starts with a type other than null, so finding typeNull below proves that the failing
        // call reset the descriptor.
        AEDesc result{typeAEList, nullptr};
        EXPECT_EQ(AEUnflattenDesc(exact.get(), Size(bytes.size()), &result), errAECorruptData);
        EXPECT_EQ(result.dataHandle, nullptr);
        EXPECT_EQ(result.descriptorType, typeNull);
    }
}

} // namespace
