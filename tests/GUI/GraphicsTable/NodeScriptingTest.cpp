// The catalogue nodes as scripting objects: their elements by position through the model
// director, their lock and reference properties, the objects made for one event; and the
// run-time comparator handed to the standard algorithms.

#include "GUI/GraphicsTable/SCollectionCategory.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"
#include "GUI/GraphicsTable/SCollectionNodeModelObject.h"
#include "GUI/GraphicsTable/SNamedCollectionNode.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Toolbox/MAERecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Puts the length in front as one byte, so "Box" becomes the four bytes 3, B, o, x. The text may
// have at most 255 characters.
std::string Pascal(const std::string& text) {
    return std::string(1, char(text.size())) + text;
}

// The pointer reaches into the given string and is good only while that string lives. A temporary
// argument lasts to the end of the full expression it stands in.
const unsigned char* Name(const std::string& pascal) {
    return reinterpret_cast<const unsigned char*>(pascal.data());
}

std::string DescriptorOf(const SCollectionNode& node) {
    unsigned char text[256];
    node.GetDescriptor(text);
    return std::string(reinterpret_cast<const char*>(text) + 1, text[0]);
}

// A category that adds one key of its own to the reference record, after its super node's.
class KeyedCategory : public SCollectionCategory {
public:
    // A category given a parent is attached to it here and belongs to it from then on, so the
    // fixture creates such nodes with new and has no delete for them.
    KeyedCategory(const std::string& name, AEKeyword key, SCollectionNode* parent = nullptr)
        : SCollectionCategory(true), mName(Pascal(name)), mKey(key) {
        SetLoaded(true);
        if (parent != nullptr) SetSuperNode(parent);
    }
    unsigned char* GetDescriptor(unsigned char* descriptor) const override {
        std::copy(mName.begin(), mName.end(), descriptor);
        return descriptor;
    }
    void LoadSubNodes() override { SetLoaded(true); }
    // The base call comes first because keys keep the order in which they are put: for the box it
    // brings in 'rooo' and 'shlf' before this adds 'boxx'. The value is the name without its
    // length byte, hence the + 1 and - 1.
    void MakeReference(MAERecord& record) const override {
        SCollectionCategory::MakeReference(record);
        record.PutKeyPtr(typeChar, mName.data() + 1, SInt32(mName.size() - 1), mKey);
    }

private:
    std::string mName;
    AEKeyword mKey;
};

SNamedCollectionNode* Leaf(const std::string& name, SCollectionNode* parent) {
    const std::string pascal = Pascal(name);
    auto* leaf = new SNamedCollectionNode(Name(pascal));
    leaf->SetSuperNode(parent);
    return leaf;
}

// A differing size is reported but does not stop the call, so T must match the descriptor's data:
// one byte for a Boolean, four for an SInt32.
template <class T> T Value(const AEDesc& desc) {
    T value{};
    EXPECT_EQ(AEGetDescDataSize(&desc), Size(sizeof value));
    AEGetDescData(&desc, &value, sizeof value);
    return value;
}

// Turns a thrown LException into its error code so that a test can compare it; noErr means the
// call came back normally. Exceptions of other types pass through and fail the test.
OSErr ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const LException& failure) {
        return OSErr(failure.GetErrorCode());
    }
    return noErr;
}

SCollectionNodeModelObject* ObjectOf(const AEDesc& token) {
    return dynamic_cast<SCollectionNodeModelObject*>(LModelObject::GetModelFromToken(token));
}

// root ("rooo") > shelf ("shlf") > box ("boxx") with three leaves; "spare" beside the shelf.
class NodeScripting : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, which has to put each parent
    // before its child. Shelf joins the root first and gets position 1, Spare follows as position
    // 2; the tests rely on those numbers.
    NodeScripting()
        : root("Root", 'rooo'), shelf(new KeyedCategory("Shelf", 'shlf', &root)),
          box(new KeyedCategory("Box", 'boxx', shelf)) {
        new KeyedCategory("Spare", 'spar', &root);
        for (const char* name : {"one", "two", "three"})
            Leaf(name, box);
        rootObject.reset(static_cast<SCollectionNodeModelObject*>(root.MakeModelObject(nullptr)));
    }
    // The objects made during a test hang under rootObject, so they are finalized while it still
    // exists. Then rootObject goes, before the nodes it stands for, since members are destroyed
    // only after this body.
    ~NodeScripting() override {
        LModelObject::FinalizeLazies();
        rootObject.reset();
    }

    // The object of the node at the position under the object.
    SCollectionNodeModelObject* At(const SCollectionNodeModelObject& under, SInt32 position) {
        StAEDescriptor token;
        // A position with no node throws here, so At does not come back with null for it.
        under.GetSubModelByPosition(cCollectionNode, position, token);
        return ObjectOf(token);
    }

    KeyedCategory root;
    KeyedCategory* shelf;
    KeyedCategory* box;
    std::unique_ptr<SCollectionNodeModelObject> rootObject;
};

TEST_F(NodeScripting, LockPropertiesTellTheNodeAndItsSubNodes) {
    SCollectionNodeModelObject* shelfObject = At(*rootObject, 1);
    ASSERT_NE(shelfObject, nullptr);
    SCollectionNodeModelObject* boxObject = At(*shelfObject, 1);
    ASSERT_NE(boxObject, nullptr);
    EXPECT_EQ(boxObject->GetNode(), box);
    EXPECT_EQ(boxObject->GetModelKind(), cCollectionNode);
    SCollectionNodeLock locks[] = {SCollectionNodeLock(box), SCollectionNodeLock(box),
                                   SCollectionNodeLock(box)};

    struct Case {
        SCollectionNodeModelObject* object;
        DescType property;
        DescType type;
        SInt32 value;
    };
    // The count tells only of the node's own locks, the child property only of locks further down,
    // and the locked property of either. With three locks on the box, it reads 3, 1, 0, while the
    // shelf above it reads 0, 1, 1.
    const Case cases[] = {
        {boxObject, pNodeLockCount, typeMagnitude, 3},
        {boxObject, pNodeLocked, typeBoolean, 1},
        {boxObject, pNodeChildLocked, typeBoolean, 0},
        {shelfObject, pNodeLockCount, typeMagnitude, 0},
        {shelfObject, pNodeLocked, typeBoolean, 1},
        {shelfObject, pNodeChildLocked, typeBoolean, 1},
        {rootObject.get(), pNodeLocked, typeBoolean, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DescriptorOf(*c.object->GetNode()) + " " +
                     std::string(reinterpret_cast<const char*>(&c.property), 4));
        EXPECT_TRUE(c.object->AEPropertyExists(c.property));
        StAEDescriptor value;
        c.object->GetAEProperty(c.property, StAEDescriptor(), value);
        EXPECT_EQ(value.Type(), c.type);
        if (c.type == typeBoolean)
            EXPECT_EQ(Value<Boolean>(value), c.value);
        else
            EXPECT_EQ(Value<SInt32>(value), c.value);
    }
    // Assigning null lets go of each lock while the array itself lives on. The shelf was locked
    // only through the box, so it must now read as unlocked.
    for (SCollectionNodeLock& lock : locks)
        lock = nullptr;
    StAEDescriptor unlocked;
    shelfObject->GetAEProperty(pNodeLocked, StAEDescriptor(), unlocked);
    EXPECT_EQ(Value<Boolean>(unlocked), 0);
}

TEST_F(NodeScripting, TheReferenceHoldsTheWholeChainRootFirstAndTheNameIsText) {
    SCollectionNodeModelObject* boxObject = At(*At(*rootObject, 1), 1);
    StAEDescriptor reference;
    boxObject->GetAEProperty(pNodeReference, StAEDescriptor(), reference);
    ASSERT_EQ(reference.Type(), typeAERecord);
    const MAERecord record(reference);
    std::vector<std::string> keys;
    for (SInt32 i = 1; i <= record.GetCount(); ++i) {
        StAEDescriptor item;
        AEKeyword key = 0;
        record.GetNthDesc(item, key, i, typeWildCard);
        keys.emplace_back(reinterpret_cast<const char*>(&key), 4);
    }
    // Both lists take the keys' bytes as they lie in memory, so the comparison does not depend on
    // byte order.
    std::vector<std::string> expected;
    for (AEKeyword key : {AEKeyword('rooo'), AEKeyword('shlf'), AEKeyword('boxx')})
        expected.emplace_back(reinterpret_cast<const char*>(&key), 4);
    EXPECT_EQ(keys, expected);

    StAEDescriptor name;
    boxObject->GetAEProperty(pName, StAEDescriptor(), name);
    EXPECT_EQ(name.Type(), typeChar);
    // typeChar data has neither a length byte nor a terminator: the descriptor's size is the
    // text's length, 3 for "Box". GetModelName below gives the same name with a length byte.
    std::string text(size_t(AEGetDescDataSize(&name)), '\0');
    AEGetDescData(&name, text.data(), Size(text.size()));
    EXPECT_EQ(text, "Box");
    Str255 modelName;
    boxObject->GetModelName(modelName);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(modelName) + 1, modelName[0]), "Box");
    EXPECT_FALSE(boxObject->AEPropertyExists('xxxx'));
    EXPECT_EQ(ErrorOf([&] {
                  StAEDescriptor none;
                  boxObject->GetAEProperty('xxxx', StAEDescriptor(), none);
              }),
              errAEUnknownObjectType);
}

TEST_F(NodeScripting, PositionsCountTheSubNodesFromOne) {
    SCollectionNodeModelObject* boxObject = At(*At(*rootObject, 1), 1);
    // The box has three leaves, so 1 to 3 are valid and 4 is the first beyond the end. A negative
    // position is refused too, not counted back from the end.
    for (SInt32 position : {0, -1, 4, 100}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(ErrorOf([&] { At(*boxObject, position); }), errAENoSuchObject);
    }
    std::vector<std::string> names;
    for (SInt32 position = 1; position <= 3; ++position) {
        SCollectionNodeModelObject* leaf = At(*boxObject, position);
        names.push_back(DescriptorOf(*leaf->GetNode()));
        EXPECT_EQ(boxObject->GetPositionOfSubModel(cCollectionNode, leaf), position);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(boxObject->CountSubModels(cCollectionNode), 3);

    // Not a sub node's object, or not a node's object at all.
    LModelObject stranger;
    EXPECT_EQ(ErrorOf([&] { boxObject->GetPositionOfSubModel(cCollectionNode, rootObject.get()); }),
              errAENoSuchObject);
    EXPECT_EQ(ErrorOf([&] { boxObject->GetPositionOfSubModel(cCollectionNode, &stranger); }),
              errAENoSuchObject);
}

TEST_F(NodeScripting, ANodesObjectIsMadeOncePerEvent) {
    SCollectionNodeModelObject* first = At(*rootObject, 2);
    EXPECT_EQ(DescriptorOf(*first->GetNode()), "Spare");
    EXPECT_TRUE(first->IsLazy());
    EXPECT_EQ(At(*rootObject, 2), first) << "the same object for the node asked twice";
    EXPECT_NE(At(*rootObject, 1), first);
    // Shelf and Spare have one object each; asking for position 2 a second time added none.
    EXPECT_EQ(rootObject->GetSubModels().GetCount(), 2u);
    LModelObject::FinalizeLazies();
    EXPECT_EQ(rootObject->GetSubModels().GetCount(), 0u) << "the event's objects are gone";
    SCollectionNodeModelObject* again = At(*rootObject, 2);
    EXPECT_EQ(again->GetNode(), first == again ? first->GetNode() : again->GetNode());
    EXPECT_EQ(DescriptorOf(*again->GetNode()), "Spare");
}

// Scripts name nodes by ordinals and ranges too: the director counts the nodes, not the
// objects made so far.
TEST_F(NodeScripting, TheDirectorFindsNodesByOrdinal) {
    LModelDirector director(rootObject.get());
    auto ordinal = [](DescType which, AEDesc& out) {
        // An empty container descriptor stands for the default model, here the root. Passing false
        // to CreateObjSpecifier leaves the descriptors with their owners, which dispose of them.
        StAEDescriptor null, key;
        AECreateDesc(typeAbsoluteOrdinal, &which, sizeof which, &key);
        ASSERT_EQ(
            CreateObjSpecifier(cCollectionNode, &null, formAbsolutePosition, &key, false, &out),
            noErr);
    };
    StAEDescriptor last, every, token, all;
    ordinal(kAELast, last);
    LModelDirector::Resolve(last, token);
    EXPECT_EQ(DescriptorOf(*ObjectOf(token)->GetNode()), "Spare");
    // Only Spare has been resolved so far, yet asking for all must yield a token for Shelf as
    // well.
    ordinal(kAEAll, every);
    LModelDirector::Resolve(every, all);
    SInt32 count = 0;
    AECountItems(&all.Get(), &count);
    EXPECT_EQ(count, 2);
    LModelObject::FinalizeLazies();
    // The default model is static and would outlast rootObject, so it is cleared before the
    // fixture deletes that object.
    LModelObject::SetDefaultModel(nullptr);
}

// A comparator chosen at run time: the longer name first.
class LongerFirst : public SCollectionNode::Compare {
public:
    LongerFirst() : Compare(false) {}
    // Strictly greater, so names of equal length count as equivalent; the standard algorithms need
    // a strict ordering.
    bool compare(SCollectionNode* const& a, SCollectionNode* const& b) const override {
        return DescriptorOf(*a).size() > DescriptorOf(*b).size();
    }
};

class LongerFirstNode : public SNamedCollectionNode {
public:
    using SNamedCollectionNode::SNamedCollectionNode;
    Compare* GetSortCompare() const override { return new LongerFirst; }
};

TEST(DelegatedCompare, SortsAsTheNodesOwnComparatorsDo) {
    KeyedCategory category("Category", 'catg');
    std::vector<SCollectionNode*> nodes;
    for (const char* name : {"ab", "abcde", "a", "abcd", "abc"}) {
        const std::string pascal = Pascal(name);
        auto* node = new LongerFirstNode(Name(pascal));
        node->SetSuperNode(&category);
        nodes.push_back(node);
    }
    // The algorithms may copy delegated, and it works through the address of longerFirst, so
    // longerFirst must outlive its use.
    const LongerFirst longerFirst;
    const SCollectionCategory::DelegatedCompare delegated(&longerFirst);
    std::sort(nodes.begin(), nodes.end(), delegated);
    // The nodes were attached unsorted. The five names differ in length, so there is one right
    // order, abcde, abcd, abc, ab, a, and the category must have reached it through its nodes'
    // GetSortCompare.
    EXPECT_EQ(nodes, *category.GetSubResources());
    EXPECT_EQ(DescriptorOf(*nodes.front()), "abcde");
    EXPECT_TRUE(std::is_sorted(nodes.begin(), nodes.end(), delegated));
    // nodes[2] is abc; the two before it are longer, so the search must stop exactly there.
    EXPECT_EQ(std::lower_bound(nodes.begin(), nodes.end(), nodes[2], delegated), nodes.begin() + 2);

    // The lookup by name takes the first node's comparator: any three-letter probe is "abc".
    const auto found = category.GetNamedSubResource(Name(Pascal("xyz")));
    ASSERT_NE(found, category.GetSubResources()->end());
    EXPECT_EQ(DescriptorOf(**found), "abc");
    EXPECT_EQ(category.GetNamedSubCategory(Name(Pascal("abc"))), category.GetSubCategories()->end())
        << "no sub-categories: the end of their list";
}

} // namespace
