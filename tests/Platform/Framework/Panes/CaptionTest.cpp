// A caption draws in the text traits its id names: their colour, and placed by their
// justification within its frame.

#include "PanesTestSupport.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Platform/Windows/Windows.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace PanesTest;

namespace {

constexpr SInt16 kWidth = 200;
constexpr SInt16 kHeight = 30;

struct CaptionCase {
    const char* name;
    SInt16 justification;
    RGBColor color;
};

// Adds a traits resource to the current resource file: eight big-endian fields of two bytes and
// one closing byte, 17 in all. A negative justification keeps its bits through the cast, so -1 is
// stored as 0xFFFF. The handle belongs to the resource file after AddResource and is not disposed
// here.
void AddTextTraits(SInt16 id, SInt16 justification, const RGBColor& color) {
    std::vector<UInt8> bytes;
    for (UInt16 field : {UInt16(12), UInt16(0), UInt16(justification), UInt16(1), color.red,
                         color.green, color.blue, UInt16(0)})
        AppendBE16(bytes, field);
    bytes.push_back(0); // no font name: the font number says it
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    AddResource(h, kTextTraitsType, id, nullptr);
    ASSERT_EQ(ResError(), noErr);
}

// Each case gets a resource fork of its own, so all of them can add their traits under the id 130
// without meeting the others.
class CaptionTraitsTest : public ::testing::TestWithParam<CaptionCase> {
protected:
    void SetUp() override {
        WindowsReset();
        OSErr err = noErr;
        // The callback that would store the fork's bytes just reports success, so nothing is kept.
        mFork = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mFork, -1);
        UseResFile(mFork);
    }
    void TearDown() override {
        CloseResFile(mFork);
        WindowsReset();
    }
    SInt16 mFork = -1;
};

TEST_P(CaptionTraitsTest, DrawsInItsTraitsColourWhereItsJustificationPutsIt) {
    const CaptionCase& c = GetParam();
    AddTextTraits(130, c.justification, c.color);
    // A depth of 32 lets the check below read each pixel as one UInt32.
    LGWorld world(Rect{0, 0, kHeight, kWidth}, 32);
    world.BeginDrawing();
    GrafPtr port = nullptr;
    GetPort(&port);
    Rect all{0, 0, kHeight, kWidth};
    EraseRect(&all);
    auto* view = new LGrafPortView(port);
    // A pane made while a default view is set joins that view, which is how the caption gets its
    // parent. It is cleared right after so that no later pane joins by accident.
    LPane::SetDefaultView(view);
    new LCaption(PaneInfo(FourCC("capt"), kWidth, kHeight, 0, 0),
                 reinterpret_cast<const UInt8*>("\x04WWWW"), 130);
    LPane::SetDefaultView(nullptr);
    view->Draw(nullptr);
    // Focus is dropped while the view and its port still exist.
    LView::OutOfFocus(nullptr);

    // The columns the text inked, and every inked pixel of the traits' hue: anti-aliased edges
    // blend the colour with white, so the channels the colour lacks stay equal to each other
    // and no brighter than those it has.
    PixMapHandle pm = GetGWorldPixMap(world.GetMacGWorld());
    const UInt8 want[3] = {UInt8(c.color.red >> 8), UInt8(c.color.green >> 8),
                           UInt8(c.color.blue >> 8)};
    // The start values are crossed, so if no pixel is inked first stays above last and the
    // assertion after the loop fails.
    int first = kWidth, last = -1;
    bool otherHue = false, full = false;
    for (SInt16 v = 0; v < kHeight; ++v) {
        // Rows are stepped by the pixel map's row bytes, which may be more than 4 times the width.
        const auto* row = reinterpret_cast<const UInt32*>(
            reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) + size_t(v) * GetPixRowBytes(pm));
        for (SInt16 h = 0; h < kWidth; ++h) {
            const UInt32 pixel = row[h] & 0xFFFFFF;
            if (pixel == 0xFFFFFF) continue;
            first = std::min<int>(first, h);
            last = std::max<int>(last, h);
            const UInt8 got[3] = {UInt8(pixel >> 16), UInt8(pixel >> 8), UInt8(pixel)};
            full = full || std::equal(got, got + 3, want);
            // For green with want 0, 0x80, 0, an edge pixel half blended with white is about 128,
            // 192, 128: the two lacking channels agree and stay below 192, so it passes. A pixel
            // of 128, 192, 160 would fail, because its lacking channels differ.
            int lacking = -1, weakest = 255;
            for (int i = 0; i < 3; ++i)
                if (want[i] == 0) {
                    if (lacking >= 0 && got[i] != lacking) otherHue = true;
                    lacking = got[i];
                } else
                    weakest = std::min<int>(weakest, got[i]);
            if (lacking > weakest) otherHue = true;
        }
    }
    world.EndDrawing();
    delete view;
    ASSERT_LE(first, last) << "nothing was drawn";
    EXPECT_TRUE(full) << "no pixel in the traits' colour";
    EXPECT_FALSE(otherHue);
    // Both are counts of blank columns: with a width of 200, a last inked column of 196 leaves 3
    // on the right.
    const int left = first, right = kWidth - 1 - last;
    switch (c.justification) {
    case teFlushLeft:
        // The small limit allows for a little space beside the glyphs. More than 100 blank columns
        // on the far side means the ink stays within one half of the frame.
        EXPECT_LE(left, 3);
        EXPECT_GT(right, 100);
        break;
    case teCenter:
        EXPECT_NEAR(left, right, 3);
        break;
    case teFlushRight:
        EXPECT_LE(right, 3);
        EXPECT_GT(left, 100);
        break;
    }
}

// Each colour uses a single channel, which leaves two lacking channels to compare with each other.
INSTANTIATE_TEST_SUITE_P(Traits, CaptionTraitsTest,
                         ::testing::Values(CaptionCase{"left red", teFlushLeft, {0xFFFF, 0, 0}},
                                           CaptionCase{"centred green", teCenter, {0, 0x8000, 0}},
                                           CaptionCase{"right blue", teFlushRight, {0, 0, 0xFFFF}}),
                         DescribedCaseName());

} // namespace
