#include "BMCocoa/ChooseProject/cp_BMCategoryProxy.h"
#include "BMCocoa/ChooseProject/cp_BMLayoutCollectionProxy.h"
#include "BMCocoa/ChooseProject/cp_BMLayoutItem.h"
#include "BMCocoa/ChooseProject/cp_BrowseCategoryDataSource.h"
#include "BMCocoa/ChooseProject/cp_BrowseLayoutDataSource.h"
#include "BMCocoa/ChooseProject/cp_DefaultsText.h"
#include "BMCocoa/ChooseProject/cp_UserDefaults.h"

#include "BMCocoa/ChooseProject/TestCatalogue.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace test_catalogue;

// Owns the record and the catalogue that the program's objects refer to, so both outlive the
// proxies made in a test.
class ChooseProjectDataTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The fixture's own proxy must go first, or the objects it holds would be counted as
        // leaked.
        root.reset();
        EXPECT_EQ(record.living, 0) << "an object of the program was not released";
    }
    // A proxy over the catalogue's root, as the chooser makes it.
    std::shared_ptr<cp_BMCategoryProxy> Root() {
        auto* object = new CategoryObject(record, {&catalogue});
        root = std::make_shared<cp_BMCategoryProxy>(object);
        // Drops the creating reference, so from here on the proxy's own reference keeps the object
        // alive. Item does the same.
        object->Release();
        // Also kept in the fixture, so the root survives an expression such as
        // Root()->subcategoryAtIndex(1) that drops the returned pointer.
        return root;
    }
    std::shared_ptr<cp_BMLayoutItem> Item(unsigned int index, const Layout& layout) {
        auto* object = new LayoutItem(record, layout);
        auto item = std::make_shared<cp_BMLayoutItem>(object, index);
        object->Release();
        return item;
    }

    Record record;
    Category catalogue = SampleCatalogue();
    std::shared_ptr<cp_BMCategoryProxy> root;
};

TEST(MapDimensionToThumbIndexTest, PicksTheFirstSizeThatCoversTheDimension) {
    // Each limit is tested on both sides: 128 still fits the first size and 129 needs the second,
    // 256 fits the second and 257 needs the third. Above 512 the last size serves.
    const struct {
        unsigned int dimension, index;
    } cases[] = {{0, 0}, {1, 0}, {128, 0}, {129, 1}, {256, 1}, {257, 2}, {512, 2}, {5000, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(MapDimensionToThumbIndex(c.dimension), c.index) << c.dimension;
}

TEST_F(ChooseProjectDataTest, ImageForSizeAsksForTheThumbnailOfTheLargerSide) {
    // The larger side decides, with its fraction dropped: 100 by 300 needs 300 and asks for 512,
    // while 128.9 counts as 128 and does not move up to 256.
    const struct {
        cp_Size size;
        unsigned int asked;
    } cases[] = {{{100, 300}, 512},
                 {{128, 20}, 128},
                 {{600, 600}, 512},
                 {{200, 10.9}, 256},
                 {{128.9, 1}, 128}};
    for (const auto& c : cases) {
        // A new item for each case, because an item keeps its thumbnails and would not ask the
        // program twice for the same size.
        auto item = Item(0, catalogue.children[1].layouts[0]);
        ASSERT_TRUE(item->imageForSize(c.size)) << c.size.width << " x " << c.size.height;
        EXPECT_EQ(record.thumbnailSizes.back(), c.asked) << c.size.width << " x " << c.size.height;
    }
}

TEST_F(ChooseProjectDataTest, ThumbnailsAreFetchedOnceAndMissingOnesAskedAgain) {
    Layout bare{"Bare", "/layouts/bare.bml", 0, 0, false};
    auto item = Item(0, catalogue.children[1].layouts[0]);
    auto empty = Item(1, bare);
    EXPECT_TRUE(item->imageFromIndex(1));
    EXPECT_EQ(item->imageFromIndex(1), item->imageFromIndex(1));
    EXPECT_FALSE(item->imageFromIndex(3));
    EXPECT_FALSE(empty->imageFromIndex(0));
    EXPECT_FALSE(empty->imageFromIndex(0));
    // Three calls for index 1 made one request, for 256. Index 3 is out of range and never reached
    // the program. The bare layout was asked for 128 twice, since a missing thumbnail is not
    // remembered.
    EXPECT_EQ(record.thumbnailSizes, (std::vector<unsigned int>{256, 128, 128}));
}

// The sample picture has different colours at its top and bottom, so rows read in reverse order
// would swap the two values.
TEST_F(ChooseProjectDataTest, ThumbnailPixelsAreReadUpright) {
    auto item = Item(0, catalogue.children[1].layouts[0]);
    auto image = item->imageFromIndex(0);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 128);
    ASSERT_EQ(image->Height(), 96);
    cairo_surface_t* surface = image->Surface();
    const auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Rows are found by the stride, which may be larger than the width times four bytes.
    auto pixel = [&](int x, int y) {
        return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    };
    EXPECT_EQ(pixel(3, 0), catalogue.children[1].layouts[0].top);
    EXPECT_EQ(pixel(3, 95), catalogue.children[1].layouts[0].bottom);
}

TEST_F(ChooseProjectDataTest, LayoutItemTakesItsUrlAndCaptionFromTheProgram) {
    // The index 4 is the caller's own and need not match the layout's place in the catalogue, here
    // 2.
    auto item = Item(4, catalogue.children[1].layouts[2]);
    EXPECT_EQ(CFURLToPath(item->url()), "/layouts/Calendar/3.bml");
    EXPECT_EQ(item->description(), "Calendar 3");
    EXPECT_EQ(item->index(), 4u);
    // The thumbnails come only from the program.
    EXPECT_FALSE(item->image());
    // An item without a program object answers with nulls and does not fail.
    cp_BMLayoutItem none(nullptr, 0);
    EXPECT_EQ(none.url(), nullptr);
    EXPECT_FALSE(none.description());
    EXPECT_FALSE(none.imageFromIndex(0));
}

TEST_F(ChooseProjectDataTest, EveryItemAskedForIsMadeAnewWithoutCacheSlots) {
    auto calendars = Root()->subcategoryAtIndex(1)->layoutCollection();
    ASSERT_EQ(calendars->numberOfItems(), 3u);
    auto first = calendars->itemAtIndex(0), again = calendars->itemAtIndex(0);
    ASSERT_TRUE(first && again);
    // Both items are still held, so different pointers mean two objects and not one address used
    // again.
    EXPECT_NE(first, again);
    EXPECT_EQ(record.layoutItemsMade, 2);
    // The count is the first index out of range.
    EXPECT_FALSE(calendars->itemAtIndex(3));
    EXPECT_EQ(calendars->category()->name(), "Calendars");
}

TEST_F(ChooseProjectDataTest, CacheSlotsHoldTheItemOfTheirIndexOnly) {
    auto* object = new LayoutCollection(record, catalogue.children[0]);
    // With four slots an index goes to its remainder by four, so 1 and 5 compete for slot 1.
    cp_BMLayoutCollectionProxy cards(Root(), object, 4);
    object->Release();
    auto first = cards.itemAtIndex(1);
    EXPECT_EQ(cards.itemAtIndex(1), first);
    EXPECT_EQ(record.layoutItemsMade, 1);
    // Index 5 shares slot 1 and takes it over.
    auto fifth = cards.itemAtIndex(5);
    EXPECT_EQ(cards.itemFromCacheAtIndex(5), fifth);
    // The slot now holds item 5, and asking for index 1 must give nothing rather than the wrong
    // item.
    EXPECT_FALSE(cards.itemFromCacheAtIndex(1));
    EXPECT_NE(cards.itemAtIndex(1), first);
    // Made in turn: item 1, item 5, and item 1 again after it lost its slot.
    EXPECT_EQ(record.layoutItemsMade, 3);
}

// Without a program object, both the proxy and a default-made data source report zero items and
// give null for index 0.
TEST_F(ChooseProjectDataTest, CollectionWithoutInterfaceHasNoItems) {
    cp_BMLayoutCollectionProxy nothing(Root(), nullptr);
    EXPECT_EQ(nothing.numberOfItems(), 0u);
    EXPECT_FALSE(nothing.itemAtIndex(0));
    cp_BrowseLayoutDataSource source;
    EXPECT_EQ(source.numberOfItems(), 0u);
    EXPECT_FALSE(source.itemAtIndex(0));
}

TEST_F(ChooseProjectDataTest, CategoriesKeepTheirChildrenAndMakeParentsAnew) {
    auto top = Root();
    auto cards = top->subcategoryAtIndex(0);
    ASSERT_TRUE(cards);
    // The same pointer comes back, so the child is kept by its parent.
    EXPECT_EQ(top->subcategoryAtIndex(0), cards);
    EXPECT_EQ(top->numberOfSubcategories(), 2u);
    EXPECT_FALSE(top->subcategoryAtIndex(2));
    auto greeting = cards->subcategoryAtIndex(0);
    EXPECT_EQ(greeting->name(), "Greeting Cards");
    EXPECT_FALSE(greeting->path());
    // A parent is a new proxy over the program's parent; the root has none.
    auto parent = cards->parent();
    ASSERT_TRUE(parent);
    // The cast gives both sides the base type that parent() returns.
    EXPECT_NE(parent, std::shared_ptr<cp_BrowseCategory>(top));
    EXPECT_EQ(parent->name(), "Blanks");
    EXPECT_EQ(greeting->parent()->name(), "Cards");
    EXPECT_FALSE(top->parent());
    // A new interface unloads the children.
    auto* other = new CategoryObject(record, {&catalogue, &catalogue.children[1]});
    top->setCategoryInterface(other);
    other->Release();
    EXPECT_EQ(top->numberOfSubcategories(), 0u);
    // The same proxy now answers for the new category; the name is not kept from the old one.
    EXPECT_EQ(top->name(), "Calendars");
    cp_BMCategoryProxy empty;
    EXPECT_FALSE(empty.name());
    EXPECT_FALSE(empty.layoutCollection());
    EXPECT_EQ(empty.numberOfSubcategories(), 0u);
}

// A null item means the root in each of these calls. Others are passed as plain pointers to
// categories that the source has already handed out.
TEST_F(ChooseProjectDataTest, OutlineDataSourceAnswersForTheRootAndLoadsOnAsking) {
    cp_BrowseCategoryDataSource source(Root());
    EXPECT_EQ(source.name(), "Blanks");
    EXPECT_TRUE(source.isItemExpandable(nullptr));
    EXPECT_EQ(source.numberOfChildrenOfItem(nullptr), 2u);
    auto cards = source.childOfItem(0, nullptr);
    auto calendars = source.childOfItem(1, nullptr);
    EXPECT_TRUE(source.isItemExpandable(cards.get()));
    // A category without subcategories cannot be expanded.
    EXPECT_FALSE(source.isItemExpandable(calendars.get()));
    EXPECT_EQ(source.numberOfChildrenOfItem(cards.get()), 2u);
    EXPECT_EQ(source.childOfItem(1, cards.get())->name(), "Postcards");
    EXPECT_EQ(source.objectValueForItem(cards.get()), "Cards");
    EXPECT_EQ(source.objectValueForItem(nullptr), "Blanks");
}

TEST(BrowseLayoutItemTest, ReadsThePictureOfItsFileWhenDrawn) {
    const auto path = std::filesystem::temp_directory_path() / "cp-browse-item.png";
    // The sides differ, 7 by 5, so a swap of width and height would show.
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 7, 5);
    gdk_pixbuf_fill(pixbuf, 0x11223344);
    ASSERT_TRUE(gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, nullptr));
    g_object_unref(pixbuf);
    CFURLRef url = CFURLCreateFromFileSystemPath(kCFAllocatorDefault, path.string(), false);
    cp_BrowseLayoutItem item(url);
    // The item has to keep its own reference to the URL, since the test drops its one before the
    // picture is read.
    CFRelease(url);
    auto image = item.image();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 7);
    EXPECT_EQ(image->Height(), 5);
    // Removed only after image() has read the picture.
    std::filesystem::remove(path);
    EXPECT_FALSE(cp_BrowseLayoutItem().image());
}

TEST(DefaultsTextTest, FramesAreFourWholeNumbersWithASizeAWindowCanTake) {
    // The order is x, y, width, height. Positions may be negative, but sizes run from 1 to 32767:
    // 0 and 32768 are refused. A number too large for an integer is refused too, not wrapped, and
    // so are fractions and a wrong count of numbers.
    const struct {
        const char* text;
        bool read;
    } cases[] = {{"260 252 760 520", true}, {"-40 -12 32767 1", true},
                 {" 1 2 3 4 ", true},       {"1 2 3", false},
                 {"1 2 3 4 5", false},      {"1 2 0 4", false},
                 {"1 2 4 32768", false},    {"1 2 99999999999 4", false},
                 {"1.5 2 3 4", false},      {"", false}};
    for (const auto& c : cases) {
        const auto frame = cp_ParseFrame(c.text);
        EXPECT_EQ(frame.has_value(), c.read) << c.text;
        if (frame) {
            // An accepted frame written out and read again must keep its width.
            EXPECT_EQ(cp_ParseFrame(cp_FrameText(*frame))->width, frame->width) << c.text;
        }
    }
    EXPECT_EQ(cp_FrameText({-3, 4, 500, 400}), "-3 4 500 400");
}

TEST(DefaultsTextTest, ZoomsAreTheLeadingNumberWhenFinite) {
    EXPECT_EQ(cp_ZoomText(72.5), "72.500000");
    EXPECT_EQ(cp_ParseZoom("72.500000"), 72.5);
    // Text after the number is ignored, and text without a number reads as 0 rather than as
    // missing.
    EXPECT_EQ(cp_ParseZoom("33abc"), 33);
    EXPECT_EQ(cp_ParseZoom("abc"), 0);
    EXPECT_FALSE(cp_ParseZoom("nan"));
    EXPECT_FALSE(cp_ParseZoom("inf"));
    // Too large for a double, it becomes infinite and is refused like "inf".
    EXPECT_FALSE(cp_ParseZoom("1e999"));
}

// A saved value wins over a registered one, and only the saved one reaches the next object.
// Volatile domains end with the object that holds them.
TEST(UserDefaultsTest, SavedValuesOutliveTheRunAndRegisteredOnesStandIn) {
    // Has to exist before the defaults are used, because their file path is taken from the home
    // folder.
    TemporaryHome home("cp-defaults");
    EXPECT_EQ(cp_UserDefaults::FilePath(),
              (home.Home() / ".config" / "Brindlemark" / "Dialog Defaults").string());
    {
        cp_UserDefaults run;
        run.registerDefault("ChooseProject.Zoom", "50.000000");
        EXPECT_EQ(run.stringForKey("ChooseProject.Zoom"), "50.000000");
        EXPECT_FALSE(run.stringForKey("ChooseProject.Window"));
        ASSERT_TRUE(run.setString("ChooseProject.Zoom", "72.500000"));
        EXPECT_EQ(run.stringForKey("ChooseProject.Zoom"), "72.500000");
        run.setVolatileDomain("ChooseProjectDomainName", {{"a", {"x"}}});
        // Setting a domain again replaces it whole: the key "a" is gone and not merged with "b".
        run.setVolatileDomain("ChooseProjectDomainName", {{"b", {"y", "z"}}});
        const auto domain = run.volatileDomainForName("ChooseProjectDomainName");
        ASSERT_TRUE(domain);
        EXPECT_EQ(*domain, (cp_UserDefaults::Domain{{"b", {"y", "z"}}}));
    }
    // Nothing is registered here, so the value can only come from the file.
    cp_UserDefaults next;
    EXPECT_EQ(next.stringForKey("ChooseProject.Zoom"), "72.500000");
    EXPECT_FALSE(next.volatileDomainForName("ChooseProjectDomainName"));
}

TEST(UserDefaultsTest, AValueThatCannotBeSavedIsReportedAndNotTaken) {
    TemporaryHome home("cp-defaults");
    std::filesystem::create_directories(home.Home() / ".config");
    // A file where the program's folder should be.
    std::ofstream(home.Home() / ".config" / "Brindlemark") << "not a folder";
    cp_UserDefaults defaults;
    // The folder cannot be made where a plain file has its name, so saving fails. The value must
    // then not be visible in memory either, or it would vanish at the next run.
    EXPECT_FALSE(defaults.setString("ChooseProject.Zoom", "10.000000"));
    EXPECT_FALSE(defaults.stringForKey("ChooseProject.Zoom"));
}

} // namespace
