/*
 * Checks the integer constants that the dialog bundle exports, looking each up by name in the
 * loaded bundle and comparing it with the expected value. A further test requires two of the names
 * to share one address.
 */
#include "Platform/CoreFoundation/Bundles/CFBundle.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The bundle as built, loaded by its path in the build tree.
CFBundleRef DialogBundle() {
    // Loaded on the first call and kept for the whole process, so the data pointers taken from it
    // stay valid across tests.
    static CFBundleRef bundle = [] {
        CFURLRef url = CFURLCreateFromFileSystemPath(kCFAllocatorDefault, BM_DIALOG_BUNDLE, false);
        CFBundleRef made = CFBundleCreate(kCFAllocatorDefault, url);
        CFRelease(url);
        return made;
    }();
    return bundle;
}

struct Constant {
    const char* name;
    int value;
};

// GoogleTest finds this by its name and prints the constant's name in failure messages instead of
// the raw bytes.
void PrintTo(const Constant& c, std::ostream* os) {
    *os << c.name;
}

class BMCocoaConstant : public ::testing::TestWithParam<Constant> {};

TEST_P(BMCocoaConstant, IsReadByName) {
    ASSERT_NE(DialogBundle(), nullptr);
    // The lookup gives the address of the variable, not its value, and null for a name that is not
    // exported.
    const auto* value = static_cast<const int*>(
        CFBundleGetDataPointerForName(DialogBundle(), CFStringMakeConstantString(GetParam().name)));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Exports, BMCocoaConstant,
                         ::testing::Values(Constant{"nHelpIDMailMerge", 2900},
                                           Constant{"nHelpIDPublishHTML", 2901},
                                           Constant{"nHelpIDInsertPlaylistDialog", 2902},
                                           Constant{"nBufferSizeInsertPlaylistDialog", 2048},
                                           Constant{"nArraySizeInsertPlaylistDialog", 2048}),
                         DescribedCaseName());

// Compares addresses, so two separate variables that both hold 2048 would not pass.
TEST(BMCocoaBundleTest, BothBufferSizeNamesDenoteOneWord) {
    ASSERT_NE(DialogBundle(), nullptr);
    EXPECT_EQ(
        CFBundleGetDataPointerForName(DialogBundle(), CFSTR("nBufferSizeInsertPlaylistDialog")),
        CFBundleGetDataPointerForName(DialogBundle(), CFSTR("nArraySizeInsertPlaylistDialog")));
}

} // namespace
