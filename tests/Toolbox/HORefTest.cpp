/*
 * Checks that HORef, a shared holder of one object, and HARef, its counterpart for arrays, free
 * what they hold when the last holder lets go. The HORef tests hold Tracked objects and compare
 * its static counters after each copy, assignment or end of scope. The array test has no counters
 * and compares addresses and values instead.
 */
#include "Toolbox/Includes/HORef.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts constructions and destructions, so each test can see every object die exactly once.
struct Tracked {
    static inline int sLive = 0;
    static inline int sDeleted = 0;
    Tracked() { ++sLive; }
    // Virtual, so that deleting a Derived through a Tracked pointer also runs the Derived
    // destructor.
    virtual ~Tracked() {
        --sLive;
        ++sDeleted;
    }
};

struct Derived : Tracked {
    static inline int sDerivedDeleted = 0;
    ~Derived() override { ++sDerivedDeleted; }
};

class HORefTest : public ::testing::Test {
protected:
    // The counters are static and outlast a test, so each test has to start them from zero.
    void SetUp() override { Tracked::sLive = Tracked::sDeleted = Derived::sDerivedDeleted = 0; }
};

TEST_F(HORefTest, NullHolderCopiesAndReleases) {
    {
        HORef<Tracked> a(nullptr);
        HORef<Tracked> b(a);
        HORef<Tracked> c = b;
        EXPECT_EQ(static_cast<Tracked*>(c), nullptr);
        EXPECT_EQ(c.operator->(), nullptr);
    }
    EXPECT_EQ(Tracked::sDeleted, 0);
}

TEST_F(HORefTest, LastCopyDeletesOnce) {
    Tracked* raw = new Tracked;
    {
        HORef<Tracked> a(raw);
        {
            HORef<Tracked> b(a);
            HORef<Tracked> c(nullptr);
            c = b;
            EXPECT_EQ(static_cast<Tracked*>(c), raw);
        }
        // The two inner holders are gone, but a still shares the record, so nothing may be deleted
        // yet.
        EXPECT_EQ(Tracked::sDeleted, 0);
    }
    EXPECT_EQ(Tracked::sDeleted, 1);
    EXPECT_EQ(Tracked::sLive, 0);
}

TEST_F(HORefTest, SelfAssignmentAndSharedRecordKeepObject) {
    HORef<Tracked> a(new Tracked);
    HORef<Tracked> b(a);
    HORef<Tracked>& alias = a;
    // The alias makes this a true self-assignment, while the next two lines assign a record that
    // is already shared. None of them may drop the object.
    a = alias;
    a = b;
    b = a;
    EXPECT_EQ(Tracked::sDeleted, 0);
    EXPECT_EQ(Tracked::sLive, 1);
}

TEST_F(HORefTest, AssigningPointerToOnlyHolderDeletesOldObject) {
    HORef<Tracked> a(new Tracked);
    // With no other holder, the old object dies at the assignment itself, not at the end of the
    // scope.
    a = new Tracked;
    EXPECT_EQ(Tracked::sDeleted, 1);
    a = static_cast<Tracked*>(nullptr);
    EXPECT_EQ(Tracked::sDeleted, 2);
    EXPECT_EQ(Tracked::sLive, 0);
}

TEST_F(HORefTest, AssigningOtherRecordReleasesOldAndSharesNew) {
    HORef<Tracked> a(new Tracked);
    HORef<Tracked> keep(new Tracked);
    Tracked* kept = keep;
    a = keep;
    EXPECT_EQ(Tracked::sDeleted, 1);
    EXPECT_EQ(static_cast<Tracked*>(a), kept);
    keep = static_cast<Tracked*>(nullptr);
    EXPECT_EQ(Tracked::sDeleted, 1) << "a still holds the shared object";
}

TEST_F(HORefTest, BaseHolderRunsDerivedDestructor) {
    { HORef<Tracked> a(new Derived); }
    EXPECT_EQ(Derived::sDerivedDeleted, 1);
    EXPECT_EQ(Tracked::sDeleted, 1);
}

TEST_F(HORefTest, ContainersShareUntilLastCopyGoes) {
    std::vector<HORef<Tracked>> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(HORef<Tracked>(new Tracked));
    // Each object now has two holders, one per vector, so clearing the first vector deletes
    // nothing.
    std::vector<HORef<Tracked>> second = first;
    first.clear();
    EXPECT_EQ(Tracked::sLive, 5);
    // Erasing from the middle assigns the later holders one place down; still only the erased
    // element's object may die.
    second.erase(second.begin() + 1);
    EXPECT_EQ(Tracked::sDeleted, 1);
    second.clear();
    EXPECT_EQ(Tracked::sDeleted, 5);
    EXPECT_EQ(Tracked::sLive, 0);
}

TEST(HARefTest, IndexesAndDeletesArray) {
    unsigned long* values = new unsigned long[23]();
    HARef<unsigned long> a(values);
    HARef<unsigned long> b(a);
    a[3] = 7;
    EXPECT_EQ(&b[3], values + 3);
    EXPECT_EQ(b[3], 7u);
    // Letting go through b leaves the array to a; the assignment below then releases the last hold
    // on it.
    b = static_cast<unsigned long*>(nullptr);
    a = b;
    EXPECT_EQ(static_cast<unsigned long*>(a), nullptr);
}

} // namespace
