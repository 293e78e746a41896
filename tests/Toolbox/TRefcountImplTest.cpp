#include "Toolbox/Includes/TRefcountImpl.h"

#include <gtest/gtest.h>

namespace {

// An interface of the bundle's kind: no base, no fields, the count's operations pure.
class IThing {
public:
    virtual ~IThing() {}
    virtual void Retain() = 0;
    virtual void Release() = 0;
    virtual int Value() const = 0;
    // A getter that hands a new object with one reference to its caller.
    virtual IThing* MakeChild() = 0;
};

struct Deaths {
    int concrete = 0;
};

class Thing : public TRefcountImpl<IThing> {
public:
    explicit Thing(Deaths& deaths) : mDeaths(deaths) {}
    ~Thing() override { ++mDeaths.concrete; }
    int Value() const override { return 7; }
    IThing* MakeChild() override { return new Thing(mDeaths); }
    uint32_t Count() const { return m_refCount; }
    void ForceCount(uint32_t count) { m_refCount = count; }

private:
    Deaths& mDeaths;
};

TEST(TRefcountImplTest, CreatorHoldsOneReferenceAndItsReleaseDeletes) {
    Deaths deaths;
    auto* thing = new Thing(deaths);
    EXPECT_EQ(thing->Count(), 1u);
    IThing* asInterface = thing;
    asInterface->Release();
    EXPECT_EQ(deaths.concrete, 1); // through the concrete destructor
}

TEST(TRefcountImplTest, MatchedRetainsAndReleasesKeepTheCount) {
    Deaths deaths;
    auto* thing = new Thing(deaths);
    for (int i = 0; i < 5; ++i)
        thing->Retain();
    EXPECT_EQ(thing->Count(), 6u);
    for (int i = 0; i < 3; ++i)
        thing->Release();
    EXPECT_EQ(thing->Count(), 3u);
    thing->Retain();
    thing->Release();
    EXPECT_EQ(thing->Count(), 3u);
    EXPECT_EQ(deaths.concrete, 0);
    thing->Release();
    thing->Release();
    EXPECT_EQ(deaths.concrete, 0);
    thing->Release();
    EXPECT_EQ(deaths.concrete, 1);
}

TEST(TRefcountImplTest, GetterResultLivesAsLongAsItsHolders) {
    Deaths deaths;
    auto* parent = new Thing(deaths);
    // Released at once by its caller: deleted then.
    parent->MakeChild()->Release();
    EXPECT_EQ(deaths.concrete, 1);
    // Retained first, as the bundle's wrapper does: survives the returned reference's release.
    IThing* child = parent->MakeChild();
    child->Retain();
    child->Release();
    EXPECT_EQ(deaths.concrete, 1);
    EXPECT_EQ(child->Value(), 7);
    child->Release();
    EXPECT_EQ(deaths.concrete, 2);
    parent->Release();
    EXPECT_EQ(deaths.concrete, 3);
}

TEST(TRefcountImplDeathTest, ReleaseAtCountZeroStopsBeforeDeleting) {
    Deaths deaths;
    Thing thing(deaths); // on the stack: a delete would be caught by the sanitizer
    thing.ForceCount(0);
    EXPECT_DEATH(thing.Release(),
                 "Toolbox/Includes/TRefcountImpl:[0-9]+: failed assertion `m_refCount > 0'\n");
    EXPECT_EQ(thing.Count(), 0u);
    EXPECT_EQ(deaths.concrete, 0);
    thing.ForceCount(1); // so that leaving the scope is an ordinary destruction
}

} // namespace
