/*
 * Renders the chooser's window during a modal run and checks the image twice: at a few chosen
 * pixels, then as a whole against a stored reference picture. The pixel checks tell what is wrong
 * when the drawing changes, which the full comparison alone would not. Picture, cell and grid
 * position are taken before Cancel, since the chooser does not outlive the run.
 */
#include "BMCocoa/ChooseProject/ChooserFixture.h"
#include "BMCocoa/ChooseProject/WindowPictures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace display_test;
using namespace window_pictures;

TEST_F(ChooserTest, ShowsTheCategoriesAndThumbnailsAsTheReferencePicture) {
    ASSERT_EQ(ChooseProject_init(application), 0);
    cairo_surface_t* shot = nullptr;
    cp_Rect cell;
    int gridX = 0, gridY = 0;
    EXPECT_EQ(RunModal([&](cp_ChooseProjectsController& chooser) {
                  ShowCategory(chooser, 0, 1); // Cards > Greeting Cards
                  GtkWidget* grid = Grid(chooser).Widget();
                  gtk_widget_translate_coordinates(grid, GTK_WIDGET(chooser.window()), 0, 0, &gridX,
                                                   &gridY);
                  cell = Grid(chooser).rectAtIndex(0);
                  shot = Render(GTK_WIDGET(chooser.window()));
                  Press(chooser, "Cancel");
              }),
              0);
    ASSERT_NE(shot, nullptr);
    // The first thumbnail upright, its shadow to the right, white beside the cell.
    const int x = gridX + int(cell.x), y = gridY + int(cell.y);
    // A cell is 133 wide at zoom 50, so x + 66 is its middle. The mask drops the alpha byte.
    EXPECT_EQ(Pixel(shot, x + 66, y + 25),
              catalogue.children[0].children[0].layouts[0].top & 0xFFFFFF);
    EXPECT_EQ(Pixel(shot, x + 66, y + 90),
              catalogue.children[0].children[0].layouts[0].bottom & 0xFFFFFF);
    EXPECT_LT(Pixel(shot, x + 134, y + 60) & 0xFF, 0xF0u);
    EXPECT_EQ(Pixel(shot, x - 12, y + 60), 0xFFFFFFu);

    ExpectLooksLike(shot, std::string(BM_TEST_DATA) + "/ChooseProjectWindow.png",
                    "ChooseProjectWindow.actual.png");
    cairo_surface_destroy(shot);
}

} // namespace
