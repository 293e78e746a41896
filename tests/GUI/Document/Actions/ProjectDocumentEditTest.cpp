// Edits posted to a project document's canvas, headless: the gradient action reaches the
// document's undoer and marks the project modified, the saved file holds it, and the undo and
// redo events through the document's dispatcher step back and forth.

#include "GUI/Document/DocumentTestSupport.h"

#include "GUI/Document/Actions/SEditGradientActions.h"

#include "Platform/Framework/UAppleEventsMgr.h"

namespace {

using namespace DocumentTest;

class ProjectDocumentEdit : public DocumentFixture {
protected:
    // Gives the shape's gradient the start colour as the colour command does: the action edits
    // the selection and is posted to the canvas's commander.
    static void PostStartColour(SQuilloryDoc& doc, RGBColor start) {
        SQuilloryPane& pane = *doc.GetPane();
        pane.ClearAllSelections();
        pane.SetSelection(Shape(doc));
        pane.OnSelectionChanged();
        auto* action = new SEditGradientStartAction(0, &pane, &start);
        ASSERT_TRUE(action->EditSitesAndUpdate());
        pane.PostAction(action);
    }
};

TEST_F(ProjectDocumentEdit, APostedEditMarksTheProjectModifiedAndSaveWritesIt) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    SQuilloryDoc& doc = *Open(file);
    ASSERT_FALSE(doc.IsModified());
    ASSERT_NO_FATAL_FAILURE(PostStartColour(doc, {0xABCD, 0, 0}));
    EXPECT_TRUE(doc.IsModified());
    doc.DoSave();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(StartRed(**std::next(Read(file)->Panel()->GetSiteList().begin(), 3)), 0xABCD);
}

TEST_F(ProjectDocumentEdit, TheUndoEventsOfTheDocumentStepThroughItsUndoer) {
    SQuilloryDoc& doc = *Open(SaveSign("Sign.psn", 1));
    const UInt16 before = StartRed(*Shape(doc));
    ASSERT_NO_FATAL_FAILURE(PostStartColour(doc, {0x1234, 0, 0}));
    AppleEvent event{typeNull, nullptr}, reply{typeNull, nullptr};
    AEDesc result{typeNull, nullptr};
    doc.HandleAppleEvent(event, reply, result, ae_Undo);
    EXPECT_EQ(StartRed(*Shape(doc)), before);
    EXPECT_FALSE(doc.IsModified());
    doc.HandleAppleEvent(event, reply, result, ae_Redo);
    EXPECT_EQ(StartRed(*Shape(doc)), 0x1234);
    EXPECT_TRUE(doc.IsModified());
}

} // namespace
