#include "GallerySupport.h"

#include "Support/ThrowsCode.h"

#include "Platform/Framework/UReanimator.h"

namespace {

using Gallery = GalleryWindow;
using Ids = std::vector<SInt16>;

TEST_F(Gallery, CellsFollowTheNamesInTheSystemsCaseSensitiveOrder) {
    Open(kFour);
    EXPECT_EQ(Cells(), (Ids{129, 130, 128, 131}));
    TableIndexT rows = 0, cols = 0;
    gallery->GetTableSize(rows, cols);
    EXPECT_EQ(rows, 1u);
    EXPECT_EQ(gallery->GetColWidth(), 75);
    EXPECT_EQ(gallery->GetRowHeight(), 56);
    SDimension16 picture;
    gallery->GetPictureDimensions(picture);
    EXPECT_EQ(picture.width, 69);
    EXPECT_EQ(picture.height, 50);
    EXPECT_EQ(gallery->GetResourceType(), kListed);
    EXPECT_EQ(gallery->GetCellResource({1, 9}), 0);
    EXPECT_EQ(gallery->GetCellResource(STableCell()), 0);
    // Loading again makes the same cells.
    gallery->LoadResources();
    EXPECT_EQ(Cells(), (Ids{129, 130, 128, 131}));
}

TEST_F(Gallery, ResourcesAddedAndRemovedKeepTheNameOrder) {
    Open(kFour);
    struct Step {
        const char* what;
        Listed added;   // id 0: none
        SInt16 removed; // 0: none
        bool removes;
        Ids cells;
    };
    const Step steps[] = {
        {"a name before beta", {132, "b", false}, 0, false, {129, 130, 132, 128, 131}},
        {"a name after all", {133, "zeta", false}, 0, false, {129, 130, 132, 128, 131, 133}},
        {"a name before all", {134, "Aa", false}, 0, false, {134, 129, 130, 132, 128, 131, 133}},
        {"an id not shown", {}, 999, false, {134, 129, 130, 132, 128, 131, 133}},
        {"an id shown", {}, 132, true, {134, 129, 130, 128, 131, 133}},
        {"the last", {}, 133, true, {134, 129, 130, 128, 131}},
    };
    for (const Step& step : steps) {
        if (step.added.id != 0) {
            Add(step.added);
            gallery->AddResource(step.added.id);
        }
        if (step.removed != 0) {
            EXPECT_EQ(gallery->RemoveResource(step.removed), step.removes) << step.what;
        }
        EXPECT_EQ(Cells(), step.cells) << step.what;
    }
    // An id without a resource adds nothing.
    gallery->AddResource(777);
    EXPECT_EQ(Cells(), (Ids{134, 129, 130, 128, 131}));
}

TEST_F(Gallery, SetCurrentResourceSelectsItsCellWithoutScrollingAndTellsTheId) {
    Open({{128, "beta", true},
          {129, "Alpha", true},
          {130, "alpha", false},
          {131, "Gamma", true},
          {135, "Omega", true}});
    EXPECT_EQ(gallery->GetCurrentResource(), 0);
    gallery->SetCurrentResource(128);
    EXPECT_EQ(gallery->GetCurrentResource(), 128);
    // An id no cell holds keeps the selection and says nothing.
    gallery->SetCurrentResource(999);
    EXPECT_EQ(gallery->GetCurrentResource(), 128);
    // The fifth cell lies beyond the frame; selecting it does not scroll.
    gallery->SetCurrentResource(135);
    EXPECT_EQ(gallery->GetCurrentResource(), 135);
    SPoint32 scroll;
    gallery->GetScrollPosition(scroll);
    EXPECT_EQ(scroll.h, 0);
    EXPECT_EQ(heard.ids, (Ids{128, 135}));
    // Removing the selected cell selects none, and says so.
    EXPECT_TRUE(gallery->RemoveResource(135));
    EXPECT_EQ(gallery->GetCurrentResource(), 0);
    EXPECT_EQ(heard.ids, (Ids{128, 135, 0}));
}

TEST_F(Gallery, WithoutASelectionMessageNothingIsBroadcast) {
    Open(kFour, 7203);
    gallery->SetCurrentResource(131);
    Press(28);
    EXPECT_EQ(gallery->GetCurrentResource(), 128);
    gallery->SetCurrentResource(129);
    EXPECT_EQ(gallery->GetCurrentResource(), 129);
    EXPECT_TRUE(heard.ids.empty());
}

struct Key {
    const char* name;
    UInt16 code;
};
constexpr Key kHome{"Home", 1}, kEnd{"End", 4}, kLeft{"left", 28}, kRight{"right", 29},
    kUp{"up", 30}, kDown{"down", 31};

struct Move {
    Key key;
    SInt16 current;    // the id selected after the key
    SInt32 scrolledTo; // the scroll position after it
};

TEST_F(Gallery, KeysMoveTheSelectionOntoCellsThatHoldAResource) {
    // Alpha, alpha, beta, Delta, Gamma and an empty cell (id 0) at the end.
    std::vector<Listed> listed = kFour;
    listed.push_back({134, "Delta", true});
    listed.push_back({0, "zzz", false});
    Open(listed);
    ASSERT_EQ(Cells(), (Ids{129, 130, 128, 134, 131, 0}));
    // Without a selection the keys do nothing, but they are the gallery's.
    Press(kEnd.code);
    EXPECT_EQ(gallery->GetCurrentResource(), 0);
    gallery->SetCurrentResource(129);
    heard.ids.clear();
    const Move moves[] = {
        {kRight, 130, 0},  {kRight, 128, 0},
        {kEnd, 131, 75},   // the empty cell after Gamma is skipped, Gamma scrolled into the frame
        {kRight, 131, 75}, // onto the empty cell: nothing
        {kUp, 131, 75},    // one row: nothing
        {kDown, 131, 75},  {kLeft, 134, 75},
        {kHome, 129, 0},   {kLeft, 129, 0}, // before the first cell: nothing
    };
    for (const Move& m : moves) {
        Press(m.key.code);
        EXPECT_EQ(gallery->GetCurrentResource(), m.current) << m.key.name;
        SPoint32 scroll;
        gallery->GetScrollPosition(scroll);
        EXPECT_EQ(scroll.h, m.scrolledTo) << m.key.name;
    }
    EXPECT_EQ(heard.ids, (Ids{130, 128, 131, 134, 129}));
    // Other keys are not the gallery's.
    EventRecord letter{};
    letter.what = keyDown;
    letter.message = 'a';
    EXPECT_FALSE(gallery->HandleKeyPress(letter));
}

TEST_F(Gallery, HomeOntoAnEmptyCellDoesNothing) {
    std::vector<Listed> listed = kFour;
    listed.push_back({0, "Aardvark", false});
    Open(listed);
    ASSERT_EQ(Cells(), (Ids{0, 129, 130, 128, 131}));
    gallery->SetCurrentResource(130);
    const Move moves[] = {{kHome, 130, 0}, {kLeft, 129, 0}, {kLeft, 129, 0}, {kEnd, 131, 75}};
    for (const Move& m : moves) {
        Press(m.key.code);
        EXPECT_EQ(gallery->GetCurrentResource(), m.current) << m.key.name;
    }
}

TEST_F(Gallery, ALayoutOfFewerThanOneColumnIsRefused) {
    for (ResIDT layout : {7201, 7202}) {
        EXPECT_THROWS_CODE(window.reset(LWindow::CreateWindow(layout, &commander)), err_BadLayout);
        EXPECT_EQ(window, nullptr) << layout;
    }
}

} // namespace
