// The page drawer of project windows on a virtual display: a four-face card and a multi-page
// project of five pages made here, their rows' ids, choosing rows, adding and deleting pages
// with the drawer's buttons, two projects sharing the drawers' state, typed keys, the band of
// a selected row read from its pixels, and the drawer opened and closed by its command.

#include "PageDrawerProbe.h"

#include "GUI/FileCommands/PageDrawer/PageDrawerInstall.h"
#include "GUI/FileCommands/PageDrawer/PageDrawerState.h"
#include "GUI/FileCommands/PageDrawer/PageRows.h"

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/Document/SDocumentDrawer.h"
#include "GUI/FileCommands/MultipleUndoer/SMultipleUndoer.h"
#include "GUI/Panes/DocThumbPreferences/SDocThumbPreferences.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Framework/LAction.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowBounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;
using namespace DisplayTestSupport;
using namespace PageDrawerProbe;

constexpr OSType kAddPage = 'addp';
constexpr OSType kDeletePage = 'delp';

// The commands that reach the target.
class CommandRecorder : public LCommander {
public:
    CommandRecorder() : LCommander(nullptr) {}
    Boolean ObeyCommand(CommandT command, void*) override {
        commands.push_back(command);
        return true;
    }
    std::vector<CommandT> commands;
};

class PageDrawerDisplay : public DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        // The drawing library's session, which the rows' thumbnails are drawn in.
        mLibrary = std::make_unique<SVexLib>();
        UseInterfaceFolder(BM_INTERFACE_DIR);
        PageDrawers::Install();
        g_nCurrentSelection = 1;
    }
    void TearDown() override {
        DocumentFixture::TearDown();
        mLibrary.reset();
        PageDrawers::Remove();
        UseInterfaceFolder("");
    }

    std::unique_ptr<SVexLib> mLibrary;

    static HORef<SQuilloryModel> Card() {
        return new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
    }
    static HORef<SQuilloryModel> Pages(UInt16 count) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sScrapbook.GetPanelType(0, 0), "Times", &sScrapbook, 0);
        while (model->FaceCount() < count)
            model->InsertPanel(model->FaceCount() - 1u);
        return model;
    }
    // The application makes a project's type the default one before its document is made.
    SQuilloryDoc* Show(const HORef<SQuilloryModel>& model) {
        mTypes.SetDefaultType(model->GetDocType());
        auto* doc = new SQuilloryDoc(&mApp, model, true, false);
        EXPECT_TRUE(WaitShown(doc->GetWindow()->GetMacWindow()));
        return doc;
    }
    static std::vector<UInt32> PanelIds(const SQuilloryModel& model) {
        std::vector<UInt32> ids;
        for (const HORef<SPanel>& panel : model.Panels())
            ids.push_back(panel->GetDrawerId());
        return ids;
    }
    static SMultipleUndoer* Undoer(SQuilloryDoc& doc) {
        const TArray<LAttachment*>& attachments = doc.GetAttachmentsList();
        for (ArrayIndexT i = 1; i <= ArrayIndexT(attachments.GetCount()); ++i)
            if (auto* undoer = dynamic_cast<SMultipleUndoer*>(attachments[i])) return undoer;
        return nullptr;
    }
};

TEST_F(PageDrawerDisplay, TheFirstFillGivesEveryPanelANewDistinctIdAndSelectsTheFirstRow) {
    HORef<SQuilloryModel> model = Pages(5);
    // Ids that clash, one of them none; the project shows its third page.
    const UInt32 old[] = {7, 7, 0, 9, 9};
    for (size_t i = 0; i < 5; ++i)
        model->Panels()[i]->SetDrawerId(old[i]);
    model->SetCardFace(2);
    SQuilloryDoc* doc = Show(model);
    const std::vector<UInt32> ids = PanelIds(*model);
    EXPECT_EQ(std::set<UInt32>(ids.begin(), ids.end()).size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NE(ids[i], 0u) << i;
        EXPECT_NE(ids[i], old[i]) << i;
    }
    EXPECT_EQ(Rows(*doc), ids);
    // The first row, though the project shows its third page, which its activated drawer
    // made the current one.
    EXPECT_EQ(SelectedRow(*doc), 1);
    EXPECT_EQ(g_nCurrentSelection, 3);
    EXPECT_TRUE(doc->GetPageDrawer()->IsOpen());
    EXPECT_EQ(PageCount(*doc), 5);
    EXPECT_TRUE(Enabled(*doc, kAddPage));
    EXPECT_TRUE(Enabled(*doc, kDeletePage));
}

TEST_F(PageDrawerDisplay, ChoosingACardsRowIssuesItsFaceCommand) {
    SQuilloryDoc* doc = Show(Card());
    ASSERT_EQ(Rows(*doc).size(), 4u);
    CommandRecorder recorder;
    LCommander::SwitchTarget(&recorder);
    for (int row : {2, 4, 1, 3})
        Choose(*doc, row);
    LCommander::SwitchTarget(nullptr);
    const std::vector<CommandT> expected = {PageRows::cmd_InsideBackFace, PageRows::cmd_BackFace,
                                            PageRows::cmd_FrontFace, PageRows::cmd_InsideFrontFace};
    EXPECT_EQ(recorder.commands, expected);
    EXPECT_EQ(g_nCurrentSelection, 3);
}

TEST_F(PageDrawerDisplay, ChoosingAPageKeepsTheZoomAndClearsTheUndoHistory) {
    SQuilloryDoc* doc = Show(Pages(5));
    SQuilloryPane* pane = doc->GetPane();
    SMultipleUndoer* undoer = Undoer(*doc);
    ASSERT_NE(undoer, nullptr);
    auto* action = new LAction;
    action->Redo();
    pane->PostAction(action);
    ASSERT_EQ(undoer->GetActionCount(), 1);
    const MRect zoom = pane->GetZoomRect();
    Choose(*doc, 4);
    EXPECT_EQ(pane->Model()->GetCardFace(), 3u);
    EXPECT_EQ(g_nCurrentSelection, 4);
    EXPECT_EQ(undoer->GetActionCount(), 0);
    const MRect after = pane->GetZoomRect();
    EXPECT_TRUE(EqualRect(&after, &zoom));
}

TEST_F(PageDrawerDisplay, DeletingAndAddingPagesFollowTheCurrentPage) {
    SQuilloryDoc* doc = Show(Pages(5));
    HORef<SQuilloryModel> model = doc->GetPane()->Model();
    const std::vector<UInt32> ids = PanelIds(*model);
    // The first page stays.
    Click(*doc, kDeletePage);
    EXPECT_EQ(model->FaceCount(), 5);
    EXPECT_EQ(Rows(*doc), ids);
    EXPECT_EQ(g_nCurrentSelection, 1);
    // Page 3 goes: page 2 becomes current, selected and shown.
    Choose(*doc, 3);
    Click(*doc, kDeletePage);
    EXPECT_EQ(model->FaceCount(), 4);
    EXPECT_EQ(Rows(*doc), (std::vector<UInt32>{ids[0], ids[1], ids[3], ids[4]}));
    EXPECT_EQ(g_nCurrentSelection, 2);
    EXPECT_EQ(SelectedRow(*doc), 2);
    EXPECT_EQ(model->GetCardFace(), 1u);
    // A page added after page 2 is page 3, with a row id of its own.
    Click(*doc, kAddPage);
    EXPECT_EQ(model->FaceCount(), 5);
    const std::vector<UInt32> now = Rows(*doc);
    ASSERT_EQ(now.size(), 5u);
    EXPECT_NE(now[2], 0u);
    EXPECT_EQ(std::set<UInt32>(now.begin(), now.end()).size(), 5u);
    EXPECT_EQ(g_nCurrentSelection, 3);
    EXPECT_EQ(SelectedRow(*doc), 3);
    EXPECT_EQ(model->GetCardFace(), 2u);
}

TEST_F(PageDrawerDisplay, TheSecondProjectsDeleteRemovesThePageItShows) {
    SQuilloryDoc* first = Show(Pages(5));
    SQuilloryDoc* second = Show(Pages(5));
    HORef<SQuilloryModel> firstModel = first->GetPane()->Model();
    HORef<SQuilloryModel> secondModel = second->GetPane()->Model();
    first->ActivatePageDrawer();
    Choose(*first, 4);
    ASSERT_EQ(g_nCurrentSelection, 4);
    // The second project shows its second page and its canvas comes to the front.
    secondModel->SetCardFace(1);
    second->ActivatePageDrawer();
    const std::vector<UInt32> ids = PanelIds(*secondModel);
    Click(*second, kDeletePage);
    EXPECT_EQ(PanelIds(*secondModel), (std::vector<UInt32>{ids[0], ids[2], ids[3], ids[4]}));
    EXPECT_EQ(firstModel->FaceCount(), 5);
    EXPECT_EQ(g_nCurrentSelection, 1);
}

TEST_F(PageDrawerDisplay, RevertingGivesTheRowsThePagesReadAgain) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    auto* doc = new SQuilloryDoc(&mApp, file, false, true);
    ASSERT_TRUE(WaitShown(doc->GetWindow()->GetMacWindow()));
    const std::vector<UInt32> before = Rows(*doc);
    ASSERT_EQ(before.size(), 1u);
    doc->DoRevert();
    const std::vector<UInt32> ids = PanelIds(*doc->GetPane()->Model());
    EXPECT_EQ(Rows(*doc), ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0u), 0);
    EXPECT_NE(ids, before);
}

TEST_F(PageDrawerDisplay, KeysTypedIntoTheDrawerChangeNothing) {
    SQuilloryDoc* doc = Show(Pages(5));
    HORef<SQuilloryModel> model = doc->GetPane()->Model();
    WindowRef window = doc->GetWindow()->GetMacWindow();
    Focus(*doc, 1);
    FlushEvents(everyEvent, 0);
    for (guint key : {GDK_KEY_Down, GDK_KEY_x, GDK_KEY_Delete}) {
        SendKey(window, key, true);
        SendKey(window, key, false);
    }
    PumpUntil([] { return false; }, 200);
    EventRecord event;
    EXPECT_FALSE(EventAvail(keyDownMask, &event));
    EXPECT_EQ(SelectedRow(*doc), 1);
    EXPECT_EQ(model->FaceCount(), 5);
    EXPECT_EQ(model->GetCardFace(), 0u);
    EXPECT_EQ(g_nCurrentSelection, 1);
}

TEST_F(PageDrawerDisplay, ASelectedRowShowsAGreyBandBehindItsLabel) {
    SQuilloryDoc* doc = Show(Pages(5));
    ASSERT_TRUE(PumpUntil([&] { return FullyOpen(*doc); }));
    Choose(*doc, 2);
    // Right of the label's text, inside the band the label's box is given.
    struct Case {
        int row;
        UInt32 pixel;
    };
    for (const Case c : {Case{2, 0xDFDFDF}, Case{1, 0xFFFFFF}}) {
        const UInt32 pixel = RowPixel(*doc, c.row, 215, 38);
        EXPECT_NEAR(int(pixel & 0xFF), int(c.pixel & 0xFF), 2) << c.row;
        EXPECT_EQ(pixel >> 16, pixel & 0xFF) << c.row;
    }
    // A tall page's thumbnail is framed in the middle of the row's left half, moved right.
    UInt32 darkest = 0xFF;
    for (int x = 20; x <= 32; ++x)
        darkest = std::min(darkest, RowPixel(*doc, 1, x, 55) & 0xFF);
    EXPECT_LT(darkest, 0xF0u);
    EXPECT_EQ(RowPixel(*doc, 1, 8, 55), 0xFFFFFFu);
    // Inside the frame, the thumbnail of the empty page: the blank colour of the thumbnails'
    // settings.
    const RGBColor blank = SDocThumbPreferences::GetInstance().GetBlankColor();
    const UInt32 inside = RowPixel(*doc, 1, 66, 55);
    EXPECT_NEAR(int(inside >> 16), blank.red >> 8, 2);
    EXPECT_NEAR(int((inside >> 8) & 0xFF), blank.green >> 8, 2);
    EXPECT_NEAR(int(inside & 0xFF), blank.blue >> 8, 2);
}

TEST_F(PageDrawerDisplay, TheDrawerCommandOpensAndClosesItBesideTheWindow) {
    SQuilloryDoc* doc = Show(Card());
    WindowRef window = doc->GetWindow()->GetMacWindow();
    GtkWidget* toplevel = GTK_WIDGET(GetWindowGtkWindow(window));
    ASSERT_TRUE(PumpUntil([&] { return FullyOpen(*doc); }));
    Rect content;
    GetWindowBounds(window, kWindowContentRgn, &content);
    const int open = gtk_widget_get_allocated_width(toplevel);
    ASSERT_TRUE(doc->ObeyCommand(cmd_Drawer, nullptr));
    EXPECT_FALSE(doc->GetPageDrawer()->IsOpen());
    ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_allocated_width(toplevel) < open; }));
    const int closed = gtk_widget_get_allocated_width(toplevel);
    Rect after;
    GetWindowBounds(window, kWindowContentRgn, &after);
    EXPECT_EQ(after.right - after.left, content.right - content.left);
    EXPECT_EQ(WindowsSidePaneWidth(window), 0);
    EXPECT_GE(open - closed, 228);
    ASSERT_TRUE(doc->ObeyCommand(cmd_Drawer, nullptr));
    EXPECT_TRUE(doc->GetPageDrawer()->IsOpen());
    EXPECT_TRUE(PumpUntil([&] { return gtk_widget_get_allocated_width(toplevel) == open; }));
}

TEST_F(PageDrawerDisplay, ClosingTheProjectForgetsItsCanvas) {
    SQuilloryDoc* doc = Show(Card());
    ASSERT_EQ(g_pPane, doc->GetPane());
    delete doc;
    EXPECT_EQ(g_pPane, nullptr);
}

} // namespace

namespace {

TEST_F(PageDrawerDisplay, APanelsThumbnailIsKeptInItAndThereIsNoneOutsideThePanels) {
    SQuilloryDoc* doc = Show(Pages(2));
    HORef<SQuilloryModel> model = doc->GetPane()->Model();
    EXPECT_EQ(model->GetPanelThumbnail(2).Get(), nullptr);
    const CGImageAutoRef image = model->GetPanelThumbnail(1);
    ASSERT_NE(image.Get(), nullptr) << TestFiles::ReadFile(Home() / "Documents" / "BMErrorLog.txt");
    EXPECT_EQ(model->Panels()[1]->GetThumbnail(), image.Get());
    EXPECT_FALSE(model->Panels()[1]->IsThumbnail());
    // The panel's own size, a pixel a point.
    EXPECT_GT(CGImageGetWidth(image.Get()), 200u);
    // Without the thumbnails' drawing there is none.
    PageDrawers::Remove();
    EXPECT_EQ(model->GetPanelThumbnail(0).Get(), nullptr);
    PageDrawers::Install();
}

} // namespace
