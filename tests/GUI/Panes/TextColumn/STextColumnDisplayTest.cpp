// The text column on the display: its rows in the theme's list colours, the selected row
// highlighted while the window is active and outlined while it is not.

#include "TextColumnSupport.h"

#include "Platform/Framework/Controls/ListTheme.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"

namespace {

// The list's frame is at (10, 10); its rows are 16 high and 150 wide.
constexpr SInt16 kLeft = 10, kTop = 10, kRow = 16, kWidth = 150;

class TextColumnOnDisplay : public TextColumnWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        TextColumnWindow::SetUp();
        window->Show();
        window->Select();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    }
    UInt32 At(SInt16 h, SInt16 v) const {
        return WindowTestSupport::PixelAt(window->GetMacWindow(), SInt16(kLeft + h),
                                          SInt16(kTop + v));
    }
    // Pixels of the row darker than the background, the text's.
    int Ink(TableIndexT row, UInt32 background) const {
        int count = 0;
        for (SInt16 v = SInt16((row - 1) * kRow); v < SInt16(row * kRow - 1); ++v)
            for (SInt16 h = 1; h < kWidth - 1; ++h)
                if (At(h, v) != background) ++count;
        return count;
    }
};

TEST_F(TextColumnOnDisplay, TheSelectedRowIsHighlightedWhenActiveAndOutlinedWhenNot) {
    column->SetValue(2);
    window->UpdatePort();
    ASSERT_TRUE(column->IsActive());
    const ListTheme::Colors active = ListTheme::Get(true);
    const UInt32 background = PixelOf(active.background), highlight = PixelOf(active.highlight);
    ASSERT_NE(background, highlight);
    // Rows 1 and 3 on the background with their texts; row 2 in the highlight colour with its
    // text, but for its last line, which stays the background's.
    const SInt16 blank = kWidth - 3; // right of every text
    EXPECT_EQ(At(blank, kRow / 2), background);
    EXPECT_EQ(At(blank, kRow + kRow / 2), highlight);
    EXPECT_EQ(At(0, kRow), highlight);
    EXPECT_EQ(At(blank, 2 * kRow - 1), background);
    EXPECT_EQ(At(blank, 2 * kRow + kRow / 2), background);
    EXPECT_GT(Ink(1, background), 20);
    EXPECT_GT(Ink(3, background), 20);
    int textOnHighlight = 0;
    for (SInt16 v = kRow; v < 2 * kRow - 1; ++v)
        for (SInt16 h = 1; h < 60; ++h)
            if (At(h, v) != highlight) ++textOnHighlight;
    EXPECT_GT(textOnHighlight, 10);

    window->Deactivate();
    window->UpdatePort();
    ASSERT_FALSE(column->IsActive());
    const UInt32 back = PixelOf(ListTheme::Get(false).background), outline = back ^ 0xFFFFFF;
    // An outline round row 2 less its last line; inside it the background and the text.
    struct Probe {
        const char* where;
        SInt16 h, v;
        UInt32 pixel;
    };
    const Probe probes[] = {
        {"top edge", blank, kRow, outline},
        {"left edge", 0, kRow + kRow / 2, outline},
        {"right edge", kWidth - 1, kRow + kRow / 2, outline},
        {"bottom edge", blank, 2 * kRow - 2, outline},
        {"inside", blank, kRow + kRow / 2, back},
        {"last line", blank, 2 * kRow - 1, back},
        {"row 1", blank, kRow / 2, back},
        {"row 3", blank, 2 * kRow + kRow / 2, back},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(At(p.h, p.v), p.pixel) << p.where;
    EXPECT_GT(Ink(2, back), 20);

    // Active again, the highlight comes back.
    window->Activate();
    window->UpdatePort();
    EXPECT_EQ(At(blank, kRow + kRow / 2), highlight);
}

} // namespace
