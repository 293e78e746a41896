// Edit Selection on project documents: its item text and state by the selection; a text
// edited in the message dialog, a fill in the Customize dialog and a graphic in the graphics
// dialog (over a collection folder of the test's own) each applied to every selected site as
// one undoable step; Cancel changing nothing; a group showing the note and changing nothing.

#include "GUI/EditCommands/EditSelection/SEditSelectionCommandAttachment.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/FileCommands/PreviewTable/SGraphicPreviewTable.h"
#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"
#include "GUI/GraphicsTable/CatalogueNodes.h"
#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/InsertCommands/Dialogs/SSnapperDialog.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseShapesDialog.h"
#include "GUI/InsertCommands/GraphicsDialogs/SGraphicsDialog.h"
#include "GUI/InsertCommands/MessageDialog/SMessageDialog.h"
#include "GUI/ObjectCommands/CustomizeDialog/CustomizeDialogClasses.h"
#include "GUI/Panes/Buttons/SStdButton.h"
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Printing/SPrintout.h"

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Resources/MacResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace ArrangeTest;
namespace fs = std::filesystem;

constexpr CommandT cmd_EditSelection = 1233;

// Once a dialog of the class runs: makes the edits on it, then ends it with the message.
template <class Dialog> class EndDialog : public LPeriodical {
public:
    EndDialog(std::function<void(Dialog&)> edit, MessageT message)
        : mEdit(std::move(edit)), mMessage(message) {
        StartRepeating();
    }
    void SpendTime(const EventRecord&) override {
        for (LCommander* c = LCommander::GetTarget(); c; c = c->GetSuperCommander()) {
            auto* dialog = dynamic_cast<Dialog*>(c);
            if (dialog == nullptr || mDone) continue;
            mDone = true;
            if (mEdit) mEdit(*dialog);
            dialog->ListenToMessage(mMessage, nullptr);
            return;
        }
    }
    bool Ran() const { return mDone; }

private:
    std::function<void(Dialog&)> mEdit;
    MessageT mMessage;
    bool mDone = false;
};

using CatalogueNodes::NameOf;
using CatalogueNodes::Position;

std::string MessageOf(const SSite& site) {
    Handle message = site.MiscMessage();
    return message != nullptr ? std::string(*message) : std::string();
}

class EditSelection : public ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        PaneClasses::RegisterClasses();
        CustomizeTest::RegisterMessageDialogClasses();
        TRegistrar<SStdButton>::Register();
        TRegistrar<SCategoryListBox>::Register();
        TRegistrar<SPrintout>::Register();
        TRegistrar<SSnapperDialog>::Register();
        TRegistrar<SGraphicPreviewTable>::Register();
        const fs::path folder = CollectionFixture::Build(Work() / "Collection");
        CollectionFixture::WriteContainer(folder / "Borders.gfx", {"Wavy", "Dotted"});
        CollectionFixture::WriteContainer(folder / "Backgrounds.gfx", {"Plain", "Linen"});
        mCollection = new SBMFolderGraphicCollection(true, CollectionFixture::Spec(folder), true);
        mRegistry.emplace(mCollection);
        Project({});
        new SEditSelectionCommandAttachment(&Pane(), cmd_EditSelection);
    }
    void TearDown() override {
        CloseAll();
        mRegistry.reset();
        SBrowseGraphicsDialog::sGraphicCatMap.clear();
        SBrowseCategoriesDialog::m_pGraphicCollectionLast = nullptr;
        ArrangeFixture::TearDown();
    }

    // A site of the kind, tagged by its fore shape, at the end of the panel; a group takes the
    // sites added after it as its members.
    SSite& Add(UInt16 kind, UInt8 tag, UInt16 members = 0) {
        HORef<SSite> site = new SSite(kind, 0, {SInt16(tag * 10), 0}, 200, 100, 1,
                                      kind == kTextSite ? "Times" : nullptr);
        site->SetForeShape(tag);
        site->SetGroupCount(members);
        if (kind == kTextSite) site->SetCurrentText(("old " + std::to_string(tag)).c_str());
        if (kind == kGraphicSite || kind == kSymbolSite) site->SetMiscGraphicName("Old");
        site->CalcBoundingRect(Model().Panel()->GetMapping(), nullptr);
        Sites().push_back(site);
        return *site;
    }

    // The site at the place (0 the back-most); the edits may change the tags.
    SSite& At(size_t place) { return **std::next(Sites().begin(), long(place)); }

    std::string ItemText() {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        Pane().ProcessCommandStatus(cmd_EditSelection, enabled, usesMark, mark, name);
        return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
    }

    SGraphicCollection* mCollection = nullptr;
    std::optional<SGraphicRegistry> mRegistry;
};

TEST_F(EditSelection, TheItemNamesWhatIsSelectedAndMixedKindsDisableIt) {
    Add(kGraphicSite, 1);
    Add(kSymbolSite, 2);
    Add(kTextSite, 3);
    Add(kShapeSite, 4);
    Add(kGroupSite, 5, 1);
    Add(kShapeSite, 6);
    struct Case {
        std::vector<UInt8> selected;
        const char* item;
        bool enabled;
    };
    // The item texts are Mac Roman (0xC9 the ellipsis).
    const Case cases[] = {
        {{}, "Edit Selection\xC9", false}, {{1}, "Edit Graphic\xC9", true},
        {{2}, "Edit Graphic\xC9", true},   {{1, 2}, "Edit Graphic\xC9", true},
        {{3}, "Edit Text\xC9", true},      {{4}, "Edit Fill\xC9", true},
        {{5}, "Edit Selection\xC9", true}, {{3, 1}, "Edit Text\xC9", false},
        {{4, 3}, "Edit Fill\xC9", false},  {{1, 4}, "Edit Graphic\xC9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            ::testing::PrintToString(std::vector<int>(c.selected.begin(), c.selected.end())));
        Select(c.selected);
        EXPECT_EQ(ItemText(), c.item);
        EXPECT_EQ(Enabled(cmd_EditSelection), c.enabled);
    }
}

// The text, font and alignment written in the message dialog go to every selected text as one
// step; the one not selected keeps its own; Undo gives the old texts back.
TEST_F(EditSelection, ATextEditedInTheMessageDialogGoesToEverySelectedText) {
    Add(kTextSite, 1);
    Add(kTextSite, 2);
    Add(kTextSite, 3);
    Select({1, 3});
    EndDialog<SMessageDialog> end(
        [](SMessageDialog& dialog) {
            dialog.LoadText(nullptr);
            dialog.InsertText("new words", 9);
            dialog.SetFont("Palatino");
            dialog.SetAlignment(0xF0, 0x20);
        },
        SMessageDialog::msg_MessageOK);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_EditSelection));
    ASSERT_TRUE(end.Ran());
    for (size_t place : {0, 2}) {
        SCOPED_TRACE(place);
        EXPECT_EQ(MessageOf(At(place)), "new words");
        EXPECT_STREQ(At(place).MiscFontName(), "Palatino");
        EXPECT_EQ(At(place).Alignment(0xF0), 0x20);
    }
    EXPECT_EQ(MessageOf(At(1)), "old 2");
    EXPECT_STREQ(At(1).MiscFontName(), "Times");
    EXPECT_EQ(UndoText(), "Undo Edit Selection");
    Undo();
    EXPECT_EQ(MessageOf(At(0)), "old 1");
    EXPECT_EQ(MessageOf(At(2)), "old 3");
    EXPECT_STREQ(At(2).MiscFontName(), "Times");
    EXPECT_FALSE(CanUndo());
    Redo();
    EXPECT_EQ(MessageOf(At(0)), "new words");
    EXPECT_EQ(MessageOf(At(2)), "new words");
}

// A fill's look edited in the Customize dialog goes to every selected fill as one step.
TEST_F(EditSelection, AFillEditedInTheCustomizeDialogGoesToEverySelectedFill) {
    Add(kShapeSite, 1);
    Add(kShapeSite, 2);
    Add(kShapeSite, 3);
    Select({2, 3});
    EndDialog<SCustomizeDialog> end(
        [](SCustomizeDialog& dialog) { dialog.GetWorkingSite()->SetForeShape(9); },
        SCustomizeDialog::msg_CustomizeOK);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_EditSelection));
    ASSERT_TRUE(end.Ran());
    EXPECT_EQ(Order(), (std::vector<int>{1, 9, 9}));
    EXPECT_EQ(UndoText(), "Undo Edit Selection");
    Undo();
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
}

// OK without a change gives the selected fills the selected one's fore shape, its own kept
// (the dialog's preview copy starts from it, not from none).
TEST_F(EditSelection, AFillConfirmedUnchangedKeepsItsForeShape) {
    Add(kShapeSite, 1);
    Add(kShapeSite, 2);
    Add(kShapeSite, 3);
    Select({2, 3});
    EndDialog<SCustomizeDialog> end(nullptr, SCustomizeDialog::msg_CustomizeOK);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_EditSelection));
    ASSERT_TRUE(end.Ran());
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 2}));
}

// A graphic chosen in the graphics dialog replaces the graphic of every selected site; the
// selected site is marked as being replaced.
TEST_F(EditSelection, AGraphicChosenInTheGraphicsDialogGoesToEverySelectedSite) {
    Add(kGraphicSite, 1);
    Add(kGraphicSite, 2);
    Add(kGraphicSite, 3);
    Select({1, 2});
    EndDialog<SGraphicsDialog> end(
        [](SGraphicsDialog& dialog) {
            SCategoryListBox* list = dialog.GetGraphicsList();
            ASSERT_TRUE(list->SelectItem(Position(list->GetCategory(), "Flowers")));
            dialog.OnGraphicChanged();
            SGraphicPreviewTable* table = dialog.GetThumbnails();
            ASSERT_TRUE(table->SelectItem(Position(table->GetCategory(), "Rose")));
            dialog.OnDialogMessage(SGraphicsDialog::msg_GraphicSelected);
        },
        SGraphicsDialog::msg_InsertGraphic);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_EditSelection));
    ASSERT_TRUE(end.Ran());
    EXPECT_EQ(std::string(At(0).MiscGraphicName()), "Rose");
    EXPECT_EQ(std::string(At(1).MiscGraphicName()), "Rose");
    EXPECT_EQ(std::string(At(2).MiscGraphicName()), "Old");
    EXPECT_TRUE(At(0).IsReplacing());
    EXPECT_EQ(UndoText(), "Undo Edit Selection");
    Undo();
    EXPECT_EQ(std::string(At(0).MiscGraphicName()), "Old");
    EXPECT_EQ(std::string(At(1).MiscGraphicName()), "Old");
}

// A basic shape is edited in the basic-shapes browser, a border or background graphic in the
// dialog of borders and backgrounds, any other graphic in the graphics dialog.
TEST_F(EditSelection, EachGraphicOpensTheDialogOfItsKind) {
    struct Case {
        const char* name;
        UInt16 kind;
        UInt16 flags;
        const std::type_info& dialog;
    };
    const Case cases[] = {
        {"basic shape", kSymbolSite, kSiteBasic, typeid(SBrowseShapesDialog)},
        {"border", kGraphicSite, kSiteBorder, typeid(SSpecialGraphicsDialog)},
        {"background", kGraphicSite, kSiteBackground, typeid(SSpecialGraphicsDialog)},
        {"plain graphic", kGraphicSite, 0, typeid(SGraphicsDialog)},
    };
    UInt8 tag = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Add(c.kind, ++tag).SetInternalStatusFlag(c.flags);
        Select({tag});
        const std::type_info* shown = nullptr;
        EndDialog<SBrowseGraphicsDialog> end(
            [&](SBrowseGraphicsDialog& dialog) { shown = &typeid(dialog); }, msg_Cancel);
        ASSERT_TRUE(Pane().ProcessCommand(cmd_EditSelection));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(*shown, c.dialog) << shown->name();
        EXPECT_FALSE(CanUndo());
    }
}

// Cancel or the close box in any of the editors changes nothing and posts nothing.
TEST_F(EditSelection, CancelChangesNothing) {
    Add(kTextSite, 1);
    Add(kShapeSite, 2);
    Add(kGraphicSite, 3);
    for (UInt8 tag : {1, 2, 3}) {
        for (MessageT message : {MessageT(msg_Cancel), MessageT(cmd_Close)}) {
            SCOPED_TRACE(std::to_string(tag) + " " + std::to_string(message));
            Select({tag});
            EndDialog<SCustomizeDialog> customize(
                [](SCustomizeDialog& dialog) { dialog.GetWorkingSite()->SetForeShape(9); },
                message);
            EndDialog<SGraphicsDialog> graphics(nullptr, message);
            ASSERT_TRUE(Pane().ProcessCommand(cmd_EditSelection));
            EXPECT_TRUE(customize.Ran() || graphics.Ran());
            EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
            EXPECT_EQ(MessageOf(At(0)), "old 1");
            EXPECT_EQ(std::string(At(2).MiscGraphicName()), "Old");
            EXPECT_FALSE(At(2).IsReplacing());
            EXPECT_FALSE(CanUndo());
        }
    }
}

// A group shows note alert 1233 with its text and nothing changes.
TEST_F(EditSelection, AGroupShowsTheNoteAndChangesNothing) {
    Add(kGroupSite, 1, 2);
    Add(kTextSite, 2);
    Add(kShapeSite, 3);
    Select({1});
    ASSERT_TRUE(Enabled(cmd_EditSelection));
    DocumentTest::AlertAnswers answers;
    StNestedLoopTicker ticker;
    EndDialog<SCustomizeDialog> customize(nullptr, msg_Cancel);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_EditSelection));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown().front().icon, kAlertNoteAlert);
    Str255 note;
    GetIndString(note, 1233, 7);
    EXPECT_EQ(answers.Shown().front().first, DocumentTest::Title(note));
    EXPECT_FALSE(customize.Ran());
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MessageOf(At(1)), "old 2");
    EXPECT_FALSE(CanUndo());
}

} // namespace
