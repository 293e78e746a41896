/*
 * Records picture comments in the current port and reads them back, checking their order, the
 * limits on their data and that clearing empties the list.
 */
#include "Platform/QuickDraw/QDPicComments.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(QDPicComments, CommentsAreRecordedInTheCurrentPortInOrder) {
    TestWorld world({0, 0, 4, 4});
    Handle text = NewHandle(5);
    std::memcpy(*text, "abcde", 5);
    PicComment(190, 0, nullptr);
    PicComment(192, 3, text);
    PicComment(192, 40, text); // never more than the handle holds
    // A negative size still records a comment, one without data: it is the fourth of those counted
    // below.
    PicComment(191, -2, text);
    // Released before the comments are read, so they must hold their own bytes.
    DisposeHandle(text);

    const auto& comments = QDGetPicComments(world);
    ASSERT_EQ(comments.size(), 4u);
    EXPECT_EQ(comments[0].kind, 190);
    EXPECT_TRUE(comments[0].data.empty());
    EXPECT_EQ(std::string(comments[1].data.begin(), comments[1].data.end()), "abc");
    EXPECT_EQ(comments[2].data.size(), 5u);
    EXPECT_EQ(comments[3].kind, 191);
    EXPECT_TRUE(comments[3].data.empty());

    QDClearPicComments(world);
    EXPECT_TRUE(QDGetPicComments(world).empty());
    EXPECT_TRUE(QDGetPicComments(nullptr).empty());
}

} // namespace
