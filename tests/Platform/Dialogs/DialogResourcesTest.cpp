/*
 * Reads dialog, item list, alert and control templates from raw resource bytes: first the
 * application's own resources, then short records written by hand, then malformed ones that must
 * be refused. ResourceBytes copies a resource into a string, and Read hands that string to a
 * reader as pointer and length. Each reader returns an optional, which is empty when the bytes are
 * refused.
 */
#include "Platform/Dialogs/DialogResources.h"

#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace DialogResources;
using namespace std::string_literals;

std::string ResourceBytes(ResType type, SInt16 id) {
    OSErr err = noErr;
    SInt16 refNum =
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
    EXPECT_NE(refNum, -1) << err;
    Handle h = Get1Resource(type, id);
    // The bytes are copied out before the file is closed, because closing it releases its
    // resources. A resource that is not found gives an empty string.
    std::string bytes = h != nullptr ? std::string(*h, *h + GetHandleSize(h)) : std::string();
    CloseResFile(refNum);
    return bytes;
}

template <class Reader> auto Read(Reader reader, const std::string& bytes) {
    return reader(reinterpret_cast<const UInt8*>(bytes.data()), bytes.size());
}

TEST(DialogResources, TheApplicationsSampleDialogReadsBackAsAuthored) {
    auto dialog = Read(ReadDialogTemplate, ResourceBytes(FourCC("DLOG"), 500));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->bounds.top, 60);
    EXPECT_EQ(dialog->bounds.right, 440);
    EXPECT_EQ(dialog->itemsID, 500);
    EXPECT_EQ(dialog->title, "Sample");
    EXPECT_FALSE(dialog->visible);

    auto items = Read(ReadItemList, ResourceBytes(FourCC("DITL"), 500));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 10u);
    // The vector counts from 0 while dialog items are numbered from 1, so [0] is item 1.
    EXPECT_EQ((*items)[0].type, ctrlItem + btnCtrl);
    EXPECT_EQ((*items)[0].text, "OK");
    EXPECT_EQ((*items)[0].rect.left, 270);
    EXPECT_EQ((*items)[3].type, editText);
    EXPECT_EQ((*items)[6].type, iconItem);
    EXPECT_EQ((*items)[6].resourceID, 128);
    EXPECT_EQ((*items)[7].type, userItem);
    EXPECT_EQ((*items)[8].type, statText | itemDisable);

    EXPECT_EQ((*items)[9].type, ctrlItem + resCtrl);
    // A resource control carries only an id; the CNTL template with that id, read next, holds its
    // values.
    EXPECT_EQ((*items)[9].resourceID, 500);
    auto control = Read(ReadControlTemplate, ResourceBytes(FourCC("CNTL"), 500));
    ASSERT_TRUE(control);
    EXPECT_EQ(control->procID, 1008);
    EXPECT_EQ(control->minimum, 500);
    EXPECT_TRUE(control->visible);

    auto alert = Read(ReadAlertTemplate, ResourceBytes(FourCC("ALRT"), 501));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->itemsID, 501);
    EXPECT_EQ(alert->stages, 0x5555);
}

TEST(DialogResources, AnEmptyItemListAndShortTemplatesRead) {
    // The stored count is one less than the number of items, so 0xFFFF, or -1, means none. The s
    // suffix on these literals keeps zero bytes that would otherwise end the string.
    auto empty = Read(ReadItemList, "\xFF\xFF"s);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // Records from before the position field was added end after the title or the stages.
    auto dialog = Read(ReadDialogTemplate, "\0\0\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\0\0\5\0"s);
    ASSERT_TRUE(dialog);
    // The 5 is in bytes 18 and 19, and byte 20 is the empty title's length. The record ends there,
    // so the position reads as 0.
    EXPECT_EQ(dialog->itemsID, 5);
    EXPECT_EQ(dialog->position, 0);
    auto alert = Read(ReadAlertTemplate, "\0\0\0\0\0\0\0\0\0\7\x55\x55"s);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->itemsID, 7);
}

struct Malformed {
    const char* name;
    int reader; // 0 item list, 1 dialog, 2 alert, 3 control
    std::string bytes;
};

class DialogResourcesMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(DialogResourcesMalformed, IsRefusedWhole) {
    const Malformed& c = GetParam();
    const UInt8* data = reinterpret_cast<const UInt8*>(c.bytes.data());
    bool read = c.reader == 0   ? ReadItemList(data, c.bytes.size()).has_value()
                : c.reader == 1 ? ReadDialogTemplate(data, c.bytes.size()).has_value()
                : c.reader == 2 ? ReadAlertTemplate(data, c.bytes.size()).has_value()
                                : ReadControlTemplate(data, c.bytes.size()).has_value();
    EXPECT_FALSE(read);
}

// One stored item without the list's count: four bytes, the rectangle {1, 2, 3, 4}, type 4, length
// 2 and the text, 16 bytes in all.
const std::string kButton = "\0\0\0\0\0\1\0\2\0\3\0\4\4\2OK"s;

// The count \0\1 promises two items and 0x7FFF promises 32768, with one present. The text past the
// end claims 0x20, or 32, bytes and has two; the dialog title claims nine and has two. The
// control's length \x05 is a literal of its own because a and b are hex digits and would join the
// escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogResourcesMalformed,
    testing::Values(Malformed{"no count", 0, ""},
                    Malformed{"a count beyond the items", 0, "\0\1"s + kButton},
                    Malformed{"a huge count", 0, "\x7F\xFF"s + kButton},
                    Malformed{"a text past the end", 0, "\0\0\0\0\0\0\0\0\0\0\0\0\4\x20OK"s},
                    Malformed{"an odd text without its pad", 0,
                              "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x08\x01x"s},
                    Malformed{"an icon without its id", 0, "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x20\x00"s},
                    Malformed{"a dialog cut in its fields", 1, "\0\0\0\0\0\0\0\0\0\1"s},
                    Malformed{"a dialog title past the end", 1,
                              "\0\0\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\0\0\5\x09Hi"s},
                    Malformed{"an alert without its stages", 2, "\0\0\0\0\0\0\0\0\0\7"s},
                    Malformed{"a control title past the end", 3,
                              std::string(22, '\0') + "\x05"
                                                      "ab"s}),
    DescribedCaseName());

} // namespace
