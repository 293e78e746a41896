// Interface files without a display: the file is found in the interface folder, but no window
// is built from it.

#include "Platform/HIView/Nibs.h"

#include "Platform/Core/MacErrors.h"

#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(Nibs, WithoutADisplayFilesAreFoundButBuildNoWindow) {
    TemporaryHome folder("nibs");
    std::ofstream(folder.Root() / "Small.ui") << "<interface/>";
    NibsSetInterfaceFolder(folder.Root().string());
    IBNibRef nib = nullptr;
    EXPECT_EQ(CreateNibReference(CFSTR("Other"), &nib), kIBCarbonRuntimeCantFindNibFile);
    ASSERT_EQ(CreateNibReference(CFSTR("Small"), &nib), noErr);
    WindowRef window = reinterpret_cast<WindowRef>(1);
    EXPECT_EQ(CreateWindowFromNib(nib, CFSTR("Win"), &window), errUnknownControl);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(CreateWindowFromNib(nib, nullptr, &window), paramErr);
    EXPECT_EQ(CreateWindowFromNib(nullptr, CFSTR("Win"), &window), paramErr);
    EXPECT_EQ(CreateNibReference(nullptr, &nib), paramErr);
    DisposeNibReference(nib);
    NibsSetInterfaceFolder("");
}

} // namespace
