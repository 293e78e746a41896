#include "Platform/Framework/LAttachable.h"
#include "Platform/Framework/LAttachment.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <string>
#include <vector>

namespace {

// An attachment that counts its runs and may delete itself.
class Probe : public LAttachment {
public:
    Probe(MessageT message, Boolean executeHost, int* deaths = nullptr)
        : LAttachment(message, executeHost), mDeaths(deaths) {}
    ~Probe() override {
        if (mDeaths) ++*mDeaths;
    }
    int runs = 0;
    bool deleteSelf = false;
    bool fail = false;
    bool throwOnce = false;

protected:
    void ExecuteSelf(MessageT, void*) override {
        ++runs;
        if (fail) throw 5;
        if (throwOnce) {
            throwOnce = false;
            throw 7;
        }
        if (deleteSelf) delete this;
    }

private:
    int* mDeaths;
};

// A host that does its own handling only when its attachments let it.
class Host : public LAttachable {
public:
    bool Handle(MessageT message) {
        bool own = ExecuteAttachments(message, nullptr);
        if (own) ++ownRuns;
        return own;
    }
    int ownRuns = 0;
};

struct AttachmentCase {
    std::string name;
    std::vector<std::pair<MessageT, bool>> attachments; // message, execute host
    MessageT message;
    bool hostRuns;
};

void PrintTo(const AttachmentCase& c, std::ostream* os) {
    *os << c.name;
}

class ExecuteHost : public ::testing::TestWithParam<AttachmentCase> {};

TEST_P(ExecuteHost, HostRunsOnlyWhenEveryAttachmentLetsIt) {
    const AttachmentCase& c = GetParam();
    Host host;
    std::vector<Probe*> probes;
    for (auto [message, executeHost] : c.attachments) {
        probes.push_back(new Probe(message, executeHost));
        host.AddAttachment(probes.back());
    }
    EXPECT_EQ(host.Handle(c.message), c.hostRuns);
    EXPECT_EQ(host.ownRuns, c.hostRuns ? 1 : 0);
    for (size_t i = 0; i < probes.size(); ++i) {
        MessageT own = c.attachments[i].first;
        EXPECT_EQ(probes[i]->runs, own == c.message || own == msg_AnyMessage ? 1 : 0) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExecuteHost,
    ::testing::Values(
        AttachmentCase{"None", {}, msg_Click, true},
        AttachmentCase{"OneStopping", {{msg_Click, false}}, msg_Click, false},
        AttachmentCase{"OnePassing", {{msg_Click, true}}, msg_Click, true},
        AttachmentCase{"AnyMessageStopping", {{msg_AnyMessage, false}}, msg_Click, false},
        AttachmentCase{"NonMatchingStoppingIsNotAsked", {{msg_KeyPress, false}}, msg_Click, true},
        AttachmentCase{"StoppingAfterPassingStillRunsBoth",
                       {{msg_Click, true}, {msg_Click, false}, {msg_Click, true}},
                       msg_Click,
                       false}),
    [](const auto& info) { return info.param.name; });

TEST(Attachable, OwnedAttachmentsDieWithTheHostOthersOnlyLeave) {
    int deaths = 0;
    auto* owned = new Probe(msg_AnyMessage, true, &deaths);
    Probe unowned(msg_AnyMessage, true, &deaths);
    {
        Host host;
        host.AddAttachment(owned);
        host.AddAttachment(&unowned, nullptr, false);
        EXPECT_EQ(owned->GetOwnerHost(), &host);
        EXPECT_EQ(unowned.GetOwnerHost(), nullptr);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(Attachable, AnAttachmentDeletedWhileRunningLeavesTheWalkIntact) {
    Host host;
    auto* first = new Probe(msg_AnyMessage, true);
    auto* dying = new Probe(msg_AnyMessage, true);
    auto* last = new Probe(msg_AnyMessage, false);
    host.AddAttachment(first);
    host.AddAttachment(dying);
    host.AddAttachment(last);
    dying->deleteSelf = true;
    EXPECT_FALSE(host.Handle(msg_Click));
    EXPECT_EQ(host.GetAttachmentsList().GetCount(), 2u);
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(last->runs, 1);
}

TEST(Attachable, AFailureLeavingAnAttachmentLeavesItWhole) {
    Host host;
    auto* failing = new Probe(msg_AnyMessage, true);
    host.AddAttachment(failing);
    failing->fail = true;
    EXPECT_THROW(host.Handle(msg_Click), int);
    failing->fail = false;
    EXPECT_TRUE(host.Handle(msg_Click)) << "it runs again";
    EXPECT_EQ(failing->runs, 2);
    // Deleting it afterwards (with the host) touches no frame of the failed run.
}

// Fills the stack below the caller with a pattern, as later calls would.
[[gnu::noinline]] void ScribbleStack() {
    volatile std::uintptr_t junk[512];
    for (auto& word : junk)
        word = 0x10;
}

TEST(Attachable, AnAttachmentThatThrowsKeepsNoTraceOfItsRun) {
    Host host;
    int deaths = 0;
    auto* probe = new Probe(msg_AnyMessage, true, &deaths);
    host.AddAttachment(probe);
    probe->throwOnce = true;
    EXPECT_THROW(host.Handle(msg_Click), int);
    ScribbleStack();
    // Runs and deletions afterwards see no frame of the run that threw.
    EXPECT_TRUE(host.Handle(msg_Click));
    probe->deleteSelf = true;
    EXPECT_TRUE(host.Handle(msg_Click));
    EXPECT_EQ(deaths, 1);

    auto* second = new Probe(msg_AnyMessage, true, &deaths);
    host.AddAttachment(second);
    second->throwOnce = true;
    EXPECT_THROW(host.Handle(msg_Click), int);
    ScribbleStack();
    delete second;
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(host.GetAttachmentsList().GetCount(), 0u);
}

TEST(Attachable, AddingBeforeAnotherAndMovingBetweenHosts) {
    Host a, b;
    auto* one = new Probe(msg_AnyMessage, true);
    auto* two = new Probe(msg_AnyMessage, true);
    a.AddAttachment(one);
    a.AddAttachment(two, one);
    EXPECT_EQ(a.GetAttachmentsList()[1], two);
    b.AddAttachment(two);
    EXPECT_EQ(a.GetAttachmentsList().GetCount(), 1u);
    EXPECT_EQ(two->GetOwnerHost(), &b);
}

// An attachment its hosts do not own may be deleted while attached (a layout whose reading
// fails deletes what it made): it leaves every list that holds it.
TEST(Attachable, ADeletedAttachmentLeavesHostsThatDoNotOwnIt) {
    Host a, b;
    auto* shared = new Probe(msg_AnyMessage, true);
    a.AddAttachment(shared, nullptr, false);
    b.AddAttachment(shared, nullptr, false);
    EXPECT_EQ(a.GetAttachmentsList().GetCount(), 1u);
    EXPECT_EQ(b.GetAttachmentsList().GetCount(), 1u);
    delete shared;
    EXPECT_EQ(a.GetAttachmentsList().GetCount(), 0u);
    EXPECT_EQ(b.GetAttachmentsList().GetCount(), 0u);
    EXPECT_TRUE(a.Handle(msg_Click)); // nothing left to run
}

} // namespace

// An attachment that takes the command for itself and, while carrying it out, is asked again
// through its host (as a menu update asks every command's status), answering that request by
// letting the host go on, or by failing.
class Reentered : public LAttachment {
public:
    Reentered(Host& host, bool innerFails)
        : LAttachment(msg_AnyMessage, true), mHost(host), mInnerFails(innerFails) {}

protected:
    void ExecuteSelf(MessageT message, void*) override {
        if (message != msg_Click) {
            SetExecuteHost(true);
            if (mInnerFails) throw 3;
            return;
        }
        SetExecuteHost(false);
        try {
            mHost.Handle(msg_KeyPress);
        } catch (int) {
        }
    }

private:
    Host& mHost;
    bool mInnerFails;
};

TEST(Attachable, ARunInsideAnotherLeavesTheOuterRunsAnswer) {
    for (bool innerFails : {false, true}) {
        SCOPED_TRACE(innerFails ? "the inner run fails" : "the inner run lets the host go on");
        Host host;
        host.AddAttachment(new Reentered(host, innerFails));
        EXPECT_FALSE(host.Handle(msg_Click)) << "the command stays taken";
        EXPECT_EQ(host.ownRuns, innerFails ? 0 : 1) << "only the inner request reached the host";
    }
}
