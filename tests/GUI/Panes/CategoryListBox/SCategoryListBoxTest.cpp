// The category list box without a display, over a small catalogue that loads on demand: the
// rows a category shows, opening rows, selecting nodes below, saving and restoring the outline,
// deleting rows with their nodes, the column's width and the locks the list holds.

#include "CategoryListSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "GUI/GraphicsTable/SCollectionTableCellState.h"
#include "GUI/Panes/CategoryListBox/SCollectionTableStorage.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/StPortTextState.h"

#include <algorithm>
#include <stdexcept>

namespace {

using namespace CategoryListTest;
using CatalogueList = CatalogueListWindow;

class CategoryList : public ListWindow {
protected:
    SCollectionNode* Node(const std::vector<std::string>& path) {
        SCollectionNode* node = &root;
        for (const std::string& name : path)
            node = Child(node, name);
        return node;
    }
    std::string Selected(const SCategoryListBox& list) { return NameOf(list.GetSelectedItem()); }

    Category root{Catalogue()};
    Category other{Cat("Other", {Cat("Misc", {Gfx("m.png")}), Gfx("x.png")})};
};

TEST_F(CategoryList, TheTopLevelLeavesOutBasicShapesAndMarksRowsThatOpen) {
    // Without graphics a category opens only when it has sub-categories; with them every
    // category row opens. "Basic Shapes" is left out at the top but listed deeper.
    struct Case {
        const char* what;
        bool resources;
        const char* top;
        const char* plantsOpen;
    };
    const Case cases[] = {
        {"categories only", false, "Animals+ Empty Plants+",
         "Animals+ Empty Plants+ .Basic Shapes"},
        {"with graphics", true, "Animals+ Empty+ Plants+ a.png b.png",
         "Animals+ Empty+ Plants+ .Basic Shapes+ .fern.png a.png b.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SCategoryListBox& list = c.resources ? *ress : *cats;
        EXPECT_EQ(list.GetCategory(), nullptr);
        list.SetCategory(&root);
        EXPECT_EQ(list.GetCategory(), &root);
        EXPECT_EQ(list.ShowsResources(), c.resources);
        EXPECT_EQ(Shown(list), c.top);
        list.ExpandRow(RowOf(list, Node({"Plants"})));
        EXPECT_EQ(Shown(list), c.plantsOpen);
    }
}

TEST_F(CategoryList, ShowingTheSameCategoryAgainChangesNothing) {
    ress->SetCategory(&root);
    ress->ExpandRow(RowOf(*ress, Node({"Animals"})));
    ress->SelectCell({4, 1}); // Empty
    ress->ScrollImageTo(0, 20, false);
    const std::string rows = Shown(*ress);
    SPoint32 scroll;
    ress->GetScrollPosition(scroll);
    ress->SetCategory(&root);
    ress->SetCategory(nullptr);
    EXPECT_EQ(Shown(*ress), rows);
    EXPECT_EQ(Selected(*ress), "Empty");
    SPoint32 after;
    ress->GetScrollPosition(after);
    EXPECT_EQ(after.v, scroll.v);
    EXPECT_EQ(scroll.v, 20);
}

TEST_F(CategoryList, OpeningARowTwiceAddsItsChildrenOnce) {
    cats->SetCategory(&root);
    auto* animals = static_cast<Category*>(Node({"Animals"}));
    const TableIndexT row = RowOf(*cats, animals);
    cats->ExpandRow(row);
    cats->CollapseRow(row);
    cats->ExpandRow(row);
    EXPECT_EQ(Shown(*cats), "Animals+ .Birds+ Empty Plants+");
    EXPECT_FALSE(cats->LoadRows(row, true));
    EXPECT_EQ(animals->loads, 1);
    // A graphic's row has nothing to load.
    ress->SetCategory(&root);
    EXPECT_FALSE(ress->LoadRows(RowOf(*ress, Node({"a.png"})), true));
}

TEST_F(CategoryList, ADeepOpeningLoadsEveryLevelBelowTheRowAndEnds) {
    struct Case {
        const char* what;
        bool resources;
        const char* shown;
    };
    const Case cases[] = {
        // First, while the rows below were not looked into by the list of categories.
        {"with graphics", true,
         "Animals+ .Birds+ ..Owls of the North+ ...owl.png ..robin.png .cat.png Empty+ Plants+ "
         "a.png b.png"},
        {"categories only", false, "Animals+ .Birds+ ..Owls of the North Empty Plants+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SCategoryListBox& list = c.resources ? *ress : *cats;
        list.SetCategory(&root);
        list.DeepExpandRow(1);
        EXPECT_EQ(Shown(list), c.shown);
        // The rows after the subtree were not loaded.
        EXPECT_EQ(static_cast<Category*>(Node({"Plants"}))->IsLoaded(), !c.resources);
    }
}

TEST_F(CategoryList, SelectingANodeTwoLevelsDownOpensTheRowsAboveIt) {
    ress->SetCategory(&root);
    // The last of five rows is scrolled into the four the frame shows.
    ASSERT_TRUE(ress->SelectItem(root.GetSubResources()->begin() + 1));
    EXPECT_EQ(Selected(*ress), "b.png");
    SPoint32 scroll;
    ress->GetScrollPosition(scroll);
    EXPECT_EQ(scroll.v, 16);

    auto* owls = static_cast<SCollectionCategory*>(Node({"Animals", "Birds", "Owls of the North"}));
    owls->LoadSubNodes();
    ASSERT_TRUE(ress->SelectItem(owls->GetSubResources()->begin()));
    EXPECT_EQ(Selected(*ress), "owl.png");
    EXPECT_EQ(Shown(*ress), "Animals+ .Birds+ ..Owls of the North+ ...owl.png ..robin.png .cat.png "
                            "Empty+ Plants+ a.png b.png");

    // The ends of the category's lists, a node without a row (below the left-out "Basic
    // Shapes") and a list without a category select nothing.
    EXPECT_FALSE(ress->SelectItem(root.GetSubResources()->end()));
    EXPECT_FALSE(ress->SelectItem(root.GetSubCategories()->end()));
    auto* shapes = static_cast<SCollectionCategory*>(Node({"Basic Shapes"}));
    shapes->LoadSubNodes();
    EXPECT_FALSE(ress->SelectItem(shapes->GetSubResources()->begin()));
    EXPECT_EQ(Selected(*ress), "owl.png");
    EXPECT_FALSE(cats->SelectItem(root.GetSubCategories()->begin()));
    EXPECT_FALSE(cats->LoadItem(nullptr, true));
}

TEST_F(CategoryList, TheOutlineComesBackUnderTheKeyItWasSavedUnder) {
    cats->SetCategory(&root);
    cats->ExpandRow(RowOf(*cats, Node({"Animals"})));
    cats->ExpandRow(RowOf(*cats, Node({"Plants"})));
    cats->SelectCell({2, 1}); // Birds
    const std::string saved = Shown(*cats);
    cats->SaveExpansionState(FourCC("gexs"));
    auto* state = dynamic_cast<SCollectionTableCellState*>(static_cast<SCollectionNodeProperty*>(
        Node({"Animals", "Birds"})->GetProperty(FourCC("gexs"))));
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->IsSelected());
    EXPECT_FALSE(state->IsExpanded());

    struct Case {
        const char* what;
        unsigned long key;
        std::string shown;
        const char* selected;
    };
    const Case cases[] = {
        {"another key", FourCC("othr"), "Animals+ Empty Plants+", ""},
        {"the same key", FourCC("gexs"), saved, "Birds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cats->SetCategory(&other);
        cats->SetCategory(&root);
        EXPECT_EQ(Selected(*cats), "");
        cats->RestoreExpansionState(c.key);
        EXPECT_EQ(Shown(*cats), c.shown);
        EXPECT_EQ(Selected(*cats), c.selected);
    }
}

TEST_F(CategoryList, DeletingARowDeletesItsNodeAndSelectsTheRowInItsPlace) {
    struct Case {
        const char* what;
        std::vector<Spec> items;
        TableIndexT selected;
        bool deleted;
        const char* shown;
        const char* selectedAfter;
    };
    const Case cases[] = {
        {"a middle row", {Gfx("a"), Gfx("b"), Gfx("c")}, 2, true, "a c", "c"},
        {"the last row", {Gfx("a"), Gfx("b"), Gfx("c")}, 3, true, "a b", "b"},
        {"the only row", {Gfx("a")}, 1, false, "", ""},
        {"a category with its open rows", {Cat("k", {Gfx("k1")}), Gfx("z")}, 1, true, "z", "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Category items(Cat("Items", c.items));
        ress->SetCategory(&items);
        ress->DeepExpandRow(1);
        ress->SelectCell({c.selected, 1});
        const size_t before = items.CountSubNodes();
        EXPECT_EQ(ress->DeleteSelectedItem(), c.deleted);
        EXPECT_EQ(Shown(*ress), c.shown);
        EXPECT_EQ(Selected(*ress), c.selectedAfter);
        EXPECT_EQ(items.CountSubNodes(), before - 1);
        ress->SetCategory(&root);
    }
    STableCell none;
    EXPECT_FALSE(ress->DeleteSelectedItem());
    EXPECT_FALSE(cats->DeleteOneCell(none));
}

TEST_F(CategoryList, TheColumnIsAsWideAsTheWidestRowAndGrowsWithIt) {
    // The layout's column is 40 wide, narrower than any row.
    auto widest = [&] {
        TableIndexT rows = 0, cols = 0;
        cats->GetWideOpenTableSize(rows, cols);
        SInt16 width = 0;
        for (TableIndexT row = 1; row <= rows; ++row)
            width = std::max(width, cats->MeasureCellWidth({row, 1}));
        return SInt32(width) + 4;
    };
    cats->SetCategory(&root);
    const SInt32 top = cats->GetColWidth(1);
    EXPECT_GT(top, 40);
    EXPECT_EQ(top, widest());
    cats->DeepExpandRow(1);
    EXPECT_GT(cats->GetColWidth(1), top);
    EXPECT_EQ(cats->GetColWidth(1), widest());
    // A row's width: its indentation, the icon's square and 4 pixels before the name.
    ASSERT_TRUE(cats->FocusDraw());
    StPortTextState saved;
    UTextTraits::SetPortTextTraits(7701);
    const TableIndexT owls = RowOf(*cats, Node({"Animals", "Birds", "Owls of the North"}));
    unsigned char name[256];
    CopyName("Owls of the North", name);
    EXPECT_EQ(cats->MeasureCellWidth({owls, 1}), 16 + 12 * 2 + 16 + 4 + StringWidth(name));
}

TEST_F(CategoryList, EveryLockGoesWithTheCategoryShownAndWithTheList) {
    auto locks = [](SCollectionNode* top) {
        SInt32 count = 0;
        EachNode(top, [&](SCollectionNode* node) { count += node->GetLockCount(); });
        return count;
    };
    ress->SetCategory(&root);
    ress->DeepExpandRow(1);
    ress->ExpandRow(RowOf(*ress, Node({"Plants"})));
    // The category and every node with a row, once each.
    TableIndexT rows = 0, cols = 0;
    ress->GetWideOpenTableSize(rows, cols);
    EXPECT_EQ(locks(&root), SInt32(rows) + 1);
    EachNode(&root, [&](SCollectionNode* node) {
        EXPECT_EQ(node->GetLockCount(), node == &root || RowOf(*ress, node) != 0 ? 1 : 0)
            << NameOf(node);
    });
    ress->SetCategory(&other);
    EXPECT_EQ(locks(&root), 0);
    EXPECT_EQ(locks(&other), 3); // Other, Misc and x.png
    window.reset();
    EXPECT_EQ(locks(&other), 0);
}

// A category whose loading throws something other than an error number.
class Failing : public Category {
public:
    Failing() : Category(Cat("Failing")) {}
    void LoadSubNodes() override { throw std::runtime_error("the disc went away"); }
};

TEST_F(CategoryList, FailuresWhileShowingACategoryAreLoggedAndLeaveTheListEmpty) {
    // A category without lists by its error number, any other failure by its own line.
    struct Case {
        const char* what;
        std::unique_ptr<Category> category;
        const char* logged;
    };
    Case cases[] = {
        {"no lists", std::make_unique<Category>(Cat("Broken", {Gfx("never")}), true),
         "GUI/Panes/SCategoryListBox, Line 636"},
        {"another failure", std::make_unique<Failing>(), "GUI/Panes/SCategoryListBox, Line 726"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        ErrorLogInTemporaryHome log;
        cats->SetCategory(&root);
        cats->SetCategory(c.category.get());
        EXPECT_EQ(Shown(*cats), "");
        EXPECT_EQ(cats->GetCategory(), c.category.get());
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
        EXPECT_EQ(root.GetLockCount(), 0);
        EXPECT_EQ(c.category->GetLockCount(), 1);
        // The view's reconcile-overhang flag is the layout's again.
        EXPECT_FALSE(cats->GetReconcileOverhang());
        cats->SetCategory(&root); // before the category goes
    }
}

TEST(CollectionTableStorage, EveryNodeInACellHoldsOneLockWhileItIsThere) {
    // Four nodes in a table of two rows and two columns.
    std::vector<std::unique_ptr<Leaf>> nodes;
    for (const char* name : {"a", "b", "c", "d"})
        nodes.push_back(std::make_unique<Leaf>(name));
    auto counts = [&] {
        std::string out;
        for (const auto& node : nodes)
            out += std::to_string(node->GetLockCount());
        return out;
    };
    auto storage = std::make_unique<SCollectionTableStorage>(nullptr);
    storage->InsertRows(2, 0);
    storage->InsertCols(2, 0);
    for (TableIndexT i = 0; i < 4; ++i) {
        SCollectionNode* node = nodes[i].get();
        storage->SetCellData({i / 2 + 1, i % 2 + 1}, &node, sizeof node);
    }
    EXPECT_EQ(counts(), "1111");
    // A node put in place of another: the new one locked, the old one let go.
    SCollectionNode* a = nodes[0].get();
    storage->SetCellData({2, 2}, &a, sizeof a);
    EXPECT_EQ(counts(), "2110");
    EXPECT_EQ(storage->GetNode({2, 2}), a);
    storage->RemoveCols(1, 1); // a and c
    EXPECT_EQ(counts(), "1100");
    storage->InsertRows(1, 0); // empty cells lock nothing
    storage->RemoveRows(1, 2); // b
    EXPECT_EQ(counts(), "1000");
    storage.reset();
    EXPECT_EQ(counts(), "0000");
}

TEST_F(CatalogueList, AFolderCollectionShowsItsFoldersContainersAndPictures) {
    // The top's "Basic Shapes" folder is left out and the deeper one listed; a container and a
    // folder without folders open only where graphics are listed; the hidden file, the file
    // of no known format and the link back to the top are not there, so opening everything
    // below a row ends.
    struct Case {
        const char* what;
        bool resources;
        const char* top;
        const char* deep;
    };
    const Case cases[] = {
        {"categories only", false, "Animals+ Flowers Photos",
         "Animals+ .Farm+ ..Basic Shapes Flowers Photos"},
        {"with graphics", true, "Animals+ Flowers+ Photos+ sun.bmp tree.PNG",
         "Animals+ .Farm+ ..Basic Shapes+ ...star.png ..cow.jpg .cat.png .dog.gif Flowers+ "
         "Photos+ sun.bmp tree.PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SCategoryListBox& list = c.resources ? *ress : *cats;
        list.SetCategory(view);
        EXPECT_EQ(Shown(list), c.top);
        list.DeepExpandRow(1);
        EXPECT_EQ(Shown(list), c.deep);
    }
    // A container's graphics are its entries.
    ress->ExpandRow(RowOf(*ress, Child(view, "Flowers")));
    EXPECT_NE(Shown(*ress).find("Flowers+ .Crocus .Rose .Tulip Photos+"), std::string::npos);
    // Every lock goes with the lists.
    window.reset();
    EachNode(view,
             [](SCollectionNode* node) { EXPECT_EQ(node->GetLockCount(), 0) << NameOf(node); });
}

} // namespace
