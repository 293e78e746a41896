// The merge fields' table built from its layout: its two columns (a third of the width and the
// rest, the first highlighted), and its cells (the field's name and the current record's value,
// empty without merge information and past the fields), as the table's drawing reads them.

#include "GUI/FileCommands/MergeTable/SMergeTable.h"

#include "GUI/FileCommands/SMergeInfo.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

MergeFieldList Strings(const std::vector<std::string>& texts) {
    MergeFieldList list;
    for (const std::string& text : texts)
        list.push_back(new std::string(text));
    return list;
}

class MergeTable : public testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        const std::string bytes = TestFiles::ReadFile(BM_MERGE_TABLE_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        TRegistrar<SMergeTable>::Register();
        Handle layout = GetResource(FourCC("PPob"), 7700);
        ASSERT_NE(layout, nullptr);
        mMade = UReanimator::AllObjectsFromBytes(*layout, SInt32(GetHandleSize(layout)));
        ASSERT_EQ(mMade.size(), 1u);
        table = dynamic_cast<SMergeTable*>(mMade[0].attachable);
        ASSERT_NE(table, nullptr);
    }
    void TearDown() override {
        if (!mMade.empty()) mMade[0].destroy(mMade[0].object);
        URegistrar::DisposeClassTable();
        CloseResFile(mLayouts);
        WindowsReset();
    }
    // The cell's text as the table's drawing asks for it, through the framework's table.
    std::string Cell(TableIndexT row, TableIndexT col, UInt32 room = 255) const {
        std::string text(room, '\0');
        UInt32 size = room;
        static_cast<const LTableView*>(table)->GetCellData({row, col}, text.data(), size);
        text.resize(size);
        return text;
    }

    SMergeTable* table = nullptr;

private:
    SInt16 mLayouts = -1;
    std::vector<SLayoutObject> mMade;
};

TEST_F(MergeTable, TwoColumnsOfAThirdAndTheRestWithTheFirstHighlighted) {
    TableIndexT rows = 0, cols = 0;
    table->GetTableSize(rows, cols);
    EXPECT_EQ(cols, 2u);
    EXPECT_EQ(table->GetColWidth(1), 100);
    EXPECT_EQ(table->GetColWidth(2), 201);
    EXPECT_EQ(table->GetHighlightedColumn(), 1u);
}

TEST_F(MergeTable, CellsAreTheFieldsNamesAndTheCurrentValues) {
    table->InsertRows(3, 0);
    // Without merge information every cell is empty.
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(1, 2), "");

    SMergeInfo info;
    info.SetFieldNames(Strings({"Name", "City"}));
    info.SetFieldValues(Strings({"Ann", "Oslo"}), 2);
    table->SetMergeInfo(&info);
    struct Case {
        TableIndexT row, col;
        const char* text;
    };
    for (const Case& c : {Case{1, 1, "Name"}, Case{1, 2, "Ann"}, Case{2, 1, "City"},
                          Case{2, 2, "Oslo"}, Case{3, 1, ""}, Case{3, 2, ""}, Case{1, 3, ""}})
        EXPECT_EQ(Cell(c.row, c.col), c.text) << c.row << "," << c.col;
    // No more than the room given.
    EXPECT_EQ(Cell(2, 2, 2), "Os");
    // Another record's values are shown as they come.
    info.SetFieldValues(Strings({"Bo"}), 2);
    EXPECT_EQ(Cell(1, 2), "Bo");
    EXPECT_EQ(Cell(2, 2), "");
}

} // namespace
