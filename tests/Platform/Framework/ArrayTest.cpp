#include "Platform/Framework/TArray.h"
#include "Platform/Framework/TArrayIterator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void Fill(TArray<int>& array, std::vector<int> items) {
    for (int item : items)
        array.AddItem(item);
}

std::vector<int> Items(const TArray<int>& array) {
    std::vector<int> items;
    for (ArrayIndexT i = 1; i <= ArrayIndexT(array.GetCount()); ++i)
        items.push_back(array[i]);
    return items;
}

TEST(Array, InsertRemoveFindAndFetch) {
    TArray<int> array;
    array.AddItem(1);
    array.AddItem(3);
    EXPECT_EQ(array.InsertItemsAt(2, 2, 2), 2);
    EXPECT_EQ(Items(array), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(array.FetchIndexOf(3), 4);
    array.Remove(2);
    array.RemoveItemsAt(10, 3); // cut to the end
    EXPECT_EQ(Items(array), (std::vector<int>{1, 2}));
    int item = -1;
    EXPECT_FALSE(array.FetchItemAt(0, item));
    EXPECT_FALSE(array.FetchItemAt(3, item));
    EXPECT_EQ(item, -1);
    array.RemoveItemsAt(1, 9); // an invalid index removes nothing
    EXPECT_EQ(array.GetCount(), 2u);
}

// Removing items during a walk: every item still in the array after the body is visited once.
TEST(Array, IteratorsSurviveRemovalAndInsertionDuringTheWalk) {
    struct Case {
        int removeWhenAt; // remove items when the walk is at this item
        ArrayIndexT removeAt;
        UInt32 count;
        std::vector<int> visited;
    };
    for (const Case& c : {Case{2, 2, 1, {1, 2, 3, 4}}, // the current item
                          Case{2, 1, 1, {1, 2, 3, 4}}, // one before
                          Case{2, 3, 1, {1, 2, 4}},    // the next one
                          Case{2, 2, 3, {1, 2}},       // the current one to the end
                          Case{3, 1, 4, {1, 2, 3}}}) { // all of them
        TArray<int> array;
        Fill(array, {1, 2, 3, 4});
        TArrayIterator<int> iterator(array);
        std::vector<int> visited;
        int item;
        while (iterator.Next(item)) {
            visited.push_back(item);
            if (item == c.removeWhenAt) array.RemoveItemsAt(c.count, c.removeAt);
        }
        EXPECT_EQ(visited, c.visited) << c.removeAt << "+" << c.count;
    }
    TArray<int> array;
    Fill(array, {1, 2});
    TArrayIterator<int> iterator(array);
    std::vector<int> visited;
    int item;
    while (iterator.Next(item)) {
        visited.push_back(item);
        if (item == 1) {
            array.InsertItemsAt(1, 1, 0); // before: not visited
            array.AddItem(9);             // after: visited
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 9}));
}

TEST(Array, BackwardWalkAndAnArrayThatDiesFirst) {
    auto* array = new TArray<int>;
    Fill(*array, {1, 2, 3});
    TArrayIterator<int> iterator(*array, LArrayIterator::from_End);
    int item;
    ASSERT_TRUE(iterator.Previous(item));
    EXPECT_EQ(item, 3);
    array->RemoveItemsAt(1, 3);
    ASSERT_TRUE(iterator.Previous(item));
    EXPECT_EQ(item, 2);
    delete array;
    EXPECT_FALSE(iterator.Previous(item));
    EXPECT_FALSE(iterator.Next(item));
}

} // namespace
