// The graphic preview table without a display: the grid a category's graphics fill, the
// thumbnail and caption properties it gives them, the selection kept across sizes, the lock on
// the category shown, and the keys that move the selection.
#include "GUI/FileCommands/PreviewTable/SGraphicPreviewTable.h"
#include "GUI/FileCommands/PreviewTable/SGraphicThumbnailProperty.h"
#include "GUI/GraphicsTable/CatalogueNodes.h"
#include "GUI/GraphicsTable/STextProperty.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/LListener.h"
#include "Support/CaseNames.h"
#include "Toolbox/MAEDesc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

void CopyName(const std::string& name, unsigned char* out) {
    out[0] = UInt8(name.size());
    std::memcpy(out + 1, name.data(), name.size());
}

class Leaf : public SCollectionNode {
public:
    explicit Leaf(std::string name) : mName(std::move(name)) {}
    unsigned char* GetDescriptor(unsigned char* out) const override {
        CopyName(mName, out);
        return out;
    }

private:
    std::string mName;
};

// A category of graphics made on its first load.
class Category : public SCollectionCategory {
public:
    explicit Category(std::vector<std::string> names)
        : SCollectionCategory(true), mNames(std::move(names)) {}
    unsigned char* GetDescriptor(unsigned char* out) const override {
        CopyName("Fruit", out);
        return out;
    }
    void LoadSubNodes() override {
        if (IsLoaded()) return;
        for (const std::string& name : mNames)
            (new Leaf(name))->SetSuperNode(this);
        SetLoaded(true);
    }

private:
    std::vector<std::string> mNames;
};

using CatalogueNodes::NameOf;

void Put(std::vector<UInt8>& bytes, SInt64 value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes.push_back(UInt8(value >> shift));
}

constexpr MessageT kSelectionMessage = -10453;

// A table's layout data: a frame of the width (three small cells across at 204), the size
// code and the selection message.
std::vector<UInt8> TableData(SInt16 width, SInt16 sizeCode) {
    std::vector<UInt8> bytes;
    Put(bytes, FourCC("prev"), 4);
    Put(bytes, width, 2);
    Put(bytes, 300, 2);
    for (int flag : {1, 1, 0, 0, 0, 0})
        Put(bytes, flag, 1);
    for (SInt32 value : {0, 0, 0, 0}) // left, top, user constant, no superview
        Put(bytes, value, 4);
    for (SInt32 value : {SInt32(width), 300, 0, 0, 1, 1})
        Put(bytes, value, 4);
    Put(bytes, 0, 2);
    for (SInt32 value : {0, 0, 1, 1})
        Put(bytes, value, 4);
    Put(bytes, sizeCode, 2);
    Put(bytes, 0, 2);
    Put(bytes, kSelectionMessage, 4);
    return bytes;
}

class Recorder : public LListener {
public:
    void ListenToMessage(MessageT message, void* parameter) override {
        heard.push_back(message);
        EXPECT_NE(parameter, nullptr);
    }
    std::vector<MessageT> heard;
};

// The table with its clicks open to the tests.
class ClickableTable : public SGraphicPreviewTable {
public:
    using SGraphicPreviewTable::ClickCell;
    using SGraphicPreviewTable::SGraphicPreviewTable;
};

class GraphicPreviewTableTest : public ::testing::Test {
protected:
    void SetUp() override { table = Make(204, 83); }
    std::unique_ptr<ClickableTable> Make(SInt16 width, SInt16 code) {
        const std::vector<UInt8> bytes = TableData(width, code);
        LDataStream stream(bytes.data(), SInt32(bytes.size()));
        auto made = std::make_unique<ClickableTable>(&stream);
        made->AddListener(&recorder);
        return made;
    }
    void Select(const std::string& name) {
        for (auto item = fruit.GetSubResources()->begin(); item != fruit.GetSubResources()->end();
             ++item)
            if (NameOf(*item) == name) {
                ASSERT_TRUE(table->SelectItem(item));
            }
    }
    std::string Selected() const { return NameOf(table->GetSelectedItem()); }
    static EventRecord Key(UInt8 character, UInt16 modifiers = 0) {
        EventRecord event{};
        event.what = keyDown;
        event.message = character;
        event.modifiers = modifiers;
        return event;
    }

    // Apple Banana Cherry / Mango melon Peach / Plum, sorted as the catalogue sorts.
    Category fruit{{"Plum", "melon", "Apple", "Peach", "Mango", "Cherry", "Banana"}};
    Recorder recorder;
    std::unique_ptr<ClickableTable> table;
};

// Seven graphics three cells across fill three rows, the last holding one; every graphic gets
// a large and a small graphic thumbnail, and a caption of its name when first asked.
TEST_F(GraphicPreviewTableTest, CategoryFillsTheGridRowByRow) {
    table->SetCategory(&fruit);
    TableIndexT rows = 0, cols = 0;
    table->GetTableSize(rows, cols);
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(cols, 3u);
    EXPECT_EQ(table->GetRowHeight(), 64 + 24 + 4);
    EXPECT_EQ(table->GetColWidth(), 68);
    std::vector<std::string> cells;
    for (TableIndexT row = 1; row <= rows; ++row)
        for (TableIndexT col = 1; col <= cols; ++col)
            cells.push_back(NameOf(table->GetCellItem({row, col})));
    EXPECT_EQ(cells, (std::vector<std::string>{"Apple", "Banana", "Cherry", "Mango", "melon",
                                               "Peach", "Plum", "", ""}));
    SCollectionNode* apple = table->GetCellItem({1, 1});
    for (UInt32 code : {SThumbnailProperty::kLargeThumb, SThumbnailProperty::kSmallThumb}) {
        auto* thumbnail = dynamic_cast<SGraphicThumbnailProperty*>(
            static_cast<SCollectionNodeProperty*>(apple->GetProperty(code)));
        ASSERT_NE(thumbnail, nullptr);
        EXPECT_EQ(thumbnail->GetCode(), code);
        EXPECT_EQ(thumbnail->GetSize(), code == SThumbnailProperty::kLargeThumb ? 128 : 64);
        EXPECT_EQ(thumbnail->GetCollection(), nullptr) << "no collection above the node";
    }
    EXPECT_EQ(apple->GetProperty(SPreviewTable::kCaptionKey), nullptr);
    table->AddCaption(&apple);
    auto* caption = dynamic_cast<STextProperty*>(
        static_cast<SCollectionNodeProperty*>(apple->GetProperty(SPreviewTable::kCaptionKey)));
    ASSERT_NE(caption, nullptr);
    unsigned char text[256];
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), caption->GetDescriptor(text)[0]),
              "Apple");
    MAEDesc value;
    caption->GetValue(value);
    EXPECT_EQ(value.GetType(), typeChar);
    EXPECT_EQ(value.GetDataSize(), 5);
}

// A click selects a cell that holds a graphic and leaves the selection on an empty one; a
// wider frame holds more columns, the same graphic selected.
TEST_F(GraphicPreviewTableTest, ClicksAndWidths) {
    table->SetCategory(&fruit);
    const SMouseDownEvent click{};
    table->ClickCell({2, 2}, click);
    EXPECT_EQ(Selected(), "melon");
    table->ClickCell({3, 2}, click);
    EXPECT_EQ(Selected(), "melon");
    table->ResizeFrameBy(68, 0, false);
    TableIndexT rows = 0, cols = 0;
    table->GetTableSize(rows, cols);
    EXPECT_EQ(cols, 4u);
    EXPECT_EQ(rows, 2u);
    EXPECT_EQ(Selected(), "melon");
    EXPECT_EQ(NameOf(table->GetCellItem({2, 1})), "melon") << "the items flow into the columns";
    table->ResizeFrameBy(-136, 0, false);
    table->GetTableSize(rows, cols);
    EXPECT_EQ(cols, 2u);
    EXPECT_EQ(Selected(), "melon");
}

// The category shown is locked while it shows; the same one again changes nothing, none
// empties the table and lets the lock go.
TEST_F(GraphicPreviewTableTest, CategoryIsLockedWhileShown) {
    table->SetCategory(&fruit);
    EXPECT_EQ(fruit.GetLockCount(), 1);
    Select("Mango");
    table->SetCategory(&fruit);
    EXPECT_EQ(Selected(), "Mango");
    EXPECT_EQ(fruit.GetLockCount(), 1);
    table->SetCategory(nullptr);
    EXPECT_EQ(fruit.GetLockCount(), 0);
    EXPECT_FALSE(fruit.IsLocked()) << "the cells' locks went too";
    TableIndexT rows = 0, cols = 0;
    table->GetTableSize(rows, cols);
    EXPECT_EQ(rows, 0u);
    EXPECT_EQ(table->GetSelectedItem(), nullptr);
    EXPECT_FALSE(table->SelectItem(fruit.GetSubResources()->begin()));
}

// Large thumbnails: two cells across, margins of 13 in each row, the same graphic selected;
// back to small ones as before. The selection message is heard at each change.
TEST_F(GraphicPreviewTableTest, SizeCodesKeepTheSelection) {
    table->SetCategory(&fruit);
    Select("Peach");
    recorder.heard.clear();
    table->SetSizeCode(SPreviewTable::kLarge);
    EXPECT_EQ(table->GetSizeCode(), SPreviewTable::kLarge);
    TableIndexT rows = 0, cols = 0;
    table->GetTableSize(rows, cols);
    EXPECT_EQ(cols, 1u) << "204 / 132";
    EXPECT_EQ(rows, 7u);
    EXPECT_EQ(table->GetRowHeight(), 128 + 24 + 13 + 13 + 4);
    EXPECT_EQ(Selected(), "Peach");
    EXPECT_FALSE(recorder.heard.empty());
    for (MessageT message : recorder.heard)
        EXPECT_EQ(message, kSelectionMessage);
    table->SetSizeCode(SPreviewTable::kSmall);
    EXPECT_EQ(table->GetRowHeight(), 64 + 24 + 4);
    EXPECT_EQ(Selected(), "Peach");
    // A layout asking for large thumbnails starts with their margins.
    auto large = Make(280, 66);
    EXPECT_EQ(large->GetSizeCode(), SPreviewTable::kLarge);
    EXPECT_EQ(large->GetRowHeight(), 128 + 24 + 13 + 13 + 4);
    large->GetTableSize(rows, cols);
    EXPECT_EQ(cols, 2u);
}

struct KeyCase {
    const char* name;
    const char* selected; // before the key; "" for none
    UInt8 key;
    UInt16 modifiers;
    bool navigation; // through DoNavigationKey, else HandleKeyPress
    bool handled;
    const char* after;
};

class Keys : public GraphicPreviewTableTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, MoveTheSelection) {
    const KeyCase& c = GetParam();
    table->SetCategory(&fruit);
    if (*c.selected != 0) Select(c.selected);
    const EventRecord event = Key(c.key, c.modifiers);
    const Boolean handled =
        c.navigation ? table->DoNavigationKey(event) : table->HandleKeyPress(event);
    EXPECT_EQ(bool(handled), c.handled);
    EXPECT_EQ(Selected(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    testing::Values(KeyCase{"HomeGoesToTheFirst", "melon", 1, 0, true, true, "Apple"},
                    KeyCase{"EndPassesTheEmptyCells", "Apple", 4, 0, true, true, "Plum"},
                    KeyCase{"LeftAcrossTheRowsStart", "Mango", 28, 0, true, true, "Cherry"},
                    KeyCase{"RightAcrossTheRowsEnd", "Cherry", 29, 0, true, true, "Mango"},
                    KeyCase{"RightOntoAnEmptyCell", "Plum", 29, 0, true, false, "Plum"},
                    KeyCase{"LeftFromTheFirst", "Apple", 28, 0, true, false, "Apple"},
                    KeyCase{"UpFromTheFirstRow", "Apple", 30, 0, true, false, "Apple"},
                    KeyCase{"UpOneRow", "melon", 30, 0, true, true, "Banana"},
                    KeyCase{"DownOneRow", "Mango", 31, 0, true, true, "Plum"},
                    KeyCase{"DownOntoAnEmptyCell", "Peach", 31, 0, true, false, "Peach"},
                    KeyCase{"NoSelection", "", 1, 0, true, false, ""},
                    KeyCase{"NoSelectionEnd", "", 4, 0, true, false, ""},
                    KeyCase{"ArrowThroughTheKeyPress", "Apple", 29, 0, false, true, "Banana"},
                    KeyCase{"TypedLetterIgnoresCase", "Apple", 'm', 0, false, true, "Mango"},
                    KeyCase{"TypedCapital", "", 'M', 0, false, true, "Mango"},
                    KeyCase{"FirstNotSortingBefore", "Apple", 'n', 0, false, true, "Peach"},
                    KeyCase{"EverythingSortsBefore", "Apple", 'z', 0, false, true, "Apple"},
                    KeyCase{"CommandKeyIsNoTyping", "Apple", 'm', cmdKey, false, false, "Apple"}),
    DescribedCaseName{});

// Thumbnail properties: a second of one key replaces the first, and the QuickDraw picture is
// built again after a Quartz thumbnail was.
class CountingThumbnail : public SThumbnailProperty {
public:
    CountingThumbnail(SCollectionNode* node, ThumbCode code, int* alive)
        : SThumbnailProperty(node, code), mAlive(alive) {
        ++*mAlive;
    }
    ~CountingThumbnail() override { --*mAlive; }
    CGImageAutoRef BuildCGThumbnail(HORef<SHGlobal>& picture) override {
        picture = HORef<SHGlobal>(nullptr);
        ++quartz;
        return mImage;
    }
    HORef<SHGlobal> BuildThumbnail() override {
        ++pictures;
        mPicture = HORef<SHGlobal>(new SHGlobal(&mBlock));
        return mPicture;
    }
    int quartz = 0;
    int pictures = 0;

private:
    int* mAlive;
    char mByte = 0;
    char* mBlock = &mByte;
};

TEST(ThumbnailProperties, ReplaceAndRebuild) {
    Leaf node("Kiwi");
    int alive = 0;
    auto* first = new CountingThumbnail(&node, SThumbnailProperty::kSmallThumb, &alive);
    EXPECT_EQ(static_cast<SCollectionNodeProperty*>(node.GetProperty(first->GetCode())), first);
    first->GetThumb();
    first->GetThumb();
    EXPECT_EQ(first->pictures, 1) << "kept while its block stays";
    HORef<SHGlobal> picture(nullptr);
    first->GetCGThumb(picture);
    EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(first->quartz, 1);
    first->GetThumb();
    EXPECT_EQ(first->pictures, 2);
    auto* second = new CountingThumbnail(&node, SThumbnailProperty::kSmallThumb, &alive);
    EXPECT_EQ(alive, 1) << "the first was released";
    EXPECT_EQ(static_cast<SCollectionNodeProperty*>(node.GetProperty(second->GetCode())), second);
    EXPECT_EQ(second->GetSize(), 64);
}

} // namespace
