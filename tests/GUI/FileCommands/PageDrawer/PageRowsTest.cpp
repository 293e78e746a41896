// What the page drawer's rows stand for: labels by project kind and page, the face command of
// a card's pages, the page a project shows and fresh row ids.

#include "GUI/FileCommands/PageDrawer/PageRows.h"

#include "GUI/Sites/ModelTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the first panel is resized, as its shape alone is meant to decide the labels of the inside
// pages.
HORef<SQuilloryModel> Card(UInt16 width, UInt16 height) {
    HORef<SQuilloryModel> model =
        new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
    model->Panels()[0]->SetLayoutWidth(width);
    model->Panels()[0]->SetLayoutHeight(height);
    return model;
}

TEST(PageRows, LabelsFollowTheProjectAndTheFirstPanelsShape) {
    HORef<SQuilloryModel> wide = Card(1100, 850);
    HORef<SQuilloryModel> tall = Card(850, 1100);
    HORef<SQuilloryModel> square = Card(850, 850);
    HORef<SQuilloryModel> pages =
        new SQuilloryModel(sScrapbook.GetPanelType(0, 0), "Times", &sScrapbook, 0);
    struct Case {
        SQuilloryModel* model;
        SInt32 page;
        const char* label;
    };
    // Top and Bottom need a width greater than the height: 1100 by 850 gives "Inside Top", while
    // the square 850 by 850 is labelled like a tall card. A card has no page 0 or 5, and a
    // scrapbook no page 0.
    const Case cases[] = {
        {wide, 1, "Front"},         {wide, 2, "Inside Top"},     {wide, 3, "Inside Bottom"},
        {wide, 4, "Back"},          {tall, 2, "Inside Left"},    {tall, 3, "Inside Right"},
        {square, 2, "Inside Left"}, {square, 3, "Inside Right"}, {pages, 1, "Page 1"},
        {pages, 12, "Page 12"},     {wide, 5, nullptr},          {wide, 0, nullptr},
        {pages, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Starts as a text no page has, which shows that a refused page leaves the caller's string
        // alone.
        std::string label = "unchanged";
        EXPECT_EQ(PageRows::Label(*c.model, c.page, label), c.label != nullptr) << c.page;
        EXPECT_EQ(label, c.label != nullptr ? c.label : "unchanged") << c.page;
    }
}

TEST(PageRows, ACardsPagesIssueTheirFaceCommands) {
    // Indexed by page: pages 1 to 4 give 3061 to 3064, and 0 and 5 on either side have no command.
    const CommandT expected[] = {0, 3061, 3062, 3063, 3064, 0};
    for (SInt32 page = 0; page <= 5; ++page)
        EXPECT_EQ(PageRows::FaceCommand(page), expected[page]) << page;
}

TEST(PageRows, NewIdsAreNonZeroAndNoPanelsAlready) {
    HORef<SQuilloryModel> card = Card(1100, 850);
    for (int round = 0; round < 200; ++round) {
        const UInt32 id = PageRows::NewDrawerId(*card);
        ASSERT_NE(id, 0u);
        // An index of 0 means that no panel has the id, so this must be asked before the id is
        // stored below. Storing it in the panels by turns makes later rounds meet ids given
        // earlier.
        ASSERT_EQ(card->GetPanelIndexFromDrawerId(id), 0u);
        card->Panels()[round % card->Panels().size()]->SetDrawerId(id);
    }
    // Faces count from 0 and pages from 1, so face 3 is page 4.
    card->SetCardFace(3);
    EXPECT_EQ(PageRows::ShownPage(*card), 4);
}

} // namespace
