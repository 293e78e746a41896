// The inspector driving a project through the document's own Font menu commands: a size typed
// into the size field reaches the selected text site through the point-size command and
// undoes in one step; a font chosen in the popup changes the selected sites undoably and
// becomes the project's current font.

#include "InspectorTestSupport.h"

#include "GUI/FontCommands/Commands/SFontCommandAttachment.h"
#include "GUI/FontCommands/Commands/SFontWidthCommandAttachment.h"
#include "GUI/FontCommands/Commands/SPointSizeCommandAttachment.h"

#include <gdk/gdkkeysyms.h>

namespace {

using namespace InspectorTest;

class InspectorOnProject : public InspectorFixture {
protected:
    // The sign with the Font menu's size, width and font commands on its canvas, the canvas
    // the target.
    void Open(const std::vector<Made>& sites) {
        SQuilloryDoc& doc = Project(sites);
        SQuilloryPane* pane = doc.GetPane();
        new SFontCommandAttachment(pane, 3430, 3431);
        new SPointSizeCommandAttachment(&doc, cmd_FontOther);
        new SFontWidthCommandAttachment(pane, cmd_FontWidth);
        LCommander::SwitchTarget(pane);
    }
};

TEST_F(InspectorOnProject, ATypedSizeReachesTheSiteAndUndoesInOneStep) {
    Open({{.pointSize = 240}, {.kind = kGraphicSite}});
    Show({0});
    Type(kSizeField, {GDK_KEY_9});
    EXPECT_EQ(At(0)->MiscPointSize(), 180);
    Undo();
    EXPECT_EQ(At(0)->MiscPointSize(), 240);
    EXPECT_EQ(Text(kSizeField), "12");
    Redo();
    EXPECT_EQ(At(0)->MiscPointSize(), 180);
    // Each key applies its size: the last key's is undone.
    Type(kSizeField, {GDK_KEY_1, GDK_KEY_8});
    EXPECT_EQ(At(0)->MiscPointSize(), 360);
    Undo();
    EXPECT_EQ(At(0)->MiscPointSize(), 20);
}

TEST_F(InspectorOnProject, ATypedWidthReachesTheSiteAndUndoesInOneStep) {
    Open({{.pointSize = 240}});
    At(0)->SetMiscCharWidth(1024);
    Show({0});
    Type(kWidthField, {GDK_KEY_5});
    EXPECT_EQ(At(0)->MiscCharWidth(), 51);
    Undo();
    EXPECT_EQ(At(0)->MiscCharWidth(), 1024);
}

TEST_F(InspectorOnProject, AFontChosenInThePopupChangesTheSelectionUndoably) {
    Open({{.font = "DejaVu Sans"}, {.font = "DejaVu Sans"}});
    Show({0});
    const SInt16 serif = mRegistry->IndexFromName("DejaVu Serif");
    ASSERT_GT(serif, 0);
    gtk_combo_box_set_active(GTK_COMBO_BOX(Widget("ctrl:fntp:3000")), serif - 1);
    Settle();
    EXPECT_STREQ(At(0)->MiscFontName(), "DejaVu Serif");
    EXPECT_STREQ(At(1)->MiscFontName(), "DejaVu Sans");
    EXPECT_STREQ(Model().GetCurrentFont(), "DejaVu Serif");
    EXPECT_EQ(ValueOf(kFontPopup), serif);
    Undo();
    EXPECT_STREQ(At(0)->MiscFontName(), "DejaVu Sans");
}

} // namespace
