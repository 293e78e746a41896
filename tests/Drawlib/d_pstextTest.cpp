/*
 * Pins down how PostScript text travels from the send functions to the port. Pieces collect in the
 * global buffer theString, with theStringLength counting the bytes used, and leave as one 192
 * comment when the buffer is flushed or the next piece would overfill it. When sendEPS is set,
 * pieces go straight to that procedure and the buffer stays empty. The fixture supplies the buffer
 * and a world that records the comments.
 */
#include "Drawlib/d_pstext.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDPicComments.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// CollectEPS receives nothing but the text, so the pieces land in a file-level list that SetUp has
// to clear between tests.
std::vector<std::string> sEPSPieces;
void CollectEPS(const char* text) {
    sEPSPieces.emplace_back(text);
}

// A port that records the picture comments, and an open buffer.
class PostScriptBufferTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        sEPSPieces.clear();
        // The send functions do nothing while theString is null, so a failed allocation must stop
        // the test here.
        theString = NewHandle(kPSBufferSize);
        ASSERT_NE(theString, nullptr);
    }
    void TearDown() override { ResetDrawlibState(); }

    std::vector<QDPicComment> Comments() const { return QDGetPicComments(mWorld); }
    // The texts of the comments of kind 192.
    std::vector<std::string> Sent() const {
        std::vector<std::string> texts;
        for (const QDPicComment& c : Comments()) {
            // A comment of another kind fails the test instead of being skipped silently.
            EXPECT_EQ(c.kind, kPostScriptHandleComment);
            texts.emplace_back(c.data.begin(), c.data.end());
        }
        return texts;
    }
    // The buffer has no terminating zero, so its length has to come from theStringLength.
    std::string Buffered() const { return std::string(*theString, theStringLength); }

    TestWorld mWorld{MakeRect(0, 0, 8, 8)};
};

TEST_F(PostScriptBufferTest, PiecesCollectUpToTheThreshold) {
    // 4000 + 96 is exactly 4096, the most that may wait in the buffer.
    std::string first(4000, 'a');
    std::string second(96, 'b');
    SendPostScript(first.c_str());
    SendPostScript(second.c_str());
    EXPECT_THAT(Comments(), IsEmpty());
    EXPECT_EQ(theStringLength, 4096);
    // One byte more would go above 4096: the buffer goes first, the byte starts the next one.
    SendPostScript("c");
    EXPECT_THAT(Sent(), ElementsAre(first + second));
    EXPECT_EQ(Buffered(), "c");
}

TEST_F(PostScriptBufferTest, SendingTheBufferEmptiesIt) {
    SendPostScript("N\r");
    SendPostScript("F\r");
    SendPSBuffer();
    EXPECT_THAT(Sent(), ElementsAre("N\rF\r"));
    EXPECT_EQ(theStringLength, 0);
    SendPostScript("C\r");
    EXPECT_EQ(Buffered(), "C\r");
}

TEST_F(PostScriptBufferTest, APieceLongerThanTheBufferGoesOutInParts) {
    std::string text;
    // Text that changes from byte to byte makes parts sent twice or in the wrong order show up in
    // the joined result.
    for (int i = 0; i < 10000; ++i)
        text += char('a' + i % 26);
    SendPostScript("x");
    SendPostScript(text.c_str());
    SendPSBuffer();
    std::vector<std::string> sent = Sent();
    std::string joined;
    for (const std::string& s : sent) {
        EXPECT_LE(s.size(), kPSBufferSize);
        joined += s;
    }
    EXPECT_EQ(joined, "x" + text);
    // Four comments are what a split at 4096 gives: the waiting "x" goes first by itself, then
    // 10000 bytes as 4096, 4096 and 1808.
    EXPECT_EQ(sent.size(), 4u);
}

TEST_F(PostScriptBufferTest, TheEPSProcedureGetsEveryPieceInstead) {
    sendEPS = CollectEPS;
    SendPostScript("%!PS-Adobe-2.0 EPSF-1.2\r");
    SendPostScript("gsave\r");
    EXPECT_THAT(sEPSPieces, ElementsAre("%!PS-Adobe-2.0 EPSF-1.2\r", "gsave\r"));
    EXPECT_EQ(theStringLength, 0);
    EXPECT_THAT(Comments(), IsEmpty());
}

TEST_F(PostScriptBufferTest, WithoutABufferNothingIsSent) {
    DisposeHandle(theString);
    theString = nullptr;
    // The procedure is set and still gets nothing: a missing buffer silences both ways out.
    sendEPS = CollectEPS;
    SendPostScript("gsave\r");
    SendPSBuffer();
    EXPECT_THAT(sEPSPieces, IsEmpty());
    EXPECT_THAT(Comments(), IsEmpty());
}

TEST_F(PostScriptBufferTest, TheCreationDateIsOneLine) {
    SendCreationDate();
    std::string line = Buffered();
    // rfind with position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(line.rfind("%%CreationDate: ", 0), 0u);
    EXPECT_GT(line.size(), std::string("%%CreationDate: \r").size());
    EXPECT_EQ(line.back(), '\r');
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

// A formatted piece never runs past its own buffer: what does not fit is cut off.
TEST_F(PostScriptBufferTest, AFormattedPieceStaysWithinItsBuffer) {
    SendFormattedPostScript("%d %d M\r", 10, -5);
    EXPECT_EQ(Buffered(), "10 -5 M\r");
    // Resetting the length discards the buffered text without sending it.
    theStringLength = 0;
    const std::string longer(2 * kPSPieceSize, 'a');
    SendFormattedPostScript("%s", longer.c_str());
    // One byte of the piece buffer is needed for the terminating zero, so kPSPieceSize - 1
    // characters remain.
    EXPECT_EQ(Buffered(), longer.substr(0, kPSPieceSize - 1));
}

TEST(FormatTextTest, FormatsLikeSprintfWithinTheBuffer) {
    char text[64];
    EXPECT_EQ(FormatText(text, sizeof text, "%d %d M\r", 10, -5), 8);
    EXPECT_STREQ(text, "10 -5 M\r");
    EXPECT_EQ(FormatText(text, sizeof text, "%u X %u X %u X R", 65280u, 32768u, 0u), 21);
    EXPECT_STREQ(text, "65280 X 32768 X 0 X R");
    EXPECT_EQ(FormatText(text, sizeof text, "%f", 1.0), 8);
    EXPECT_STREQ(text, "1.000000");
    char small[4];
    // The result is the number of characters stored, not the number wanted: snprintf would return
    // 5 here. Callers can therefore use it as a length even after a cut.
    EXPECT_EQ(FormatText(small, sizeof small, "%s", "gsave"), 3);
    EXPECT_STREQ(small, "gsa");
}

} // namespace
