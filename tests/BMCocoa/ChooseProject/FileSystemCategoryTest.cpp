// The chooser's folder categories: the root over "/", children that are the folders directly
// in a folder under their display names, layouts that are the PNG pictures anywhere below it
// without following links to folders, and the easing curves of the zooms.

#include "BMCocoa/ChooseProject/cp_BrowseLayoutItem.h"
#include "BMCocoa/ChooseProject/cp_CoreFoundation.h"
#include "BMCocoa/ChooseProject/cp_Easing.h"
#include "BMCocoa/ChooseProject/cp_FileSystemCategory.h"

#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// A set, so the tests do not depend on the order in which the folders are listed.
std::set<std::string> Names(cp_BrowseCategory& category) {
    std::set<std::string> names;
    for (unsigned i = 0; i < category.numberOfSubcategories(); ++i)
        names.insert(*category.subcategoryAtIndex(i)->name());
    return names;
}

TEST(FileSystemCategory, TheRootIsSlashAndItsChildrenHaveOneSlash) {
    auto root = std::make_shared<cp_FileSystemCategory>();
    EXPECT_EQ(root->name(), "Root");
    EXPECT_EQ(root->path(), "/");
    EXPECT_EQ(root->parent(), nullptr);
    ASSERT_GT(root->numberOfSubcategories(), 0u);
    for (unsigned i = 0; i < root->numberOfSubcategories(); ++i) {
        const auto child = root->subcategoryAtIndex(i);
        // Joining the root's path and a name with a slash would give "//usr"; the child's path
        // must be "/usr".
        EXPECT_EQ(*child->path(), "/" + *child->name());
        EXPECT_EQ(child->parent(), root);
    }
    EXPECT_EQ(root->subcategoryAtIndex(root->numberOfSubcategories()), nullptr);
}

// Builds a small real folder tree anew for each test, with mixed-case endings and a link that
// leads back to the top.
class FolderTree : public testing::Test {
protected:
    // top/ holding a.png, docs/ (b.PNG, deep/c.Png, notes.txt, up -> top) and a file.
    void SetUp() override {
        top = mHome.Root() / "top";
        fs::create_directories(top / "docs" / "deep");
        // Each file holds just an x, so the pictures among them can be told by their names alone,
        // not by their content.
        for (const fs::path& file :
             {top / "a.png", top / "docs" / "b.PNG", top / "docs" / "deep" / "c.Png",
              top / "docs" / "notes.txt", top / "readme"})
            std::ofstream(file) << "x";
        // This link makes a loop: following it would find a.png again as docs/up/a.png, then
        // deeper without end.
        fs::create_directory_symlink(top, top / "docs" / "up");
    }
    std::shared_ptr<cp_FileSystemCategory> Top() {
        return cp_FileSystemCategory::createCategoryFrom(top.string(), "Top", {});
    }

    TemporaryHome mHome{"FileSystemCategory"};
    fs::path top;
};

TEST_F(FolderTree, OnlyFoldersBecomeChildrenUnderTheirNames) {
    auto category = Top();
    EXPECT_EQ(Names(*category), (std::set<std::string>{"docs"}));
    auto docs = category->subcategoryAtIndex(0);
    EXPECT_EQ(*docs->path(), (top / "docs").string());
    EXPECT_EQ(docs->parent(), category);
    // A link to a folder is a folder here: listing it goes one level only.
    EXPECT_EQ(Names(*docs), (std::set<std::string>{"deep", "up"}));
    // Unloading drops the children, and the next question has to list the same ones again.
    docs->unload();
    EXPECT_EQ(Names(*docs), (std::set<std::string>{"deep", "up"}));
}

TEST_F(FolderTree, TheLayoutsAreThePicturesBelowWithoutFollowingLinks) {
    // The category returned by Top() is let go at the end of this statement, so the collection
    // itself must keep it alive for the checks below.
    auto collection = Top()->layoutCollection();
    std::set<std::string> paths;
    for (unsigned i = 0; i < collection->numberOfItems(); ++i)
        paths.insert(*cp_PathOfURL(collection->itemAtIndex(i)->url()));
    EXPECT_EQ(paths,
              (std::set<std::string>{(top / "a.png").string(), (top / "docs" / "b.PNG").string(),
                                     (top / "docs" / "deep" / "c.Png").string()}));
    // Three pictures take the indices 0 to 2, so 3 is the first one past the end and gives null.
    EXPECT_EQ(collection->itemAtIndex(3), nullptr);
    EXPECT_NE(collection->category(), nullptr);
    collection->unload();
    EXPECT_EQ(collection->numberOfItems(), 3u) << "loaded again when asked";
    EXPECT_EQ(cp_FileSystemLayoutCollection().numberOfItems(), 0u) << "without a category";
}

TEST(Easing, CurvesAtTheEndsAndTheMiddle) {
    struct Case {
        double (*curve)(double);
        double at0, atHalf, at1;
    };
    // The middle tells the curves apart: the quadratic one gives 0.5 * 0.5 = 0.25, and the sine
    // one must pass through 0.5, where a plain quarter sine would give about 0.707.
    for (const Case& c :
         {Case{easeSin, 0, 0.5, 1}, Case{easeQuadratic, 0, 0.25, 1}, Case{easeLinear, 0, 0.5, 1}}) {
        EXPECT_NEAR(c.curve(0), c.at0, 1e-9);
        EXPECT_NEAR(c.curve(0.5), c.atHalf, 1e-9);
        EXPECT_NEAR(c.curve(1), c.at1, 1e-9);
    }
    EXPECT_EQ(cp_ZoomCellSide(0), 64);
    // The side does not grow evenly: halfway between 64 and 338 would be 201. The quadratic curve
    // fits, with 64 + 274 * 0.25 = 132.5, rounded to 133.
    EXPECT_EQ(cp_ZoomCellSide(50), 133);
    EXPECT_EQ(cp_ZoomCellSide(100), 338);
}

} // namespace
