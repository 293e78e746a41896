// The layout list box over the graphics catalogue of a collection folder the tests make: a
// folder's sub-categories or graphics listed in the catalogue's order, and typed names
// selecting among them.

#include "LayoutListSupport.h"

#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicCollectionView.h"

#include "Platform/Files/ApplicationResources.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace LayoutListSupport;

class CatalogueList : public ::testing::Test {
protected:
    // The collection is built inside the temporary home, so the home comes first. The assertions
    // around the helpers are needed because a fatal failure inside a helper returns only from that
    // helper, not from here.
    void SetUp() override {
        mHome.emplace("bm-layout-list");
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        const auto folder = CollectionFixture::Build(mHome->Root() / "Collection");
        collection = std::make_unique<SBMFolderGraphicCollection>(
            false, CollectionFixture::Spec(folder), true);
        view = collection->GetCategoryView();
        ASSERT_NE(view, nullptr);
        ASSERT_NO_FATAL_FAILURE(mWindow.Open());
        list = mWindow.list;
    }
    // The window closes first because its list still has to let go of a category belonging to the
    // collection. The temporary home goes last, after the collection and the open resources.
    void TearDown() override {
        mWindow.Close();
        collection.reset();
        MacResources::CloseAll();
        mHome.reset();
    }

    ListWindow mWindow;
    SLayoutListBox* list = nullptr;
    std::unique_ptr<SBMFolderGraphicCollection> collection;
    SGraphicCollectionView* view = nullptr;

private:
    // Optional, so that SetUp and TearDown decide when the folder exists, not the fixture's
    // construction.
    std::optional<TemporaryHome> mHome;
};

TEST_F(CatalogueList, TypedNamesSelectAmongAFoldersCategoriesOrGraphics) {
    struct Case {
        bool resources;
        const char* typed;
        const char* selected; // "" for none
    };
    // The least name at or after the typed text wins, ignoring case: "c" passes "Basic Shapes" and
    // takes "Flowers", while "u" lies beyond "tree.PNG" and selects nothing.
    const Case cases[] = {
        {false, "f", "Flowers"}, {false, "BASIC", "Basic Shapes"},
        {false, "c", "Flowers"}, {false, "q", ""},
        {true, "t", "tree.PNG"}, {true, "SUN.", "sun.bmp"},
        {true, "a", "sun.bmp"},  {true, "u", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        list->SetCategory(view, c.resources);
        EXPECT_EQ(Rows(*list), c.resources ? CollectionFixture::kTopGraphics
                                           : CollectionFixture::kTopCategories);
        // Setting the same category and flag again keeps the selection, so without this "q" would
        // still show "Flowers" from the case before.
        list->UnselectAllCells();
        // A new typist starts with no typed text; a shared one would run "f" and "BASIC" together.
        Typist(list).Type(c.typed);
        EXPECT_EQ(Selected(*list), c.selected);
    }
}

} // namespace
