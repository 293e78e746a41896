// The catalogue's nodes: properties under keys, the lock holder, locks that keep a category's
// nodes through an unload, and the lookups of a category's nodes by name in the list's order.

#include "GUI/GraphicsTable/SCollectionCategory.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"
#include "GUI/GraphicsTable/SCollectionTableCellState.h"
#include "GUI/GraphicsTable/SNamedCollectionNode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a Pascal string, a length byte followed by the characters: "ab" becomes 2, 'a', 'b'. One
// byte holds the length, so the text may have at most 255 characters.
std::string Pascal(const std::string& text) {
    return std::string(1, char(text.size())) + text;
}

// The result points into the string's own buffer. With a temporary, as in Name(Pascal("a")), it is
// valid only to the end of the full expression.
const unsigned char* Name(const std::string& pascal) {
    return reinterpret_cast<const unsigned char*>(pascal.data());
}

std::string DescriptorOf(const SCollectionNode& node) {
    unsigned char text[256];
    node.GetDescriptor(text);
    return std::string(reinterpret_cast<const char*>(text) + 1, text[0]);
}

// A category whose loading is done by the test.
class Category : public SCollectionCategory {
public:
    explicit Category(const std::string& name) : SCollectionCategory(true), mName(Pascal(name)) {}
    // Copies the length byte and the characters with no closing zero; a buffer of 256 bytes, as in
    // DescriptorOf, holds the longest name.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override {
        std::copy(mName.begin(), mName.end(), descriptor);
        return descriptor;
    }
    // Only marks the category as loaded; the tests add the sub nodes themselves through
    // SetSuperNode.
    void LoadSubNodes() override { SetLoaded(true); }

private:
    std::string mName;
};

// Setting the super node is also what enters the leaf in the parent's list of sub-resources, which
// the tests read back.
SNamedCollectionNode* Leaf(const std::string& name, SCollectionNode* parent) {
    const std::string pascal = Pascal(name);
    auto* leaf = new SNamedCollectionNode(Name(pascal));
    leaf->SetSuperNode(parent);
    return leaf;
}

// A property that counts the living ones.
struct Counted : SCollectionNodeProperty {
    Counted() { ++sLiving; }
    ~Counted() override { --sLiving; }
    static inline int sLiving = 0;
};

TEST(CollectionNode, PropertiesReplaceThoseOfTheirKey) {
    {
        SNamedCollectionNode node(Name(Pascal("node")));
        EXPECT_EQ(static_cast<SCollectionNodeProperty*>(node.GetProperty('cell')), nullptr);
        EXPECT_EQ(static_cast<MIconSuite*>(node.GetIcon()), nullptr);
        node.SetProperty('cell', new Counted);
        node.SetProperty('capt', new Counted);
        EXPECT_EQ(Counted::sLiving, 2);
        // Only the value under 'cell' is replaced; the Counted under 'capt' stays, so the count
        // goes from 2 to 1.
        node.SetProperty('cell', new SCollectionTableCellState(false, true));
        EXPECT_EQ(Counted::sLiving, 1) << "the replaced property let go";
        const auto* state = dynamic_cast<SCollectionTableCellState*>(
            static_cast<SCollectionNodeProperty*>(node.GetProperty('cell')));
        ASSERT_NE(state, nullptr);
        // The two constructor arguments differ, so a mix-up of selected (first) and expanded
        // (second) would show here.
        EXPECT_FALSE(state->IsSelected());
        EXPECT_TRUE(state->IsExpanded());
    }
    EXPECT_EQ(Counted::sLiving, 0) << "the node's properties go with it";
}

TEST(CollectionNode, ALockHolderLocksOneNodeAtATime) {
    SNamedCollectionNode a(Name(Pascal("a"))), b(Name(Pascal("b")));
    {
        SCollectionNodeLock lock(&a);
        SCollectionNodeLock copy(lock);
        // Each holder counts for itself: lock and copy make 2 on a, and moving copy to b leaves 1
        // on each.
        EXPECT_EQ(a.GetLockCount(), 2);
        copy = &b;
        EXPECT_EQ(a.GetLockCount(), 1);
        EXPECT_EQ(b.GetLockCount(), 1);
        // Assigning a holder to itself must neither lose its lock nor add a second one.
        copy = copy;
        EXPECT_EQ(b.GetLockCount(), 1);
        lock = copy;
        EXPECT_EQ(a.GetLockCount(), 0);
        EXPECT_EQ(b.GetLockCount(), 2);
    }
    EXPECT_EQ(b.GetLockCount(), 0);
    b.RemoveLock();
    EXPECT_EQ(b.GetLockCount(), 0) << "never below 0";
}

// A lock on a leaf keeps its category's nodes through an unload of the root; released, the
// same unload empties everything.
TEST(CollectionNode, ALockedLeafKeepsItsCategoriesLoaded) {
    Category root("root");
    root.LoadSubNodes();
    auto* middle = new Category("middle");
    middle->SetSuperNode(&root);
    middle->LoadSubNodes();
    SNamedCollectionNode* leaf = Leaf("leaf", middle);
    {
        SCollectionNodeLock lock(leaf);
        // The leaf's lock is visible two levels up, through middle to the root.
        EXPECT_TRUE(root.IsLocked());
        root.UnloadSubNodes();
        EXPECT_TRUE(root.IsLoaded());
        EXPECT_TRUE(middle->IsLoaded());
        EXPECT_EQ(middle->CountSubNodes(), 1u);
    }
    // The lock went with the scope above. The pointers middle and leaf are not used after this
    // call, which empties the root.
    EXPECT_TRUE(root.UnloadSubNodes());
    EXPECT_FALSE(root.IsLoaded());
    // An unloaded category has no list at all, so the result is null and not an empty list.
    EXPECT_EQ(root.GetSubCategories(), nullptr);
    EXPECT_EQ(root.CountSubNodes(), 0u);
}

TEST(CollectionNode, NamedNodesAreFoundInTheListsOrder) {
    Category root("root");
    root.LoadSubNodes();
    EXPECT_EQ(root.GetNamedSubResource(Name(Pascal("a"))), root.GetSubResources()->end());
    for (const char* name : {"Cats", "apples", "Birds"})
        Leaf(name, &root);
    auto* sub = new Category("Folder");
    sub->SetSuperNode(&root);
    std::vector<std::string> order;
    for (SCollectionNode* node : *root.GetSubResources())
        order.push_back(DescriptorOf(*node));
    // The nodes were added as Cats, apples, Birds. Plain byte order would put 'B' (66) and 'C'
    // (67) before 'a' (97), so this order shows that case is ignored. The folder, a category, is
    // not among the sub-resources.
    EXPECT_EQ(order, (std::vector<std::string>{"apples", "Birds", "Cats"}));
    const auto found = root.GetNamedSubResource(Name(Pascal("BIRDS")));
    ASSERT_NE(found, root.GetSubResources()->end()) << "found whatever the case";
    EXPECT_EQ(DescriptorOf(**found), "Birds");
    // A prefix of a name, and a name that sorts after the last one, must both give the end and not
    // a neighbouring node.
    EXPECT_EQ(root.GetNamedSubResource(Name(Pascal("Bird"))), root.GetSubResources()->end());
    EXPECT_EQ(root.GetNamedSubResource(Name(Pascal("Zebras"))), root.GetSubResources()->end());
    EXPECT_EQ(*root.GetNamedSubCategory(Name(Pascal("folder"))), sub);
    // Equal names: the one added later comes first.
    SNamedCollectionNode* later = Leaf("CATS", &root);
    EXPECT_EQ(*root.GetNamedSubResource(Name(Pascal("cats"))), later);
}

} // namespace
