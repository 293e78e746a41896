// The resource gallery on the display: each cell a bevel button with its resource's picture,
// pressed while selected, and a click selecting the cell under it.

#include "GallerySupport.h"
#include "Platform/Framework/Panes/ProgramEventsSupport.h"

#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"

namespace {

// The gallery's frame is at (10, 10); its cells are 75 by 56.
constexpr SInt16 kLeft = 10, kTop = 10, kCellWidth = 75, kCellHeight = 56;

class GalleryOnDisplay : public GalleryWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        GalleryWindow::SetUp();
        Open(kFour);
        window->Show();
        window->Select();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    }
    // The pixels of a cell (from 1), row by row.
    std::vector<UInt32> CellPixels(SInt16 col) const {
        std::vector<UInt32> pixels;
        for (SInt16 v = kTop; v < kTop + kCellHeight; ++v)
            for (SInt16 h = SInt16(kLeft + (col - 1) * kCellWidth); h < kLeft + col * kCellWidth;
                 ++h)
                pixels.push_back(WindowTestSupport::PixelAt(window->GetMacWindow(), h, v));
        return pixels;
    }
    static int Red(const std::vector<UInt32>& pixels) {
        int count = 0;
        for (UInt32 p : pixels)
            if (p == 0xFF0000) ++count;
        return count;
    }
    static void RunEvents(int ms) { ProgramEventsSupport::RunEvents(ms); }
};

TEST_F(GalleryOnDisplay, CellsAreBevelButtonsOfTheirPicturesPressedWhileSelected) {
    // Alpha, alpha (no picture), beta, Gamma; beta selected.
    gallery->SetCurrentResource(128);
    window->UpdatePort();
    const std::vector<UInt32> alpha = CellPixels(1), empty = CellPixels(2), beta = CellPixels(3);
    // The buttons drawn leave nothing to draw again.
    EventRecord update;
    EXPECT_FALSE(EventAvail(updateMask, &update));
    // The picture fills the button less its bevel.
    EXPECT_EQ(Red(alpha), 69 * 50);
    EXPECT_EQ(Red(beta), 69 * 50);
    // A resource without a picture: an empty button, its bevel drawn.
    EXPECT_EQ(Red(empty), 0);
    EXPECT_NE(std::count(empty.begin(), empty.end(), empty[empty.size() / 2]),
              std::ptrdiff_t(empty.size()));
    // The selected cell is pressed: selecting another one changes both looks.
    gallery->SetCurrentResource(129);
    window->UpdatePort();
    EXPECT_NE(CellPixels(1), alpha);
    EXPECT_NE(CellPixels(3), beta);
    EXPECT_EQ(CellPixels(2), empty);
    EXPECT_EQ(Red(CellPixels(1)), 69 * 50);
}

TEST_F(GalleryOnDisplay, AClickSelectsTheCellAndMakesTheGalleryTheTarget) {
    window->UpdatePort();
    ASSERT_FALSE(gallery->IsTarget());
    const Point at{SInt16(kTop + kCellHeight / 2), SInt16(kLeft + 3 * kCellWidth + 20)};
    DisplayTestSupport::SendButton(window->GetMacWindow(), at, 1, true);
    DisplayTestSupport::SendButton(window->GetMacWindow(), at, 1, false);
    RunEvents(300);
    EXPECT_EQ(gallery->GetCurrentResource(), 131);
    EXPECT_TRUE(gallery->IsTarget());
    EXPECT_EQ(heard.ids, (std::vector<SInt16>{131}));
}

} // namespace
