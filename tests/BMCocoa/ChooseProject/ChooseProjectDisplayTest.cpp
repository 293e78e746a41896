/*
 * Puts the project chooser through its exported init and start functions in a real GTK window,
 * with a test catalogue behind it. A typical test calls init, hands RunModal an action that works
 * the window and ends the run, then checks what the catalogue objects noted in the shared record.
 * The chooser is gone once a run returns, so values of the window are copied out inside the
 * action. Remembered state passes from one init to the next through the standard user defaults,
 * which a test replaces with a new object to stand for a fresh start of the program.
 */
#include "BMCocoa/ChooseProject/ChooserFixture.h"

#include "BMCocoa/ChooseProject/cp_BMLayoutItem.h"
#include "BMCocoa/ChooseProject/cp_DescriptiveTextAttributes.h"

namespace {

using namespace display_test;

// (Pango's fonts live here, among the display tests, whose leak check knows fontconfig's.)
TEST(LayoutItemDrawingTest, ACaptionTallerThanTheCellLeavesNoRoomForThePicture) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    // LayoutItem keeps references to the record and the layout, and its destructor lowers
    // record.living, so both are declared before the item and outlive it.
    test_catalogue::Record record;
    const test_catalogue::Layout layout{"Greeting", "/layouts/greeting.bml"};
    auto* object = new test_catalogue::LayoutItem(record, layout);
    cp_BMLayoutItem item(object, 0);
    // Gives up the test's own reference; the drawing below works on the one the item holds.
    object->Release();
    // The attributes are one instance for the whole process. No chooser is made here to install
    // them, so the test sets them itself and clears them at the end.
    cp_DescriptiveTextAttributes::setInstance(std::make_shared<cp_DescriptiveTextAttributes>());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
    cairo_t* cr = cairo_create(surface);
    item.drawInRect(cr, {10, 10, 60, 8});
    // GetThumbnail notes each size it is asked for, so an empty list shows that the picture was
    // not even requested, rather than requested and left undrawn.
    EXPECT_TRUE(record.thumbnailSizes.empty());
    // A cell of zoom 50 shows the 256 thumbnail above its caption.
    item.drawInRect(cr, {10, 10, 133, 133});
    // The braces make a list of one element, 256, so this also checks that the picture was asked
    // for once.
    EXPECT_EQ(record.thumbnailSizes, std::vector<unsigned int>{256});
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cp_DescriptiveTextAttributes::setInstance(nullptr);
}

TEST_F(ChooserTest, InitRefusesANullApplicationAndACatalogueWithoutRoot) {
    EXPECT_EQ(ChooseProject_init(nullptr), -1);
    // GetRootCategory now returns null, so init fails after it has already been given a valid
    // application.
    application->mGivesRoot = false;
    EXPECT_EQ(ChooseProject_init(application), -1);
    EXPECT_EQ(Chooser(), nullptr);
    // One reference is the test's own and one living object is the application itself: the failed
    // init must leave nothing behind.
    EXPECT_EQ(application->References(), 1u);
    EXPECT_EQ(record.living, 1);
    EXPECT_EQ(ChooseProject_startModal(), -1);
}

TEST_F(ChooserTest, FirstRunOpensCentredAtItsOwnSizeWithNothingShown) {
    ASSERT_EQ(ChooseProject_init(application), 0);
    cp_ChooseProjectsController& chooser = *Chooser();
    EXPECT_STREQ(gtk_window_get_title(chooser.window()), kTitle);
    EXPECT_EQ(gtk_range_get_value(chooser.zoomSlider()), 50);
    EXPECT_EQ(Grid(chooser).zoom(), 50);
    EXPECT_EQ(Grid(chooser).numberOfItems(), 0u);
    EXPECT_EQ(chooser.categoryView()->selectedRow(), -1);
    // Cards starts collapsed, so its two sub-categories take no rows and Calendars is row 1.
    ASSERT_EQ(chooser.categoryView()->numberOfRows(), 2);
    EXPECT_EQ(chooser.categoryView()->itemAtRow(0)->name(), "Cards");
    EXPECT_EQ(chooser.categoryView()->itemAtRow(1)->name(), "Calendars");
    int x = 0, y = 0, width = 0, height = 0;
    EXPECT_EQ(RunModal([&](cp_ChooseProjectsController& shown) {
                  gtk_window_get_position(shown.window(), &x, &y);
                  gtk_window_get_size(shown.window(), &width, &height);
                  Press(shown, "Cancel");
              }),
              0);
    EXPECT_EQ(width, 760);
    EXPECT_EQ(height, 520);
    // The expected place is worked out for a screen of 1280 by 1024, giving 260 and 252; a display
    // of another size fails here.
    EXPECT_EQ(x, (1280 - 760) / 2);
    EXPECT_EQ(y, (1024 - 520) / 2);
    EXPECT_EQ(Chooser(), nullptr);
    // Each run needs its own init.
    EXPECT_EQ(ChooseProject_startModal(), -1);
}

TEST_F(ChooserTest, FinishMakesTheSelectedLayoutOnceBeforeTheWindowCloses) {
    ASSERT_EQ(ChooseProject_init(application), 0);
    bool shownWhileMaking = false;
    // Called from within InstantiateDocument. It goes through Chooser(), so the shared controller
    // must still exist while the document is being made.
    application->whenInstantiating = [&] {
        shownWhileMaking = gtk_widget_get_visible(GTK_WIDGET(Chooser()->window()));
    };
    EXPECT_EQ(RunModal([&](cp_ChooseProjectsController& chooser) {
                  chooser.categoryView()->selectRow(1);
                  Pump();
                  // A new category shows its first layout selected.
                  EXPECT_EQ(Grid(chooser).numberOfItems(), 3u);
                  EXPECT_EQ(Grid(chooser).selection(), 0u);
                  GtkWidget* grid = Grid(chooser).Widget();
                  gtk_widget_grab_focus(grid);
                  // End goes to the last of the three layouts, index 2, and Left steps back to
                  // index 1. File names count from 1, so Finish must hand over 2.bml.
                  PressKey(grid, GDK_KEY_End);
                  PressKey(grid, GDK_KEY_Left);
                  EXPECT_EQ(Grid(chooser).selection(), 1u);
                  Press(chooser, "Finish");
              }),
              0);
    // Comparing the whole list also proves that the layout was made once.
    EXPECT_EQ(record.instantiated, std::vector<std::string>{"/layouts/Calendar/2.bml"});
    EXPECT_TRUE(shownWhileMaking);
}

TEST_F(ChooserTest, ADoubleClickOnAThumbnailMakesItsLayout) {
    ASSERT_EQ(ChooseProject_init(application), 0);
    EXPECT_EQ(RunModal([&](cp_ChooseProjectsController& chooser) {
                  ShowCategory(chooser, 0, 1); // Cards > Greeting Cards
                  // Index 2 is the third greeting card, hence 3.bml below. Nothing presses Finish:
                  // the double click has to end the run by itself.
                  const cp_Rect cell = Grid(chooser).rectAtIndex(2);
                  DoubleClick(Grid(chooser).Widget(), cell.x + 20, cell.y + 20);
              }),
              0);
    EXPECT_EQ(record.instantiated, std::vector<std::string>{"/layouts/Greeting/3.bml"});
}

TEST_F(ChooserTest, EndingWithoutAChoiceMakesNothing) {
    const struct {
        const char* how;
        std::function<void(ChooserTest&, cp_ChooseProjectsController&)> end;
    } cases[] = {
        {"Cancel",
         [](ChooserTest&, cp_ChooseProjectsController& chooser) {
             // Showing a category selects its first layout, so a layout is selected when Cancel is
             // pressed and still must not be made.
             ShowCategory(chooser, 0, 1);
             Press(chooser, "Cancel");
         }},
        {"closing the window",
         [](ChooserTest&, cp_ChooseProjectsController& chooser) {
             ShowCategory(chooser, 0, 1);
             gtk_window_close(chooser.window());
         }},
        {"a double click on empty space",
         [](ChooserTest&, cp_ChooseProjectsController& chooser) {
             ShowCategory(chooser, 0, 1);
             const cp_Rect last = Grid(chooser).rectAtIndex(4);
             // Index 4 is the last of the five greeting cards, and the point lies 150 to the right
             // of it, where no cell follows. This double click too must end the run, or the
             // fixture's time limit cancels it and fails the test.
             DoubleClick(Grid(chooser).Widget(), last.MaxX() + 150, last.y + 10);
         }},
        {"Finish without a layout",
         [](ChooserTest&, cp_ChooseProjectsController& chooser) { Press(chooser, "Finish"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // No category remembered from the case before.
        cp_UserDefaults::Standard() = cp_UserDefaults();
        ASSERT_EQ(ChooseProject_init(application), 0);
        EXPECT_EQ(RunModal([&](cp_ChooseProjectsController& chooser) { c.end(*this, chooser); }),
                  0);
        EXPECT_TRUE(record.instantiated.empty());
        EXPECT_EQ(Chooser(), nullptr);
    }
}

TEST_F(ChooserTest, HelpKeepsTheDialogOpen) {
    ASSERT_EQ(ChooseProject_init(application), 0);
    bool stillRunning = false;
    EXPECT_EQ(RunModal([&](cp_ChooseProjectsController& chooser) {
                  Press(chooser, "Help");
                  Pump();
                  // Read between the two presses, because Cancel ends the run and the chooser
                  // cannot be asked afterwards.
                  stillRunning = chooser.isRunningModal();
                  Press(chooser, "Cancel");
              }),
              0);
    EXPECT_EQ(record.helpIds, std::vector<int>{2903});
    EXPECT_TRUE(stillRunning);
}

TEST_F(ChooserTest, RemembersTheCategoryForTheRunAndTheFrameAndZoomForGood) {
    ASSERT_EQ(ChooseProject_init(application), 0);
    EXPECT_EQ(RunModal([&](cp_ChooseProjectsController& chooser) {
                  ShowCategory(chooser, 0, 2); // Cards > Postcards
                  gtk_window_move(chooser.window(), 100, 80);
                  gtk_window_resize(chooser.window(), 700, 500);
                  gtk_range_set_value(chooser.zoomSlider(), 80);
                  // The window manager applies a move or resize some time after the request, so
                  // the test waits until the window reports the new frame. If that fails, ASSERT
                  // leaves just this lambda; Cancel is then not pressed and the fixture's time
                  // limit ends the run.
                  ASSERT_TRUE(PumpUntil([&] {
                      int x, y, w, h;
                      gtk_window_get_position(chooser.window(), &x, &y);
                      gtk_window_get_size(chooser.window(), &w, &h);
                      return x == 100 && y == 80 && w == 700 && h == 500;
                  }));
                  EXPECT_EQ(Grid(chooser).zoom(), 80);
                  Press(chooser, "Cancel");
              }),
              0);
    const auto domain =
        cp_UserDefaults::Standard().volatileDomainForName("ChooseProjectDomainName");
    ASSERT_TRUE(domain);
    // The key ends in the name of the root category, and the path runs from the selected category
    // upwards, so Postcards comes before Cards. Comparing the whole domain also shows that frame
    // and zoom are not kept in it.
    EXPECT_EQ(*domain, (cp_UserDefaults::Domain{
                           {"ChooseProject.SelectionPath.Blanks", {"Postcards", "Cards"}}}));

    // The same run of the program: the category comes back, expanded to it.
    ASSERT_EQ(ChooseProject_init(application), 0);
    cp_ChooseProjectsController* again = Chooser();
    EXPECT_EQ(again->categoryView()->selectedRow(), 2);
    // With Cards expanded the rows are Cards, Greeting Cards, Postcards and Calendars, which puts
    // Postcards at row 2. Init alone restores this, before any run.
    EXPECT_EQ(again->categoryView()->numberOfRows(), 4);
    EXPECT_EQ(Grid(*again).numberOfItems(), 2u);
    EXPECT_EQ(gtk_range_get_value(again->zoomSlider()), 80);
    EXPECT_EQ(Grid(*again).zoom(), 80);
    EXPECT_EQ(RunModal([&](cp_ChooseProjectsController& chooser) { Press(chooser, "Cancel"); }), 0);

    // A new run of the program: no category, the same frame and zoom.
    cp_UserDefaults::Standard() = cp_UserDefaults();
    // The new defaults object has lost the volatile domain, and the category with it; frame and
    // zoom were saved and are read back.
    ASSERT_EQ(ChooseProject_init(application), 0);
    EXPECT_EQ(Chooser()->categoryView()->selectedRow(), -1);
    EXPECT_EQ(gtk_range_get_value(Chooser()->zoomSlider()), 80);
    int x = 0, y = 0, width = 0, height = 0;
    EXPECT_EQ(RunModal([&](cp_ChooseProjectsController& chooser) {
                  gtk_window_get_position(chooser.window(), &x, &y);
                  gtk_window_get_size(chooser.window(), &width, &height);
                  Press(chooser, "Cancel");
              }),
              0);
    EXPECT_EQ((std::vector<int>{x, y, width, height}), (std::vector<int>{100, 80, 700, 500}));
}

TEST_F(ChooserTest, DamagedSavedValuesGiveWayToTheWindowsOwn) {
    const struct {
        const char* zoom;
        // Values that are not finite fall back to the usual 50, while finite ones are brought into
        // 0 to 100: 250 becomes 100 and -3 becomes 0. Text without a number counts as 0, not as a
        // missing value.
        double shown;
    } cases[] = {{"nan", 50}, {"inf", 50}, {"250", 100}, {"-3", 0}, {"abc", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        cp_UserDefaults::Standard() = cp_UserDefaults();
        ASSERT_TRUE(cp_UserDefaults::Standard().setString("ChooseProject.Zoom", c.zoom));
        // A frame without width or height is refused, so the window keeps its own 760 by 520. Both
        // values are set before init, which reads them.
        ASSERT_TRUE(cp_UserDefaults::Standard().setString("ChooseProject.Window", "10 10 0 0"));
        ASSERT_EQ(ChooseProject_init(application), 0);
        EXPECT_EQ(gtk_range_get_value(Chooser()->zoomSlider()), c.shown);
        EXPECT_EQ(Grid(*Chooser()).zoom(), c.shown);
        int width = 0, height = 0;
        gtk_window_get_size(Chooser()->window(), &width, &height);
        EXPECT_EQ(width, 760);
        EXPECT_EQ(height, 520);
        // No run takes the chooser down in this test, so each case releases it before the defaults
        // are replaced again.
        cp_ChooseProjectsController::releaseSharedController();
    }
}

TEST_F(ChooserTest, AnotherCatalogueHasItsOwnPathAndReplacesTheRemembered) {
    cp_UserDefaults::Standard().setVolatileDomain(
        "ChooseProjectDomainName", {{"ChooseProject.SelectionPath.Blanks", {"Calendars"}}});
    // The application holds a reference to this category, so it has to outlive the application.
    test_catalogue::Category designs = test_catalogue::SampleCatalogue("Designs");
    auto* other = new test_catalogue::Application(record, designs, "Designs");
    ASSERT_EQ(ChooseProject_init(other), 0);
    EXPECT_EQ(Chooser()->categoryView()->selectedRow(), -1);
    EXPECT_EQ(RunModal([&](cp_ChooseProjectsController& chooser) {
                  ShowCategory(chooser, 0, 0);
                  Press(chooser, "Cancel");
              }),
              0);
    // The run has already dropped the chooser's reference. Without this release the record would
    // still count a living object in TearDown.
    other->Release();
    const auto domain =
        cp_UserDefaults::Standard().volatileDomainForName("ChooseProjectDomainName");
    ASSERT_TRUE(domain);
    // The entry for Blanks is gone, not kept beside the new one, so going back to the first
    // catalogue below finds nothing to select.
    EXPECT_EQ(*domain,
              (cp_UserDefaults::Domain{{"ChooseProject.SelectionPath.Designs", {"Cards"}}}));
    ASSERT_EQ(ChooseProject_init(application), 0);
    EXPECT_EQ(Chooser()->categoryView()->selectedRow(), -1);
}

TEST_F(ChooserTest, APathWhoseLowerCategoryIsGoneSelectsTheOneAboveIt) {
    cp_UserDefaults::Standard().setVolatileDomain(
        "ChooseProjectDomainName",
        {{"ChooseProject.SelectionPath.Blanks", {"Gone Away", "Cards"}}});
    ASSERT_EQ(ChooseProject_init(application), 0);
    // The path is followed from its end: Cards is found, Gone Away is not, and the selection stays
    // on Cards. Its row is expanded all the same, giving four rows, and the grid shows the seven
    // layouts of Cards itself.
    EXPECT_EQ(Chooser()->categoryView()->selectedRow(), 0);
    EXPECT_EQ(Chooser()->categoryView()->numberOfRows(), 4);
    EXPECT_EQ(Grid(*Chooser()).numberOfItems(), 7u);
}

TEST_F(ChooserTest, ASecondInitReplacesTheChooserAndKeepsItsCaptions) {
    ASSERT_EQ(ChooseProject_init(application), 0);
    cp_ChooseProjectsController* first = Chooser();
    ASSERT_EQ(ChooseProject_init(application), 0);
    EXPECT_NE(Chooser(), first);
    // Letting go of the first chooser must not clear the attributes that the second one draws its
    // captions with.
    EXPECT_NE(cp_DescriptiveTextAttributes::getAttributes(), nullptr);
    // One reference is the test's and one the second chooser's; the first chooser has returned its
    // own.
    EXPECT_EQ(application->References(), 2u);
    cp_ChooseProjectsController::releaseSharedController();
    EXPECT_EQ(cp_DescriptiveTextAttributes::getAttributes(), nullptr);
    EXPECT_EQ(application->References(), 1u);
}

} // namespace
