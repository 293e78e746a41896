/*
 * Checks how commands, status queries and key presses climb from a pane through its
 * supercommanders, and how the target moves among them. Each test starts from a three-link chain,
 * app above doc above pane, with pane as the target. Nodes and attachments append to one shared
 * trail, so its order shows who was asked and when. The last test instead follows the life of a
 * posted action through a running sum.
 */
#include "Platform/Framework/LAction.h"
#include "Platform/Framework/LCmdEnablerAttachment.h"
#include "Platform/Framework/LCommander.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by nodes and watchers so that their relative order is visible. SetUp clears it, since it
// outlives each fixture.
std::vector<std::string> gTrail;

// A commander that handles one command and enables it with a name.
class Node : public LCommander {
public:
    Node(std::string name, LCommander* super, CommandT handles)
        : LCommander(super), mName(std::move(name)), mHandles(handles) {}
    Boolean ObeyCommand(CommandT command, void* ioParam) override {
        gTrail.push_back(mName + ".Obey");
        if (command == mHandles) return true;
        // The base class passes an unhandled command on to the supercommander, which is how the
        // trail grows upwards.
        return LCommander::ObeyCommand(command, ioParam);
    }
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                           StringPtr name) override {
        if (command != mHandles)
            return LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
        enabled = true;
        usesMark = true;
        mark = 0x12;
        // Writes a Pascal string: the length in byte 0, the characters from byte 1, no terminator.
        // The name must therefore fit in 255 characters.
        name[0] = UInt8(mName.size());
        mName.copy(reinterpret_cast<char*>(name) + 1, mName.size());
    }
    Boolean refuseToLeave = false;
    int becameTarget = 0, stoppedBeingTarget = 0;

protected:
    Boolean AllowDontBeTarget(LCommander*) override { return !refuseToLeave; }
    void BeTarget() override { ++becameTarget; }
    void DontBeTarget() override { ++stoppedBeingTarget; }

private:
    std::string mName;
    CommandT mHandles;
};

// Records what it sees and may take the command.
class Watcher : public LAttachment {
public:
    // With executeHost false the watcher consumes the message, and the host and those above it
    // never see it.
    Watcher(std::string name, Boolean executeHost)
        : LAttachment(msg_AnyMessage, executeHost), mName(std::move(name)) {}
    void* lastParam = nullptr;

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override {
        gTrail.push_back(mName + ":" + std::to_string(message));
        // Keeps the bare pointer, so it must not be followed once the sender's data has gone.
        lastParam = ioParam;
    }

private:
    std::string mName;
};

class CommanderTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrail.clear();
        // A commander without a supercommander becomes the top commander, so app has to be built
        // first.
        app = new Node("app", nullptr, 1);
        doc = new Node("doc", app, 200);
        pane = new Node("pane", doc, 100);
        ASSERT_EQ(LCommander::GetTopCommander(), app);
        ASSERT_TRUE(LCommander::SwitchTarget(pane));
    }
    void TearDown() override {
        // Deletes only the root, then expects neither a target nor a top commander to remain.
        delete app;
        EXPECT_EQ(LCommander::GetTarget(), nullptr);
        EXPECT_EQ(LCommander::GetTopCommander(), nullptr);
    }
    Node* app;
    Node* doc;
    Node* pane;
};

TEST_F(CommanderTest, ACommandTravelsAttachmentsObeyAndTheSupercommanders) {
    pane->AddAttachment(new Watcher("paneWatch", true));
    doc->AddAttachment(new Watcher("docWatch", true));
    // Packs the menu into the high word and the item into the low word: 130 * 65536 + 4 = 8519684.
    SInt32 choice = (130 << 16) | 4;
    EXPECT_TRUE(LCommander::GetTarget()->ProcessCommand(200, &choice));
    EXPECT_EQ(gTrail,
              (std::vector<std::string>{"paneWatch:200", "pane.Obey", "docWatch:200", "doc.Obey"}));
    gTrail.clear();
    // No node handles 999, so it climbs to app and comes back false.
    EXPECT_FALSE(pane->ProcessCommand(999));
    EXPECT_EQ(gTrail.back(), "app.Obey");
}

TEST_F(CommanderTest, AnAttachmentThatTakesTheCommandStopsTheChain) {
    auto* taker = new Watcher("taker", false);
    pane->AddAttachment(taker);
    SInt32 choice = 7;
    // True although no node obeyed: an attachment that takes the command counts as handling it.
    EXPECT_TRUE(pane->ProcessCommand(200, &choice));
    EXPECT_EQ(gTrail, (std::vector<std::string>{"taker:200"}));
    EXPECT_EQ(taker->lastParam, &choice);
}

TEST_F(CommanderTest, CommandStatusStartsDisabledAndIsAnsweredUpTheChain) {
    // The outputs start out dirty so that the reset shows; no node answers for 4711.
    Boolean enabled = true, usesMark = true;
    UInt16 mark = 9;
    Str255 name = "\x05junk!";
    pane->ProcessCommandStatus(4711, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(usesMark);
    EXPECT_EQ(mark, noMark);
    EXPECT_EQ(name[0], 0);

    pane->ProcessCommandStatus(200, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(usesMark);
    EXPECT_EQ(mark, 0x12);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name) + 1, name[0]), "doc");

    // Attachments see 815 with the status record first; the enabler answers for its command.
    auto* watcher = new Watcher("w", true);
    pane->AddAttachment(watcher);
    // No node handles 1220, so the enabled answer comes from this attachment. The empty name below
    // shows that "doc" from the previous query was cleared.
    pane->AddAttachment(new LCmdEnablerAttachment(1220));
    pane->ProcessCommandStatus(1220, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(name[0], 0);
    auto* status = static_cast<SCommandStatus*>(watcher->lastParam);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(gTrail.back(), "w:815");
}

TEST_F(CommanderTest, SyntheticMenuCommands) {
    CommandT command = LCommander::SyntheticCommandForMenuItem(130, 4);
    // A synthetic command is the negated menu and item packing, here -8519684, and decoding it
    // gives 130 and 4 back.
    EXPECT_EQ(command, -(130 * 65536 + 4));
    ResIDT menu = 0;
    SInt16 item = 0;
    EXPECT_TRUE(LCommander::IsSyntheticCommand(command, menu, item));
    EXPECT_EQ(menu, 130);
    EXPECT_EQ(item, 4);
    EXPECT_FALSE(LCommander::IsSyntheticCommand(msg_AnyMessage, menu, item));
    EXPECT_FALSE(LCommander::IsSyntheticCommand(cmd_Open, menu, item));
    // A synthetic command travels the chain like any other.
    pane->AddAttachment(new Watcher("w", true));
    pane->ProcessCommand(command);
    EXPECT_EQ(gTrail.front(), "w:" + std::to_string(command));
}

TEST_F(CommanderTest, TargetDutyAndLatentSubcommanders) {
    auto* other = new Node("other", doc, 300);
    EXPECT_TRUE(pane->IsTarget());
    EXPECT_TRUE(pane->IsOnDuty() && doc->IsOnDuty() && app->IsOnDuty());
    // Its supercommander is on duty, but duty covers only the path from the target up to the top.
    EXPECT_FALSE(other->IsOnDuty());
    EXPECT_EQ(pane->becameTarget, 1);

    EXPECT_TRUE(LCommander::SwitchTarget(other));
    EXPECT_FALSE(pane->IsOnDuty());
    EXPECT_TRUE(other->IsOnDuty() && doc->IsOnDuty());
    EXPECT_EQ(pane->stoppedBeingTarget, 1);
    // Switching between siblings leaves doc on duty and makes the newcomer its latent
    // subcommander.
    EXPECT_EQ(doc->GetLatentSub(), other);

    // Back to the application and down again to the latent subcommanders.
    EXPECT_TRUE(LCommander::SwitchTarget(app));
    EXPECT_FALSE(doc->IsOnDuty());
    // Going off duty does not erase the latent links, so restoring descends from app through doc
    // to other.
    app->RestoreTarget();
    EXPECT_EQ(LCommander::GetTarget(), other);
    // Overrides the remembered subcommander, so the next restore from doc picks pane instead.
    doc->SetLatentSub(pane);
    doc->RestoreTarget();
    EXPECT_EQ(LCommander::GetTarget(), pane);

    // A target that refuses to leave keeps the target.
    pane->refuseToLeave = true;
    EXPECT_FALSE(LCommander::SwitchTarget(other));
    EXPECT_EQ(LCommander::GetTarget(), pane);
    pane->refuseToLeave = false;

    // Deleting the target hands it to the supercommander.
    delete pane;
    EXPECT_EQ(LCommander::GetTarget(), doc);
    EXPECT_TRUE(doc->IsOnDuty());
    // The deleted pane was doc's latent subcommander; a link left behind would dangle at the next
    // restore.
    EXPECT_EQ(doc->GetLatentSub(), nullptr);
    pane = nullptr;
}

TEST_F(CommanderTest, KeyPressesTravelTheChainLikeCommands) {
    pane->AddAttachment(new Watcher("keys", true));
    EventRecord key{keyDown, 'a', 0, {0, 0}, 0};
    EXPECT_FALSE(pane->ProcessKeyPress(key));
    // Nodes log only in ObeyCommand, so the trail holds just the attachment's entry.
    EXPECT_EQ(gTrail, (std::vector<std::string>{"keys:814"}));
    // The key passes pane and doc unhandled and is taken only here, which turns the result true.
    app->AddAttachment(new Watcher("appKeys", false));
    EXPECT_TRUE(pane->ProcessKeyPress(key));
}

TEST_F(CommanderTest, UpdateCommandStatusFlag) {
    LCommander::SetUpdateCommandStatus(true);
    EXPECT_TRUE(LCommander::GetUpdateCommandStatus());
    LCommander::SetUpdateCommandStatus(false);
    EXPECT_FALSE(LCommander::GetUpdateCommandStatus());
}

// Adds a different power of ten for each stage: 1 for redo, 10 for finalising, 100 for
// destruction. A sum of 111 means each ran exactly once, though it does not show their order.
class Counted : public LAction {
public:
    explicit Counted(int* log) : LAction(0, 0, false), mLog(log) {}
    ~Counted() override { *mLog += 100; }
    void Finalize() override { *mLog += 10; }

protected:
    void RedoSelf() override { *mLog += 1; }

private:
    int* mLog;
};

TEST_F(CommanderTest, AnActionNoUndoerTakesIsDoneFinalisedAndDeleted) {
    int log = 0;
    // Posting hands over ownership, so the caller must not delete the action or touch it
    // afterwards.
    pane->PostAction(new Counted(&log));
    EXPECT_EQ(log, 111);
    // Posting null is accepted and needs no action.
    pane->PostAction(nullptr);
}

} // namespace
