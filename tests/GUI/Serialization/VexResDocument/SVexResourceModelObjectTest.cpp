// The entry objects of container documents: their properties read and set through descriptors,
// what a set broadcasts, and their important properties taken over by another entry.

#include "GUI/Serialization/VexResDocument/SVexResourceModelObject.h"
#include "GUI/Serialization/ContainerTestSupport.h"

#include "Platform/Framework/LListener.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace ContainerTest;

namespace {

// Keeps the parameter of each msg_EntryChanged in order of arrival, so a test can check both how
// often a change was broadcast and which object it named. Other messages are ignored.
class Heard : public LListener {
public:
    void ListenToMessage(MessageT message, void* parameter) override {
        if (message == SVexResourceModelObject::msg_EntryChanged) heard.push_back(parameter);
    }
    std::vector<void*> heard;
};

// An entry object of a plain container, with an entry of every field.
struct EntryObject {
    // Declared before object, which is constructed with its address and destroyed ahead of it.
    LModelObject container;
    SVexResourceModelObject object{&container};
    Heard heard;
    EntryObject() {
        object.SetModelData(Model({"Daisy",
                                   3,
                                   0x10,
                                   7,
                                   "petals",
                                   {{FourCC("THMB"), 1, "jpeg"}, {FourCC("PICT"), 2, "pict"}}}));
        // Added once the entry is in place, so that filling it is not heard and the count starts
        // at zero for the test.
        object.AddListener(&heard);
    }
    Entry Now() const { return Snapshot(*object.GetModelData()); }
};

// Copies by the descriptor's size and not up to a NUL, so embedded zeros survive. The check is an
// EXPECT because ASSERT works only in functions that return void.
std::string Text(const AEDesc& desc) {
    StAEDescriptor text;
    EXPECT_EQ(AECoerceDesc(&desc, typeChar, &text), noErr);
    std::string out(size_t(AEGetDescDataSize(&text.Get())), '\0');
    AEGetDescData(&text.Get(), out.data(), Size(out.size()));
    return out;
}

struct SetCase {
    const char* name;
    DescType property;
    DescType type;
    std::string bytes;
    // What the entry holds afterwards, and whether the set was heard.
    Entry after;
    bool heard;
};

void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name;
}

// The bytes lie in the machine's own order, as typeSInt32 data does.
std::string BytesOfLong(SInt32 n) {
    return std::string(reinterpret_cast<const char*>(&n), sizeof n);
}

// The items EntryObject starts with; the rows of kSets expect them untouched by a set of another
// property. Must stand above kSets, whose rows copy it during initialisation.
const std::vector<Item> kItems = {{FourCC("THMB"), 1, "jpeg"}, {FourCC("PICT"), 2, "pict"}};

// Each row starts from the entry EntryObject builds. The type keeps 16 bits, so 70000 becomes
// 70000 - 65536 = 4464, and the text "12" is coerced to the number 12. Setting the name or mask
// the entry already has is silent, but setting the data block is heard even when its bytes are
// equal, so a listener cannot take the broadcast as proof of different data.
const SetCase kSets[] = {
    {"a type of 70000 keeps its low 16 bits",
     FourCC("VxRt"),
     typeSInt32,
     BytesOfLong(70000),
     {"Daisy", 4464, 0x10, 7, "petals", kItems},
     true},
    {"a category typed as text",
     FourCC("VxRc"),
     typeChar,
     "12",
     {"Daisy", 3, 0x10, 12, "petals", kItems},
     true},
    {"the mask it has",
     FourCC("VxRm"),
     typeSInt32,
     BytesOfLong(0x10),
     {"Daisy", 3, 0x10, 7, "petals", kItems},
     false},
    {"the name it has", pName, typeChar, "Daisy", {"Daisy", 3, 0x10, 7, "petals", kItems}, false},
    {"another name", pName, typeChar, "Tulip", {"Tulip", 3, 0x10, 7, "petals", kItems}, true},
    {"the data block it has",
     FourCC("VxRd"),
     typeChar,
     "petals",
     {"Daisy", 3, 0x10, 7, "petals", kItems},
     true},
    {"a data block of other bytes",
     FourCC("VxRd"),
     typeChar,
     std::string("a\0b", 3),
     {"Daisy", 3, 0x10, 7, std::string("a\0b", 3), kItems},
     true},
};

class EntrySets : public ::testing::TestWithParam<SetCase> {};

TEST_P(EntrySets, StoreTheValueAndBroadcastOnlyChanges) {
    const SetCase& c = GetParam();
    EntryObject entry;
    StAEDescriptor value, reply;
    ASSERT_EQ(AECreateDesc(c.type, c.bytes.data(), Size(c.bytes.size()), &value), noErr);
    entry.object.SetAEProperty(c.property, value, reply);
    // Compares the whole entry, so a set that also disturbs another field fails here.
    EXPECT_EQ(entry.Now(), c.after);
    EXPECT_EQ(entry.heard.heard.size(), c.heard ? 1u : 0u);
    if (c.heard) {
        EXPECT_EQ(entry.heard.heard[0], &entry.object);
    }
}

INSTANTIATE_TEST_SUITE_P(Properties, EntrySets, ::testing::ValuesIn(kSets), DescribedCaseName());

// The words are read as magnitudes, the name and data as text.
TEST(EntryProperties, AreReadAsTheirTypes) {
    EntryObject entry;
    // The wildcard leaves the type of the answer to the object, and the checks below pin down what
    // it chooses.
    const AEDesc any{typeWildCard, nullptr};
    StAEDescriptor type, name, data;
    entry.object.GetAEProperty(FourCC("VxRt"), any, type);
    EXPECT_EQ(type.Type(), typeMagnitude);
    UInt32 word = 0;
    AEGetDescData(&type.Get(), &word, sizeof word);
    EXPECT_EQ(word, 3u);
    entry.object.GetAEProperty(pName, any, name);
    EXPECT_EQ(Text(name), "Daisy");
    entry.object.GetAEProperty(FourCC("VxRd"), any, data);
    EXPECT_EQ(data.Type(), typeChar);
    EXPECT_EQ(Text(data), "petals");
    Str255 modelName;
    entry.object.GetModelName(modelName);
    // A Str255 holds its length in byte 0 and its text from byte 1.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(modelName + 1), modelName[0]), "Daisy");
}

// A set of tagged items replaces the items it names and adds new ones; the others stay, and
// nothing is broadcast.
TEST(EntryProperties, TaggedItemsSetKeepTheItemsNotNamed) {
    EntryObject entry;
    StAEDescriptor list, reply;
    ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
    // The entry already has THMB 1, which gets new bytes; XTRA 9 is new to it.
    for (const Item& item : {Item{FourCC("THMB"), 1, "png!"}, Item{FourCC("XTRA"), 9, "more"}}) {
        StAEDescriptor record;
        AECreateList(nullptr, 0, true, &record);
        AEPutKeyPtr(&record, FourCC("tagT"), typeType, &item.tag, sizeof item.tag);
        AEPutKeyPtr(&record, FourCC("tagI"), typeSInt32, &item.id, sizeof item.id);
        AEPutKeyPtr(&record, FourCC("data"), typeChar, item.bytes.data(), Size(item.bytes.size()));
        // Index 0 appends to the list, which takes a copy, so the record can be disposed of at the
        // end of each pass.
        AEPutDesc(&list, 0, &record);
    }
    entry.object.SetAEProperty(FourCC("VxRe"), list, reply);
    // Vector equality includes the order: the replaced item keeps its first place and the new one
    // goes last.
    const std::vector<Item> expected = {
        {FourCC("THMB"), 1, "png!"}, {FourCC("PICT"), 2, "pict"}, {FourCC("XTRA"), 9, "more"}};
    EXPECT_EQ(entry.Now().items, expected);
    EXPECT_TRUE(entry.heard.heard.empty());
}

// What GetImportantAEProperties gives, set item by item on an empty entry, makes the same entry.
TEST(EntryProperties, ImportantPropertiesMakeTheSameEntry) {
    EntryObject source;
    StAEDescriptor record;
    ASSERT_EQ(AECreateList(nullptr, 0, true, &record), noErr);
    source.object.GetImportantAEProperties(record);
    SInt32 count = 0;
    AECountItems(&record.Get(), &count);
    // One for each part of the entry compared below: name, type, mask, category, data and items.
    EXPECT_EQ(count, 6);
    LModelObject container;
    SVexResourceModelObject copy(&container);
    // AEGetNthDesc counts from 1 and gives the key along with the value, so the record itself
    // decides which property is set. The wildcard type leaves each value as it was stored.
    for (SInt32 i = 1; i <= count; ++i) {
        StAEDescriptor value, reply;
        AEKeyword key = 0;
        ASSERT_EQ(AEGetNthDesc(&record.Get(), i, typeWildCard, &key, &value), noErr);
        copy.SetAEProperty(key, value, reply);
    }
    EXPECT_EQ(Snapshot(*copy.GetModelData()), source.Now());
}

} // namespace
