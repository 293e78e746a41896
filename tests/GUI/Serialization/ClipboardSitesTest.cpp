// The clipboard's site lists: the items the formatter writes, the sites the parser builds from
// them, the damaged items it refuses without a read past their bytes, and the merge question.

#include "GUI/Serialization/ClipboardSiteItem.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "GUI/Serialization/SClipboardSiteParser.h"
#include "GUI/Serialization/SSiteFormatter.h"

#include "GUI/Serialization/ClipboardSiteSupport.h"

#include "Support/ThrowsCode.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace ClipboardSiteTest;

namespace {

using Bytes = std::vector<UInt8>;

// A handle of exactly the bytes, so the address sanitizer stops a read past them.
Handle HandleOf(const Bytes& bytes) {
    Handle handle = NewHandle(Size(bytes.size()));
    // An empty vector's data() may be null, and memcpy must not be given a null pointer even for
    // zero bytes, so the empty item skips the copy.
    if (!bytes.empty()) std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

// Copies the bytes out, so the caller still owns the handle and may dispose of it as soon as this
// returns.
Bytes BytesOf(Handle handle) {
    const UInt8* at = reinterpret_cast<const UInt8*>(*handle);
    return Bytes(at, at + GetHandleSize(handle));
}

// The formatter needs a list to be built, but the bytes come from the handle that FormatSite
// returns, which is this function's to dispose of.
Bytes ItemOf(const SSite& site) {
    MAEList list(nullptr, 0, false);
    SClipboardSiteFormatter formatter(list);
    Handle item = formatter.FormatSite(site);
    Bytes bytes = BytesOf(item);
    DisposeHandle(item);
    return bytes;
}

HORef<SSite> SiteOf(const Bytes& bytes) {
    SiteList sites;
    SClipboardSiteParser parser(sites);
    Handle item = HandleOf(bytes);
    // The handle is freed on both ways out. The exception must go on unchanged, because the damage
    // tests check the code it carries.
    try {
        HORef<SSite> site = parser.ParseSite(item);
        DisposeHandle(item);
        return site;
    } catch (...) {
        DisposeHandle(item);
        throw;
    }
}

// Items count from 1. The size is asked for first, so that the buffer can be made to fit before
// the bytes are fetched.
Bytes ItemAt(const MAEList& list, SInt32 index) {
    Size size = 0;
    DescType type = typeNull;
    EXPECT_EQ(AESizeOfNthItem(list, index, &type, &size), noErr);
    EXPECT_EQ(type, SClipboardSiteFormatter::typeSite);
    // Parentheses matter here: they make a vector of size zeros, where braces would make one of
    // two elements.
    Bytes bytes(std::size_t(size), 0);
    EXPECT_EQ(AEGetNthPtr(list, index, type, nullptr, &type, bytes.data(), size, &size), noErr);
    return bytes;
}

TEST(ClipboardSiteFormatter, WritesAnItemForEachSelectedSiteInListOrder) {
    SiteList sites;
    sites.push_back(GraphicSite("First", "", 1));
    sites.push_back(GraphicSite("Second", "", 2));
    sites.push_back(GraphicSite("Third", "", 3));
    // A selected and a subselected site both count as selection, so First and Third are written
    // and Second is passed over.
    sites.front()->SetSelected();
    sites.back()->SetSubSelected();
    MAEList list(nullptr, 0, false);
    SClipboardSiteFormatter(list).FormatSelection(sites);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_STREQ(SiteOf(ItemAt(list, 1))->MiscGraphicName(), "First");
    EXPECT_STREQ(SiteOf(ItemAt(list, 2))->MiscGraphicName(), "Third");

    // Format ignores the selection and appends to what the list already holds: 2 items from before
    // and 3 now make 5.
    SClipboardSiteFormatter(list).Format(sites);
    EXPECT_EQ(list.GetCount(), 5);
}

TEST(ClipboardSiteFormatter, ATextSiteIsItsRecordThenItsMessageWithoutNUL) {
    HORef<SSite> empty = TextSite("", 1);
    EXPECT_EQ(ItemOf(*empty).size(), kClipboardSiteRecordSize);

    HORef<SSite> hello = TextSite("Hello", 2);
    const Bytes item = ItemOf(*hello);
    ASSERT_EQ(item.size(), kClipboardSiteRecordSize + 5);
    EXPECT_EQ(std::string(item.end() - 5, item.end()), "Hello");

    HORef<SSite> back = SiteOf(item);
    ASSERT_NE(back->MiscMessage(), nullptr);
    // The parser puts back the NUL that the item leaves out: 5 bytes stored, 6 in the handle.
    ASSERT_EQ(GetHandleSize(back->MiscMessage()), 6);
    // The explicit count of 6 brings the NUL into the comparison; without it the expected string
    // would stop after 5 characters.
    EXPECT_EQ(std::string(*back->MiscMessage(), 6), std::string("Hello\0", 6));
    EXPECT_EQ(SiteFields(*back), SiteFields(*hello));
}

TEST(ClipboardSiteFormatter, EverySampleSiteReadsBackFieldForField) {
    for (const HORef<SSite>& site : SampleSites()) {
        SCOPED_TRACE(SiteFields(*site));
        // The site from SiteOf is a temporary that lives until the end of the full expression,
        // long enough for SiteFields to read it.
        EXPECT_EQ(SiteFields(*SiteOf(ItemOf(*site))), SiteFields(*site));
    }
}

// The layout is fixed: big-endian fields at their places, the process's references as zeros.
TEST(ClipboardSiteFormatter, WritesBigEndianFieldsAndNoReferences) {
    HORef<SSite> site = TextSite("Hi", 1);
    Site& s = site->GetSite();
    // Both references are made non-null first, so the zeros found below show that the formatter
    // leaves them out and not that they were null anyway.
    s.offscreen = NewHandle(8);
    s.kind.text.chart = GlobalAlloc(0, 8);
    const Bytes item = ItemOf(*site);
    EXPECT_EQ(ReadBE32(&item[0]), s.instanceWord);
    EXPECT_EQ(ReadBE16(&item[4]), s.status);
    EXPECT_EQ(ReadBE16(&item[14]), s.placement.length);
    EXPECT_EQ(SInt16(ReadBE16(&item[18])), s.placement.pivot.x);
    EXPECT_EQ(ReadBE16(&item[44]), s.crop.left);
    EXPECT_EQ(item[66], s.colorSetColors[0]);
    EXPECT_EQ(ReadBE16(&item[144]), 2) << "the message length opens the text area";
    EXPECT_EQ(ReadBE16(&item[664]), UInt16(s.miscGraphicRefType));
    // The last two lie in the text area, which starts at 144, so they are at 150 and 154. Each
    // reference takes four bytes.
    const std::size_t references[] = {54, 58, 62, 144 + 6, 144 + 10};
    for (std::size_t at : references)
        EXPECT_EQ(ReadBE32(&item[at]), 0u) << "reference at " << at;
    // The last field checked is two bytes at 664, so the reserved bytes run from 666 to the end of
    // the record.
    for (std::size_t at = 666; at < kClipboardSiteRecordSize; ++at)
        EXPECT_EQ(item[at], 0) << "reserved byte " << at;
}

TEST(ClipboardSiteFormatter, RefusesATextLongerThanItsLengthField) {
    // One more than 65535, the most a 16-bit length can hold; cut to 16 bits, 65536 would be
    // stored as 0.
    HORef<SSite> site = TextSite(std::string(65536, 'x'), 1);
    MAEList list(nullptr, 0, false);
    SClipboardSiteFormatter formatter(list);
    EXPECT_THROWS_CODE(formatter.FormatSite(*site), kSiteNotStorable);
    SiteList sites{site};
    EXPECT_THROWS_CODE(formatter.Format(sites), kSiteNotStorable);
    EXPECT_EQ(list.GetCount(), 0);
}

// A name for the failure trace and an edit made in place on a copy of a good item.
struct DamagedItem {
    const char* name;
    std::function<void(Bytes&)> damage;
};

// There is no bounds check: the item must hold at least two bytes from the given place on.
void Put16(Bytes& item, std::size_t at, UInt16 value) {
    WriteBE16(&item[at], value);
}

// Every edit starts from the item of "Hello": a whole record, the length 5 at 144, then five
// bytes. A length of 6 thus claims one byte too many, and a pushed byte leaves one that no length
// covers. The reference entries set only the last byte of a big-endian field (57 for the one at
// 54, 153 for the one at 150), so a test of the first byte alone would miss them.
const DamagedItem kDamagedItems[] = {
    {"empty", [](Bytes& b) { b.clear(); }},
    {"one byte", [](Bytes& b) { b.resize(1); }},
    {"a byte short of the record", [](Bytes& b) { b.resize(kClipboardSiteRecordSize - 1); }},
    {"the record without its text", [](Bytes& b) { b.resize(kClipboardSiteRecordSize); }},
    {"a message length past the end", [](Bytes& b) { Put16(b, 144, 6); }},
    {"the largest message length", [](Bytes& b) { Put16(b, 144, 0xFFFF); }},
    {"a byte left over", [](Bytes& b) { b.push_back('!'); }},
    {"a NUL inside the message", [](Bytes& b) { b[kClipboardSiteRecordSize + 2] = 0; }},
    {"an offscreen reference", [](Bytes& b) { b[57] = 1; }},
    {"a message reference", [](Bytes& b) { b[144 + 9] = 1; }},
    {"a font name without its NUL",
     [](Bytes& b) { std::fill(b.begin() + 158, b.begin() + 158 + kSiteFontNameSize, 'A'); }},
    {"no records", [](Bytes& b) { Put16(b, 146, 0); }},
    {"a current record past the records", [](Bytes& b) { Put16(b, 148, 1); }},
    {"a crop flag of 2", [](Bytes& b) { b[113] = 2; }},
    {"a placement type of 3", [](Bytes& b) { b[28] = 3; }},
};

TEST(ClipboardSiteParser, RefusesDamagedItemsWithoutReadingPastThem) {
    const Bytes good = ItemOf(*TextSite("Hello", 1));
    // The undamaged item has to parse first; otherwise a refusal below could come from something
    // other than the damage.
    ASSERT_EQ(SiteFields(*SiteOf(good)), SiteFields(*TextSite("Hello", 1)));
    for (const DamagedItem& c : kDamagedItems) {
        SCOPED_TRACE(c.name);
        Bytes item = good;
        c.damage(item);
        EXPECT_THROWS_CODE(SiteOf(item), kDamagedSiteItem);
    }
}

TEST(ClipboardSiteParser, RefusesAGraphicAreaWithoutItsNULs) {
    const Bytes good = ItemOf(*GraphicSite("Rose", "Flowers.gfx", 1));
    Bytes noPathEnd = good;
    // "Rose" and its NUL take 5 bytes, so the path starts at 144 + 5. Filling from there to the
    // area's end keeps the name whole and leaves the path without an end.
    std::fill(noPathEnd.begin() + 144 + 5, noPathEnd.begin() + 144 + kSiteKindAreaSize, 'p');
    Bytes noNameEnd = good;
    std::fill(noNameEnd.begin() + 144, noNameEnd.begin() + 144 + kSiteKindAreaSize, 'n');
    // Here the name does end, but on the area's last byte, so no room is left for a path or its
    // NUL.
    Bytes nameFillsArea = noNameEnd;
    nameFillsArea[144 + kSiteKindAreaSize - 1] = 0;
    for (const Bytes* item : {&noPathEnd, &noNameEnd, &nameFillsArea})
        EXPECT_THROWS_CODE(SiteOf(*item), kDamagedSiteItem);
}

class SiteListParse : public ::testing::Test {
protected:
    MAEList mList{nullptr, 0, false};
    SiteList mSites;
    // Declared after mSites because members are built in order of declaration and the parser is
    // given that list.
    SClipboardSiteParser mParser{mSites};
};

TEST_F(SiteListParse, AnItemThatFailsLeavesTheSitesBeforeIt) {
    const Bytes good = ItemOf(*TextSite("One", 1));
    mList.PutPtr(SClipboardSiteFormatter::typeSite, good.data(), SInt32(good.size()), 0);
    // Only 100 bytes of the item, less than a record. The third item is good, yet it is not
    // reached: parsing stops at the failure and keeps the one site already added.
    mList.PutPtr(SClipboardSiteFormatter::typeSite, good.data(), 100, 0);
    mList.PutPtr(SClipboardSiteFormatter::typeSite, good.data(), SInt32(good.size()), 0);
    EXPECT_THROWS_CODE(mParser.Parse(mList), kDamagedSiteItem);
    ASSERT_EQ(mSites.size(), 1u);
    EXPECT_EQ(std::string(*mSites.front()->MiscMessage()), "One");
}

TEST_F(SiteListParse, AnItemOfAnotherTypeFailsAsItsFetch) {
    mList.PutPtr(typeChar, "text", 4, 0);
    // The code is the fetch's own coercion error, not kDamagedSiteItem: text cannot be fetched as
    // a site, so no bytes get as far as ParseSite.
    EXPECT_THROWS_CODE(mParser.Parse(mList), errAECoercionFail);
    EXPECT_TRUE(mSites.empty());
}

TEST_F(SiteListParse, ADescriptorWithoutItemsAddsNothing) {
    MAEDesc text(typeChar, "Sit#", 4);
    // A descriptor that is not a list counts as having no items, so this returns without an
    // exception.
    mParser.Parse(text);
    EXPECT_TRUE(mSites.empty());
}

// The flattened list as another program may have put it on the clipboard.
TEST_F(SiteListParse, DamagedFlattenedListsFailAndAddNothing) {
    SiteList samples = SampleSites();
    SClipboardSiteFormatter(mList).Format(samples);
    Handle flat = FlattenedList(mList);
    const Bytes good = BytesOf(flat);
    DisposeHandle(flat);

    Bytes countPast = good;
    WriteBE32(&countPast[8], UInt32(samples.size() + 1));
    Bytes cut(good.begin(), good.end() - 1);
    Bytes itemPast = good;
    // The largest signed 32-bit value: adding it to an offset in 32 bits would overflow, so a
    // bounds check has to allow for that.
    WriteBE32(&itemPast[8 + 4 + 4 + 4], 0x7FFFFFFF); // the first item's size
    for (const Bytes* bytes : {&countPast, &cut, &itemPast}) {
        Handle list = HandleOf(*bytes);
        EXPECT_THROWS_CODE(mParser.ParseFlattened(list), kDamagedSiteItem);
        // A marker value: finding it unchanged shows that GetMergeInfo writes no answer when it
        // throws.
        SInt16 highest = -2;
        EXPECT_THROWS_CODE(SClipboardSiteParser::GetMergeInfo(list, highest), kDamagedSiteItem);
        EXPECT_EQ(highest, -2);
        DisposeHandle(list);
    }
    // The cut list lacks only its last byte, yet not even its first sites were added. Parse, in
    // contrast, keeps the sites before a bad item.
    EXPECT_TRUE(mSites.empty());

    // The same parser takes the unedited bytes after three failures, so the edits alone caused the
    // refusals. The handle is gone before the sites are compared, so they must not depend on it.
    Handle list = HandleOf(good);
    mParser.ParseFlattened(list);
    DisposeHandle(list);
    EXPECT_EQ(SiteListFields(mSites), SiteListFields(samples));
}

TEST_F(SiteListParse, MergeInfoAnswersTheLargestFieldNumber) {
    SiteList sites;
    sites.push_back(TextSite("No fields", 1));
    // The largest number, 9, is neither in the first site nor in the last, so an answer taken from
    // either end would be wrong.
    sites.push_back(TextSite("Dear " + MergeField(9), 2));
    sites.push_back(GraphicSite("Rose", "", 3));
    sites.push_back(TextSite(MergeField(4) + " and " + MergeField(2), 4));
    SClipboardSiteFormatter(mList).Format(sites);
    Handle flat = FlattenedList(mList);
    SInt16 highest = -2;
    EXPECT_TRUE(SClipboardSiteParser::GetMergeInfo(flat, highest));
    EXPECT_EQ(highest, 9);
    // The argument is read as well as written: 12 stays because 9 is smaller, though the result
    // still tells that there are fields.
    SInt16 larger = 12;
    EXPECT_TRUE(SClipboardSiteParser::GetMergeInfo(flat, larger));
    EXPECT_EQ(larger, 12);
    DisposeHandle(flat);

    MAEList plain(nullptr, 0, false);
    SiteList without{TextSite("No fields", 1), GraphicSite("Rose", "", 2)};
    SClipboardSiteFormatter(plain).Format(without);
    flat = FlattenedList(plain);
    highest = -2;
    // Without any field the result is false and the argument keeps its value.
    EXPECT_FALSE(SClipboardSiteParser::GetMergeInfo(flat, highest));
    EXPECT_EQ(highest, -2);
    DisposeHandle(flat);
}

} // namespace
