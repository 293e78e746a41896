#include "GUI/Attachments/SCommandAttachment.h"

#include "GUI/Attachments/Commands/SCommandDispatcher.h"
#include "GUI/Document/SQuilloryPane.h"
#include "Platform/Framework/TArrayIterator.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

// A pane that records what reaches its own handling.
class Pane : public SQuilloryPane {
public:
    Pane() = default;
    Boolean ObeyCommand(CommandT command, void*) override {
        obeyed.push_back(command);
        return true;
    }
    void FindCommandStatus(CommandT command, Boolean&, Boolean&, UInt16&, StringPtr name) override {
        asked.push_back(command);
        name[0] = 4;
        std::memcpy(name + 1, "Pane", 4);
    }
    std::vector<CommandT> obeyed, asked;
};

// A pane command that records the values it receives (with its own number) and answers its
// status with that number.
class Recorder : public SCommandAttachment {
public:
    Recorder(SQuilloryPane* pane, CommandT command, int id,
             std::vector<std::pair<int, SInt32>>& log)
        : SCommandAttachment(pane, command), mID(id), mLog(log) {}
    void ExecuteCommand(SInt32 param) override {
        mLog.emplace_back(mID, param);
        if (action) action();
    }
    void FindCommandStatus(SCommandStatus& status) override {
        *status.enabled = true;
        const std::string text = "Command " + std::to_string(mID);
        status.name[0] = UInt8(text.size());
        std::memcpy(status.name + 1, text.data(), text.size());
    }
    std::function<void()> action;

private:
    int mID;
    std::vector<std::pair<int, SInt32>>& mLog;
};

struct TableCase {
    const char* name;
    // The attachments (ids 1, 2, ...) registered for these numbers, in order.
    std::vector<CommandT> registered;
    CommandT sent;
    // The menu choice sent with the command; none when 0.
    SInt32 choice;
    // The attachment that gets the command and its status; 0: the pane does.
    int receiver;
};

class CommandTable : public testing::TestWithParam<TableCase> {};

TEST_P(CommandTable, ACommandReachesTheOneAttachmentRegisteredForIt) {
    const TableCase& c = GetParam();
    Pane pane;
    std::vector<std::pair<int, SInt32>> log;
    std::vector<Recorder*> made;
    for (std::size_t i = 0; i < c.registered.size(); ++i)
        made.push_back(new Recorder(&pane, c.registered[i], int(i + 1), log));
    SCommandDispatcher* dispatcher = pane.GetDispatcher();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(dispatcher->GetOwnerHost(), &pane);
    // Every attachment stays owned by the dispatcher, also one whose number was taken again.
    EXPECT_EQ(dispatcher->GetAttachmentsList().GetCount(), c.registered.size());
    for (Recorder* recorder : made) {
        EXPECT_EQ(recorder->GetOwnerHost(), dispatcher);
        EXPECT_EQ(recorder->GetPane(), &pane);
    }

    // The choice alone on the heap: a read of more than its four bytes is caught.
    auto choice = std::make_unique<SInt32>(c.choice);
    EXPECT_TRUE(pane.ProcessCommand(c.sent, c.choice != 0 ? choice.get() : nullptr));
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name;
    pane.ProcessCommandStatus(c.sent, enabled, usesMark, mark, name);

    if (c.receiver == 0) {
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(pane.obeyed, std::vector<CommandT>{c.sent});
        EXPECT_EQ(pane.asked, std::vector<CommandT>{c.sent});
        EXPECT_EQ(Text(name), "Pane");
        EXPECT_EQ(dispatcher->FindCommandAttachment(c.sent), nullptr);
    } else {
        EXPECT_EQ(log, (std::vector<std::pair<int, SInt32>>{{c.receiver, c.choice}}));
        EXPECT_TRUE(pane.obeyed.empty());
        EXPECT_TRUE(pane.asked.empty());
        EXPECT_TRUE(enabled);
        EXPECT_EQ(Text(name), "Command " + std::to_string(c.receiver));
        EXPECT_EQ(dispatcher->FindCommandAttachment(c.sent), made[c.receiver - 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dispatcher, CommandTable,
    testing::Values(TableCase{"registered", {1105}, 1105, 0, 1},
                    TableCase{"registered with a menu choice", {1105}, 1105, (130 << 16) | 4, 1},
                    TableCase{"a negative menu choice", {1105}, 1105, -7, 1},
                    TableCase{"among others", {1105, 1106, 1107}, 1106, 0, 2},
                    TableCase{"unregistered", {1105}, 2000, 0, 0},
                    TableCase{"no command at all", {}, 1105, 0, 0},
                    TableCase{"registered twice: the later wins", {1105, 1106, 1105}, 1105, 0, 3},
                    TableCase{"a four-character number", {FourCC("abcd")}, FourCC("abcd"), 0, 1}),
    DescribedCaseName{});

// A pane whose registration fails before or after the dispatcher took the attachment.
class FailingPane : public Pane {
public:
    explicit FailingPane(bool afterDispatcher) : mAfter(afterDispatcher) {}
    void AddCommandAttachment(LAttachment* attachment, CommandT command) override {
        if (mAfter) SQuilloryPane::AddCommandAttachment(attachment, command);
        throw std::runtime_error("no registration");
    }

private:
    bool mAfter;
};

class FailedRegistration : public testing::TestWithParam<bool> {};

TEST_P(FailedRegistration, LeavesNothingOfTheAttachmentBehind) {
    FailingPane pane(GetParam());
    std::vector<std::pair<int, SInt32>> log;
    EXPECT_THROW(Recorder(&pane, 1105, 1, log), std::runtime_error);
    SCommandDispatcher* dispatcher = pane.GetDispatcher();
    EXPECT_EQ(dispatcher->GetAttachmentsList().GetCount(), 0u);
    EXPECT_EQ(dispatcher->FindCommandAttachment(1105), nullptr);
    EXPECT_TRUE(pane.ProcessCommand(1105, nullptr));
    EXPECT_EQ(pane.obeyed, std::vector<CommandT>{1105});
    // The pane's end deletes nothing a second time (the sanitizer would see it).
}

INSTANTIATE_TEST_SUITE_P(Dispatcher, FailedRegistration, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "AfterTheDispatcherTookIt"
                                                           : "BeforeTheDispatcherTookIt");
                         });

TEST(Dispatcher, AnAttachmentDeletedElsewhereLeavesTheMap) {
    Pane pane;
    std::vector<std::pair<int, SInt32>> log;
    auto* earlier = new Recorder(&pane, 1105, 1, log);
    auto* later = new Recorder(&pane, 1105, 2, log);
    delete later;
    EXPECT_EQ(pane.GetDispatcher()->FindCommandAttachment(1105), nullptr);
    EXPECT_EQ(earlier->GetOwnerHost(), pane.GetDispatcher());
    EXPECT_TRUE(pane.ProcessCommand(1105, nullptr));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pane.obeyed, std::vector<CommandT>{1105});
}

TEST(Dispatcher, ACommandThatClosesItsPaneTouchesNothingAfterwards) {
    auto* pane = new Pane;
    std::vector<std::pair<int, SInt32>> log;
    auto* close = new Recorder(pane, 1105, 1, log);
    close->action = [pane] { delete pane; };
    SCommandDispatcher* dispatcher = pane->GetDispatcher();
    // As a host holding the dispatcher sends it: the dispatcher and the command are gone when
    // the command returns.
    EXPECT_TRUE(dispatcher->Execute(1105, nullptr));
    EXPECT_EQ(log.size(), 1u);
}

} // namespace
