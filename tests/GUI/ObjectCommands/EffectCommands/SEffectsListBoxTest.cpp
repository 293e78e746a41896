// The Customize dialog's list of one effect parameter, built from a layout: the rows of the
// list a parameter record names, its choice selected, and nobody told of the selection.

#include "GUI/ObjectCommands/EffectCommands/SEffectsListBox.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Counter : public LListener {
public:
    void ListenToMessage(MessageT, void*) override { ++heard; }
    int heard = 0;
};

class EffectsListBox : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        const std::string bytes = TestFiles::ReadFile(BM_EFFECTS_LIST_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        TRegistrar<LWindow>::Register();
        TRegistrar<SEffectsListBox>::Register();
        mWindow.reset(LWindow::CreateWindow(7110, &mCommander));
        ASSERT_NE(mWindow, nullptr);
        list = dynamic_cast<SEffectsListBox*>(mWindow->FindPaneByID(FourCC("List")));
        ASSERT_NE(list, nullptr);
        list->AddListener(&counter);
    }
    void TearDown() override {
        mWindow.reset();
        URegistrar::DisposeClassTable();
        CloseResFile(mLayouts);
        WindowsReset();
    }

    // The rows' texts, the selected ones marked with a star.
    std::vector<std::string> Rows() const {
        TableIndexT rows = 0, cols = 0;
        list->GetTableSize(rows, cols);
        std::vector<std::string> texts;
        for (TableIndexT row = 1; row <= rows; ++row)
            texts.push_back((list->CellIsSelected({row, 1}) ? "*" : "") +
                            list->GetCellData({row, 1}));
        return texts;
    }
    static CusEffect Record(SInt32 code, SInt16 choice) {
        CusEffect record{};
        record.parameter = code;
        record.choice = choice;
        return record;
    }

    SEffectsListBox* list = nullptr;
    Counter counter;

private:
    LCommander mCommander{nullptr};
    std::unique_ptr<LWindow> mWindow;
    SInt16 mLayouts = -1;
};

TEST_F(EffectsListBox, ShowsTheRecordsListAndSelectsItsChoiceTellingNoOne) {
    // It starts as the list of code 15: its layout's rows stay.
    list->SetCellData({1, 1}, "first");
    list->SetCellData({2, 1}, "second");
    list->ListEffects(Record(15, 1));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"first", "*second"}));

    list->ListEffects(Record(4, 1));
    EXPECT_EQ(list->GetEffectCode(), 4);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"n42", "*n43"}));

    // Lists 13 and 14 share their first items with list 10 and differ in length.
    list->ListEffects(Record(13, 8));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"n66", "n67", "n68", "n69", "n70", "n71", "n72",
                                                "n73", "*n74"}));
    // The same list only moves the selection: a row changed by hand stays.
    list->SetCellData({3, 1}, "kept");
    list->ListEffects(Record(13, 0));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"*n66", "n67", "kept", "n69", "n70", "n71", "n72",
                                                "n73", "n74"}));
    list->ListEffects(Record(14, 9));
    EXPECT_EQ(Rows().size(), 10u);
    EXPECT_EQ(Rows().back(), "*n75");

    // A choice the list lacks selects nothing; code 16 has no list.
    list->ListEffects(Record(0, 26));
    EXPECT_EQ(Rows().size(), 26u);
    EXPECT_EQ(Rows().front(), "n1");
    EXPECT_EQ(list->GetValue(), 0);
    list->ListEffects(Record(16, 0));
    EXPECT_TRUE(Rows().empty());

    EXPECT_EQ(counter.heard, 0);
}

} // namespace
