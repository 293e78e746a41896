// The face commands of the canvas, headless: their status over card types and faces, and
// showing a face, which ends the undo of what came before.

#include "InputCommandsTestSupport.h"

#include "GUI/Attachments/InputCommands/SArrowCommandAttachment.h"
#include "GUI/Attachments/InputCommands/SUseFaceCommandAttachment.h"
#include "GUI/Sites/ModelTypes.h"

#include <string>

using namespace InputCommandsTest;

namespace {

// The four face commands run on from 3061 in the order of the faces, so kBack is 3064.
enum : CommandT { kFaceMenu = 3060, kFront = 3061, kInsideBack, kInsideFront, kBack };

struct FaceCommand {
    CommandT command;
    unsigned face;
};
// The menu's entry comes first, so the command of a face is at face + 1; the status test indexes
// by that. The menu's 256 lies outside the faces 0 to 3.
constexpr FaceCommand kCommands[] = {
    {kFaceMenu, 256}, {kFront, 0}, {kInsideBack, 1}, {kInsideFront, 2}, {kBack, 3}};

// A command's status in plain C++ types, so that the checks can compare it directly.
struct Status {
    bool enabled;
    bool usesMark;
    UInt16 mark;
    std::string name;
};

class FaceCommands : public InputFixture {
protected:
    // Makes a project in which each face has a panel before one is shown. The face count must be
    // set first, since the loop that adds panels runs over it.
    SQuilloryPane& MakeProject(UInt16 faces, SModelType::CardType card, UInt32 shown) {
        SQuilloryPane& pane = MakeActiveCanvas(sGreetingCard, card);
        SQuilloryModel& model = *pane.Model();
        model.SetFaceCount(faces);
        for (UInt16 index = 0; index < model.FaceCount(); ++index) {
            // Index and face number differ when there are fewer than four faces: a project of two
            // has the front and the back, faces 0 and 3.
            const UInt32 face = model.IndexToFace(index);
            // A panel that the model already has is kept; only the gaps are filled.
            if (model.GetPanel(face) != nullptr) continue;
            HORef<SPanel> panel =
                new SPanel(sGreetingCard.GetMask(), sGreetingCard.GetPanelType(0, card),
                           sGreetingCard.GetDefaultPrintingFlags());
            panel->SetSourceMap(model.GetDocMargin());
            model.SetPanel(face, panel);
        }
        // Shown only now, when the loop has given the face its panel.
        model.SetCardFace(shown);
        for (const FaceCommand& each : kCommands)
            new SUseFaceCommandAttachment(&pane, each.command, each.face);
        pane.ZoomToFit();
        return pane;
    }
    Status StatusOf(CommandT command) {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name;
        mPane->ProcessCommandStatus(command, enabled, usesMark, mark, name);
        // The name is a Pascal string: its length is in name[0] and its characters start at name +
        // 1.
        return {enabled != 0, usesMark != 0, mark,
                std::string(reinterpret_cast<const char*>(name + 1), name[0])};
    }
};

// Card types 0, 2 and 4 fold at the side, 1, 3 and 5 at the top; other types are no fold.
TEST_F(FaceCommands, TheStatusNamesTheFaceByTheFoldAndMarksTheFaceShown) {
    struct Case {
        UInt16 faces;
        SModelType::CardType card;
        // A null stands for three expectations at once: disabled, no use of a mark, and the plain
        // name from the list below the table. A project of one face has null even for the front,
        // the face it shows.
        const char* names[4]; // faces 0 to 3, null where the face is disabled
        int countFace; // a face it has equal to the face count, enabled unmarked; -1 for none
    } cases[] = {
        {4, 0, {"Front", "Inside Right", "Inside Left", "Back"}, -1},
        {4, 1, {"Front", "Inside Bottom", "Inside Top", "Back"}, -1},
        {4, 2, {"Front", "Inside Right", "Inside Left", "Back"}, -1},
        {4, 3, {"Front", "Inside Bottom", "Inside Top", "Back"}, -1},
        {4, 4, {"Front", "Inside Right", "Inside Left", "Back"}, -1},
        {4, 5, {"Front", "Inside Bottom", "Inside Top", "Back"}, -1},
        {4, 6, {"Front", "Inside Back", "Inside Front", "Back"}, -1},
        {2, 0, {"Front", nullptr, nullptr, "Back"}, -1},
        {2, 5, {"Front", nullptr, nullptr, "Back"}, -1},
        {1, 0, {nullptr, nullptr, nullptr, nullptr}, -1},
    };
    // The names by position alone, expected of a disabled command whatever the fold. Card type 6
    // shows the same names enabled.
    const char* plain[] = {"Front", "Inside Back", "Inside Front", "Back"};
    for (const Case& c : cases) {
        // The front and the back are the two faces that projects of two and of four faces share.
        for (UInt32 shown : {0u, 3u}) {
            // Comparing with the count alone would also drop face 3 of a two-face project, which
            // does exist; only the single-face project has no back to show.
            if (shown >= c.faces && c.faces == 1) continue;
            SCOPED_TRACE(std::to_string(c.faces) + " faces, card type " + std::to_string(c.card) +
                         ", face " + std::to_string(shown) + " shown");
            MakeProject(c.faces, c.card, shown);
            for (unsigned face = 0; face < 4; ++face) {
                SCOPED_TRACE("face " + std::to_string(face));
                const Status status = StatusOf(kCommands[face + 1].command);
                if (int(face) == c.countFace) {
                    EXPECT_TRUE(status.enabled);
                    EXPECT_FALSE(status.usesMark);
                    EXPECT_EQ(status.name, plain[face]);
                    continue;
                }
                EXPECT_EQ(status.enabled, c.names[face] != nullptr);
                EXPECT_EQ(status.usesMark, c.names[face] != nullptr);
                // An enabled face that is not shown still uses the mark, with the value 0, which
                // clears it; only the shown face has 18.
                EXPECT_EQ(status.mark, c.names[face] != nullptr && face == shown ? 18 : 0);
                EXPECT_EQ(status.name, c.names[face] != nullptr ? c.names[face] : plain[face]);
            }
            // The face menu as a whole is no face of a card.
            const Status menu = StatusOf(kFaceMenu);
            EXPECT_FALSE(menu.enabled);
            EXPECT_EQ(menu.name, "Face");
        }
    }
}

// Moves a box with the arrow key to get one undoable action, then tries a face that the project
// lacks and one that it has. Only the second may drop the action and the selection.
TEST_F(FaceCommands, ShowingAFaceEndsTheUndoOfTheActionsBefore) {
    SQuilloryPane& pane = MakeProject(4, 0, 0);
    new SArrowCommandAttachment(&pane);
    HORef<SSite> box = CanvasTest::BoxSite({0, 0}, 600, 400, 1);
    pane.Model()->Panel()->GetSiteList().push_back(box);
    pane.ZoomToFit();
    pane.SetSelection(box);
    Press(SArrowCommandAttachment::kRightArrow, kRightCode);
    ASSERT_EQ(mUndoer->GetActionCount(), 1);
    // Kept to show that changing the face leaves the zoom alone.
    const MRect zoom = pane.GetZoomRect();

    // A face the project lacks: nothing changes.
    pane.Model()->SetFaceCount(2);
    // With two faces left, face 1 is gone. The command still reports itself handled, but face,
    // undo and selection stay.
    EXPECT_TRUE(pane.ProcessCommand(kInsideBack));
    EXPECT_EQ(pane.Model()->GetCardFace(), 0u);
    EXPECT_EQ(mUndoer->GetActionCount(), 1);
    EXPECT_EQ(pane.Model()->SelectedSite(), box);

    // Face 3 still exists with a count of two, so this one goes through.
    EXPECT_TRUE(pane.ProcessCommand(kBack));
    EXPECT_EQ(pane.Model()->GetCardFace(), 3u);
    EXPECT_EQ(mUndoer->GetActionCount(), 0) << "the move can no longer be undone";
    EXPECT_EQ(pane.Model()->SelectedSite(), nullptr);
    // The box's own flag is checked besides the model's selection, since the box is on the panel
    // that is no longer shown.
    EXPECT_FALSE(box->Selected());
    EXPECT_EQ(pane.GetZoomRect(), zoom);
}

} // namespace
