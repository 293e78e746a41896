/*
 * Follows actions posted to a commander up to an undoer attached to the commander above it, and
 * checks what is done, undone, finalised and deleted, and in what order. Each action writes its
 * steps to a shared log that the tests compare whole. The undoer holds one action at a time and
 * also answers the status of the undo and redo commands, with item texts from string lists that
 * the fixture puts into a resource fork of its own. That fork must therefore exist before any
 * status is asked.
 */
#include "Platform/Framework/LAction.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LUndoer.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gLog;

// An action that changes nothing and only logs the calls made on it, under its own name.
class Step : public LAction {
public:
    // The 200 and 1 name the string list and the place in it for the menu texts, so all steps
    // share the Typing texts. A step made as already done is posted without a redo.
    Step(std::string name, bool postable = true, bool alreadyDone = false)
        : LAction(200, 1, alreadyDone), mName(std::move(name)), mPostable(postable) {}
    // Logged so that a test can see when the undoer gives up an action it owns.
    ~Step() override { gLog.push_back(mName + ".delete"); }
    void Finalize() override { gLog.push_back(mName + ".finalize"); }
    Boolean IsPostable() const override { return mPostable; }

protected:
    void RedoSelf() override { gLog.push_back(mName + ".redo"); }
    void UndoSelf() override { gLog.push_back(mName + ".undo"); }

private:
    std::string mName;
    bool mPostable;
};

// Turns a Pascal string into a std::string: the first byte is the length and the characters follow
// it.
std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s) + 1, s[0]);
}

// A window under a document that owns the undoer; string list 200 names the steps.
class UndoerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLog.clear();
        std::vector<UInt8> empty;
        OSErr err = noErr;
        mFork = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mFork, -1);
        AddList(200, {"Redo Typing", "Undo Typing"});
        AddList(STRx_UndoEdit, {"Can't Undo"});
        AddList(STRx_RedoEdit, {"Can't Redo"});
        doc = new LCommander(nullptr);
        // The pane sits below the document, so commands and actions given to it have to travel up
        // to reach the undoer.
        pane = new LCommander(doc);
        undoer = new LUndoer;
        doc->AddAttachment(undoer);
    }
    void TearDown() override {
        // The one delete in the fixture: the pane and the undoer go with the document.
        delete doc;
        CloseResFile(mFork);
    }
    void AddList(SInt16 id, std::vector<std::string> items) {
        // The layout of a string list: a two-byte count, then Pascal strings. The high byte of the
        // count is fixed at zero. The list with only "Can't Undo" becomes 00 01 0A and ten
        // characters, 13 bytes in all.
        std::vector<UInt8> data{0, UInt8(items.size())};
        for (auto& item : items) {
            data.push_back(UInt8(item.size()));
            data.insert(data.end(), item.begin(), item.end());
        }
        Handle h = NewHandle(Size(data.size()));
        std::memcpy(*h, data.data(), data.size());
        // AddResource adds to the current resource file, so the test's fork is made current first.
        // The handle then belongs to that file and is not disposed here.
        UseResFile(mFork);
        AddResource(h, FourCC("STR#"), id, nullptr);
        ASSERT_EQ(ResError(), noErr);
    }
    // The status of the command as the target finds it: enabled and the item text.
    std::pair<bool, std::string> Status(CommandT command) {
        Boolean enabled, usesMark;
        UInt16 mark;
        Str255 name;
        pane->ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return {enabled != 0, Text(name)};
    }

    SInt16 mFork = -1;
    LCommander* doc;
    LCommander* pane;
    LUndoer* undoer;
};

TEST_F(UndoerTest, UndoAndRedoOfTwoPostedActions) {
    EXPECT_EQ(Status(cmd_Undo), std::make_pair(false, std::string("Can't Undo")));
    pane->PostAction(new Step("a"));
    pane->PostAction(new Step("b"));
    // A new action finalises and deletes the one it replaces.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.redo", "b.redo", "a.finalize", "a.delete"}));
    EXPECT_EQ(Status(cmd_Undo), std::make_pair(true, std::string("Undo Typing")));
    EXPECT_EQ(Status(cmd_Redo), std::make_pair(false, std::string("Can't Redo")));
    gLog.clear();
    // Only "b" can be undone, because posting it dropped "a".
    EXPECT_TRUE(pane->ProcessCommand(cmd_Undo));
    EXPECT_EQ(Status(cmd_Undo).first, false);
    EXPECT_EQ(Status(cmd_Redo), std::make_pair(true, std::string("Redo Typing")));
    EXPECT_TRUE(pane->ProcessCommand(cmd_Redo));
    pane->ProcessCommand(cmd_Redo); // nothing left to redo
    EXPECT_EQ(gLog, (std::vector<std::string>{"b.undo", "b.redo"}));
    // Other commands and statuses pass the undoer.
    EXPECT_EQ(Status(cmd_Copy).first, false);
    EXPECT_FALSE(pane->ProcessCommand(cmd_Copy));
}

TEST_F(UndoerTest, AnActionThatIsNotPostableIsDoneAndDropped) {
    pane->PostAction(new Step("keep"));
    gLog.clear();
    pane->PostAction(new Step("once", false));
    EXPECT_EQ(gLog, (std::vector<std::string>{"once.redo", "once.finalize", "once.delete"}));
    // The earlier action is still there to undo: the log shows no finalize or delete for "keep".
    EXPECT_EQ(Status(cmd_Undo).second, "Undo Typing");
}

TEST_F(UndoerTest, PostingNoActionClearsUndo) {
    pane->PostAction(new Step("a", true, true)); // already done: posting only marks it
    EXPECT_TRUE(gLog.empty());
    pane->PostAction(nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.finalize", "a.delete"}));
    // Posting null finalises and deletes the action held, and leaves the undoer with none.
    EXPECT_EQ(undoer->GetAction(), nullptr);
    EXPECT_FALSE(Status(cmd_Undo).first);
}

} // namespace
