/*
 * Drives a graphic registry over test collections that record what they are asked and what they
 * are given back, so both the answers and the order of asking can be checked. Lookups pass through
 * the collections in the order they joined until one answers, released data goes back to its
 * owner, and collections that join or leave are announced to listeners. The registry is reached
 * directly, through the static lookups of the drawing structures, and as a scripting object.
 * Attached collections belong to the registry; one that has been detached is deleted by its test.
 */
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "GUI/GraphicsTable/SCollectionNodeModelObject.h"
#include "GUI/GraphicsTable/TestGraphicCollection.h"

#include "GUI/Sites/SVexStruct.h"

#include "Platform/Framework/LListener.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/OnePixelImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using GraphicsTest::TestGraphicCollection;

namespace {

Handle NewData(char byte) {
    Handle data = NewHandle(1);
    **data = byte;
    return data;
}

// The false takes over the reference that creation returned; with one more, an image could not get
// down to its collection's reference alone.
CGImageAutoRef NewImage() {
    return CGImageAutoRef(NewOnePixelImage(), false);
}

// The remaining fields are zero. The name and its terminating zero have to fit miscGraphicName, as
// strcpy does not check the length.
Site NamedSite(const char* name) {
    Site site{};
    std::strcpy(site.kind.miscGraphicName, name);
    return site;
}

// Remembers every message with the state of the registry at that moment.
class Recorder : public LListener {
public:
    explicit Recorder(SGraphicRegistry& registry) : mRegistry(registry) {
        registry.AddListener(this);
    }
    void ListenToMessage(MessageT message, void* ioParam) override {
        // A void pointer must go back to the type it was sent as before it is converted to a base
        // class; a direct cast to SCollectionNode could miss the address of the base part.
        const auto* node = static_cast<SCollectionNode*>(static_cast<SGraphicCollection*>(ioParam));
        heard.push_back({message, mRegistry.ContainsSubNode(node)});
    }
    std::vector<std::pair<MessageT, bool>> heard; // message, collection a member then

private:
    SGraphicRegistry& mRegistry;
};

// A node that is no graphics collection, which notes when it is deleted.
class PlainNode : public SCollectionNode {
public:
    PlainNode(std::vector<std::string>& deleted, std::string name)
        : mDeleted(deleted), mName(std::move(name)) {}
    // This body runs before the base class destructor deletes the sub nodes, so a parent's name is
    // noted ahead of its children's. The list must outlive the node.
    ~PlainNode() override { mDeleted.push_back(mName); }
    unsigned char* GetDescriptor(unsigned char* descriptor) const override {
        descriptor[0] = 0;
        return descriptor;
    }

private:
    std::vector<std::string>& mDeleted;
    std::string mName;
};

class GraphicRegistry : public testing::Test {
protected:
    // The registry takes first as its sub node and owns it, so the fixture does not delete it, and
    // first is invalid once the registry has been reset.
    GraphicRegistry()
        : first(new TestGraphicCollection("first")),
          registry(std::make_unique<SGraphicRegistry>(first)) {}

    TestGraphicCollection* first;
    std::unique_ptr<SGraphicRegistry> registry;
};

TEST_F(GraphicRegistry, AsksItsCollectionsInTheOrderTheyJoined) {
    auto* second = new TestGraphicCollection("second", false);
    second->SetSuperNode(registry.get());
    // Both collections know "both" under different handles, so the handle that comes back tells
    // which one answered.
    Handle both1 = NewData(1);
    Handle both2 = NewData(2);
    first->AddGraphic("both", both1);
    second->AddGraphic("both", both2);
    Handle onlySecond = NewData(3);
    second->AddGraphic("second", onlySecond);
    const CGImageAutoRef image = NewImage();
    second->AddImage("picture", image);

    Site both = NamedSite("both");
    Site secondSite = NamedSite("second");
    Site picture = NamedSite("picture");
    Site unknown = NamedSite("unknown");
    EXPECT_EQ(SGraphicRegistry::TheGraphicRegistry(), registry.get());
    EXPECT_EQ(SGraphicRegistry::TheGraphicCollection(), first);
    EXPECT_EQ(registry->FindGraphic(&both), both1);
    EXPECT_EQ(registry->FindGraphic(&secondSite), onlySecond);
    EXPECT_EQ(registry->FindGraphic(&unknown), nullptr);
    EXPECT_EQ(registry->FindCGGraphic(&picture).Get(), image.Get());
    EXPECT_EQ(registry->FindCGGraphic(&unknown).Get(), nullptr);

    // What is given back goes to the collection that owns it; nothing is offered for null.
    EXPECT_TRUE(registry->ReleaseGraphic(onlySecond, &secondSite));
    EXPECT_TRUE(first->released.empty());
    EXPECT_EQ(second->released, std::vector<Handle>{onlySecond});
    // False means that no collection took the handle, so it still belongs to the caller and is
    // disposed of here.
    Handle stranger = NewData(4);
    EXPECT_FALSE(registry->ReleaseGraphic(stranger, &secondSite));
    DisposeHandle(stranger);
    // Null is accepted with true, and the unchanged count of finds shows that the first collection
    // was not even asked.
    const int findsBefore = first->finds;
    EXPECT_TRUE(registry->ReleaseGraphic(nullptr, &secondSite));
    EXPECT_TRUE(registry->ReleaseCGGraphic(nullptr, &picture));
    EXPECT_TRUE(registry->ReleaseCGGraphic(nullptr));
    EXPECT_EQ(first->finds, findsBefore);
    EXPECT_TRUE(first->released.empty() && second->released.size() == 1);
    EXPECT_TRUE(registry->ReleaseCGGraphic(image.Get(), &picture));
    EXPECT_FALSE(registry->ReleaseCGGraphic(NewImage().Get()));
    EXPECT_EQ(second->releasedImages, std::vector<CGImageRef>{image.Get()});
}

TEST_F(GraphicRegistry, IsTheDrawingStructuresGraphicLookupWhileItLives) {
    Handle data = NewData(1);
    first->AddGraphic("star", data);
    const CGImageAutoRef image = NewImage();
    first->AddImage("photo", image);
    Site star = NamedSite("star");
    Site photo = NamedSite("photo");
    // These static calls name no registry; they reach the one that is alive and through it the
    // collections.
    EXPECT_EQ(SVexStruct::FindGraphic(&star, 0), data);
    EXPECT_EQ(SVexStruct::FindCGGraphic(&photo).Get(), image.Get());
    EXPECT_TRUE(SVexStruct::ReleaseGraphic(data, &star));
    EXPECT_EQ(first->released, std::vector<Handle>{data});

    // A cached image whose last outside holder lets go is offered back to the collections.
    first->AddImage("kept", NewImage()); // the collection holds the only reference
    Site keptSite = NamedSite("kept");
    const CGImageRef kept = first->FindCGGraphic(&keptSite).Get();
    {
        // The inner scope makes the holder's destructor run before the check. Nothing calls a
        // release by hand: dropping the holder is what brings the image to releasedImages.
        CGImageAutoRef cached;
        cached.Reset(kept, true);
    }
    EXPECT_EQ(first->releasedImages, std::vector<CGImageRef>{kept});

    // Deleting the registry also deletes first, so only the static entry points are asked from
    // here on. They must answer null and not reach for the registry that is gone.
    registry.reset();
    EXPECT_EQ(SGraphicRegistry::TheGraphicRegistry(), nullptr);
    EXPECT_EQ(SGraphicRegistry::TheGraphicCollection(), nullptr);
    EXPECT_EQ(SVexStruct::FindGraphic(&star, 0), nullptr);
    EXPECT_EQ(SVexStruct::FindCGGraphic(&photo).Get(), nullptr);
}

TEST_F(GraphicRegistry, AnnouncesCollectionsThatComeAndGoButNotOtherNodes) {
    Recorder recorder(*registry);
    std::vector<std::string> deleted;
    auto* plain = new PlainNode(deleted, "plain");
    plain->SetSuperNode(registry.get());
    EXPECT_TRUE(recorder.heard.empty());
    auto* second = new TestGraphicCollection("second");
    second->SetSuperNode(registry.get());
    second->SetSuperNode(registry.get()); // already there: nothing
    registry->ReportCollectionChanged(second);
    second->SetSuperNode(nullptr);
    plain->SetSuperNode(nullptr);
    // The plain node joins and leaves without a message, and attaching second again adds none,
    // which leaves three.
    const std::vector<std::pair<MessageT, bool>> expected = {
        {msg_GraphicCollectionRegistered, true},
        {msg_GraphicCollectionModified, true},
        {msg_GraphicCollectionUnregistered, true}, // told before it leaves
    };
    EXPECT_EQ(recorder.heard, expected);
    EXPECT_EQ(registry->CountSubNodes(), 1u);
    // A detached node has no owner, so the test deletes both; the plain one still writes to
    // deleted, which must be alive.
    delete second;
    delete plain;
}

TEST(CollectionNode, OwnsItsSubNodesAndDeletesThemLastFirst) {
    std::vector<std::string> deleted;
    {
        PlainNode root(deleted, "root");
        auto* a = new PlainNode(deleted, "a");
        auto* b = new PlainNode(deleted, "b");
        auto* leaf = new PlainNode(deleted, "leaf");
        a->SetSuperNode(&root);
        b->SetSuperNode(&root);
        leaf->SetSuperNode(a);
        EXPECT_TRUE(root.ContainsSubNode(a) && root.ContainsSubNode(b));
        // Only direct sub nodes count; leaf is two levels below root.
        EXPECT_FALSE(root.ContainsSubNode(leaf));

        // Moving a node takes it out of its old parent first.
        leaf->SetSuperNode(b);
        EXPECT_EQ(a->CountSubNodes(), 0u);
        EXPECT_EQ(b->GetSubNodes(), std::vector<SCollectionNode*>{leaf});
        EXPECT_EQ(leaf->GetSuperNode(), b);
    }
    // Each node notes its deletion before its own sub nodes go.
    const std::vector<std::string> order = {"root", "b", "leaf", "a"};
    EXPECT_EQ(deleted, order);
}

// The collection that knows a site's graphic is the first that finds it, and the data found is
// given back at once; thumbnails come from the first collection that has one; compaction stops
// at the first collection whose compaction succeeds.
TEST_F(GraphicRegistry, FindsTheOwningCollectionThumbnailsAndCompactsInOrder) {
    auto* second = new TestGraphicCollection("second", false);
    second->SetSuperNode(registry.get());
    Handle data = NewData(1);
    second->AddGraphic("only second", data);
    const CGImageAutoRef thumb = NewImage();
    second->AddThumb("only second", thumb);

    Site known = NamedSite("only second");
    Site unknown = NamedSite("unknown");
    EXPECT_EQ(registry->FindGraphicCollection(&known), second);
    EXPECT_EQ(second->released, std::vector<Handle>{data});
    EXPECT_EQ(registry->FindGraphicCollection(&unknown), nullptr);
    EXPECT_EQ(registry->FindCGGraphicThumb(&known).Get(), thumb.Get());
    EXPECT_EQ(registry->FindCGGraphicThumb(&unknown).Get(), nullptr);

    EXPECT_TRUE(registry->CompactCGGraphicCache());
    EXPECT_EQ(first->compactions, 1);
    EXPECT_EQ(second->compactions, 0);
    // With first refusing, the next call goes on to second. The count of 1 there comes from this
    // call alone, as the one before stopped at first.
    first->compacts = false;
    second->compacts = false;
    EXPECT_FALSE(registry->CompactCGGraphicCache());
    EXPECT_EQ(second->compactions, 1);
}

// Every lookup of the protocol: of two collections that know a graphic the one that joined first
// answers; a graphic only the second knows comes from the second; the thumbnail drawn for the
// site is asked with the caller's mapping.
TEST_F(GraphicRegistry, EveryLookupIsAnsweredByTheFirstCollectionThatKnowsTheGraphic) {
    auto* second = new TestGraphicCollection("second", false);
    second->SetSuperNode(registry.get());
    // The last row refers to this object, so it must live as long as the table. Its first part is
    // not zero, so a mapping lost on the way would show in the comparison at the end.
    const Mapping mapping = {{1, 2, 30, 40}, {}};
    using Add = std::function<const void*(TestGraphicCollection&, const std::string&)>;
    using Ask = std::function<const void*(Site&)>;
    // Makes an adder from a collection method of this signature, so the three image lookups share
    // one body.
    auto image =
        [](void (TestGraphicCollection::*add)(const std::string&, const CGImageAutoRef&)) -> Add {
        // The pointer to member is captured by value because the returned function is called after
        // this one has ended.
        return [add](TestGraphicCollection& collection, const std::string& name) {
            const CGImageAutoRef made = NewImage();
            (collection.*add)(name, made);
            return static_cast<const void*>(made.Get());
        };
    };
    struct Case {
        const char* lookup;
        Add add;
        Ask ask;
    };
    const Case cases[] = {
        {"FindGraphic",
         [](TestGraphicCollection& collection, const std::string& name) {
             Handle data = NewData(1);
             collection.AddGraphic(name, data);
             return static_cast<const void*>(data);
         },
         [this](Site& site) { return static_cast<const void*>(registry->FindGraphic(&site)); }},
        {"FindCGGraphic", image(&TestGraphicCollection::AddImage),
         [this](Site& site) {
             return static_cast<const void*>(registry->FindCGGraphic(&site).Get());
         }},
        {"FindCGGraphicThumb", image(&TestGraphicCollection::AddThumb),
         [this](Site& site) {
             return static_cast<const void*>(registry->FindCGGraphicThumb(&site).Get());
         }},
        {"CacheCGGraphicThumb", image(&TestGraphicCollection::AddCachedThumb),
         [this, &mapping](Site& site) {
             SSite drawn(site, nullptr);
             return static_cast<const void*>(registry->CacheCGGraphicThumb(drawn, mapping).Get());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lookup);
        // The lookup's name is part of the graphic's name, so a graphic added for one row cannot
        // answer for another.
        const std::string both = std::string(c.lookup) + " both";
        const std::string onlySecond = std::string(c.lookup) + " second";
        const void* fromFirst = c.add(*first, both);
        const void* fromSecond = c.add(*second, both);
        const void* secondOnly = c.add(*second, onlySecond);
        // If both collections gave the same pointer, the checks below could not tell which one had
        // answered.
        ASSERT_NE(fromFirst, fromSecond);
        Site bothSite = NamedSite(both.c_str());
        Site secondSite = NamedSite(onlySecond.c_str());
        Site unknown = NamedSite("unknown");
        EXPECT_EQ(c.ask(bothSite), fromFirst);
        EXPECT_EQ(c.ask(secondSite), secondOnly);
        EXPECT_EQ(c.ask(unknown), nullptr);
    }
    ASSERT_FALSE(second->cachedMappings.empty());
    for (const Mapping& asked : second->cachedMappings)
        EXPECT_EQ(std::memcmp(&asked, &mapping, sizeof mapping), 0);
    // Only the last row fills cachedMappings. It asks for three sites: first sees all three, while
    // second sees the site only it knows and the unknown one.
    EXPECT_EQ(first->cachedMappings.size(), 3u) << "the first collection is asked each time";
    EXPECT_EQ(second->cachedMappings.size(), 2u) << "not asked once the first answered";
}

// Scripts see the registry as a catalogue node whose elements are its collections in the order
// they joined.
TEST_F(GraphicRegistry, IsAScriptingObjectOfItsCollections) {
    auto* second = new TestGraphicCollection("second", false);
    second->SetSuperNode(registry.get());
    // The test owns this object, while those fetched by position are lazy and go with
    // FinalizeLazies, which runs before this object is deleted.
    const std::unique_ptr<LModelObject> object(registry->MakeModelObject(nullptr));
    EXPECT_EQ(object->GetModelKind(), cCollectionNode);
    EXPECT_EQ(object->CountSubModels(cCollectionNode), 2);
    std::vector<std::string> names;
    for (SInt32 position : {1, 2}) {
        StAEDescriptor token, name;
        object->GetSubModelByPosition(cCollectionNode, position, token);
        LModelObject::GetModelFromToken(token)->GetAEProperty(pName, StAEDescriptor(), name);
        std::string text(size_t(AEGetDescDataSize(&name)), '\0');
        AEGetDescData(&name, text.data(), Size(text.size()));
        names.push_back(text);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second"}));
    LModelObject::FinalizeLazies();
}

} // namespace
