// The placement of new windows, in memory: each fills its screen below the menu bar with the
// gap at its left kept under it and above its frame, staggered by its index in steps of five;
// and a document's index among the open documents.

#include "GUI/Panes/DialogMenu/SDialogMenu.h"

#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Application/LDocument.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// In memory a titled window has a title bar of 20 above its content and no side frame, so a
// step of the stagger is 20 down and 5 right.
struct PlaceCase {
    const char* name;
    Rect content;
    SInt32 index;
    Rect placed;
};

constexpr QDScreenFacts kScreens[] = {{{0, 0, 768, 1024}, 32}, {{0, 1024, 600, 1824}, 32}};

class PlaceNewWindow : public ::testing::TestWithParam<PlaceCase> {
protected:
    void SetUp() override {
        WindowsReset();
        QDSetScreens(kScreens, 2);
    }
    void TearDown() override {
        WindowsReset();
        QDResetScreens();
    }
    LApplication mApp;
};

TEST_P(PlaceNewWindow, FillsItsScreenStaggeredByItsIndex) {
    const PlaceCase& c = GetParam();
    auto window =
        std::make_unique<LWindow>(&mApp, c.content, nullptr, documentProc, windAttr_Enabled);
    SDialogMenu::PlaceNewWindow(window.get(), c.index);
    Rect placed;
    window->GetGlobalBounds(placed);
    EXPECT_TRUE(EqualRect(&placed, &c.placed))
        << placed.top << "," << placed.left << "," << placed.bottom << "," << placed.right;
}

INSTANTIATE_TEST_SUITE_P(
    SDialogMenu, PlaceNewWindow,
    ::testing::Values(PlaceCase{"NotStaggered", {100, 100, 300, 400}, 0, {120, 100, 668, 400}},
                      PlaceCase{"First", {100, 100, 300, 400}, 1, {120, 100, 668, 400}},
                      PlaceCase{"Third", {100, 100, 300, 400}, 3, {160, 110, 668, 400}},
                      PlaceCase{"Fifth", {100, 100, 300, 400}, 5, {200, 120, 668, 400}},
                      PlaceCase{"SixthAsFirst", {100, 100, 300, 400}, 6, {120, 100, 668, 400}},
                      PlaceCase{
                          "OnTheSecondScreen", {50, 1100, 250, 1400}, 2, {116, 1105, 524, 1400}},
                      // Off every screen only the stagger moves it.
                      PlaceCase{"OffTheScreens", {900, 100, 1000, 300}, 2, {920, 105, 1000, 300}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST(SDialogMenu, ADocumentsIndexIsItsPlaceAmongTheOpenDocuments) {
    LApplication app;
    auto first = std::make_unique<LDocument>(&app);
    auto second = std::make_unique<LDocument>(&app);
    auto third = std::make_unique<LDocument>(&app);
    EXPECT_EQ(SDialogMenu::GetDocumentIndex(first.get()), 1);
    EXPECT_EQ(SDialogMenu::GetDocumentIndex(third.get()), 3);
    const LDocument* gone = second.get();
    second.reset();
    EXPECT_EQ(SDialogMenu::GetDocumentIndex(third.get()), 2);
    EXPECT_EQ(SDialogMenu::GetDocumentIndex(gone), 0);
    EXPECT_EQ(SDialogMenu::GetDocumentIndex(nullptr), 0);
}

} // namespace
