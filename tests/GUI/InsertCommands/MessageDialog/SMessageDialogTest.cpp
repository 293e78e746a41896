// The message dialog headless, through its panes and messages: the font menu, the style,
// modifier and alignment controls, the texts of all labels or of each, the sentiments and their
// buttons, the merge menu, and the text written back through the message field.

#include "MessageDialogTestSupport.h"

#include "GUI/InsertCommands/Dialogs/SSpecialDialog.h"
#include "GUI/ObjectCommands/EffectSpec/SEffectSpec.h"

#include "Platform/Framework/Application/DialogMessagePresser.h"
#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/Controls/LTabsControl.h"
#include "Platform/Framework/LPeriodical.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Opens a field inside the message text; the code of the field, such as M03 for a merge field,
// follows it directly.
constexpr char kEscape = '\x01';

TEST_F(MessageDialogTest, TheFontMenuHoldsTheRegistrysFontsAndChoosesTheSitesIgnoringCase) {
    struct Case {
        const char* font;
        SInt32 item;
    };
    // The second item is named with É, which is 0x83 in Mac Roman, so "ecrit" finding it shows
    // that accents are ignored as well as case. A font that the menu lacks falls to item 1.
    const Case cases[] = {{"Times", 3}, {"tIMES", 3}, {"ecrit", 2}, {"Unlisted", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        Open(c.font);
        auto* menu = dynamic_cast<LControl*>(TextPane('font'));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->GetMaxValue(), 3);
        EXPECT_EQ(menu->GetValue(), c.item);
    }
    // Choosing an item gives the site its font by the item's own name.
    Open("Times");
    dynamic_cast<LControl*>(TextPane('font'))->SetValue(2);
    mDialog->OnDialogMessage(SMessageDialog::msg_ChangeFont);
    // The literal is split because a hex escape takes every hex digit that follows it: unsplit,
    // the c of "crit" would be read as part of the character code.
    EXPECT_STREQ(mSite->MiscFontName(), "\x83"
                                        "crit");
}

// Sends each message twice, so that a box is seen going both ways and the site ends each case with
// the modifiers it began with. Word wrap begins on: its box goes from 1 to 0 and back to 1.
TEST_F(MessageDialogTest, EachStyleAndModifierBoxTogglesItsBitOfTheWorkingSite) {
    struct Case {
        MessageT message;
        PaneIDT box;
        UInt16 bit;
    };
    const Case cases[] = {
        {SMessageDialog::msg_ItalicStyle, 'tsit', 0x0010},
        {SMessageDialog::msg_TiltedStyle, 'tstl', 0x0020},
        {SMessageDialog::msg_WildStyle, 'tswl', 0x0040},
        {SMessageDialog::msg_StaggeredStyle, 'tsst', 0x0100},
        {SMessageDialog::msg_ModifierQuadSpace, 'tpl4', 0x0002},
        {SMessageDialog::msg_ModifierHalfSpace, 'tpl2', 0x1000},
        {SMessageDialog::msg_ModifierLineSpace, 'tpln', 0x2000},
        {SMessageDialog::msg_ModifierWordWrap, 'txww', 0x0800},
        {SMessageDialog::msg_ModifierVertical, 'txvt', 0x4000},
    };
    // (A new text site wraps its words.)
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        const UInt16 before = mSite->GetSite().modifier;
        const SInt32 wasOn = (before & c.bit) != 0 ? 1 : 0;
        EXPECT_EQ(Value(c.box), wasOn);
        mDialog->OnDialogMessage(c.message);
        // The exclusive or is computed as an int, so it is cast back to the width of the modifier.
        // Comparing the whole word also shows that no other bit moved.
        EXPECT_EQ(mSite->GetSite().modifier, UInt16(before ^ c.bit));
        EXPECT_EQ(Value(c.box), 1 - wasOn);
        mDialog->OnDialogMessage(c.message);
        EXPECT_EQ(mSite->GetSite().modifier, before);
        EXPECT_EQ(Value(c.box), wasOn);
    }
}

TEST_F(MessageDialogTest, PlainClearsTheStylesAndBoldEvenOnABoldSite) {
    Open();
    EXPECT_EQ(Value('tspl'), 1);
    // Boldness is read through Bold() and the other styles through the modifier bits, so the site
    // is given one of each for Plain to clear.
    mDialog->SetBold(true);
    mDialog->OnDialogMessage(SMessageDialog::msg_ItalicStyle);
    ASSERT_TRUE(mSite->Bold());
    EXPECT_EQ(Value('tsbl'), 1);
    EXPECT_EQ(Value('tspl'), 0);
    mDialog->OnDialogMessage(SMessageDialog::msg_PlainStyle);
    EXPECT_FALSE(mSite->Bold());
    EXPECT_FALSE(mSite->HasModifier(SMessageDialog::kStyleMask));
    EXPECT_EQ(Value('tspl'), 1);
    EXPECT_EQ(Value('tsbl'), 0);
    EXPECT_EQ(Value('tsit'), 0);
}

// The high nibble holds the horizontal alignment and the low nibble the vertical one, and each
// menu must leave the other's nibble alone. Item 4 turns 0x12 into 0x52 from the horizontal menu
// and into 0x14 from the vertical one; vertical item 9 leaves 0x12.
TEST_F(MessageDialogTest, TheAlignmentMenusSetTheirNibbleByTheirTables) {
    struct Case {
        MessageT message;
        SInt32 item;
        UInt8 alignment;
    };
    // From 0x12 (centred, bottom).
    const Case cases[] = {
        {SMessageDialog::msg_AlignHorizontal, 4, 0x52},
        {SMessageDialog::msg_AlignHorizontal, 2, 0x22},
        {SMessageDialog::msg_AlignHorizontal, 7, 0xF2},
        {SMessageDialog::msg_AlignVertical, 4, 0x14},
        {SMessageDialog::msg_AlignVertical, 6, 0x1F},
        {SMessageDialog::msg_AlignVertical, 9, 0x12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Open();
        // The alignment is set on the site directly, behind the dialog's back, so SelectAlignments
        // has to bring the two menus into line before they are read.
        mSite->SetAlignment(0xFF, 0x12);
        mDialog->SelectAlignments();
        EXPECT_EQ(Value('tahm'), 3);
        EXPECT_EQ(Value('tavm'), 2);
        SInt32 item = c.item;
        // The message carries the chosen item by pointer, as a control's broadcast does, so the
        // item needs a variable of its own.
        mDialog->ListenToMessage(c.message, &item);
        EXPECT_EQ(mSite->Alignment(0xFF), c.alignment);
    }
}

TEST_F(MessageDialogTest, AllLabelsOnDisablesTheLabelButtonsAndHidesTheCaption) {
    // After the font and text come the number of merge fields, the number of labels, whether the
    // project uses label sheets, and whether one text serves all labels. The last is left out here
    // and defaults to one text for all.
    Open("Times", "one", 0, 3, 1);
    // The space that ends 'new ' and 'del ' is part of the four-character pane ID; without it the
    // pane would not be found.
    for (PaneIDT id : {'new ', 'del ', 'frst', 'prev', 'next', 'last'}) {
        ASSERT_NE(TextPane(id), nullptr);
        EXPECT_FALSE(TextPane(id)->IsEnabled()) << id;
    }
    mDialog->UpdateLabelButtons();
    EXPECT_FALSE(TextPane('labl')->IsVisible());
    // A text for each label: the one text in every record, the caption shown.
    SInt32 on = 1;
    mDialog->ListenToMessage(SMessageDialog::msg_LabelEach, &on);
    EXPECT_EQ(mDialog->GetAllLabels(), 0);
    // The store separates the texts of the labels with tabs, so three labels sharing "one" become
    // three copies with two tabs between them.
    EXPECT_EQ(Store(), "one\tone\tone");
    EXPECT_TRUE(TextPane('labl')->IsVisible());
    Str255 caption;
    TextPane('labl')->GetDescriptor(caption);
    // A Str255 keeps its length in byte 0 and its characters from byte 1, with no terminator to
    // rely on.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(caption + 1), caption[0]), "Label 1 of 3");
    EXPECT_TRUE(TextPane('new ')->IsEnabled());
    EXPECT_TRUE(TextPane('next')->IsEnabled());
    // The first label is shown, so there is a next one to go to but no previous one.
    EXPECT_FALSE(TextPane('prev')->IsEnabled());
}

// Going back to one text for all keeps the text being shown, not the first: from "a", "b" and "c"
// with the second shown, only "b" is left in the store.
TEST_F(MessageDialogTest, TurningAllLabelsOnAgainKeepsTheCurrentText) {
    Open("Times", "a\tb\tc", 0, 3, 1, 0);
    mDialog->OnDialogMessage(SMessageDialog::msg_LabelNext);
    EXPECT_EQ(mDialog->GetCurrentLabel(), 1);
    EXPECT_EQ(Field(), "b");
    SInt32 on = 1;
    mDialog->ListenToMessage(SMessageDialog::msg_LabelAll, &on);
    EXPECT_EQ(Store(), "b");
    EXPECT_EQ(Field(), "b");
}

TEST_F(MessageDialogTest, NavigationPastTheEndsDoesNothing) {
    Open("Times", "a\tb\tc", 0, 3, 1, 0);
    struct Step {
        MessageT message;
        UInt16 current;
    };
    // The steps build on each other. Labels count from 0, so three texts end at 2: Previous at 0
    // and Next at 2 must leave the label where it is.
    const Step steps[] = {
        {SMessageDialog::msg_LabelPrevious, 0}, {SMessageDialog::msg_LabelLast, 2},
        {SMessageDialog::msg_LabelNext, 2},     {SMessageDialog::msg_LabelFirst, 0},
        {SMessageDialog::msg_LabelNext, 1},
    };
    for (const Step& s : steps) {
        mDialog->OnDialogMessage(s.message);
        EXPECT_EQ(mDialog->GetCurrentLabel(), s.current);
    }
    EXPECT_EQ(Field(), "b");
    EXPECT_EQ(Store(), "a\tb\tc");
}

TEST_F(MessageDialogTest, TheNewSentimentButtonGoesAtOneSheetOfLabels) {
    // A sheet of 3 across and 10 down; 29 texts so far.
    std::string texts = "t";
    // One text and 28 more behind tabs make 29, one short of the 30 that fill the sheet.
    for (int i = 1; i < 29; ++i)
        texts += "\tt";
    Open("Times", texts, 0, 29, 1, 0);
    EXPECT_TRUE(TextPane('news')->IsVisible());
    // The thirtieth text fills the sheet (3 x 10), so the button for a new one goes while the
    // delete button stays.
    mDialog->OnDialogMessage(SMessageDialog::msg_NewSentiment);
    EXPECT_EQ(mDialog->GetLabelCount(), 30);
    EXPECT_FALSE(TextPane('news')->IsVisible());
    EXPECT_TRUE(TextPane('dels')->IsVisible());
    // In a project without label sheets there is no such limit.
    Open("Times", texts, 0, 29, 0, 0);
    mDialog->OnDialogMessage(SMessageDialog::msg_NewSentiment);
    EXPECT_TRUE(TextPane('news')->IsVisible());
}

// With a single text the sentiment button 'dels' is hidden, whereas the label button 'del ' is
// only disabled. Both come back with a second text, and deleting that one hides 'dels' again.
TEST_F(MessageDialogTest, TheDeleteButtonsWaitForTwoTexts) {
    Open("Times", "only", 0, 1, 1, 0);
    EXPECT_FALSE(TextPane('dels')->IsVisible());
    mDialog->UpdateLabelButtons();
    EXPECT_FALSE(TextPane('del ')->IsEnabled());
    mDialog->OnDialogMessage(SMessageDialog::msg_NewSentiment);
    EXPECT_TRUE(TextPane('dels')->IsVisible());
    mDialog->UpdateLabelButtons();
    EXPECT_TRUE(TextPane('del ')->IsEnabled());
    mDialog->OnDialogMessage(SMessageDialog::msg_DeleteSentiment);
    EXPECT_EQ(mDialog->GetLabelCount(), 1);
    EXPECT_FALSE(TextPane('dels')->IsVisible());
}

TEST_F(MessageDialogTest, TheConvertButtonShowsOnlyForOneTextWithoutMergeFields) {
    struct Case {
        int fields;
        UInt8 allLabels;
        bool shown;
    };
    // Each of the last two cases breaks one condition alone: merge fields with one text for all,
    // then no merge fields but a text for each label.
    const Case cases[] = {{0, 1, true}, {3, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Open("Times", "hello", c.fields, 1, 0, c.allLabels);
        EXPECT_EQ(TextPane('conv')->IsVisible(), c.shown);
    }
    Open("Times", "hello", 0, 1, 0, 1);
    Str255 title;
    TextPane('conv')->GetDescriptor(title);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(title + 1), title[0]), "Convert to Sentiments");
    // Converting switches to separate texts and keeps the one there is as the first of them. The
    // button then hides itself, since its condition no longer holds.
    mDialog->OnDialogMessage(SMessageDialog::msg_SentimentConvert);
    EXPECT_EQ(mDialog->GetAllLabels(), 0);
    EXPECT_FALSE(TextPane('conv')->IsVisible());
    EXPECT_EQ(mDialog->GetCurrentLabel(), 0);
    EXPECT_EQ(Store(), "hello");
    EXPECT_EQ(Field(), "hello");
}

TEST_F(MessageDialogTest, TheLabelButtonsAddAndDeleteTextsBesideTheCurrentOne) {
    Open("Times", "a\tb\tc", 0, 3, 1, 0);
    mDialog->OnDialogMessage(SMessageDialog::msg_LabelNext);
    // Loading nothing empties the field, and "B" then replaces "b" in the field without being
    // saved, so the first step must save the edit before it adds a text.
    mDialog->LoadText(nullptr);
    mDialog->InsertText("B", 1);
    // Each step: the message, then the texts, the one shown, the current label, the caption.
    struct Step {
        MessageT message;
        const char* store;
        const char* field;
        UInt16 current;
        const char* caption;
    };
    // The steps build on each other, and an empty text still counts as a label: "a\tB\t" holds
    // three texts, the last of them empty. Deleting shows the text that moves into the gap, or the
    // one before it when the last is deleted.
    const Step steps[] = {
        // A new empty text after the current one, the edit of the current one kept.
        {SMessageDialog::msg_LabelNew, "a\tB\t\tc", "", 2, "Label 3 of 4"},
        {SMessageDialog::msg_LabelLast, "a\tB\t\tc", "c", 3, "Label 4 of 4"},
        // The last one deleted: the one before it is shown.
        {SMessageDialog::msg_LabelDelete, "a\tB\t", "", 2, "Label 3 of 3"},
        {SMessageDialog::msg_LabelDelete, "a\tB", "B", 1, "Label 2 of 2"},
        {SMessageDialog::msg_LabelFirst, "a\tB", "a", 0, "Label 1 of 2"},
        {SMessageDialog::msg_LabelDelete, "B", "B", 0, "Label 1 of 1"},
        // The only text is never deleted (there would be no text to show).
        {SMessageDialog::msg_LabelDelete, "B", "B", 0, "Label 1 of 1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.caption);
        mDialog->OnDialogMessage(s.message);
        // The store is compared after the field has been written back, which also shows that
        // saving the text just loaded changes nothing.
        mDialog->SaveCurrentText();
        EXPECT_EQ(Store(), s.store);
        EXPECT_EQ(Field(), s.field);
        EXPECT_EQ(mDialog->GetCurrentLabel(), s.current);
        Str255 caption;
        TextPane('labl')->GetDescriptor(caption);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(caption + 1), caption[0]), s.caption);
    }
    EXPECT_EQ(mDialog->GetLabelCount(), 1);
    EXPECT_FALSE(TextPane('del ')->IsEnabled());
    EXPECT_TRUE(TextPane('new ')->IsEnabled());
    // With one text for all labels both buttons do nothing.
    SInt32 on = 1;
    mDialog->ListenToMessage(SMessageDialog::msg_LabelAll, &on);
    mDialog->OnDialogMessage(SMessageDialog::msg_LabelNew);
    EXPECT_EQ(mDialog->GetLabelCount(), 1);
    EXPECT_EQ(Store(), "B");
}

// Slider values count from 1 and the dialog's labels from 0, so value 3 shows label 2, "c", with
// the caption "3 of 3".
TEST_F(MessageDialogTest, TheSliderChoosesTheSentimentShownAndTheRangeCaptionFollows) {
    Open("Times", "a\tb\tc", 0, 3, 0, 0);
    auto* slider = dynamic_cast<LControl*>(TextPane('ssld'));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetMaxValue(), 3);
    EXPECT_EQ(slider->GetValue(), 1);
    auto caption = [this](PaneIDT id) {
        Str255 text;
        TextPane(id)->GetDescriptor(text);
        return std::string(reinterpret_cast<char*>(text + 1), text[0]);
    };
    EXPECT_EQ(caption('snum'), "1 of 3");
    struct Step {
        SInt32 value;
        MessageT message;
        const char* field;
        UInt16 current;
        const char* range;
    };
    // A click on the track ends with msg_ControlClicked, a drag of the thumb says
    // msg_ThumbDragged at every step.
    const Step steps[] = {
        {3, msg_ControlClicked, "c", 2, "3 of 3"},
        {2, msg_ThumbDragged, "b", 1, "2 of 3"},
        {2, msg_ControlClicked, "b", 1, "2 of 3"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        // Setting the value alone is not relied on to tell the dialog; the message sent next makes
        // it read the slider. The last step repeats the value 2, and the same sentiment must stay.
        slider->SetValue(s.value);
        mDialog->OnDialogMessage(s.message);
        EXPECT_EQ(Field(), s.field);
        EXPECT_EQ(mDialog->GetCurrentLabel(), s.current);
        EXPECT_EQ(caption('snum'), s.range);
        // The preview shows the sentiment chosen.
        EXPECT_EQ(mSite->GetCurrentRecord(), s.current);
    }
    // The sentiment shown deleted: the next one takes its place, the slider one shorter.
    mDialog->OnDialogMessage(SMessageDialog::msg_DeleteSentiment);
    // With "b" shown at index 1, deleting it moves "c" to index 1, so the caption reads "2 of 2"
    // and not "1 of 2".
    EXPECT_EQ(Store(), "a\tc");
    EXPECT_EQ(Field(), "c");
    EXPECT_EQ(slider->GetMaxValue(), 2);
    EXPECT_EQ(caption('snum'), "2 of 2");
    // The site has to follow as well as the dialog's own store, since the preview is drawn from
    // it.
    EXPECT_EQ(StoreText(mSite->MiscMessage()), "a\tc");
}

// The only text deleted (its button is hidden then, but its message may still come): one text
// for all again, the text kept rather than none left to show.
TEST_F(MessageDialogTest, DeletingTheOnlySentimentGivesOneTextForAll) {
    Open("Times", "only", 0, 1, 0, 0);
    mDialog->OnDialogMessage(SMessageDialog::msg_DeleteSentiment);
    EXPECT_EQ(mDialog->GetAllLabels(), 1);
    EXPECT_EQ(mDialog->GetLabelCount(), 1);
    EXPECT_EQ(mDialog->GetCurrentLabel(), 0);
    EXPECT_EQ(Field(), "only");
    EXPECT_EQ(StoreText(mSite->MiscMessage()), "only");
    // The dialog and the site each hold this setting, and both must have gone back to one text for
    // all.
    EXPECT_EQ(mSite->GetAllLabels(), 1);
    EXPECT_TRUE(TextPane('conv')->IsVisible());
}

TEST_F(MessageDialogTest, TheSentimentCaptionsNameLabelsOrSentimentsByTheProject) {
    struct Case {
        UInt8 usesLabelInfo;
        const char* name;
        const char* convert;
    };
    const Case cases[] = {{1, "Label:", "Convert to Labels"},
                          {0, "Sentiment:", "Convert to Sentiments"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("Times", "x", 0, 1, c.usesLabelInfo);
        // The first pair is written out to give the list its element type, which the bare braces
        // after it then take.
        for (auto [id, expected] : {std::pair{PaneIDT('snam'), c.name}, {'conv', c.convert}}) {
            Str255 text;
            TextPane(id)->GetDescriptor(text);
            EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), expected);
        }
    }
}

// Once the special-characters dialog runs: gives its field the text and ends it with the
// message.
class EndSpecialDialog : public LPeriodical {
public:
    // Starts receiving time at once, so the object must exist before the call that runs the dialog
    // it is to end.
    EndSpecialDialog(const char* text, MessageT message) : mText(text), mMessage(message) {
        StartRepeating();
    }
    // Searches from the current target up through its super commanders for the special-characters
    // dialog. If none is found nothing happens, and the next call tries again.
    void SpendTime(const EventRecord&) override {
        for (LCommander* c = LCommander::GetTarget(); c; c = c->GetSuperCommander()) {
            auto* dialog = dynamic_cast<SSpecialDialog*>(c);
            // Once the dialog has been told to end, later calls leave it alone, so the message is
            // sent only once.
            if (dialog == nullptr || mDone) continue;
            mDone = true;
            Str255 text;
            // Builds a Pascal string, whose length is a single byte, so the text may have at most
            // 255 characters.
            text[0] = UInt8(std::strlen(mText));
            std::memcpy(text + 1, mText, text[0]);
            dialog->FindPaneByID(SSpecialDialog::pane_SpecialEdit)->SetDescriptor(text);
            dialog->ListenToMessage(mMessage, nullptr);
            return;
        }
    }

private:
    // Points at the caller's characters without copying them, so they must outlive this object;
    // the test passes a literal.
    const char* mText;
    MessageT mMessage;
    bool mDone = false;
};

TEST_F(MessageDialogTest, SpecialCharactersComeFromTheirDialogIntoTheMessage) {
    // Panes in a layout are created by their registered class, so LEditText is registered before
    // the special-characters dialog is built.
    TRegistrar<LEditText>::Register();
    struct Case {
        MessageT end;
        const char* message;
    };
    // "\xA9" is the copyright sign in Mac Roman.
    const Case cases[] = {
        {SSpecialDialog::msg_SpecialOK, "ab\xA9"}, {msg_Cancel, "ab"}, {cmd_Close, "ab"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        Open("Times", "ab");
        // An empty selection after the second character puts the caret at the end of "ab", so the
        // chosen character lands behind it.
        mDialog->GetMessageEdit()->SetSelection(2, 2);
        EndSpecialDialog end("\xA9", c.end);
        // The special-characters dialog runs inside this call, so its outcome can be checked as
        // soon as the call returns.
        mDialog->OnDialogMessage(SMessageDialog::msg_InsertSpecial);
        EXPECT_EQ(Field(), c.message);
        EXPECT_EQ(StoreText(mSite->MiscMessage()),
                  c.end == SSpecialDialog::msg_SpecialOK ? c.message : "ab");
    }
}

TEST_F(MessageDialogTest, TheMergeMenuListsTheFieldsAndInsertsTheChosenOne) {
    Open("Times", "", 0);
    EXPECT_FALSE(TextPane('merg')->IsVisible());
    Open("Times", "ab", 3);
    auto* merge = dynamic_cast<LBevelButton*>(TextPane('merg'));
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(merge->IsVisible());
    EXPECT_EQ(CountMenuItems(merge->GetMacMenuH()), 3);
    merge->SetCurrentMenuItem(3);
    mDialog->OnDialogMessage(SMessageDialog::msg_InsertMerge);
    // The third menu item becomes the escape, an M and its number in two digits. The store already
    // holds it, with no separate save.
    EXPECT_EQ(Store(), std::string("ab") + kEscape + "M03");
    EXPECT_EQ(merge->GetValue(), 0) << "the same field chosen again is heard again";
}

TEST_F(MessageDialogTest, FieldsLoadAsObjectsAndSaveAsTheBytesTheyWere) {
    // The last three fields touch, with no text between them, and the message ends on a field, so
    // loading and saving must neither add nor lose a byte at those joins.
    const std::string message = std::string("on ") + kEscape + "DA12345678 " + kEscape + "M01" +
                                kEscape + "VS" + kEscape + "S!";
    Open("Times", message, 1);
    EXPECT_EQ(Field(), message);
    mDialog->SaveCurrentText();
    EXPECT_EQ(Store(), message);
    // A field cut short by the end of the text is dropped with its escape.
    mDialog->LoadText(nullptr);
    // M0 lacks the second digit that M01 has, so the field is incomplete when the text ends.
    const std::string cut = std::string("x") + kEscape + "M0";
    mDialog->InsertText(cut.data(), UInt32(cut.size()));
    EXPECT_EQ(Field(), "x");
}

TEST_F(MessageDialogTest, OKGivesTheWorkingSiteTheTextAndTheCallerTheClass) {
    Open("Times", "a\tb", 0, 2, 1, 0);
    mDialog->OnDialogMessage(SMessageDialog::msg_LabelNext);
    // The second text is replaced in the field only, so OnOK itself has to save it before the site
    // can hold "bee".
    mDialog->GetMessageEdit()->SelectAll();
    mDialog->GetMessageEdit()->Delete();
    mDialog->InsertText("bee", 3);
    // A value of the test's own goes in first, so that a class OnOK failed to write would show up
    // in the comparison below.
    mClass = 7;
    EXPECT_TRUE(mDialog->OnOK());
    EXPECT_EQ(StoreText(mSite->MiscMessage()), "a\tbee");
    EXPECT_EQ(mSite->GetAllLabels(), 0);
    EXPECT_EQ(mSite->GetCurrentRecord(), 1);
    EXPECT_EQ(mClass, mDialog->GetCustomClassCopy());
}

// Tabs count from 1, and 0 is the answer both for a pane that is no tab and for an index past the
// last tab.
TEST_F(MessageDialogTest, TheTabsAreThePanelsOfTheLayoutAndOnlyTheShownTextTabIsEnabled) {
    Open();
    EXPECT_EQ(mDialog->GetTabIndex('ttxt'), 1);
    EXPECT_EQ(mDialog->GetTabIndex('ttyp'), 2);
    EXPECT_EQ(mDialog->GetTabIndex('efct'), 0);
    EXPECT_EQ(mDialog->GetTabPaneID(2), PaneIDT('ttyp'));
    // The Customize dialog's effect and shape tabs follow.
    EXPECT_EQ(mDialog->GetTabPaneID(3), PaneIDT('teff'));
    EXPECT_EQ(mDialog->GetTabPaneID(4), PaneIDT('tshp'));
    EXPECT_EQ(mDialog->GetTabPaneID(5), 0);
    EXPECT_EQ(mDialog->GetCurrentTabPaneID(), PaneIDT('ttxt'));
    EXPECT_EQ(LCommander::GetTarget(), mDialog->GetMessageEdit());
    // The tabs control switches the panel; the tab message brings the text tab's state along.
    auto& tabs = dynamic_cast<LTabsControl&>(*mDialog->FindPaneByID('tabs'));
    tabs.SetValue(2);
    EXPECT_EQ(mDialog->GetCurrentTabPaneID(), PaneIDT('ttyp'));
    mDialog->OnTabsChanged();
    // While another panel is shown the message field is disabled; coming back must enable it and
    // make it the target again, so that typing reaches it.
    EXPECT_FALSE(TextPane('text')->IsEnabled());
    tabs.SetValue(1);
    mDialog->OnTabsChanged();
    EXPECT_TRUE(TextPane('text')->IsEnabled());
    EXPECT_EQ(LCommander::GetTarget(), mDialog->GetMessageEdit());
    // The label sheets' text tab stands in the text tab's place.
    Open("Times", "", 0, 2, 1);
    EXPECT_EQ(mDialog->GetTabIndex('ttxt'), 1);
    // The tab keeps its ID 'ttxt' and its place, so the panel's layout ID is what tells the label
    // version from the plain one.
    EXPECT_EQ(mDialog->GetTabView()->GetPanelLayoutID(1), SMessageDialog::kLabelTextPanelID);
    EXPECT_NE(TextPane('labl'), nullptr);
}

TEST_F(MessageDialogTest, RunEndsTrueForOKAndFalseForCancelOrTheCloseBox) {
    struct Case {
        std::vector<MessageT> messages;
        bool result;
    };
    const Case cases[] = {
        {{SMessageDialog::msg_MessageOK}, true},
        {{msg_Cancel}, false},
        {{cmd_Close}, false},
        {{SMessageDialog::msg_ItalicStyle, SMessageDialog::msg_TabsChanged, msg_Cancel}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messages.size());
        Open();
        // Clears the italic bit first, so that finding it set after Run can only come from the
        // italic message.
        mSite->ClearModifier(0x0010);
        // Holds the messages to be sent while Run is looping, so it has to be in place before Run
        // is called.
        DialogMessagePresser presser(c.messages);
        EXPECT_EQ(mDialog->Run(), c.result);
        // Other messages went to the dialog's own handling on the way.
        EXPECT_EQ(mSite->HasModifier(0x0010), c.messages.size() > 1);
    }
}

TEST_F(MessageDialogTest, AnEffectSpecificationGivesItsShapeAlignmentModifiersAndFont) {
    Open("Times");
    const UInt16 bitZero = mSite->GetSite().modifier & 1;
    SEffectSpec spec;
    spec.fForeShape = 4;
    // The effect code and the colours are the site's own, leaving the shape, alignment, modifiers
    // and font as the differences to apply.
    spec.fEffectCode = mSite->EffectCode();
    spec.fAlignment = 0x21;
    // Bit 0 is given the opposite of the site's value, so copying it would be noticed: with a site
    // bit of 0 the specification says 0x0031 and the site must end at 0x0030.
    spec.fModifiers = UInt16(0x0030 | (bitZero ^ 1));
    std::memcpy(spec.fColors, mSite->GetColorSetColors(), sizeof spec.fColors);
    std::strcpy(spec.fFontName, "Arial");
    mDialog->ApplyEffectSpec(spec);
    EXPECT_EQ(mSite->ForeShape(), 4);
    EXPECT_EQ(mSite->Alignment(0xFF), 0x21);
    EXPECT_EQ(mSite->GetSite().modifier, UInt16(0x0030 | bitZero)) << "bit 0 stays the site's";
    EXPECT_STREQ(mSite->MiscFontName(), "Arial");
    EXPECT_EQ(Value('tsit'), 1);
    EXPECT_EQ(Value('tstl'), 1);
    // Alignment 0x21 splits into 2 for the horizontal menu, which is its item 2, and 1 for the
    // vertical menu, which is its item 3.
    EXPECT_EQ(Value('tahm'), 2);
    EXPECT_EQ(Value('tavm'), 3);
    // Arial is not in the menu, so item 1 is shown although the site keeps the font's name.
    EXPECT_EQ(dynamic_cast<LControl*>(TextPane('font'))->GetValue(), 1);
}

} // namespace
