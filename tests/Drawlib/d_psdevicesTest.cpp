/*
 * Checks the PostScript that two devices leave in the port as picture comments: the clipboard
 * device, whose text sits behind position markers, and the PostScript-only device, which sends
 * plain text. A test opens a device with flags that have no send procedure, draws, and then reads
 * back the order of the comment kinds and the text of the 192 comments. FinisDrawDevice must run
 * before a complete output is read, since it sends the closing text. Two tests also run the
 * collected PostScript through Ghostscript and compare the result with an offscreen drawing, so
 * both wording and effect are covered.
 */
#include "Drawlib/d_psdevices.h"

#include "Drawlib/GhostscriptSupport.h"
#include "Drawlib/PictureOps.h"
#include "Drawlib/PostScriptTestSupport.h"
#include "Drawlib/d_psinterrupt.h"
#include "Platform/Memory/MacMemory.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

using namespace placed_drawings;

// The comments and lines of a picture, readably: "line h v" for a line's end, the comment's kind
// for the others.
std::vector<std::string> Marks(const std::vector<PictureOp>& ops) {
    std::vector<std::string> marks;
    // CommentsAndLines has already dropped the other opcodes, so what is not a line here is read
    // as a comment with a kind.
    for (const PictureOp& op : CommentsAndLines(ops))
        marks.push_back(op.opcode == PictOp::line
                            ? "line " + std::to_string(op.to.h) + " " + std::to_string(op.to.v)
                            : std::to_string(op.kind));
    return marks;
}

// Gathers the data of the 192 comments in recorded order, so in a clipboard picture texts[0],
// texts[1] and texts[2] belong to markers 1, 2 and 3.
std::vector<std::string> Texts(const std::vector<PictureOp>& ops) {
    std::vector<std::string> texts;
    for (const PictureOp& op : ops)
        if (op.opcode == PictOp::longComment && op.kind == kPostScriptHandleComment)
            texts.push_back(op.data);
    return texts;
}

class PortDeviceTest : public PostScriptDeviceTest {
protected:
    // With no send procedure the text goes to the port as picture comments, which is where these
    // tests look for it.
    PostScriptFlags PortFlags(const Rect& frame = kCanvas) {
        PostScriptFlags flags = Flags(frame);
        flags.sendProc = nullptr;
        return flags;
    }

    ExternalTool::Scratch mScratch{"ps-devices"};
};

TEST_F(PortDeviceTest, TheClipboardPictureCarriesThePostScriptBetweenItsMarkers) {
    PostScriptFlags flags = PortFlags(MakeRect(10, 5, 150, 95));
    PicHandle picture =
        RecordPicture(kPostScriptClipboardDevice, &flags, eps_drawings::PlacedRectangle);
    const std::vector<PictureOp> ops = PictureOps(picture);
    // Marker 1 at the frame's top-left, marker 2 at its bottom-right, marker 3 at its top-left
    // again; each followed by its PostScript.
    EXPECT_THAT(Marks(ops),
                ElementsAre("line -32000 -32000", "line 10 5", "190", "192", "191", "line 150 95",
                            "190", "192", "191", "line 10 5", "190", "192", "191"));
    const std::vector<std::string> texts = Texts(ops);
    ASSERT_EQ(texts.size(), 3u);
    // The printer's psb and pse are saved and replaced by empty procedures; the end of texts[2]
    // puts them back. currentpoint leaves x below y on the stack, so y1 has to be stored before
    // x1.
    EXPECT_EQ(texts[0], "20 dict begin\r/SAVEpsb /psb load def\r/SAVEpse /pse load def\r"
                        "/psb {} store\r/pse {} store\r/SwapNumber {exch def} def\r"
                        "currentpoint /y1 SwapNumber /x1 SwapNumber\r");
    // The frame is 150 - 10 = 140 wide and 95 - 5 = 90 high. Dividing the distance between markers
    // 1 and 2 by these gives the scale: a picture printed at twice its width has them 280 apart,
    // and xScale becomes 2.
    EXPECT_EQ(texts[1], "currentpoint y1 sub 90.0 div /yScale SwapNumber x1 sub 140.0 div "
                        "/xScale SwapNumber\r");
    EXPECT_THAT(texts[2], StartsWith("/VSAVE save def\rxScale yScale scale\r"
                                     "72.0 72.0 div dup scale\r%!PS-Adobe-2.0 EPSF-1.2\r"));
    EXPECT_THAT(texts[2], HasSubstr("%%BoundingBox: 10 5 150 95\r%%EndComments\rgsave\r"));
    // The last "end" closes the "20 dict begin" of texts[0], so the three comments form one
    // program and only work together and in this order.
    EXPECT_THAT(texts[2], EndsWith("pop pop end grestore\rVSAVE restore\r"
                                   "/psb /SAVEpsb load store /pse /SAVEpse load store\rend\r"));

    // The markers are invisible: the picture draws nothing.
    {
        // The playback world lives in its own block, so it is gone before the rendering below
        // starts.
        TestWorld played(kCanvas);
        DrawPicture(picture, &kCanvas);
        EXPECT_EQ(played.Picture(kCanvas).find('#'), std::string::npos);
    }

    // A printer that follows the markers draws the drawing where the port has it.
    const auto render = ghostscript::RenderJob(ops, kCanvas, mScratch);
    // The rendering works from ops, so the picture can go now. Releasing it before the ASSERT
    // matters, because a failed ASSERT leaves the test at once and would leak it.
    KillPicture(picture);
    ASSERT_TRUE(render.has_value());
    ExpectOffscreenRenderAgrees(eps_drawings::PlacedRectangle, *render);
}

// The printer divides by the frame's width and height: an empty frame divides by 1 instead of
// failing the printer's job.
TEST_F(PortDeviceTest, AnEmptyClipboardFrameDividesByOne) {
    // Left equals right and top equals bottom, so width and height are both 0.
    PostScriptFlags flags = PortFlags(MakeRect(10, 5, 10, 5));
    OpenPostScript(kPostScriptClipboardDevice, &flags);
    // The scale text is read without FinisDrawDevice: opening the device must already have sent
    // it.
    EXPECT_EQ(PortTexts().at(1), "currentpoint y1 sub 1.0 div /yScale SwapNumber x1 sub 1.0 div "
                                 "/xScale SwapNumber\r");
}

TEST_F(PortDeviceTest, ThePostScriptOnlyDeviceSendsItsTextToThePort) {
    PostScriptFlags flags = PortFlags();
    OpenPostScript(kPostScriptOnlyDevice, &flags);
    eps_drawings::SlantedPath();
    FinisDrawDevice();
    // One group of 190, 192, 191 and no marker lines: the prologue, the drawing and the closing
    // text share a single 192 comment.
    EXPECT_THAT(PortKinds(), ElementsAre(190, 192, 191));
    const std::vector<std::string> texts = PortTexts();
    EXPECT_THAT(texts[0], StartsWith("gsave\r/Vantrel 200 dict def\r"));
    EXPECT_THAT(texts[0], HasSubstr("/S { setlinewidth stroke W m } bind def\r"
                                    "1 setlinejoin 1 setlinecap currentpoint W N m\r"));
    EXPECT_THAT(texts[0], EndsWith("pop pop end grestore\r"));
    const auto render =
        ghostscript::RenderJob(ghostscript::PortJob(kCanvas, texts), kCanvas, mScratch);
    ASSERT_TRUE(render.has_value());
    ExpectOffscreenRenderAgrees(eps_drawings::SlantedPath, *render);
}

TEST_F(PortDeviceTest, WithoutMemoryOnlyTheClosingCommentIsSent) {
    for (SInt16 device : {kPostScriptClipboardDevice, kPostScriptOnlyDevice}) {
        SCOPED_TRACE(device);
        PostScriptFlags flags = PortFlags();
        // A limit equal to the bytes in use makes further allocations fail, so the device opens
        // without its text buffer. The limit is lifted straight after opening, which shows that
        // the device does not try again later.
        MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse());
        OpenPostScript(device, &flags);
        MacMemory::SetHeapLimit(-1);
        TestPolylist box = TestPolylist::Box(10, 10, 50, 40);
        DrawWithDrawingColor(kGreen);
        // Drawing still reports success without a buffer; the lost text is not passed on to the
        // caller as an error.
        EXPECT_EQ(box.Fill(), kDrawDone);
        FinisDrawDevice();
        EXPECT_THAT(PortKinds(), ElementsAre(191));
    }
}

// A clip change ends the output and starts it again, markers and procedure set included, with
// the port clipped in between.
TEST_F(PortDeviceTest, AClipChangeInterruptsTheOutput) {
    PostScriptFlags flags = PortFlags();
    OpenPostScript(kPostScriptOnlyDevice, &flags);
    DrawWithDrawingColor(kGreen);
    ASSERT_EQ(TestPolylist::Box(10, 10, 50, 40).Fill(), kDrawDone);
    RgnHandle clip = NewRgn();
    SetRectRgn(clip, 0, 0, 80, 60);
    // SetPSClipRgn has to end the first part before it clips the port and then begin the second,
    // or the two shapes would share one comment. The region remains the test's own and is disposed
    // of at the end.
    SetPSClipRgn(clip);
    RgnHandle now = NewRgn();
    GetClip(now);
    EXPECT_TRUE(EqualRgn(now, clip));
    DrawWithDrawingColor(kBlue);
    ASSERT_EQ(TestPolylist::Box(60, 30, 120, 90).Fill(), kDrawDone);
    FinisDrawDevice();
    EXPECT_THAT(PortKinds(), ElementsAre(190, 192, 191, 190, 192, 191));
    const std::vector<std::string> texts = PortTexts();
    // The first part carries its full closing text, so it leaves the printer's graphics state
    // balanced before the clip changes.
    EXPECT_THAT(texts[0], EndsWith("C\rF\rpop pop end grestore\r"));
    EXPECT_THAT(texts[1], StartsWith("gsave\r"));
    // The second part starts at the frame's corner again.
    EXPECT_THAT(texts[1], HasSubstr("currentpoint W N m\r0 X 0 X 65535 X R\r60 30 M\r"));
    DisposeRgn(clip);
    DisposeRgn(now);
}

TEST_F(PortDeviceTest, AClipChangeOnAnotherDeviceDoesNothing) {
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    Open(kOffscreenDevice, kCanvas, DeviceWorld::kQuickDraw, &flags);
    // GetClip copies into a region that must already exist, so each one is created first, and
    // "before" cannot follow later changes to the port's clip.
    RgnHandle before = NewRgn(), clip = NewRgn(), after = NewRgn();
    GetClip(before);
    SetRectRgn(clip, 0, 0, 10, 10);
    SetPSClipRgn(clip);
    GetClip(after);
    EXPECT_TRUE(EqualRgn(before, after));
    EXPECT_TRUE(PortKinds().empty());
    for (RgnHandle r : {before, clip, after})
        DisposeRgn(r);
}

} // namespace
