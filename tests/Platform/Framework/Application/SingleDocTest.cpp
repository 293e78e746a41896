/*
 * Checks that a single-window document closes through its window's close command and that
 * documents can be reached as the application's elements. Doc builds a window with one TestPane
 * and answers the save question with a fixed value, so no dialog is needed. As each document has
 * just one such pane, the alive and deleted counts in gRecord tell how many documents' panes exist
 * or have been destroyed.
 */
#include "Platform/Framework/Application/LSingleDoc.h"

#include "AppTestSupport.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"
#include "Platform/Framework/StAEDescriptor.h"

namespace {

using namespace AppTestSupport;
using PanesTest::gRecord;
using PanesTest::TestPane;

class Doc : public LSingleDoc {
public:
    Doc(LCommander* super, SInt16 answer) : LSingleDoc(super), mAnswer(answer) {
        const Rect bounds = {50, 50, 150, 250};
        // The document is the window's supercommander, which ties the window's commands to it. The
        // title is a Pascal string with length byte 4.
        auto* window = new LWindow(this, bounds,
                                   reinterpret_cast<const UInt8*>("\x04"
                                                                  "Plan"),
                                   documentProc, windAttr_Regular | windAttr_CloseBox);
        SPaneInfo info{};
        info.paneID = 'pane';
        info.width = 20;
        info.height = 20;
        auto* pane = new TestPane(info);
        pane->PutInside(window);
        SetWindow(window);
        // Marked as changed so that closing has a reason to ask about saving.
        SetModified(true);
    }
    // Stands in for the question to the user: counts the call and returns the answer given at
    // construction.
    SInt16 AskSaveChanges(bool) override {
        ++asked;
        return mAnswer;
    }
    SInt16 mAnswer;
    int asked = 0;
};

class SingleDocTest : public AppTest {};

// The close box closes the document, which asks first; a cancel keeps window and document.
TEST_F(SingleDocTest, ClosingTheWindowClosesTheDocumentOnce) {
    // gRecord is global and keeps counts from earlier tests, so it is reset before any pane is
    // made.
    gRecord = {};
    LDocApplication app;
    auto* kept = new Doc(&app, answer_Cancel);
    Str255 name;
    // The document's name comes out as its window's title.
    kept->GetDescriptor(name);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Plan");
    kept->GetWindow()->ProcessCommand(cmd_Close, nullptr);
    EXPECT_EQ(kept->asked, 1);
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 1u);
    EXPECT_EQ(gRecord.alive, 1);

    // With this second document two panes are alive. Closing it without saving brings that back to
    // 1 and leaves the cancelled document's window first in the window list. The pointer must not
    // be used after the command, since the document is gone.
    auto* closed = new Doc(&app, answer_DontSave);
    closed->GetWindow()->ProcessCommand(cmd_Close, nullptr);
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 1u);
    EXPECT_EQ(gRecord.alive, 1);
    EXPECT_EQ(gRecord.deleted, 1);
    EXPECT_EQ(LWindow::FetchWindowObject(GetWindowList()), kept->GetWindow());
    // Deleting the document deletes its window and panes, once.
    delete kept;
    EXPECT_EQ(gRecord.alive, 0);
    EXPECT_EQ(gRecord.deleted, 2);
    EXPECT_EQ(GetWindowList(), nullptr);
}

// Documents are the application's elements of class 'docu' in the order of the document list:
// each one's specifier resolves to it, and a position past the last names no object.
TEST_F(SingleDocTest, DocumentsAreTheApplicationsElementsByPosition) {
    gRecord = {};
    LDocApplication app;
    // Resolving a specifier starts from the default model, so it must be set before Resolve is
    // called.
    LModelObject::SetDefaultModel(&app);
    auto* first = new Doc(&app, answer_DontSave);
    auto* second = new Doc(&app, answer_DontSave);
    EXPECT_EQ(app.CountSubModels(cDocument), 2);
    for (LDocument* doc : {static_cast<LDocument*>(first), static_cast<LDocument*>(second)}) {
        StAEDescriptor specifier, token;
        doc->MakeSpecifier(specifier);
        ASSERT_EQ(specifier.Get().descriptorType, typeObjectSpecifier);
        LModelDirector::Resolve(specifier, token);
        EXPECT_EQ(LModelObject::GetModelFromToken(token), doc);
    }
    // Positions count from 1: the second document is 2, and 3 is the first position with no
    // document.
    EXPECT_EQ(app.GetPositionOfSubModel(cDocument, second), 2);
    StAEDescriptor token;
    EXPECT_THROW(app.GetSubModelByPosition(cDocument, 3, token), LException);
    delete second;
    delete first;
    // The application is a local that dies at the end of this test, so the global pointer to it is
    // cleared first.
    LModelObject::SetDefaultModel(nullptr);
}

} // namespace
