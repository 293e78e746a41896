/*
 * Feeds keys, selections and inserts straight into a text engine, with no event loop, and checks
 * the text, selection, undo state and line layout that come of them. The fixture sets up a drawing
 * world and a font, then builds the engine from a style in that font. The tests load text with
 * SetText, act on it, and read the result from the engine or from the layout it makes for a given
 * width. Undo swaps between before and after, so a second call puts the change back.
 */
#include "Platform/TextEngine/TextEngine.h"

#include "Platform/Fonts/PortFontSupport.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/QuickDraw/PortTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum : UInt8 { kLeft = 0x1C, kRight = 0x1D, kUp = 0x1E, kDown = 0x1F, kBackspace = 0x08 };

// Each byte goes in as a key of its own, so control characters in the string act as presses:
// "\x08\x08" is Backspace twice. The modifiers hold for the whole string.
void Type(TextEngine& engine, const std::string& keys, EventModifiers modifiers = 0) {
    for (char c : keys)
        engine.HandleKey(UInt8(c), modifiers);
}

class TextEngineTest : public ::testing::Test {
protected:
    TextEngineTest() : world({0, 0, 200, 400}) {
        PortFontSupport::UseFont("DejaVu Sans", 12);
        style.font = PortFontSupport::Family("DejaVu Sans");
        // The engine is default constructed before this body runs, and is replaced here once the
        // style has its font.
        engine = TextEngine(style);
    }
    TestWorld world;
    TextStyle style;
    TextEngine engine;
};

TEST_F(TextEngineTest, TypingAndItsDeletesAreOneChangeThatUndoTakesBackAndPutsBack) {
    engine.SetText("one ", style);
    Type(engine, "twx");
    engine.HandleKey(kBackspace, 0);
    Type(engine, "o");
    EXPECT_EQ(engine.Text(), "one two");
    // Deleting back past where the typing began joins the same change.
    Type(engine, "\x08\x08\x08\x08\x08");
    // Five deletes take "one two" from seven characters to two. The typing began at offset 4, so
    // two of them eat into the text that was there before.
    EXPECT_EQ(engine.Text(), "on");
    Type(engine, "!");
    EXPECT_EQ(engine.UndoChange(), TextEngine::Change::Typing);
    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(engine.Text(), "one ");
    // Undo selects what it put back: the two original characters, 2 to 4, that the deletes had
    // taken.
    EXPECT_EQ(engine.SelStart(), 2);
    EXPECT_EQ(engine.SelEnd(), 4);
    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(engine.Text(), "on!");
    // Moving the caret ends the typing: what is typed next is a change of its own.
    engine.HandleKey(kLeft, 0);
    Type(engine, "?");
    engine.Undo();
    EXPECT_EQ(engine.Text(), "on!");
}

TEST_F(TextEngineTest, CutPasteAndClearAreEachOneUndoableChange) {
    engine.SetText("alpha beta", style);
    // 0 to 6 covers "alpha" and the space after it, which is why the paste below ends in a space.
    engine.SetSelection(0, 6);
    // Taken before the delete, while there is still a selection to read.
    const StyledText cut = engine.Selection();
    ASSERT_TRUE(engine.DeleteSelection(TextEngine::Change::Cut));
    EXPECT_EQ(engine.Text(), "beta");
    engine.SetSelection(4, 4);
    engine.Insert(cut, TextEngine::Change::Paste);
    EXPECT_EQ(engine.Text(), "betaalpha ");
    EXPECT_EQ(engine.UndoChange(), TextEngine::Change::Paste);
    engine.Undo();
    EXPECT_EQ(engine.Text(), "beta");
    // The second Undo puts the paste back; it does not go on to the cut before it.
    engine.Undo();
    EXPECT_EQ(engine.Text(), "betaalpha ");
    engine.SetSelection(0, 4);
    engine.DeleteSelection(TextEngine::Change::Clear);
    engine.Undo();
    EXPECT_EQ(engine.Text(), "betaalpha ");
    // Replacing the text leaves nothing to undo.
    engine.SetText("new");
    EXPECT_FALSE(engine.Undo());
}

TEST_F(TextEngineTest, ShiftArrowsExtendFromTheAnchorAndPlainArrowsCollapse) {
    engine.SetText("abcdef", style);
    engine.SetSelection(3, 3);
    struct Step {
        UInt8 key;
        EventModifiers modifiers;
        SInt32 start, end;
    };
    // Each step starts from the selection the last one left, so the order matters. With the anchor
    // at 3, Shift-right reaches 5, and Shift-left comes back through 3 to give 2 to 3. A plain
    // arrow on a selection only collapses it to that side: Right from 2 to 3 gives 3, not 4. 0x04
    // goes to the end of the text, 0x01 to its start, and Left at 0 stays there.
    const Step steps[] = {
        {kRight, shiftKey, 3, 4}, {kRight, shiftKey, 3, 5}, {kLeft, shiftKey, 3, 4},
        {kLeft, shiftKey, 3, 3},  {kLeft, shiftKey, 2, 3},  {kRight, 0, 3, 3},
        {kLeft, 0, 2, 2},         {0x04, shiftKey, 2, 6},   {kLeft, 0, 2, 2},
        {0x01, 0, 0, 0},          {kLeft, 0, 0, 0},
    };
    for (const Step& s : steps) {
        engine.HandleKey(s.key, s.modifiers);
        EXPECT_EQ(engine.SelStart(), s.start);
        EXPECT_EQ(engine.SelEnd(), s.end);
    }
    EXPECT_EQ(engine.HandleKey(0x1B, 0), TextEngine::KeyResult::NotHandled);
    EXPECT_EQ(engine.HandleKey(0x03, 0), TextEngine::KeyResult::NotHandled);
}

TEST_F(TextEngineTest, LinesWrapAtWordsAcrossRunsAndFollowReturns) {
    const SInt16 w = CharWidth('W');
    TextStyle big = style;
    big.size = 24;
    // Builds "WW WWWW\rW" with the characters 3 and 4 big. Setting a style on the empty selection
    // at 5 gives it to the text inserted next.
    engine.SetText("WW WW", style);
    engine.SetSelection(3, 5);
    engine.SetStyle(big);
    engine.SetSelection(5, 5);
    engine.SetStyle(style);
    engine.Insert("WW\rW");
    // "WW " fits, and the word after it, two big and two plain W, spans two runs: the line
    // breaks before the word whole; the return ends the next line.
    const TextLayout& layout = engine.Layout(SInt16(7 * w));
    // At 7 W wide, "WW " and the two big W (about 4) would still fit, but the two plain ones after
    // them would not. A break at the change of run would therefore start a line at 5, not 3. The
    // return at 7 belongs to the second line, so the third starts at 8.
    ASSERT_EQ(layout.Lines().size(), 3u);
    EXPECT_EQ(layout.Lines()[0].start, 0);
    EXPECT_EQ(layout.Lines()[1].start, 3);
    EXPECT_EQ(layout.Lines()[2].start, 8);
    EXPECT_GT(layout.Lines()[1].height, layout.Lines()[0].height);
    EXPECT_EQ(layout.Lines()[1].top, layout.Lines()[0].height);
    // Down from the first line lands on the second; up from the third lands on the second.
    engine.SetSelection(1, 1);
    engine.HandleKey(kDown, 0);
    EXPECT_EQ(layout.LineOf(engine.Caret()), 1u);
    engine.SetSelection(9, 9);
    engine.HandleKey(kUp, shiftKey);
    // The anchor stays at 9, the end of the text; only the start moves up.
    EXPECT_EQ(engine.SelEnd(), 9);
    EXPECT_EQ(layout.LineOf(engine.SelStart()), 1u);
}

TEST_F(TextEngineTest, PointsAndOffsetsAgree) {
    engine.SetText("hello world, wrapped into lines", style);
    const TextLayout& layout = engine.Layout(80);
    ASSERT_GT(layout.Lines().size(), 1u);
    for (SInt32 offset = 0; offset <= engine.Length(); ++offset) {
        const TextLine& line = layout.Lines()[layout.LineOf(offset)];
        // The end of a wrapped line is also the start of the next, so one point cannot stand for
        // both; only the end of the text is checked as a line's end.
        if (offset == line.end && offset != engine.Length()) continue;
        EXPECT_EQ(
            layout.OffsetAt(engine.Content(), layout.XOf(engine.Content(), offset), line.top + 1),
            offset);
    }
}

TEST_F(TextEngineTest, AnObjectTakesItsWidthAndHeightAndDeletesAsOneCharacter) {
    engine.SetText("ab", style);
    engine.SetSelection(1, 1);
    engine.InsertObject({0, FourCC("MRGF"), {}, 40, 30});
    // The object is one \x01 character in the text. The literal is split because "b" would
    // otherwise be read as another hex digit of the escape.
    EXPECT_EQ(engine.Text(), "a\x01"
                             "b");
    const TextLayout& layout = engine.Layout(300);
    EXPECT_EQ(layout.XOf(engine.Content(), 2) - layout.XOf(engine.Content(), 1), 40);
    // The object, 30 high, stands on the baseline and rises above the 12 point text, so it sets
    // the line's ascent.
    EXPECT_EQ(layout.Lines()[0].ascent, 30);
    // The caret stands after the object; Shift-left selects it whole.
    engine.HandleKey(kLeft, shiftKey);
    EXPECT_EQ(engine.SelStart(), 1);
    EXPECT_EQ(engine.SelEnd(), 2);
    engine.HandleKey(kBackspace, 0);
    EXPECT_EQ(engine.Text(), "ab");
    // Deleting the character must also drop the object's record from the content.
    EXPECT_TRUE(engine.Content().Objects().empty());
}

} // namespace
