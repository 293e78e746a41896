/*
 * Checks the entry model on its own, with no container file involved: its defaults, the replacing
 * of name and data, its tagged items and the sort order of entries. Where sharing matters the
 * tests compare pointers, as equal text alone would not prove it.
 */
#include "GUI/Serialization/SVexResourceModelData.h"

#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

HARef<char> Name(const char* text) {
    HARef<char> name(new char[std::strlen(text) + 1]);
    std::strcpy(name, text);
    return name;
}

TEST(SVexResourceModelData, NewEntriesShareTheEmptyNameAndBlock) {
    SVexResourceModelData a, b;
    EXPECT_STREQ(a.Name(), "");
    EXPECT_EQ(a.Name(), b.Name());
    // The OR is zero only when all three values are.
    EXPECT_EQ(a.Type() | a.Category() | a.Mask(), 0);
    EXPECT_EQ(a.Data(), b.Data());
    EXPECT_EQ(static_cast<Handle>(*a.Data()), nullptr);
    EXPECT_EQ(a.ExtraSize(), 0);

    // Replacing them leaves the shared ones as they were; null puts the shared ones back.
    a.SetName(Name("Card"));
    a.SetData(HORef<SHGlobal>(new SNewHGlobal(0, 4)));
    EXPECT_STREQ(a.Name(), "Card");
    EXPECT_EQ(a.Data()->Size(), 4);
    EXPECT_STREQ(b.Name(), "");
    EXPECT_EQ(b.Data()->Size(), 0);
    a.SetName(HARef<char>(nullptr));
    a.SetData(HORef<SHGlobal>(nullptr));
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.Data(), b.Data());
}

TEST(SVexResourceModelData, TaggedItemsAndPictureThumbnails) {
    SVexResourceModelData entry;
    entry.SetTaggedData('THMB', 512, NewHandle(10));
    // Has the tag and id of the item before and takes its place, so three items remain, of 3, 2
    // and 6 bytes.
    entry.SetTaggedData('THMB', 512, NewHandle(3));
    entry.SetTaggedData('THMB', 256, NewHandle(2));
    Handle picture = NewHandle(6);
    entry.SetThumbnail(1, reinterpret_cast<Picture**>(picture));
    EXPECT_EQ(entry.ExtraData().Count(), 3);
    EXPECT_EQ(entry.ExtraSize(), 3 + 2 + 6);
    // The same handle comes back, so the picture is stored rather than copied.
    EXPECT_EQ(entry.GetThumbnail(1), reinterpret_cast<Picture**>(picture));
    EXPECT_EQ(entry.GetThumbnail(2), nullptr);
}

TEST(SVexResourceModelData, EntriesSortByNameBytewise) {
    std::vector<HORef<SVexResourceModelData>> entries;
    for (const char* name : {"b", "B", "a\xE9", "a", ""}) {
        entries.emplace_back(new SVexResourceModelData);
        entries.back()->SetName(Name(name));
    }
    // Bytes compare as unsigned: B (0x42) comes before a (0x61), and a name that is the start of a
    // longer one comes first, even when the next byte is 0xE9.
    std::sort(entries.begin(), entries.end(), VexResRefCompare);
    std::vector<std::string> names;
    for (const auto& e : entries)
        names.emplace_back(e->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"", "B", "a", "a\xE9", "b"}));
}

} // namespace
