// Customize on project documents: its state by the selection (groups, kinds, graphics of the
// fixed categories); the dialog that fits the current site; Cancel posting nothing; OK, even
// without a change, posting one step unless the project is read-only or the panel has lost
// its sites; a graphic in its own colours passing them on with its variations; and Undo and
// Redo giving every selected site its old and new look field by field.

#include "GUI/ObjectCommands/CustomizeCommand/SCustomizeEffectCommandAttachment.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"
#include "GUI/InsertCommands/MessageDialog/SMessageDialog.h"
#include "GUI/ObjectCommands/CustomizeActions/SiteLook.h"
#include "GUI/ObjectCommands/CustomizeDialog/CustomizeDialogClasses.h"
#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"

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

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace ArrangeTest;
using CustomizeTest::Look;
using CustomizeTest::LookOf;

constexpr CommandT cmd_Customize = 3501;

// Once a Customize dialog (or the message dialog on it) runs: notes its class, makes the edits
// on it, then ends it with the message.
class EndDialog : public LPeriodical {
public:
    EndDialog(std::function<void(SCustomizeDialog&)> edit, MessageT message)
        : mEdit(std::move(edit)), mMessage(message) {
        StartRepeating();
    }
    void SpendTime(const EventRecord&) override {
        for (LCommander* c = LCommander::GetTarget(); c; c = c->GetSuperCommander()) {
            auto* dialog = dynamic_cast<SCustomizeDialog*>(c);
            if (dialog == nullptr || mShown != nullptr) continue;
            mShown = &typeid(*dialog);
            if (mEdit) mEdit(*dialog);
            dialog->ListenToMessage(mMessage, nullptr);
            return;
        }
    }
    // The class of the dialog that ran, null when none did.
    const std::type_info* Shown() const { return mShown; }

private:
    std::function<void(SCustomizeDialog&)> mEdit;
    MessageT mMessage;
    const std::type_info* mShown = nullptr;
};

class CustomizeCommand : public ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        PaneClasses::RegisterClasses();
        CustomizeTest::RegisterMessageDialogClasses();
        Project({});
        new SCustomizeEffectCommandAttachment(&Pane(), cmd_Customize);
    }

    // A site of the kind at the end of the panel, tagged by its fore shape, side by side with
    // the others; a group takes the sites added after it as its members.
    SSite& Add(UInt16 kind, UInt8 tag, UInt16 members = 0, UInt16 category = 0) {
        HORef<SSite> site = new SSite(kind, 0, {SInt16(tag * 150 - 900), 0}, 120, 80, 1,
                                      kind == kTextSite ? "Times" : nullptr);
        site->SetForeShape(tag);
        site->SetGroupCount(members);
        site->SetMiscGraphicCategory(category);
        if (kind == kTextSite) site->SetCurrentText(("old " + std::to_string(tag)).c_str());
        site->CalcBoundingRect(Model().Panel()->GetMapping(), nullptr);
        Sites().push_back(site);
        return *site;
    }
    SSite& At(size_t place) { return **std::next(Sites().begin(), long(place)); }
    std::vector<Look> Looks() {
        std::vector<Look> looks;
        for (const HORef<SSite>& site : Sites())
            looks.push_back(LookOf(*site));
        return looks;
    }

    // Chooses Customize; the dialog ends with the message after the edits.
    void Customize(std::function<void(SCustomizeDialog&)> edit, MessageT message,
                   const std::type_info& dialog = typeid(SCustomizeDialog)) {
        EndDialog end(std::move(edit), message);
        ASSERT_TRUE(Pane().ProcessCommand(cmd_Customize));
        ASSERT_NE(end.Shown(), nullptr);
        EXPECT_EQ(*end.Shown(), dialog) << end.Shown()->name();
    }
};

TEST_F(CustomizeCommand, ItIsEnabledForACurrentSiteOfOneKindWithoutGroupsOrFixedGraphics) {
    Add(kGraphicSite, 1);
    Add(kTextSite, 2);
    Add(kShapeSite, 3);
    Add(kSymbolSite, 4);
    Add(kGroupSite, 5, 1);
    Add(kShapeSite, 6);
    for (UInt16 category : {200, 238, 241, 244, 237, 245, 201})
        Add(kGraphicSite, UInt8(category - 193), 0, category);
    struct Case {
        std::vector<UInt8> selected;
        bool enabled;
    };
    // Tags 7, 45, 48, 51 are graphics of the fixed categories 200, 238, 241, 244; 44, 52, 8
    // of 237, 245, 201.
    const Case cases[] = {
        {{}, false},     {{1}, true},     {{2}, true},     {{3}, true},     {{4}, true},
        {{3, 6}, true},  {{5}, false},    {{6, 5}, false}, {{2, 1}, false}, {{3, 2}, false},
        {{1, 4}, false}, {{4, 3}, false}, {{7}, false},    {{45}, false},   {{48}, false},
        {{51}, false},   {{44}, true},    {{52}, true},    {{8}, true},     {{1, 44, 52}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            ::testing::PrintToString(std::vector<int>(c.selected.begin(), c.selected.end())));
        Select(c.selected);
        EXPECT_EQ(Enabled(cmd_Customize), c.enabled);
    }
}

// A text opens the message dialog, a symbol, shape or graphic the Customize dialog; Cancel
// leaves every site as it was and posts nothing, whatever the dialog changed on its copy.
TEST_F(CustomizeCommand, EachKindOpensItsDialogAndCancelChangesNothing) {
    struct Case {
        const char* name;
        UInt16 kind;
        const std::type_info& dialog;
    };
    const Case cases[] = {
        {"text", kTextSite, typeid(SMessageDialog)},
        {"shape", kShapeSite, typeid(SCustomizeDialog)},
        {"graphic", kGraphicSite, typeid(SCustomizeDialog)},
        {"symbol", kSymbolSite, typeid(SCustomizeDialog)},
    };
    UInt8 tag = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Add(c.kind, ++tag);
        Select({tag});
        const std::vector<Look> before = Looks();
        Customize([](SCustomizeDialog& dialog) { dialog.GetWorkingSite()->SetForeShape(30); },
                  msg_Cancel, c.dialog);
        EXPECT_EQ(Looks(), before);
        EXPECT_FALSE(CanUndo());
    }
}

// OK without a change still posts the step, unless the project is read-only or the panel has
// no sites left to edit.
TEST_F(CustomizeCommand, OKWithoutAChangePostsUnlessNothingCanBeEdited) {
    struct Case {
        const char* name;
        bool readOnly;
        bool emptied;
        bool posted;
    };
    const Case cases[] = {
        {"editable", false, false, true},
        {"read-only", true, false, false},
        {"emptied panel", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseAll();
        Project({});
        new SCustomizeEffectCommandAttachment(&Pane(), cmd_Customize);
        Add(kShapeSite, 1);
        Add(kShapeSite, 2);
        Select({1});
        Model().SetReadOnly(c.readOnly);
        Customize(
            [&](SCustomizeDialog&) {
                if (!c.emptied) return;
                Pane().ClearAllSelections();
                Sites().clear();
            },
            SCustomizeDialog::msg_CustomizeOK);
        EXPECT_EQ(CanUndo(), c.posted);
        if (c.posted) {
            EXPECT_EQ(UndoText(), "Undo Customize");
        }
    }
}

// A graphic in its own default colours with both colour variations (graphic colour word
// 0x6000) gives every selected graphic its default colours with both variations: a bitmap
// reads colour set 0xF006.
TEST_F(CustomizeCommand, AGraphicInItsOwnColoursPassesThemOnWithItsVariations) {
    Add(kGraphicSite, 1);
    Add(kGraphicSite, 2).SetBitmap();
    Add(kGraphicSite, 3);
    for (const HORef<SSite>& site : Sites()) {
        site->SetNotDefaultColor();
        site->SetMiscGraphicColor(0x8000);
    }
    Select({1, 2});
    Customize(
        [](SCustomizeDialog& dialog) {
            dialog.GetWorkingSite()->SetDefaultColor();
            dialog.GetWorkingSite()->SetMiscGraphicColor(0x6000);
        },
        SCustomizeDialog::msg_CustomizeOK);
    for (size_t place : {0, 1}) {
        SCOPED_TRACE(place);
        EXPECT_TRUE(At(place).DefaultColor());
        EXPECT_EQ(At(place).MiscGraphicColor() & 0xE000, 0x6000);
    }
    UInt8 colors[kSiteColorCount] = {};
    SInt16 customClass = 0;
    EXPECT_EQ(At(1).GetColorSet(colors, customClass, nullptr), 0xF006);
    EXPECT_FALSE(At(2).DefaultColor());
    EXPECT_EQ(At(2).MiscGraphicColor(), 0x8000);
}

// The selected sites, each of its own look, take the edited copy's; Undo gives each its own
// back field by field, Redo the new look again.
TEST_F(CustomizeCommand, UndoGivesEverySelectedSiteItsOwnLookAndRedoTheNewOne) {
    for (UInt8 tag : {1, 2, 3}) {
        SSite& site = Add(kShapeSite, tag);
        for (int i = 0; i < kSiteColorCount; ++i)
            site.GetSite().colorSetColors[i] = UInt8(tag * 30 + i);
        site.SetGradientStyle(FillStyle(tag % 3));
    }
    const std::vector<Look> before = Looks();
    Select({2, 1});
    Customize(
        [](SCustomizeDialog& dialog) {
            SSite& working = *dialog.GetWorkingSite();
            working.SetForeShape(9);
            for (int i = 0; i < kSiteColorCount; ++i)
                working.GetSite().colorSetColors[i] = UInt8(200 - i);
            working.SetGradientStyle(kRadialGradientFill);
        },
        SCustomizeDialog::msg_CustomizeOK);
    const std::vector<Look> after = Looks();
    EXPECT_EQ(after[0], after[1]);
    EXPECT_EQ(after[0].foreShape, 9);
    EXPECT_EQ(after[0].gradientStyle, kRadialGradientFill);
    EXPECT_NE(after[0].colors, before[0].colors);
    EXPECT_EQ(after[2], before[2]);
    Undo();
    EXPECT_EQ(Looks(), before);
    EXPECT_FALSE(CanUndo());
    Redo();
    EXPECT_EQ(Looks(), after);
}

} // namespace
