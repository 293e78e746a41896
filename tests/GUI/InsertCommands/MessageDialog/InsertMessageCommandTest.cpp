// Insert Message on project documents: OK puts one new text site at the canvas's insert pivot
// in the project's current font with what the dialog's working copy holds, as one step undone
// and redone; the current label follows the dialog's; Cancel inserts nothing; a date field comes
// back as the date it was.

#include "GUI/InsertCommands/MessageDialog/SMessageCommandAttachment.h"
#include "GUI/InsertCommands/MessageDialog/SMessageDialog.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"
#include "GUI/ObjectCommands/CustomizeDialog/CustomizeDialogClasses.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Sites/SVexMessage.h"

#include "Drawlib/d_colorset.h"

#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/UControlRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using namespace ArrangeTest;

constexpr CommandT cmd_Message = 3101;
// The byte that opens a field in message text. It is joined on as a separate character because a
// hex escape takes in every hex digit after it: written in one literal, \x01DA0E would be read as
// a single escape.
constexpr char kEscape = '\x01';

// Once the dialog runs: makes the edits on it, then ends it with the message.
class EndDialog : public LPeriodical {
public:
    // Build this before sending the command: ProcessCommand comes back only when the dialog has
    // ended, and it is this periodical that ends it.
    EndDialog(std::function<void(SMessageDialog&)> edit, MessageT message)
        : mEdit(std::move(edit)), mMessage(message) {
        StartRepeating();
    }
    void SpendTime(const EventRecord&) override {
        // Looks for the dialog from the current target upwards; while it is not in the chain
        // nothing happens, and the next call tries again.
        for (LCommander* c = LCommander::GetTarget(); c; c = c->GetSuperCommander()) {
            auto* dialog = dynamic_cast<SMessageDialog*>(c);
            if (dialog == nullptr || mDone) continue;
            // Set before the edits, so that a call arriving while they run cannot make them a
            // second time.
            mDone = true;
            // An empty function is allowed and ends the dialog without edits.
            if (mEdit) mEdit(*dialog);
            dialog->ListenToMessage(mMessage, nullptr);
            return;
        }
    }

private:
    std::function<void(SMessageDialog&)> mEdit;
    MessageT mMessage;
    bool mDone = false;
};

// Reads up to the first NUL, so the closing one is left out; a site without a message gives an
// empty string.
std::string MessageOf(const SSite& site) {
    Handle message = site.MiscMessage();
    return message != nullptr ? std::string(*message, std::strlen(*message)) : std::string();
}

class InsertMessageCommand : public ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        // The dialog is built from layouts, which can only make panes of registered classes, so
        // this comes before any command.
        CustomizeTest::RegisterMessageDialogClasses();
        Project({});
        // The tests reach the attachment only through the pane's ProcessCommand, with the same
        // command number.
        new SMessageCommandAttachment(&Pane(), cmd_Message);
    }
    // Replaces the message field's text by the message text.
    static void Write(SMessageDialog& dialog, const std::string& text) {
        // The field is emptied first, since inserting alone would add to the text already there.
        dialog.LoadText(nullptr);
        dialog.InsertText(text.data(), UInt32(text.size()));
    }
};

TEST_F(InsertMessageCommand, OKInsertsTheWorkingCopysLookAsOneStep) {
    // Taken before the command runs, as the place where the new site is expected.
    const APoint pivot = Pane().GetInsertPivot();
    UInt16 newBitZero = 0;
    EndDialog end(
        [&](SMessageDialog& dialog) {
            Write(dialog, "Hello");
            dialog.SetModifier(0x0010);
            // The first number is the mask of the bits to change, the second their new value; the
            // check below reads back 0x20 under the same mask.
            dialog.SetAlignment(0xF0, 0x20);
            SSite& copy = *dialog.GetWorkingSite();
            copy.SetForeShape(7);
            // Bit 0 belongs to the new site: the copy's is not carried over.
            newBitZero = copy.GetSite().modifier & 1;
            // Flipped after it was noted, so the two outcomes differ: if the bit was 0, the copy
            // ends with 1 and the new site must still have 0.
            copy.ToggleModifier(0x0001);
        },
        SMessageDialog::msg_MessageOK);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_Message));
    ASSERT_EQ(Sites().size(), 1u);
    const SSite& site = *Sites().front();
    EXPECT_EQ(site.SiteType(), kTextSite);
    EXPECT_EQ(MessageOf(site), "Hello");
    EXPECT_STREQ(site.MiscFontName(), Model().GetCurrentFont());
    EXPECT_EQ(site.GetPlacement().pivot.x, pivot.x);
    EXPECT_EQ(site.GetPlacement().pivot.y, pivot.y);
    EXPECT_TRUE(site.HasModifier(0x0010));
    EXPECT_EQ(site.GetSite().modifier & 1, newBitZero);
    EXPECT_EQ(site.Alignment(0xF0), 0x20);
    EXPECT_EQ(site.ForeShape(), 7);
    EXPECT_EQ(site.GetAllLabels(), 1);
    EXPECT_TRUE(site.CurrentOrGroupSelected());
    EXPECT_EQ(UndoText(), "Undo Insert Message");
    // The reference to the site is not used from here on: undo takes the site out of the panel, so
    // the check after redo fetches it again.
    Undo();
    EXPECT_TRUE(Sites().empty());
    Redo();
    ASSERT_EQ(Sites().size(), 1u);
    EXPECT_EQ(MessageOf(*Sites().front()), "Hello");
}

// The working copy's colours, given as a canned set or as a list of the user's, and its
// gradient come over to the new site with its font and effect.
TEST_F(InsertMessageCommand, OKCarriesTheCopysFontEffectColoursAndGradient) {
    constexpr UInt16 kFiveSurfaces = 100;
    struct Case {
        const char* name;
        UInt16 colorSet; // 0: the list below
        FillStyle gradient;
    };
    // Between them the cases cover both ways of giving colours, by set number and by list, and a
    // gradient laid over a set.
    const Case cases[] = {
        {"a canned set", 16, kSolidFill},
        {"a list of the user's", 0, kSolidFill},
        {"a canned set under a gradient", 16, kLinearGradientFill},
    };
    // Nothing is undone between cases, so the panel grows to 1, 2 and 3 sites and the newest is
    // the last.
    size_t inserted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string colors;
        GradientSiteData gradient{};
        // Each case needs its own object, as one ends a single dialog only.
        EndDialog end(
            [&](SMessageDialog& dialog) {
                Write(dialog, "Look");
                dialog.SetFont("Palatino");
                dialog.SetEffectCode(kFiveSurfaces);
                SSite& copy = *dialog.GetWorkingSite();
                const UInt8 list[kSiteColorCount] = {0, 0, 9, 44, 5};
                // The second case passes set 0 with the list and custom number 0; the others pass
                // set 16 with no list and kNoCustomColorset.
                copy.SetColorSet(c.colorSet, c.colorSet == 0 ? list : nullptr,
                                 c.colorSet == 0 ? 0 : kNoCustomColorset, nullptr);
                if (c.gradient != kSolidFill) {
                    copy.SetGradientStyle(c.gradient);
                    // Read after the style is set and then written back whole, so only the angle,
                    // outline width and end colour change.
                    GradientSiteData data = copy.GetGradientData();
                    data.angle = 45;
                    data.outlineWidth = 3;
                    data.end = RGBColor{0xFFFF, 0, 0x8000};
                    copy.SetGradientData(&data);
                }
                // The expected look is what the copy itself reports after all the edits, copied by
                // value while the dialog is still running.
                colors.assign(reinterpret_cast<const char*>(copy.GetColorSetColors()),
                              kSiteColorCount);
                gradient = copy.GetGradientData();
            },
            SMessageDialog::msg_MessageOK);
        ASSERT_TRUE(Pane().ProcessCommand(cmd_Message));
        ASSERT_EQ(Sites().size(), ++inserted);
        SSite& site = *Sites().back();
        EXPECT_STREQ(site.MiscFontName(), "Palatino");
        EXPECT_EQ(site.EffectCode(), kFiveSurfaces);
        // Compared by count and not as C strings, because colour bytes may be zero.
        EXPECT_EQ(
            std::string(reinterpret_cast<const char*>(site.GetColorSetColors()), kSiteColorCount),
            colors);
        EXPECT_EQ(site.GradientStyle(), c.gradient);
        // Compares the whole record, so a field lost on the way shows even if it is not one of the
        // three set above.
        EXPECT_EQ(std::memcmp(&site.GetGradientData(), &gradient, sizeof gradient), 0);
    }
}

TEST_F(InsertMessageCommand, TheCurrentLabelBecomesTheDialogs) {
    Model().SetLabelCount(3);
    EndDialog end(
        [&](SMessageDialog& dialog) {
            // All-labels goes off and the label is chosen before the text is written, so that the
            // text belongs to the third label.
            dialog.SetAllLabels(0);
            dialog.SetCurrentLabel(2);
            Write(dialog, "third");
        },
        SMessageDialog::msg_MessageOK);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_Message));
    ASSERT_EQ(Sites().size(), 1u);
    EXPECT_EQ(Model().GetCurrentLabel(), 2);
    const SSite& site = *Sites().front();
    EXPECT_EQ(site.GetAllLabels(), 0);
    EXPECT_EQ(site.GetCurrentRecord(), 2);
    // Labels count from 0 and their texts are parted by tabs: label 2 follows two empty texts,
    // hence two tabs before the word.
    EXPECT_EQ(std::string(*site.MiscMessage()), "\t\tthird");
}

TEST_F(InsertMessageCommand, CancelInsertsNothingAndLeavesTheCustomClassAtMinus99) {
    for (MessageT message : {MessageT(msg_Cancel), MessageT(cmd_Close)}) {
        SCOPED_TRACE(message);
        // Starts from another value, so that the -99 found afterwards must come from the command.
        Model().CustomClass() = 3;
        EndDialog end([](SMessageDialog& dialog) { Write(dialog, "gone"); }, message);
        // A cancelled dialog still counts as a handled command, so this is true although nothing
        // is inserted.
        ASSERT_TRUE(Pane().ProcessCommand(cmd_Message));
        EXPECT_TRUE(Sites().empty());
        EXPECT_FALSE(CanUndo());
        EXPECT_EQ(Model().CustomClass(), -99);
    }
}

// A message written in and cancelled leaves the steps before it as they were.
TEST_F(InsertMessageCommand, ACancelledMessageLeavesTheStepsBeforeIt) {
    {
        EndDialog end([](SMessageDialog& dialog) { Write(dialog, "kept"); },
                      SMessageDialog::msg_MessageOK);
        ASSERT_TRUE(Pane().ProcessCommand(cmd_Message));
    }
    {
        EndDialog end(
            [](SMessageDialog& dialog) {
                Write(dialog, "gone");
                dialog.SetModifier(0x0010);
                // Sends a text change through the dialog as well, so that the cancelled dialog has
                // had more than plain setter calls.
                dialog.OnDialogMessage(SMessageDialog::msg_ChangeText);
            },
            msg_Cancel);
        ASSERT_TRUE(Pane().ProcessCommand(cmd_Message));
    }
    ASSERT_EQ(Sites().size(), 1u);
    EXPECT_EQ(MessageOf(*Sites().front()), "kept");
    ASSERT_TRUE(CanUndo());
    EXPECT_EQ(UndoText(), "Undo Insert Message");
    // One undo must empty the panel; a step left behind by the cancelled dialog would be undone
    // first and the site would remain.
    Undo();
    EXPECT_TRUE(Sites().empty());
}

TEST_F(InsertMessageCommand, ADateFieldComesBackAsTheSameDate) {
    const std::string message = std::string("Due ") + kEscape + "DA0E0A1B2C3 " + kEscape + "VS";
    EndDialog end([&](SMessageDialog& dialog) { Write(dialog, message); },
                  SMessageDialog::msg_MessageOK);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_Message));
    ASSERT_EQ(Sites().size(), 1u);
    const SSite& site = *Sites().front();
    EXPECT_EQ(MessageOf(site), message);
    // What the canvas draws: the same date and version as the text it was written from.
    Handle original = NewHandleClear(SInt32(message.size() + 1));
    std::memcpy(*original, message.data(), message.size());
    // Each result is copied into a string at once, before the next call and before the handle is
    // disposed of.
    const std::string drawn(&SVexMessage::ExpandTextFields(site.MiscMessage(), nullptr)[0]);
    const std::string expected(&SVexMessage::ExpandTextFields(original, nullptr)[0]);
    DisposeHandle(original);
    EXPECT_EQ(drawn, expected);
    EXPECT_NE(drawn.find("Due "), std::string::npos);
    // With both fields expanded to nothing, "Due " and the space between them would leave 5
    // characters; anything longer shows that a field was drawn, which two equal but empty
    // expansions would not.
    EXPECT_GT(drawn.size(), std::string("Due  ").size());
}

} // namespace
