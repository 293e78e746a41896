// Layouts in a layout preview table, over layout files the tests write: their thumbnails (a
// picture the file stores at the size, else the first panel drawn; nothing for a file that
// cannot be read) and their captions (the name over the size in the units of new projects, at
// the scale of the fold the card sizes allow), and a frame narrower than one cell.

#include "GUI/GraphicsTable/LayoutCatalogue/LayoutCatalogueTestSupport.h"

#include "GUI/FileCommands/PreviewTable/SCategoryPreviewTable.h"
#include "GUI/FileCommands/PreviewTable/SLayoutThumbnailProperty.h"
#include "GUI/GraphicsTable/STextProperty.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Framework/LDataStream.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/CGImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace LayoutCatalogueTestSupport;

void Put(std::vector<UInt8>& bytes, SInt64 value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes.push_back(UInt8(value >> shift));
}

// A table's layout data: a frame of the width and 300 high, small thumbnails.
std::vector<UInt8> TableData(SInt16 width) {
    std::vector<UInt8> bytes;
    Put(bytes, FourCC("CaPr"), 4);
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
    Put(bytes, SPreviewTable::kSmall, 2);
    Put(bytes, 0, 2);
    Put(bytes, 0, 4);
    return bytes;
}

std::string BlockText(const HORef<SHGlobal>& block) {
    if (block == nullptr || Handle(*block) == nullptr) return "";
    Handle handle = *block;
    return std::string(*handle, std::size_t(GetHandleSize(handle)));
}

class LayoutPreviewTest : public LayoutCatalogueTest {
protected:
    void SetUp() override {
        LayoutCatalogueTest::SetUp();
        mUnits = SQuilloryModel::NewDocUnits();
        mCardType = SQuilloryModel::NewCardType();
        // Panels are drawn through the drawing library.
        mDrawing = std::make_unique<SVexLib>();
        mLayouts =
            std::make_unique<SBMLayoutCollection>(Application(), SLayoutCollection::kLayouts);
        const std::vector<UInt8> bytes = TableData(204);
        LDataStream stream(bytes.data(), SInt32(bytes.size()));
        table = std::make_unique<SCategoryPreviewTable>(&stream);
    }
    void TearDown() override {
        table.reset();
        mLayouts.reset();
        mDrawing.reset();
        SQuilloryModel::SetNewDocUnits(mUnits);
        SQuilloryModel::SetNewCardType(mCardType);
        LayoutCatalogueTest::TearDown();
    }

    fs::path KindFolder(const SModelType& type) const {
        return AppFolder() / "Layouts" / KindName(type);
    }
    // The type's category, listed again.
    SCollectionCategory* Category(const SModelType& type) {
        SLayoutCollection::SLoadSubNodes();
        SCollectionCategory* category = mLayouts->GetDocTypeCategory(&type);
        EXPECT_NE(category, nullptr);
        if (category == nullptr) return nullptr;
        category->UnloadSubNodes();
        category->LoadSubNodes();
        return category;
    }
    // The first layout of the type's category, shown in the table.
    SCollectionNode* FirstLayout(const SModelType& type) {
        SCollectionCategory* category = Category(type);
        if (category == nullptr || category->GetSubResources()->empty()) return nullptr;
        table->SetCategory(category);
        return category->GetSubResources()->front();
    }
    // Rewrites the container file with a 'PICT' item of the id and bytes on every entry.
    void StorePicture(const fs::path& path, SInt32 id, const std::string& bytes) {
        std::vector<HORef<SVexResourceModelData>> entries;
        {
            SBufferedFile buffered(In(path.parent_path(), path.filename().string()), fsRdPerm,
                                   4096);
            SVexResParser(buffered).Parse(entries, true, true);
        }
        for (const HORef<SVexResourceModelData>& entry : entries) {
            Handle picture = NewHandle(SInt32(bytes.size()));
            std::memcpy(*picture, bytes.data(), bytes.size());
            entry->SetTaggedData(SLayoutThumbnailProperty::kStoredPictureType, id, picture);
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        ASSERT_EQ(SVexResFormatter(out).Format(entries), 0);
    }
    std::string Caption(SCollectionNode* node) {
        table->AddCaption(&node);
        auto* caption = dynamic_cast<STextProperty*>(
            static_cast<SCollectionNodeProperty*>(node->GetProperty(SPreviewTable::kCaptionKey)));
        if (caption == nullptr) return "(none)";
        unsigned char text[256];
        return Text(caption->GetDescriptor(text));
    }
    static SLayoutThumbnailProperty* Thumbnail(SCollectionNode* node, UInt32 code) {
        return dynamic_cast<SLayoutThumbnailProperty*>(
            static_cast<SCollectionNodeProperty*>(node->GetProperty(code)));
    }
    bool LoggedThumbnailFailure() const {
        return ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                   .find("GUI/File Commands/SPreviewTable, Line 496") != std::string::npos;
    }

    std::unique_ptr<SVexLib> mDrawing;
    std::unique_ptr<SBMLayoutCollection> mLayouts;
    std::unique_ptr<SCategoryPreviewTable> table;

private:
    SQuilloryModel::Units mUnits = SQuilloryModel::Inches;
    SQuilloryModel::CardType mCardType = 0;
};

// A file that stores a picture for the small thumbnail but none for the large one: the small
// thumbnail is that picture, the large one the first panel drawn; both Quartz images are the
// panel drawn at their size. Nothing is logged.
TEST_F(LayoutPreviewTest, StoredPictureOfTheSizeElseTheFirstPanelDrawn) {
    const fs::path file = KindFolder(sSign) / (std::string("Party.") + sSign.GetFileExtension());
    ASSERT_NO_FATAL_FAILURE(WriteLayouts(file, sSign, {"01 Party"}, sSign.GetFileType()));
    ASSERT_NO_FATAL_FAILURE(StorePicture(file, 64, "stored picture"));
    SCollectionNode* party = FirstLayout(sSign);
    ASSERT_NE(party, nullptr);

    SLayoutThumbnailProperty* small = Thumbnail(party, SThumbnailProperty::kSmallThumb);
    SLayoutThumbnailProperty* large = Thumbnail(party, SThumbnailProperty::kLargeThumb);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(BlockText(small->GetThumb()), "stored picture");
    const std::string drawn = BlockText(large->GetThumb());
    EXPECT_GT(drawn.size(), 10u);
    EXPECT_NE(drawn, "stored picture");

    for (SLayoutThumbnailProperty* thumbnail : {small, large}) {
        SCOPED_TRACE(thumbnail->GetSize());
        HORef<SHGlobal> picture(nullptr);
        const CGImageAutoRef image = thumbnail->GetCGThumb(picture);
        ASSERT_NE(image.Get(), nullptr);
        EXPECT_EQ(std::max(CGImageGetWidth(image.Get()), CGImageGetHeight(image.Get())),
                  std::size_t(thumbnail->GetSize()));
        EXPECT_EQ(picture, nullptr) << "the picture goes with a Quartz image";
    }
    EXPECT_EQ(BlockText(small->GetThumb()), "stored picture") << "built again";
    EXPECT_FALSE(LoggedThumbnailFailure());
}

// A file damaged after it was listed: no picture, no Quartz image (logged), and the caption
// is the bare name.
TEST_F(LayoutPreviewTest, UnreadableLayoutHasNoPictureAndItsBareName) {
    const fs::path file = KindFolder(sSign) / (std::string("Party.") + sSign.GetFileExtension());
    ASSERT_NO_FATAL_FAILURE(WriteLayouts(file, sSign, {"01 Party"}, sSign.GetFileType()));
    SCollectionNode* party = FirstLayout(sSign);
    ASSERT_NE(party, nullptr);
    std::string bytes = ToolboxFileTest::ReadFile(file);
    bytes.resize(bytes.size() / 2);
    WriteFile(file, bytes);

    SLayoutThumbnailProperty* large = Thumbnail(party, SThumbnailProperty::kLargeThumb);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->GetThumb(), nullptr);
    HORef<SHGlobal> picture(nullptr);
    EXPECT_EQ(large->GetCGThumb(picture).Get(), nullptr);
    EXPECT_TRUE(LoggedThumbnailFailure());
    EXPECT_EQ(Caption(party), "Party");
}

// Captions: the name, a return, and the first panel's size in inches or centimetres at the
// scale of the card's fold: layouts read as quarter folds, which give way to the lowest fold
// the panel allows (quarter folds draw at twice the scale of half folds).
TEST_F(LayoutPreviewTest, CaptionsCarryTheSizeInTheUnitsOfNewProjects) {
    struct Case {
        const char* what;
        const SModelType* type;
        UInt16 width, height;
        SQuilloryModel::Units units;
        const char* caption;
    };
    const Case cases[] = {
        {"letter sign", &sSign, 2176, 2816, SQuilloryModel::Inches, "Party\r8.5 x 11 in"},
        {"metric", &sSign, 2176, 2816, SQuilloryModel::Centimetres, "Party\r21.59 x 27.94 cm"},
        {"quarter fold kept", &sGreetingCard, 2048, 2688, SQuilloryModel::Inches,
         "Party\r4 x 5.25 in"},
        {"wide half fold", &sGreetingCard, 2048, 1280, SQuilloryModel::Inches, "Party\r8 x 5 in"},
        {"quarter fold on a half-fold panel", &sGreetingCard, 1280, 2048, SQuilloryModel::Inches,
         "Party\r5 x 8 in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(KindFolder(*c.type));
        const fs::path file =
            KindFolder(*c.type) / (std::string("Party.") + c.type->GetFileExtension());
        ASSERT_NO_FATAL_FAILURE(WriteLayouts(file, *c.type, {"01 Party"}, c.type->GetFileType(),
                                             [&](SQuilloryModel& model, std::size_t) {
                                                 for (const HORef<SPanel>& panel : model.Panels()) {
                                                     panel->SetLayoutWidth(c.width);
                                                     panel->SetLayoutHeight(c.height);
                                                 }
                                             }));
        SQuilloryModel::SetNewDocUnits(c.units);
        SQuilloryModel::SetNewCardType(3);
        SCollectionNode* party = FirstLayout(*c.type);
        ASSERT_NE(party, nullptr);
        EXPECT_EQ(Caption(party), c.caption);
        EXPECT_EQ(SQuilloryModel::NewCardType(), 3u) << "new projects keep their fold";
        table->SetCategory(nullptr);
    }
}

// A frame narrower than one cell holds one column, and shrinking to it from three keeps the
// selected layout.
TEST_F(LayoutPreviewTest, NarrowFrameHoldsOneColumn) {
    const fs::path file = KindFolder(sSign) / "Set";
    ASSERT_NO_FATAL_FAILURE(WriteLayouts(file, sSign, {"01 A", "02 B", "03 C"}, FourCC("LAYS")));
    SCollectionCategory* category = Category(sSign);
    ASSERT_NE(category, nullptr);
    ASSERT_EQ(category->GetSubCategories()->size(), 1u);
    auto* set = static_cast<SCollectionCategory*>(category->GetSubCategories()->front());
    set->LoadSubNodes();
    table->SetCategory(set);
    ASSERT_TRUE(table->SelectItem(set->GetSubResources()->begin() + 2));

    const std::vector<UInt8> bytes = TableData(40);
    LDataStream stream(bytes.data(), SInt32(bytes.size()));
    SCategoryPreviewTable narrow(&stream);
    narrow.SetCategory(set);
    for (SPreviewTable* shown :
         {static_cast<SPreviewTable*>(&narrow), static_cast<SPreviewTable*>(table.get())}) {
        if (shown == table.get()) table->ResizeFrameBy(-180, 0, false);
        TableIndexT rows = 0, cols = 0;
        shown->GetTableSize(rows, cols);
        EXPECT_EQ(cols, 1u);
        EXPECT_EQ(rows, 3u);
        unsigned char name[256];
        ASSERT_NE(shown->GetCellItem({3, 1}), nullptr);
        EXPECT_EQ(Text(shown->GetCellItem({3, 1})->GetDescriptor(name)), "C");
    }
    ASSERT_NE(table->GetSelectedItem(), nullptr);
    EXPECT_EQ(table->GetSelectedItem(), set->GetSubResources()->at(2));
}

} // namespace
