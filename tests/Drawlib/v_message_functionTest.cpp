// The foundry function of text messages and the engine's way to it.

#include "Drawlib/v_message_function.h"

#include "Drawlib/v_forge.h"
#include "Drawlib/v_typefunctions.h"

#include "MessageTestSupport.h"

#include <gtest/gtest.h>

using namespace MessageTest;

namespace {

struct FontCall {
    FoundryCommand command;
    UInt8* font;
    UInt16 character, first, second;
};
FontCall lastCall;

// Notes the call and returns 9, which differs from the 0 and 7 the tests expect when the message
// function answers by itself, so a 9 shows that the font was reached.
UInt16 RecordingFont(FoundryCommand command, void*, UInt8* font, UInt16 character, UInt16 first,
                     UInt16 second) {
    lastCall = {command, font, character, first, second};
    return 9;
}

class MessageFunction : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        foundryMessage = text;
        foundryFunction = &RecordingFont;
        foundryFont = fontBytes;
    }
    // The table is global, so a function installed by one test would otherwise remain for the
    // next.
    void TearDown() override { installedTypeObjectFunctions = {}; }

    SInt32 Ask(FoundryCommand command, SInt16 index, SInt16 second = 0) {
        // No test expects -5, so a call that returns 0 without writing its answer is noticed.
        SInt32 answer = -5;
        EXPECT_EQ(VextypeMessageFunction(command, &answer, index, second, 0, 0), 0);
        return answer;
    }

    // Indices 0 to 4 are a letter, a space, a return, a letter and a code above 0x7F, which would
    // be negative as a signed char.
    char text[6] = "a \rB\x8A";
    UInt8 fontBytes[4] = {};
};

TEST_F(MessageFunction, AnswersQuestionsAboutTheCharacters) {
    EXPECT_EQ(Ask(kFoundryIsSpace, 1), 1);
    EXPECT_EQ(Ask(kFoundryIsSpace, 0), 0);
    EXPECT_EQ(Ask(kFoundryIsReturn, 2), 1);
    EXPECT_EQ(Ask(kFoundryIsReturn, 1), 0);
    EXPECT_EQ(Ask(kFoundryHalfKerns, 0), 0);
    EXPECT_EQ(Ask(kFoundryHalfKerns, 1), 0x80); // the space, by its foundry code
    EXPECT_EQ(Ask(kFoundryCompare, 0, 3), 'a' - 'B');
    EXPECT_EQ(Ask(kFoundryCompare, 3, 0), 'B' - 'a');  // negative for the smaller code
    // 138 - 97 gives 41; read as a signed char, the first code would give -118 - 97 = -215.
    EXPECT_EQ(Ask(kFoundryCompare, 4, 0), 0x8A - 'a'); // codes are unsigned bytes
}

TEST_F(MessageFunction, PassesTheRestToTheFontWithTheCharacter) {
    SInt32 answer = 0;
    EXPECT_EQ(VextypeMessageFunction(kFoundryBuildPath, &answer, 4, 0, 256, 64), 9);
    EXPECT_EQ(lastCall.command, kFoundryBuildPath);
    EXPECT_EQ(lastCall.font, fontBytes);
    EXPECT_EQ(lastCall.character, 0x8A);
    EXPECT_EQ(lastCall.first, 256);
    EXPECT_EQ(lastCall.second, 64);
    // A null answer gives 7 even for a question that needs no font.
    EXPECT_EQ(VextypeMessageFunction(kFoundryIsSpace, nullptr, 0, 0, 0, 0), 7);
}

TEST_F(MessageFunction, IsInstalledForTheWorkingForms) {
    InstallMessageFunction();
    EXPECT_EQ(TypeMessageFunction(), &VextypeMessageFunction);
}

// The foundry function of a message that notes the letters asked for.
SInt16 askedFor = -1;
// Only metrics requests are noted, so other commands leave askedFor alone; each request still gets
// its answer from ScriptedFoundry.
UInt16 NotingFoundry(FoundryCommand command, void* answer, SInt16 index, SInt16 second, UInt16 x,
                     UInt16 y) {
    if (command == kFoundryMetrics) askedFor = index;
    return ScriptedFoundry(command, answer, index, second, x, y);
}

TEST_F(MessageFunction, AMirroredMessageIsReadFromItsEnd) {
    // With six letters, mirrored index i reads letter 5 - i: index 0 asks for 5, and comparing 0
    // with 5 compares 'r' with 'M'.
    Typemessage m = Message("Mirror");
    m.messageFunction = &NotingFoundry;
    m.modifiers = 0x0200;
    OpenMessage open(m);
    ASSERT_EQ(open.Result(), 0);
    FoundryCharMetrics metrics;
    EXPECT_EQ(GetCharMetrics(&metrics, 0), 0);
    EXPECT_EQ(askedFor, 5);
    EXPECT_EQ(CompareChars(0, 5), 'r' - 'M');
    // Letters outside the text are not asked for.
    EXPECT_EQ(GetCharMetrics(&metrics, 6), kForgeLetterOutsideText);
    EXPECT_EQ(GetCharMetrics(&metrics, -1), kForgeLetterOutsideText);
    // Still the 5 from the first call: had either outside index reached the foundry as a metrics
    // request, it would have replaced it.
    EXPECT_EQ(askedFor, 5);
}

} // namespace
