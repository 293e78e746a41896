// The key of the category the browser remembers for a graphic.
#include "GUI/GraphicsTable/SGraphicCatKey.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Category keys order by graphic name, then by file text, each byte for byte; != gives the
// order's sign; the texts are copies, shared by copies of the key.
TEST(GraphicCatKeys, OrderByNameThenFile) {
    const std::vector<SGraphicCatKey> sorted = {
        SGraphicCatKey(nullptr, nullptr), SGraphicCatKey("Cat", ":A.gfx"),
        SGraphicCatKey("Cat", ":B.gfx"),  SGraphicCatKey("Cat", ":a.gfx"),
        SGraphicCatKey("Dog", ""),        SGraphicCatKey("cat", "")};
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t k = 0; k < sorted.size(); ++k) {
            EXPECT_EQ(sorted[i] < sorted[k], i < k) << i << " " << k;
            const int order = sorted[i] != sorted[k];
            EXPECT_EQ(order < 0, i < k) << i << " " << k;
            EXPECT_EQ(order == 0, i == k) << i << " " << k;
        }
    char name[] = "Owl";
    const SGraphicCatKey key(name, ":Birds.gfx");
    name[0] = 'B';
    EXPECT_STREQ(key.Name(), "Owl");
    const SGraphicCatKey copy = key;
    EXPECT_EQ(copy.Name(), key.Name());
}

} // namespace
