// The graphics browsers on the virtual display, driven through their panes and messages: what
// the buttons, the preview and the status line show for each selection, the working site a
// graphic is resolved into, OK on categories and graphics, the categories accepted graphics
// came from, the collections popup following the registry, the question before a deletion and
// the basic-shapes browser.

#include "BrowseDialogsSupport.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDesktopGraphicCollection.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseCategoriesDialog.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseShapesDialog.h"

#include "GUI/Printing/PrintTestSupport.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Menus/Menus.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtk/gtk.h>

namespace {

using namespace BrowseTest;

constexpr ResIDT kCategoriesLayout = 7800;

// The texts of the popup's items.
std::vector<std::string> Items(LPopupButton* popup) {
    std::vector<std::string> items;
    MenuRef menu = popup->GetMacMenuH();
    for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
        Str255 text;
        GetMenuItemText(menu, item, text);
        items.push_back(Text(text));
    }
    return items;
}

class BrowseCategories : public BrowseDialogTest {
protected:
    void SetUp() override {
        BrowseDialogTest::SetUp();
        site = GraphicSite();
        dialog.emplace(kCategoriesLayout, &app, site, nullptr);
        dialog->ListCollection(primary);
    }
    void TearDown() override {
        dialog.reset();
        SBrowseCategoriesDialog::m_pGraphicCollectionLast = nullptr;
        BrowseDialogTest::TearDown();
    }

    bool Enabled(PaneIDT id) const { return dialog->FindPaneByID(id)->IsEnabled(); }
    std::string Status() const {
        Str255 text;
        dialog->FindPaneByID(SBrowseGraphicsDialog::pane_Status)->GetDescriptor(text);
        return Text(text);
    }
    // The names of the rows at the top of the list.
    std::string TopRows() const {
        std::string rows;
        for (SCollectionNode* node : *dialog->GetGraphicsList()->GetCategory())
            rows += (rows.empty() ? "" : " ") + NameOf(node);
        return rows;
    }

    HORef<SSite> site = nullptr;
    std::optional<SBrowseCategoriesDialog> dialog;
};

// Nothing selected and a category selected: no preview, no status, Delete, Print and OK off.
TEST_F(BrowseCategories, WithoutAGraphicThePreviewIsHiddenAndTheButtonsDisabled) {
    for (const std::vector<std::string>& path :
         {std::vector<std::string>{}, std::vector<std::string>{"Animals"}}) {
        SCOPED_TRACE(path.empty() ? "nothing" : path.back());
        if (!path.empty()) Select(*dialog, path);
        dialog->OnGraphicChanged();
        EXPECT_FALSE(dialog->GetPreviewPane()->IsVisible());
        EXPECT_EQ(Status(), "");
        for (PaneIDT id :
             {SBrowseGraphicsDialog::pane_DeleteGraphic, SBrowseGraphicsDialog::pane_PrintGraphic,
              SBrowseGraphicsDialog::pane_BrowseGraphicsOK})
            EXPECT_FALSE(Enabled(id)) << id;
    }
}

// The graphic's name, file and category go into the working site; the preview shows it, the
// status line names its kind, Print and OK are on and Delete follows the collection.
TEST_F(BrowseCategories, AGraphicSelectedIsResolvedIntoTheWorkingSite) {
    for (bool deletable : {false, true}) {
        primary->deletable = deletable;
        Select(*dialog, {"Animals", "cat.png"});
        EXPECT_EQ(std::string(site->MiscGraphicName()), "cat.png");
        const HORef<MFileSpec> file = primary->FindFileRef(SBMGraphicCollection::GraphicFileKey(
            site->MiscGraphicRefType(), site->MiscGraphicFile()));
        ASSERT_NE(file, nullptr) << site->MiscGraphicFile();
        const std::unique_ptr<char[]> path(file->MakePath());
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(fs::path(path.get()), folder / "Animals" / "cat.png");
        EXPECT_EQ(site->MiscGraphicCategory(), 246);
        EXPECT_TRUE(dialog->GetPreviewPane()->IsVisible());
        EXPECT_EQ(Status(), "PNG Picture");
        EXPECT_TRUE(Enabled(SBrowseGraphicsDialog::pane_PrintGraphic));
        EXPECT_TRUE(Enabled(SBrowseGraphicsDialog::pane_BrowseGraphicsOK));
        EXPECT_EQ(bool(Enabled(SBrowseGraphicsDialog::pane_DeleteGraphic)), deletable);
    }
}

// OK opens and closes a selected category and keeps the dialog; a graphic is accepted only
// while OK is enabled.
TEST_F(BrowseCategories, OKOpensAndClosesCategoriesAndAcceptsEnabledGraphics) {
    Select(*dialog, {"Animals"});
    SCategoryListBox* list = dialog->GetGraphicsList();
    STableCell cell;
    ASSERT_TRUE(list->GetSelectedCell(cell));
    const TableIndexT row = list->GetWideOpenIndex(cell.row);
    for (bool expanded : {true, false}) {
        EXPECT_FALSE(dialog->OnOK());
        EXPECT_EQ(bool(list->IsExpanded(row)), expanded);
    }
    Select(*dialog, {"Animals", "cat.png"});
    dialog->EnablePaneByID(SBrowseGraphicsDialog::pane_BrowseGraphicsOK, false);
    EXPECT_FALSE(dialog->OnOK());
    EXPECT_TRUE(SBrowseGraphicsDialog::sGraphicCatMap.empty());
    dialog->EnablePaneByID(SBrowseGraphicsDialog::pane_BrowseGraphicsOK, true);
    EXPECT_TRUE(dialog->OnOK());
}

// Each graphic accepted maps its name and file to its category's name; the same graphic taken
// from another category replaces its entry.
TEST_F(BrowseCategories, AcceptedGraphicsRememberTheirCategory) {
    const auto entry = [&] {
        const auto at = SBrowseGraphicsDialog::sGraphicCatMap.find(
            SGraphicCatKey(site->MiscGraphicName(), site->MiscGraphicFile()));
        return at == SBrowseGraphicsDialog::sGraphicCatMap.end() ? std::string("none")
                                                                 : std::string(at->second);
    };
    Select(*dialog, {"Animals", "cat.png"});
    ASSERT_TRUE(dialog->OnOK());
    EXPECT_EQ(entry(), "Animals");
    auto* photos =
        dynamic_cast<SCollectionCategory*>(*Position(primary->GetCategoryView(), "Photos"));
    EXPECT_TRUE(dialog->OnGraphicInserted(*Position(photos, "beach.jpeg")));
    EXPECT_EQ(entry(), "Photos");
    EXPECT_EQ(SBrowseGraphicsDialog::sGraphicCatMap.size(), 1u);
    Select(*dialog, {"Flowers", "Rose"});
    ASSERT_TRUE(dialog->OnOK());
    EXPECT_EQ(entry(), "Flowers");
    EXPECT_EQ(SBrowseGraphicsDialog::sGraphicCatMap.size(), 2u);
}

// A graphic of a collection that is not permanent is given to the default collection before
// it is accepted; one of a permanent collection is not.
TEST_F(BrowseCategories, GraphicsOfPassingCollectionsAreCopiedIntoTheDefaultOne) {
    Select(*dialog, {"Animals", "cat.png"});
    ASSERT_TRUE(dialog->OnOK());
    EXPECT_TRUE(primary->imported.empty());
    dialog->ListCollection(Register(false));
    Select(*dialog, {"Moons", "moon.png"});
    ASSERT_TRUE(dialog->OnOK());
    ASSERT_EQ(primary->imported.size(), 1u);
    EXPECT_EQ(primary->imported[0], static_cast<SSite*>(site));
    EXPECT_EQ(primary->importedNames[0], "moon.png");
}

// The popup lists the default collection, the separator and the others; it follows the
// collections registered, unregistered and modified while the dialog is open.
TEST_F(BrowseCategories, TheCollectionsPopupFollowsTheRegistry) {
    LPopupButton* popup = dialog->GetCollectionsPopup();
    ASSERT_NE(popup, nullptr);
    const std::string mainName = NameOf(primary);
    EXPECT_EQ(Items(popup), (std::vector<std::string>{mainName, "-"}));
    EXPECT_EQ(popup->GetValue(), 1);

    // Registered: appended and chosen; the popup's message lists it.
    Collection* added = Register();
    EXPECT_EQ(Items(popup), (std::vector<std::string>{mainName, "-", "Second"}));
    EXPECT_EQ(popup->GetValue(), 3);
    dialog->OnDialogMessage(SBrowseCategoriesDialog::msg_ChangeCollection);
    EXPECT_EQ(dialog->GetCollection(), added);
    EXPECT_EQ(SBrowseCategoriesDialog::m_pGraphicCollectionLast, added);
    EXPECT_EQ(TopRows(), "Moons");

    // Modified while shown: read again.
    fs::create_directories(second / "Stars");
    registry->ReportCollectionChanged(added);
    EXPECT_EQ(TopRows(), "Moons Stars");

    // The shown one unregistered: back to item 1 and the default collection.
    Unregister();
    EXPECT_EQ(Items(popup), (std::vector<std::string>{mainName, "-"}));
    EXPECT_EQ(popup->GetValue(), 1);
    EXPECT_EQ(dialog->GetCollection(), primary);
    EXPECT_EQ(SBrowseCategoriesDialog::m_pGraphicCollectionLast, nullptr);

    // Another one unregistered: only its item goes, the choice moving with the items after it.
    Register();
    dialog->ListCollection(primary);
    dialog->OnDialogMessage(SBrowseCategoriesDialog::msg_ChangeCollection);
    Unregister();
    EXPECT_EQ(Items(popup), (std::vector<std::string>{mainName, "-"}));
    EXPECT_EQ(popup->GetValue(), 1);
    EXPECT_EQ(dialog->GetCollection(), primary);

    Register();
    fs::create_directories(folder.parent_path() / "Third");
    Collection third(true, CollectionFixture::Spec(folder.parent_path() / "Third"), true);
    third.SetSuperNode(&*registry);
    dialog->OnDialogMessage(SBrowseCategoriesDialog::msg_ChangeCollection);
    EXPECT_EQ(dialog->GetCollection(), &third);
    EXPECT_EQ(popup->GetValue(), 4);
    Unregister();
    EXPECT_EQ(Items(popup), (std::vector<std::string>{mainName, "-", "Third"}));
    EXPECT_EQ(popup->GetValue(), 3);
    dialog->OnDialogMessage(SBrowseCategoriesDialog::msg_ChangeCollection);
    EXPECT_EQ(dialog->GetCollection(), &third);
    third.SetSuperNode(nullptr);
    EXPECT_EQ(dialog->GetCollection(), primary);
}

struct DeleteCase {
    const char* name;
    DialogItemIndex answer;
    int deletions;
};

class BrowseDelete : public BrowseCategories, public testing::WithParamInterface<DeleteCase> {};

// Delete asks with caution alert 10450 naming the graphic; only its first item deletes the
// graphic from the collection and the list.
TEST_P(BrowseDelete, AsksFirst) {
    primary->deletable = true;
    Select(*dialog, {"Animals", "cat.png"});
    PrintTest::Answers answers({GetParam().answer});
    dialog->OnDialogMessage(SBrowseGraphicsDialog::msg_DeleteGraphic);
    ASSERT_EQ(answers.Dialogs().size(), 1u);
    EXPECT_EQ(answers.Dialogs()[0].code, "cat.png");
    EXPECT_EQ(answers.Dialogs()[0].message.rfind("Delete the graphic", 0), 0u)
        << "caution alert 10450";
    EXPECT_EQ(primary->deletions, GetParam().deletions);
    const bool kept = NameOf(dialog->GetGraphicsList()->GetSelectedItem()) == "cat.png";
    EXPECT_EQ(kept, GetParam().deletions == 0);
}

const DeleteCase kDeletes[] = {{"the first item deletes", 1, 1},
                               {"the second item keeps the graphic", 2, 0}};
INSTANTIATE_TEST_SUITE_P(BrowseCategories, BrowseDelete, testing::ValuesIn(kDeletes),
                         DescribedCaseName());

struct ShapeCase {
    const char* name;
    const char* graphic; // the working site's graphic
    const char* selected;
};

class BrowseShapes : public BrowseDialogTest, public testing::WithParamInterface<ShapeCase> {};

// The basic-shapes browser opens on the default collection's basic-shapes category and selects
// the site's shape, else the first one, resolved into the site.
TEST_P(BrowseShapes, OpenOnTheBasicShapes) {
    HORef<SSite> site = GraphicSite(GetParam().graphic);
    site->SetInternalStatusFlag(kSiteBasic);
    SBrowseShapesDialog dialog(&app, site, nullptr);
    EXPECT_EQ(NameOf(dialog.GetGraphicsList()->GetCategory()), "Basic Shapes.gfx");
    EXPECT_EQ(NameOf(dialog.GetGraphicsList()->GetSelectedItem()), GetParam().selected);
    EXPECT_EQ(std::string(site->MiscGraphicName()), GetParam().selected);
    EXPECT_TRUE(dialog.FindPaneByID(SBrowseGraphicsDialog::pane_BrowseGraphicsOK)->IsEnabled());
    EXPECT_TRUE(dialog.GetDialog()->IsVisible());
}

const ShapeCase kShapeCases[] = {{"the sites shape", "Square", "Square"},
                                 {"no name gives the first", "", "Circle"},
                                 {"a shape not there gives the first", "Hexagon", "Circle"}};
INSTANTIATE_TEST_SUITE_P(BrowseDialogTest, BrowseShapes, testing::ValuesIn(kShapeCases),
                         DescribedCaseName());

struct RunCase {
    const char* name;
    PaneIDT pane; // clicked; 'glst' is double-clicked on the selected shape's row
    bool accepted;
};

class BrowseShapesRun : public BrowseDialogTest, public testing::WithParamInterface<RunCase> {};

// The loop ends accepted on OK and on a double click on a shape, refused on Cancel; the shape
// accepted is in the working site.
TEST_P(BrowseShapesRun, EndsOnOKAndCancel) {
    HORef<SSite> site = GraphicSite("Star");
    site->SetInternalStatusFlag(kSiteBasic);
    SBrowseShapesDialog dialog(&app, site, nullptr);
    LPane* pane = dialog.FindPaneByID(GetParam().pane);
    ASSERT_NE(pane, nullptr);
    STableCell selected;
    ASSERT_TRUE(dialog.GetGraphicsList()->GetSelectedCell(selected));
    const bool list = GetParam().pane == SBrowseGraphicsDialog::pane_GraphicsList;
    Clicker clicker(dialog,
                    list ? CellPoint(*dialog.GetGraphicsList(), selected) : PanePoint(*pane),
                    list ? 2 : 1);
    EXPECT_EQ(bool(dialog.Run()), GetParam().accepted);
    EXPECT_FALSE(clicker.timedOut);
    EXPECT_EQ(std::string(site->MiscGraphicName()), "Star");
    EXPECT_EQ(SBrowseGraphicsDialog::sGraphicCatMap.size(), GetParam().accepted ? 1u : 0u);
}

const RunCase kRuns[] = {{"OK accepts", FourCC("ok  "), true},
                         {"a double click on a shape accepts", FourCC("glst"), true},
                         {"Cancel refuses", FourCC("Cncl"), false}};
INSTANTIATE_TEST_SUITE_P(BrowseDialogTest, BrowseShapesRun, testing::ValuesIn(kRuns),
                         DescribedCaseName());

// A default collection without a basic-shapes category (the desktop's) shows no dialog.
TEST_F(BrowseDialogTest, TheShapesBrowserNeedsABasicShapesCategory) {
    registry.reset();
    registry.emplace(new SBMDesktopGraphicCollection);
    HORef<SSite> site = GraphicSite();
    site->SetInternalStatusFlag(kSiteBasic);
    EXPECT_THROWS_CODE(SBrowseShapesDialog(&app, site, nullptr), err_NilPointer);
    EXPECT_EQ(FrontWindow(), nullptr);
}

// A wheel notch at the port point of the window, as the X server sends it over the content.
void WheelAt(LWindow& window, Point port, GdkScrollDirection direction) {
    Rect content;
    window.GetGlobalBounds(content);
    GdkEvent* event = gdk_event_new(GDK_SCROLL);
    event->scroll.window =
        GDK_WINDOW(g_object_ref(gtk_widget_get_window(GetWindowGtkContent(window.GetMacWindow()))));
    event->scroll.send_event = TRUE;
    event->scroll.time = GDK_CURRENT_TIME;
    event->scroll.direction = direction;
    event->scroll.x = port.h;
    event->scroll.y = port.v;
    event->scroll.x_root = content.left + port.h;
    event->scroll.y_root = content.top + port.v;
    gdk_event_set_device(event, DisplayTestSupport::Pointer());
    gtk_main_do_event(event);
    gdk_event_free(event);
}

// The basic-shapes browser scrolls its list by the wheel over it, one row of 16 a notch,
// pinned at both ends.
TEST_F(BrowseDialogTest, TheWheelScrollsTheShapesList) {
    std::vector<std::string> many;
    for (int i = 10; i < 40; ++i)
        many.push_back("Shape " + std::to_string(i));
    fs::remove(folder / "Basic Shapes.gfx");
    CollectionFixture::WriteContainer(folder / "Basic Shapes.gfx", many);
    HORef<SSite> site = GraphicSite();
    site->SetInternalStatusFlag(kSiteBasic);
    SBrowseShapesDialog dialog(&app, site, nullptr);
    LWindow& window = *dialog.GetDialog();
    ASSERT_TRUE(DisplayTestSupport::WaitShown(window.GetMacWindow()));
    SCategoryListBox* list = dialog.GetGraphicsList();
    const auto top = [&] {
        SPoint32 at;
        list->GetScrollPosition(at);
        return at.v;
    };
    Rect frame;
    list->CalcPortFrameRect(frame);
    const Point over = {SInt16(frame.top + 40), SInt16(frame.left + 40)};
    WheelAt(window, over, GDK_SCROLL_DOWN);
    EXPECT_EQ(top(), 16);
    WheelAt(window, over, GDK_SCROLL_UP);
    WheelAt(window, over, GDK_SCROLL_UP);
    EXPECT_EQ(top(), 0) << "pinned at the top";
    SDimension32 image;
    list->GetImageSize(image);
    SDimension16 size;
    list->GetFrameSize(size);
    const SInt32 last = SInt32(image.height) - size.height;
    list->ScrollImageTo(0, last - 4, false);
    WheelAt(window, over, GDK_SCROLL_DOWN);
    EXPECT_EQ(top(), last) << "pinned at the bottom";
}

} // namespace
