// The program's text field without a display: events injected into the dialog of three fields.

#include "GUI/Panes/WASTEEdit/WASTEEditSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Scrap/Scrap.h"
#include "Platform/TextEngine/StyleScrap.h"

namespace {

using namespace WASTEEditSupport;
using ControlTestSupport::Click;
using ControlTestSupport::Key;
using ControlTestSupport::Type;

// Drives the dialog's text fields with clicks, keys and commands, then reads back the engine's
// selection, the descriptor and the messages the recorder noted. Typed keys go to the target
// field, so a test that types clicks a field first, while commands can also be handed straight to
// a field. The recorder's list grows through a test and is cleared where only later messages
// matter.
enum : UInt8 { kLeft = 0x1C, kRight = 0x1D, kBackspace = 0x08, kTab = 0x09 };

class SWASTEEditTest : public FieldsTest {};

TEST_F(SWASTEEditTest, AClickMakesTheFieldTheTargetBeforeItPlacesTheCaret) {
    SetDescriptor(First(), "Hello");
    // Setting the text leaves the caret at its end, which gives the click below a position to move
    // away from.
    ASSERT_EQ(First().GetEngine().Caret(), 5);
    Click(First(), OnFirstLine(First(), 1));
    EXPECT_TRUE(First().IsTarget());
    // The be-target message went out while the caret still stood at the end.
    ASSERT_FALSE(recorder.heard.empty());
    // The recorder reads the selection inside the listener call, so 5 shows that the message came
    // before the click moved the caret to 0.
    EXPECT_EQ(recorder.heard.front(), (Recorder::Heard{2002, 5}));
    EXPECT_EQ(First().GetEngine().Caret(), 0);
    // A click into the target field only moves the caret.
    recorder.heard.clear();
    // A point 200 pixels in lies past the end of "Hello", so the caret lands behind its last
    // character.
    Click(First(), OnFirstLine(First(), 200));
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_EQ(First().GetEngine().Caret(), 5);
}

TEST_F(SWASTEEditTest, TypingShiftArrowsAndTheMouseSelect) {
    Click(First(), OnFirstLine(First(), 1));
    recorder.heard.clear();
    Type("Hello world");
    EXPECT_EQ(Descriptor(First()), "Hello world");
    // One message 2001 for each of the eleven characters, the space included.
    EXPECT_EQ(recorder.Messages(), std::vector<MessageT>(11, 2001));
    for (int i = 0; i < 5; ++i)
        Key(kLeft, shiftKey);
    // Five steps back from 11 give 6. The end at 11 is the anchor and stays, so "world" is
    // selected.
    EXPECT_EQ(First().GetEngine().SelStart(), 6);
    EXPECT_EQ(First().GetEngine().SelEnd(), 11);
    // Shift-right moves the same end forward again, 6 to 7, and so shrinks the selection instead
    // of extending it past 11.
    Key(kRight, shiftKey);
    EXPECT_EQ(First().GetEngine().SelStart(), 7);
    // A click past the end and a shift-click at the start select everything; another
    // shift-click moves the selection's moving end.
    Click(First(), OnFirstLine(First(), 290));
    Click(First(), OnFirstLine(First(), 1), shiftKey);
    EXPECT_EQ(First().GetEngine().SelStart(), 0);
    EXPECT_EQ(First().GetEngine().SelEnd(), 11);
    // The offset under pixel 40 depends on the font's widths, so the checks only require it to
    // fall inside the text, with the anchor still at 11.
    Click(First(), OnFirstLine(First(), 40), shiftKey);
    EXPECT_GT(First().GetEngine().SelStart(), 0);
    EXPECT_LT(First().GetEngine().SelStart(), 11);
    EXPECT_EQ(First().GetEngine().SelEnd(), 11);
    // A double click selects a word.
    Click(First(), OnFirstLine(First(), 10));
    Click(First(), OnFirstLine(First(), 10));
    EXPECT_EQ(First().GetEngine().SelStart(), 0);
    EXPECT_EQ(First().GetEngine().SelEnd(), 5);
    // Moving the caret tells nothing.
    EXPECT_EQ(recorder.Messages(), std::vector<MessageT>(11, 2001));
}

TEST_F(SWASTEEditTest, CutCopyPasteAndOneStepOfUndo) {
    Click(First(), OnFirstLine(First(), 1));
    Type("Hello world");
    First().SetSelection(5, 11);
    Key('x', cmdKey);
    EXPECT_EQ(Descriptor(First()), "Hello");
    Key('z', cmdKey);
    EXPECT_EQ(Descriptor(First()), "Hello world");
    // Only one step is kept, so a second undo takes back the first and the cut is in force again.
    Key('z', cmdKey);
    EXPECT_EQ(Descriptor(First()), "Hello");
    // The caret stands behind "Hello" and the clipboard holds " world", so each paste appends one
    // more " world".
    Key('v', cmdKey);
    Key('v', cmdKey);
    EXPECT_EQ(Descriptor(First()), "Hello world world");
    // Only the last paste is taken back, not both.
    Key('z', cmdKey);
    EXPECT_EQ(Descriptor(First()), "Hello world");
    First().SetSelection(0, 5);
    Key('c', cmdKey);
    EXPECT_EQ(Descriptor(First()), "Hello world");
    // Clear deletes without touching the clipboard, so the "Hello" copied above is still there for
    // the second field.
    First().ProcessCommand(cmd_Clear);
    EXPECT_EQ(Descriptor(First()), " world");
    First().ProcessCommand(cmd_Undo);
    EXPECT_EQ(Descriptor(First()), "Hello world");
    // The clipboard holds the copy: pasted into the second field.
    Click(Second(), OnFirstLine(Second(), 1));
    Key('v', cmdKey);
    EXPECT_EQ(Descriptor(Second()), "Hello");
}

TEST_F(SWASTEEditTest, TabMovesToTheNextFieldAndInsertsNothing) {
    Click(First(), OnFirstLine(First(), 1));
    Type("a");
    recorder.heard.clear();
    Key(kTab);
    EXPECT_TRUE(Second().IsTarget());
    EXPECT_EQ(Descriptor(First()), "a");
    // The order counts, 2003 before 2012. A tab taken as text would have added a 2001.
    EXPECT_EQ(recorder.Messages(), (std::vector<MessageT>{2003, 2012}));
    Key(kTab);
    EXPECT_TRUE(Field(FourCC("Mute")).IsTarget());
    EXPECT_EQ(Descriptor(Second()), "");
}

TEST_F(SWASTEEditTest, AFieldWithNoMessagesBroadcastsNothing) {
    SWASTEEdit& mute = Field(FourCC("Mute"));
    Click(mute, OnFirstLine(mute, 1));
    Type("quiet");
    Key(kBackspace);
    // Nothing is selected, so the cut removes nothing and only the backspace shortens "quiet" to
    // "quie".
    Key('x', cmdKey);
    Click(First(), OnFirstLine(First(), 1));
    EXPECT_EQ(Descriptor(mute), "quie");
    // The one message is the first field's own when it becomes the target; the mute field loses
    // the target silently.
    EXPECT_EQ(recorder.Messages(), (std::vector<MessageT>{2002}));
}

TEST_F(SWASTEEditTest, TheDescriptorIsCutAt255Bytes) {
    const std::string long300(300, 'k');
    // A Str255 has one length byte and cannot carry 300 characters, so the text goes in through a
    // handle.
    Handle text = NewHandle(Size(long300.size()));
    std::memcpy(*text, long300.data(), long300.size());
    First().SetDescriptor(text);
    DisposeHandle(text);
    // The handle is already disposed of, so the field must hold its own copy. The full text stays;
    // only the descriptor is cut.
    EXPECT_EQ(First().GetText().size(), 300u);
    EXPECT_EQ(Descriptor(First()), std::string(255, 'k'));
    SetDescriptor(First(), "short");
    EXPECT_EQ(First().GetText(), "short");
}

TEST_F(SWASTEEditTest, ADisabledFieldTakesNoClickNoEditAndLeavesTheTargetChain) {
    Click(First(), OnFirstLine(First(), 1));
    Type("keep");
    First().SetSelection(0, 4);
    // Fills the clipboard, so that the paste below would change the text if the disabled field
    // obeyed it. The selection does the same for cut and clear.
    Key('c', cmdKey);
    First().Disable();
    EXPECT_FALSE(First().IsOnDuty());
    EXPECT_EQ(First().GetTextAttributes(), 0);
    // The commands go straight to the field, because one that is off duty would not get them
    // through the target chain.
    for (CommandT command : {cmd_Cut, cmd_Paste, cmd_Clear, cmd_Undo})
        First().ObeyCommand(command, nullptr);
    First().HandleKeyPress({keyDown, 'z', 0, {0, 0}, 0});
    Click(First(), OnFirstLine(First(), 1));
    EXPECT_FALSE(First().IsTarget());
    EXPECT_EQ(Descriptor(First()), "keep");
    // The program may still replace its text.
    SetDescriptor(First(), "set while disabled");
    EXPECT_EQ(Descriptor(First()), "set while disabled");
    First().Enable();
    EXPECT_EQ(First().GetTextAttributes(),
              TextEngineView::textAttr_Editable | TextEngineView::textAttr_Selectable);
    Click(First(), OnFirstLine(First(), 1));
    EXPECT_TRUE(First().IsTarget());
}

TEST_F(SWASTEEditTest, StyledRunsTravelBetweenFieldsAndAStyleScrapThatDoesNotFitIsLeftOut) {
    const TextStyle sans{Family("DejaVu Sans"), 12, normal, {0, 0, 0}};
    const TextStyle serif{Family("DejaVu Serif"), 18, Style(bold | italic), {0xFFFF, 0, 0}};
    // If both names gave the same font, the comparison of runs could not show a lost font.
    ASSERT_NE(sans.font, serif.font);
    First().GetEngine().SetText("plain bold", sans);
    First().GetEngine().SetSelection(6, 10);
    First().GetEngine().SetStyle(serif);
    First().SelectAll();
    First().ObeyCommand(cmd_Copy, nullptr);
    Click(Second(), OnFirstLine(Second(), 1));
    Key('v', cmdKey);
    EXPECT_EQ(Second().GetText(), "plain bold");
    EXPECT_EQ(Second().GetEngine().Content().Runs(),
              (std::vector<StyleRun>{{0, sans}, {6, serif}}));

    // A scrap whose second run starts past its text: the text comes in plain.
    std::vector<UInt8> styles = StyleScrap::Write(First().GetEngine().Content(), [](auto&) {
        return StyleScrap::Metrics{20, 15};
    });
    // The style scrap starts with a two-byte count, followed by 20 bytes for each run, which open
    // with a four-byte start offset. Byte 25 is the low byte of the second run's start, now 40 in
    // a text of 10 bytes.
    styles[2 + 20 + 3] = 40;
    ScrapRef scrap = nullptr;
    ASSERT_EQ(ClearCurrentScrap(), noErr);
    ASSERT_EQ(GetCurrentScrap(&scrap), noErr);
    PutScrapFlavor(scrap, FourCC("TEXT"), 0, 10, "plain bold");
    PutScrapFlavor(scrap, StyleScrap::kFlavor, 0, Size(styles.size()), styles.data());
    Second().SelectAll();
    Key('v', cmdKey);
    EXPECT_EQ(Second().GetText(), "plain bold");
    // A single run shows that nothing of the style scrap was applied, not even its valid first
    // run.
    ASSERT_EQ(Second().GetEngine().Content().RunCount(), 1u);
}

TEST_F(SWASTEEditTest, AnObjectIsByteOneAndSelectsAndDeletesAsOneCharacter) {
    Click(First(), OnFirstLine(First(), 1));
    Type("ab");
    Key(kLeft);
    First().GetEngine().InsertObject({0, FourCC("MRGF"), {'M'}, 24, 12});
    // The literal is split because a hex escape takes in every hex digit that follows, and 'b' is
    // one: "\x01b" would be the single character 0x1B.
    EXPECT_EQ(Descriptor(First()), "a\x01"
                                   "b");
    // The caret stands behind the inserted object, so one step back selects just that.
    Key(kLeft, shiftKey);
    EXPECT_EQ(First().GetEngine().SelEnd() - First().GetEngine().SelStart(), 1);
    Key(kBackspace);
    EXPECT_EQ(Descriptor(First()), "ab");
    EXPECT_TRUE(First().GetEngine().Content().Objects().empty());
}

} // namespace
