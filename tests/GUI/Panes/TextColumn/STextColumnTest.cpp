#include "TextColumnSupport.h"

#include "Platform/Framework/LListener.h"

namespace {

using TextColumn = TextColumnWindow;

TEST_F(TextColumn, TheFirstSelectedRowIsTheValueAndItsTextTheDescriptor) {
    EXPECT_TRUE(column->GetCustomHilite());
    // Nothing selected: value 0, no text, and a descriptor set changes no row.
    EXPECT_EQ(column->GetValue(), 0);
    EXPECT_EQ(Descriptor(), "");
    column->SetDescriptor(Bytes(Pascal("Lost")));
    for (TableIndexT row = 1; row <= 4; ++row)
        EXPECT_NE(column->GetCellData({row, 1}), "Lost");
    struct Step {
        SInt32 set;
        SInt32 value;
        const char* text;
    };
    const Step steps[] = {
        {0, 0, ""},       // 0 names no row
        {3, 3, "Gamma"},  // selects the third row
        {5, 3, "Gamma"},  // beyond the last row: nothing
        {-1, 3, "Gamma"}, // no row
        {1, 1, "Alpha"},  {4, 4, "Delta"},
    };
    for (const Step& step : steps) {
        column->SetValue(step.set);
        EXPECT_EQ(column->GetValue(), step.value) << "set " << step.set;
        EXPECT_EQ(Descriptor(), step.text) << "set " << step.set;
    }
    // The value selects its row alone; with more rows selected the first counts.
    column->SelectCell({2, 1});
    EXPECT_EQ(column->GetValue(), 2);
    column->SetValue(3);
    EXPECT_FALSE(column->CellIsSelected({2, 1}) || column->CellIsSelected({4, 1}));
    column->SetDescriptor(Bytes(Pascal("Gamma rays")));
    EXPECT_EQ(column->GetCellData({3, 1}), "Gamma rays");
    EXPECT_EQ(Descriptor(), "Gamma rays");
    const std::string longText(300, 'x');
    column->SetCellData({3, 1}, longText);
    EXPECT_EQ(Descriptor(), std::string(255, 'x'));
}

// Every change of the selection broadcasts the value message with the value; without one,
// nothing is sent.
TEST_F(TextColumn, ASelectionChangeBroadcastsTheValue) {
    struct Values : LListener {
        void ListenToMessage(MessageT message, void* param) override {
            heard.push_back({message, *static_cast<SInt32*>(param)});
        }
        std::vector<std::pair<MessageT, SInt32>> heard;
    } values;
    column->AddListener(&values);
    column->SetValue(2);
    EXPECT_TRUE(values.heard.empty());
    column->SetValueMessage(4100);
    column->SetValue(3);
    column->UnselectAllCells();
    using Heard = std::vector<std::pair<MessageT, SInt32>>;
    // Selecting row 3 alone first takes row 2 away.
    EXPECT_EQ(values.heard, (Heard{{4100, 0}, {4100, 3}, {4100, 0}}));
}

} // namespace
