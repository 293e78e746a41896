// The Insert menu's graphics chosen in their dialogs, over a collection folder as the
// catalogue's default collection: the graphic, border, background and basic shape each hand
// their action the chosen graphic with the kind, flags and placement of the command (a border
// covering the panel, a background one unit wider and 3 units left of its centre); a dialog
// cancelled inserts nothing; a border command without its help sequence fails before its
// dialog opens.

#include "InsertCommandsTestSupport.h"

#include "GUI/InsertCommands/GraphicCommands/GraphicCommands.h"

#include "GUI/Document/ReportedFailures.h"
#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/FileCommands/PreviewTable/SGraphicPreviewTable.h"
#include "GUI/GraphicsTable/CatalogueNodes.h"
#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/InsertCommands/Dialogs/SSnapperDialog.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseShapesDialog.h"
#include "GUI/InsertCommands/GraphicsDialogs/SGraphicsDialog.h"
#include "GUI/Panes/Buttons/SStdButton.h"
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Printing/SPrintout.h"

#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/UControlRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using namespace ArrangeTest;
using namespace InsertTest;
namespace fs = std::filesystem;

constexpr CommandT cmd_Graphic = 3102;
constexpr CommandT cmd_GraphicBorder = 3104;
constexpr CommandT cmd_GraphicBack = 3105;
constexpr CommandT cmd_BasicShapes = 3108;
// The internal flags that give a site its role.
constexpr UInt16 kRoles = kSiteBasic | kSiteBorder | kSiteBackground;

using CatalogueNodes::NameOf;
using CatalogueNodes::Position;

// The working site a graphics dialog was given.
struct WorkingSite : SBrowseGraphicsDialog {
    static HORef<SSite> Of(SBrowseGraphicsDialog& dialog) { return dialog.*(&WorkingSite::mSite); }
};

class InsertChosenGraphics : public ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        PaneClasses::RegisterClasses();
        UControlRegistry::RegisterClasses();
        TRegistrar<LStdButton>::Register();
        TRegistrar<SStdButton>::Register();
        TRegistrar<SCategoryListBox>::Register();
        TRegistrar<SPreviewPane>::Register();
        TRegistrar<SPrintout>::Register();
        TRegistrar<SSnapperDialog>::Register();
        TRegistrar<SGraphicPreviewTable>::Register();
        const fs::path folder = CollectionFixture::Build(Work() / "Collection");
        CollectionFixture::WriteContainer(folder / "Basic Shapes.gfx", {"Square", "Star"});
        CollectionFixture::WriteContainer(folder / "Borders.gfx", {"Wavy", "Dotted"});
        CollectionFixture::WriteContainer(folder / "Backgrounds.gfx", {"Plain", "Linen"});
        mCollection = new SBMFolderGraphicCollection(true, CollectionFixture::Spec(folder), true);
        mRegistry.emplace(mCollection);
        Project({Box{1}}, 1000, 600);
        new Noted<SGraphicCommandAttachment>(&Pane(), cmd_Graphic, log);
        new Noted<SGraphicBorderCommandAttachment>(&Pane(), cmd_GraphicBorder, log);
        new Noted<SGraphicBackCommandAttachment>(&Pane(), cmd_GraphicBack, log);
        new Noted<SBasicShapesCommandAttachment>(&Pane(), cmd_BasicShapes, log);
    }
    void TearDown() override {
        CloseAll();
        mRegistry.reset();
        SBrowseGraphicsDialog::sGraphicCatMap.clear();
        SBrowseCategoriesDialog::m_pGraphicCollectionLast = nullptr;
        ArrangeFixture::TearDown();
    }

    APoint PanelCentre() {
        Rect source;
        Rotangle rotangle;
        Model().Panel()->GetRotangleMap(source, rotangle);
        return {SInt16((source.left + source.right) / 2), SInt16((source.top + source.bottom) / 2)};
    }

    // The graphics dialog's thumbnail of the path below the collection chosen.
    static void ChooseThumbnail(SGraphicsDialog& dialog, const std::string& category,
                                const std::string& graphic) {
        SCategoryListBox* list = dialog.GetGraphicsList();
        ASSERT_TRUE(list->SelectItem(Position(list->GetCategory(), category)));
        dialog.OnGraphicChanged();
        SGraphicPreviewTable* table = dialog.GetThumbnails();
        ASSERT_TRUE(table->SelectItem(Position(table->GetCategory(), graphic)));
        dialog.OnDialogMessage(SGraphicsDialog::msg_GraphicSelected);
    }

    SGraphicCollection* mCollection = nullptr;
    std::optional<SGraphicRegistry> mRegistry;
    std::vector<Handed> log;
};

TEST_F(InsertChosenGraphics, EachCommandHandsItsActionTheChosenGraphic) {
    const APoint insert = Pane().GetInsertPivot();
    const APoint size = Pane().GetInsertSize();
    const APoint centre = PanelCentre();
    struct Case {
        const char* name;
        CommandT command;
        UInt16 kind; // 0: not checked
        UInt16 flags;
        APoint pivot;
        UInt16 length;
        UInt16 breadth;
        Redraw redraw;
        const char* graphic;
    };
    const Case cases[] = {
        {"graphic", cmd_Graphic, kGraphicSite, 0, insert, UInt16(size.x), UInt16(size.y),
         SEditLayoutAction::kInvalidateAddedOrRemoved, "Rose"},
        {"border", cmd_GraphicBorder, kGraphicSite, kSiteBorder, centre, 1000, 600,
         SEditLayoutAction::kInvalidateAddedOrRemoved, "Dotted"},
        {"background",
         cmd_GraphicBack,
         kGraphicSite,
         kSiteBackground,
         {SInt16(centre.x - 3), centre.y},
         1001,
         600,
         SEditLayoutAction::kInvalidateAll,
         "Linen"},
        {"basic shape", cmd_BasicShapes, 0, kSiteBasic, insert, UInt16(size.x), UInt16(size.y),
         SEditLayoutAction::kInvalidateAddedOrRemoved, "Square"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const size_t before = Sites().size();
        // What the dialog is given: the new site's kind, role and category.
        HORef<SSite> given = nullptr;
        EndDialog<SGraphicsDialog> graphics(
            [&](SGraphicsDialog& dialog) {
                given = new SSite(*WorkingSite::Of(dialog), false);
                if (c.command == cmd_Graphic) ChooseThumbnail(dialog, "Flowers", "Rose");
            },
            SGraphicsDialog::msg_InsertGraphic);
        EndDialog<SBrowseShapesDialog> shapes(
            [&](SBrowseShapesDialog& dialog) {
                given = new SSite(*WorkingSite::Of(dialog), false);
            },
            SBrowseGraphicsDialog::msg_BrowseGraphicsOK);
        ASSERT_TRUE(Pane().ProcessCommand(c.command));
        ASSERT_NE(given, nullptr);
        // The shapes browser puts its first shape into the copy as it opens.
        if (c.kind != 0) {
            EXPECT_EQ(given->SiteType(), c.kind);
        }
        EXPECT_EQ(given->InternalStatusFlags() & kRoles, c.flags);
        // The action takes the chosen graphic's kind, in the role of the command.
        ASSERT_EQ(log.size(), 1u);
        const Handed& h = log.front();
        EXPECT_EQ(h.flags & kRoles, c.flags);
        EXPECT_EQ(h.pivot.x, c.pivot.x);
        EXPECT_EQ(h.pivot.y, c.pivot.y);
        EXPECT_EQ(h.length, c.length);
        EXPECT_EQ(h.breadth, c.breadth);
        EXPECT_EQ(h.redraw, c.redraw);
        ASSERT_EQ(Sites().size(), before + 1);
        const auto inserted = std::find_if(Sites().begin(), Sites().end(),
                                           [](const HORef<SSite>& s) { return s->Selected(); });
        ASSERT_NE(inserted, Sites().end());
        EXPECT_EQ(std::string((*inserted)->MiscGraphicName()), c.graphic);
        if (c.flags == kSiteBackground) {
            EXPECT_EQ(inserted, Sites().begin()) << "a background goes behind the others";
        }
    }
    EXPECT_EQ(UndoText(), "Undo Insert Basic Shape");
}

// Cancel or the close box in any of the dialogs inserts nothing and posts nothing.
TEST_F(InsertChosenGraphics, ADialogCancelledInsertsNothing) {
    for (CommandT command : {cmd_Graphic, cmd_GraphicBorder, cmd_GraphicBack, cmd_BasicShapes}) {
        for (MessageT message : {MessageT(msg_Cancel), MessageT(cmd_Close)}) {
            SCOPED_TRACE(std::to_string(command) + " " + std::to_string(message));
            EndDialog<SGraphicsDialog> graphics(nullptr, message);
            EndDialog<SBrowseShapesDialog> shapes(nullptr, message);
            ASSERT_TRUE(Pane().ProcessCommand(command));
            EXPECT_TRUE(graphics.Ran() || shapes.Ran());
            EXPECT_EQ(Sites().size(), 1u);
            EXPECT_TRUE(log.empty());
            EXPECT_FALSE(CanUndo());
        }
    }
}

// Without its help sequence resource the border command fails before its dialog opens.
TEST_F(InsertChosenGraphics, ABorderWithoutItsHelpSequenceFailsBeforeItsDialog) {
    constexpr CommandT kNoSequence = 3199;
    new Noted<SGraphicBorderCommandAttachment>(&Pane(), kNoSequence, log);
    DocumentTest::ReportedFailures failures;
    EndDialog<SGraphicsDialog> graphics(nullptr, msg_Cancel);
    Pane().ProcessCommand(kNoSequence);
    EXPECT_FALSE(graphics.Ran());
    ASSERT_EQ(failures.codes.size(), 1u);
    EXPECT_EQ(failures.codes.front(), resNotFound);
    EXPECT_EQ(Sites().size(), 1u);
    EXPECT_TRUE(log.empty());
}

} // namespace
