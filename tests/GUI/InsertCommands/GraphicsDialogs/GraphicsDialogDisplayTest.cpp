// The graphics dialog of the application's layout 10450 on the virtual display: where it opens
// (the site's category, the collection marked last browsed, the default collection, the photo
// library for placeholder pictures), OK waiting for a thumbnail, a double click inserting one,
// small and big thumbnails, the mark moved when it closes, the borders dialog, and the
// placeholder pictures' paths.

#include "BrowseDialogsSupport.h"

#include "GUI/FileCommands/PreviewTable/SGraphicPreviewTable.h"
#include "GUI/GraphicsTable/SNamedCollectionNode.h"
#include "GUI/InsertCommands/Dialogs/SSnapperDialog.h"
#include "GUI/InsertCommands/GraphicsDialogs/SGraphicsDialog.h"

#include "Support/CaseNames.h"
#include "Toolbox/MAERecord.h"

#include <cstring>
#include <memory>

namespace {

using namespace BrowseTest;
constexpr unsigned long kMark = SGraphicsDialog::kExpansionKey;

bool Marked(const SCollectionNode* node) {
    return static_cast<SCollectionNodeProperty*>(node->GetProperty(kMark)) != nullptr;
}

class GraphicsDialogTest : public BrowseDialogTest {
protected:
    void SetUp() override {
        BrowseDialogTest::SetUp();
        TRegistrar<SSnapperDialog>::Register();
        TRegistrar<SGraphicPreviewTable>::Register();
    }
    void TearDown() override {
        SGraphicsDialog::m_bFirstPlaceholder = true;
        SGraphicsDialog::m_strGraphicName[0] = 0;
        SGraphicsDialog::m_iCat = {};
        SBrowseCategoriesDialog::m_pGraphicCollectionLast = nullptr;
        if (photos != nullptr) {
            photos->SetSuperNode(nullptr);
            delete photos;
        }
        BrowseDialogTest::TearDown();
    }

    // The site holding the graphic of the path below the default collection's view.
    HORef<SSite> SiteOf(const std::vector<std::string>& path) {
        SCollectionCategory* category = primary->GetCategoryView();
        for (size_t i = 0; i + 1 < path.size(); ++i)
            category = dynamic_cast<SCollectionCategory*>(*Position(category, path[i]));
        MAERecord reference(nullptr, 0);
        (*Position(category, path.back()))->MakeReference(reference);
        HORef<SSite> site = GraphicSite();
        primary->ResolveReference(*site, reference);
        return site;
    }
    // A registered collection named "iPhoto" with one folder of one picture.
    void RegisterPhotos() {
        const fs::path root = folder.parent_path() / "iPhoto";
        fs::create_directories(root / "Events");
        ToolboxFileTest::WriteFile(root / "Events" / "party.png", CollectionFixture::kPNG);
        photos = new Collection(true, CollectionFixture::Spec(root), true);
        photos->SetSuperNode(&*registry);
    }
    static std::string Selected(SGraphicsDialog& dialog) {
        return NameOf(dialog.GetGraphicsList()->GetSelectedItem()) + "/" +
               NameOf(dialog.GetThumbnails()->GetSelectedItem());
    }
    bool OKEnabled(SGraphicsDialog& dialog) const {
        return dialog.FindPaneByID(SBrowseGraphicsDialog::pane_BrowseGraphicsOK)->IsEnabled();
    }

    Collection* photos = nullptr;
};

// The site's own category first, then the collection marked last browsed, then the default
// collection; the window snaps to whole thumbnails.
TEST_F(GraphicsDialogTest, OpensWhereTheSitesGraphicIsElseOnTheMarkedCollection) {
    {
        HORef<SSite> site = SiteOf({"Animals", "cat.png"});
        SGraphicsDialog dialog(&app, site, nullptr);
        EXPECT_EQ(dialog.GetCollection(), primary);
        EXPECT_EQ(Selected(dialog), "Animals/cat.png");
        auto* window = dynamic_cast<SSnapperDialog*>(dialog.GetDialog());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetHorizontalIncrement(), SGraphicsDialog::kColumnStep);
        EXPECT_EQ(window->GetVerticalIncrement(), SGraphicsDialog::kRowStep);
    }
    Register()->SetProperty(kMark, HORef<SCollectionNodeProperty>(new SCollectionNodeProperty));
    primary->SetProperty(kMark, HORef<SCollectionNodeProperty>(nullptr));
    {
        SGraphicsDialog dialog(&app, GraphicSite(), nullptr);
        EXPECT_EQ(dialog.GetCollection(), other);
        EXPECT_EQ(Selected(dialog), "Moons/") << "no graphic: the first row, no thumbnail";
    }
    other->SetProperty(kMark, HORef<SCollectionNodeProperty>(nullptr));
    SGraphicsDialog dialog(&app, GraphicSite(), nullptr);
    EXPECT_EQ(dialog.GetCollection(), primary);
}

// OK is off after each change of category until a thumbnail is selected; small and big
// thumbnails change the table's geometry and keep the selected item.
TEST_F(GraphicsDialogTest, OKWaitsForAThumbnailAndSizesKeepTheSelection) {
    SGraphicsDialog dialog(&app, GraphicSite(), nullptr);
    Select(dialog, {"Animals"});
    EXPECT_FALSE(OKEnabled(dialog));
    SGraphicPreviewTable* table = dialog.GetThumbnails();
    ASSERT_TRUE(table->SelectItem(Position(table->GetCategory(), "dog.gif")));
    dialog.OnDialogMessage(SGraphicsDialog::msg_GraphicSelected);
    EXPECT_TRUE(OKEnabled(dialog));

    const SInt16 big = table->GetThumbnailSize();
    dialog.OnDialogMessage(SGraphicsDialog::msg_SmallThumbnails);
    EXPECT_EQ(table->GetSizeCode(), SPreviewTable::kSmall);
    EXPECT_LT(table->GetThumbnailSize(), big);
    EXPECT_EQ(NameOf(table->GetSelectedItem()), "dog.gif");
    dialog.OnDialogMessage(SGraphicsDialog::msg_BigThumbnails);
    EXPECT_EQ(table->GetSizeCode(), SPreviewTable::kLarge);
    EXPECT_EQ(table->GetThumbnailSize(), big);
    EXPECT_EQ(NameOf(table->GetSelectedItem()), "dog.gif");

    Select(dialog, {"Photos"});
    EXPECT_FALSE(OKEnabled(dialog));
    EXPECT_FALSE(dialog.OnInsert()) << "nothing selected in the table";
    EXPECT_FALSE(dialog.OnOK()) << "OK never accepts here";
}

// A double click on a thumbnail inserts its graphic into the working site and ends the dialog;
// the collection it showed carries the last-browsed mark afterwards, the one before does not.
TEST_F(GraphicsDialogTest, ADoubleClickInsertsAndTheMarkMovesOnClose) {
    Register()->SetProperty(kMark, HORef<SCollectionNodeProperty>(new SCollectionNodeProperty));
    HORef<SSite> site = GraphicSite();
    {
        SGraphicsDialog dialog(&app, site, nullptr);
        ASSERT_EQ(dialog.GetCollection(), other);
        dialog.ListCollection(primary);
        Select(dialog, {"Flowers"});
        dialog.GetDialog()->Show();
        Clicker clicker(dialog, CellPoint(*dialog.GetThumbnails(), STableCell{1, 2}), 2);
        EXPECT_TRUE(dialog.Run());
        EXPECT_FALSE(clicker.timedOut);
    }
    EXPECT_EQ(std::string(site->MiscGraphicName()), "Rose");
    EXPECT_TRUE(Marked(primary));
    EXPECT_FALSE(Marked(other));
}

// The borders dialog for a new border site opens on the borders category, its first graphic
// selected.
TEST_F(GraphicsDialogTest, TheBordersDialogOpensOnTheBordersCategory) {
    HORef<SSite> site = GraphicSite();
    site->SetInternalStatusFlag(kSiteBorder);
    SSpecialGraphicsDialog dialog(&app, site, nullptr);
    EXPECT_EQ(dialog.GetCollection(), primary);
    EXPECT_EQ(Selected(dialog), "Borders/Dotted");
}

// A placeholder picture opens the photo library's collection the first time; later the last
// collection shown on the category and graphic remembered, whatever collection carries the
// mark.
TEST_F(GraphicsDialogTest, PlaceholdersOpenThePhotoLibraryFirst) {
    RegisterPhotos();
    HORef<SSite> site = GraphicSite("party.png", "My Images:Events:party.png");
    {
        SGraphicsDialog dialog(&app, site, nullptr);
        EXPECT_EQ(dialog.GetCollection(), photos);
        EXPECT_FALSE(SGraphicsDialog::m_bFirstPlaceholder);
        EXPECT_EQ(Text(SGraphicsDialog::m_strGraphicName), "party.png");
        EXPECT_EQ(NameOf(dialog.GetGraphicsList()->GetSelectedItem()), "Events");
    }
    EXPECT_TRUE(Marked(photos));
    // Later: the last collection shown with the category and graphic remembered, though the
    // mark is on the photo library.
    SBrowseCategoriesDialog::m_pGraphicCollectionLast = primary;
    SGraphicsDialog::m_iCat = Position(primary->GetCategoryView(), "Flowers");
    const unsigned char rose[] = {4, 'R', 'o', 's', 'e'};
    std::memcpy(SGraphicsDialog::m_strGraphicName, rose, sizeof rose);
    SGraphicsDialog dialog(&app, site, nullptr);
    EXPECT_EQ(dialog.GetCollection(), primary);
    EXPECT_EQ(Selected(dialog), "Flowers/Rose");
}

// The collection shown leaving the catalogue while the dialog is open: the list and the
// thumbnails go over to the default collection and keep nothing of the one that went.
TEST_F(GraphicsDialogTest, TheShownCollectionLeavingIsShownNoMore) {
    SGraphicsDialog dialog(&app, GraphicSite(), nullptr);
    Register();
    dialog.OnDialogMessage(SBrowseCategoriesDialog::msg_ChangeCollection);
    ASSERT_EQ(dialog.GetCollection(), other);
    ASSERT_EQ(NameOf(dialog.GetThumbnails()->GetCategory()), "Moons");
    Unregister();
    delete other;
    other = nullptr;
    EXPECT_EQ(dialog.GetCollection(), primary);
    SCollectionNode* shown = dialog.GetGraphicsList()->GetSelectedItem();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetSuperNode(), primary->GetCategoryView());
    EXPECT_EQ(static_cast<SCollectionNode*>(dialog.GetThumbnails()->GetCategory()), shown);
}

// The collection shown modified: the category the thumbnails show is read again too.
TEST_F(GraphicsDialogTest, TheShownCollectionModifiedIsReadAgainWithItsThumbnails) {
    SGraphicsDialog dialog(&app, GraphicSite(), nullptr);
    ASSERT_EQ(NameOf(dialog.GetThumbnails()->GetCategory()), "Animals");
    ToolboxFileTest::WriteFile(folder / "Animals" / "ant.png", CollectionFixture::kPNG);
    registry->ReportCollectionChanged(primary);
    SGraphicPreviewTable* table = dialog.GetThumbnails();
    ASSERT_EQ(NameOf(table->GetCategory()), "Animals");
    std::string names;
    for (SCollectionNode* node : *table->GetItemList())
        names += (names.empty() ? "" : " ") + NameOf(node);
    EXPECT_EQ(names, "ant.png cat.png dog.gif");
}

struct OpeningCase {
    const char* name;
    std::vector<std::string> graphic; // the site's, below the default collection; none: a new site
    UInt16 special;                   // the special graphics dialog for a site of the flag
    const char* inserted;
};

class OpenedOnAThumbnail : public GraphicsDialogTest,
                           public testing::WithParamInterface<OpeningCase> {};

// A thumbnail selected as the dialog opens has Insert on, and a double click on it inserts it
// though the click selects nothing new.
TEST_P(OpenedOnAThumbnail, ItIsInsertedAtOnce) {
    const UInt16 special = GetParam().special;
    HORef<SSite> site = GetParam().graphic.empty() ? GraphicSite() : SiteOf(GetParam().graphic);
    std::unique_ptr<SGraphicsDialog> dialog;
    if (special != 0) {
        site->SetInternalStatusFlag(special);
        dialog = std::make_unique<SSpecialGraphicsDialog>(&app, site, nullptr);
    } else {
        dialog = std::make_unique<SGraphicsDialog>(&app, site, nullptr);
    }
    EXPECT_TRUE(OKEnabled(*dialog));
    STableCell selected;
    ASSERT_TRUE(dialog->GetThumbnails()->GetSelectedCell(selected));
    Clicker clicker(*dialog, CellPoint(*dialog->GetThumbnails(), selected), 2);
    EXPECT_TRUE(dialog->Run());
    EXPECT_FALSE(clicker.timedOut);
    EXPECT_EQ(std::string(site->MiscGraphicName()), GetParam().inserted);
    EXPECT_EQ(SBrowseGraphicsDialog::sGraphicCatMap.size(), 1u);
}

const OpeningCase kOpenings[] = {{"the sites graphic", {"Animals", "cat.png"}, 0, "cat.png"},
                                 {"the first border", {}, kSiteBorder, "Dotted"},
                                 {"the border sites own", {"Borders", "Wavy"}, kSiteBorder, "Wavy"},
                                 {"the first background", {}, kSiteBackground, "Linen"}};
INSTANTIATE_TEST_SUITE_P(GraphicsDialogTest, OpenedOnAThumbnail, testing::ValuesIn(kOpenings),
                         DescribedCaseName());

struct GoneCase {
    const char* name;
    bool whileOpen; // the collection left while a dialog listened
};

class GoneLastCollection : public GraphicsDialogTest,
                           public testing::WithParamInterface<GoneCase> {};

// A later placeholder picture whose last collection has left the catalogue, while a dialog
// was open or while none was, opens by the normal rules, never on the collection that went.
TEST_P(GoneLastCollection, ALaterPlaceholderOpensByTheNormalRules) {
    RegisterPhotos();
    SGraphicsDialog::m_bFirstPlaceholder = false;
    if (GetParam().whileOpen) {
        SGraphicsDialog shown(&app, GraphicSite(), nullptr);
        Register();
        shown.OnDialogMessage(SBrowseCategoriesDialog::msg_ChangeCollection);
        ASSERT_EQ(SBrowseCategoriesDialog::m_pGraphicCollectionLast, other);
        Unregister();
    } else {
        SBrowseCategoriesDialog::m_pGraphicCollectionLast = Register();
        Unregister();
    }
    delete other;
    other = nullptr;
    SGraphicsDialog dialog(&app, GraphicSite("party.png", "My Images:Events:party.png"), nullptr);
    EXPECT_NE(dialog.GetCollection(), nullptr);
    EXPECT_EQ(SBrowseCategoriesDialog::m_pGraphicCollectionLast, dialog.GetCollection());
    EXPECT_NE(Selected(dialog), "/");
}

const GoneCase kGone[] = {{"while a dialog was open", true}, {"while none was", false}};
INSTANTIATE_TEST_SUITE_P(GraphicsDialogTest, GoneLastCollection, testing::ValuesIn(kGone),
                         DescribedCaseName());

// The photo library is found by itself among the registry's nodes, some of which are no
// collections and have no item in the popup.
TEST_F(GraphicsDialogTest, ThePhotoLibraryIsFoundAmongNodesThatAreNoCollections) {
    const unsigned char loose[] = {5, 'L', 'o', 'o', 's', 'e'};
    (new SNamedCollectionNode(loose))->SetSuperNode(&*registry);
    RegisterPhotos();
    SGraphicsDialog dialog(&app, GraphicSite("party.png", "My Images:Events:party.png"), nullptr);
    EXPECT_EQ(dialog.GetCollection(), photos);
}

struct PlaceholderCase {
    const char* name;
    const char* path;
    bool placeholder;
};

class Placeholders : public testing::TestWithParam<PlaceholderCase> {};

TEST_P(Placeholders, GoByTheFirstFolderOfThePath) {
    EXPECT_EQ(SGraphicsDialog::IsPlaceholder(GraphicSite("a", GetParam().path)),
              GetParam().placeholder);
}

const PlaceholderCase kPlaceholders[] = {
    {"a picture of My Images", "My Images:Party:a.png", true},
    {"leading colons skipped", "::My Images:a.png", true},
    {"a longer folder name beginning so", "My Images2:a.png", true},
    {"a path without colons compared whole", "My Images", true},
    {"a shorter folder name", "My Image:a.png", false},
    {"My Images further down", "Photos:My Images:a.png", false},
    {"no path", "", false},
};
INSTANTIATE_TEST_SUITE_P(GraphicsDialog, Placeholders, testing::ValuesIn(kPlaceholders),
                         DescribedCaseName());

TEST(GraphicsDialogPlaceholders, ANullSiteIsNone) {
    EXPECT_FALSE(SGraphicsDialog::IsPlaceholder(HORef<SSite>(nullptr)));
}

} // namespace
