/*
 * Checks that a numbered Apple event reaches the handler registered under its number, and that
 * appearance and display broadcasts reach the listeners alive at that moment. The test handlers
 * and listeners write what they see into a vector of strings owned by the test, and the handlers
 * add a line on destruction, so one comparison covers order, count and lifetime together. The
 * vector is declared ahead of the dispatcher and the listeners, because destructors at the end of
 * a scope may still write to it. Listeners are not passed to a broadcast: it is a static call, and
 * constructing a listener is enough to be reached.
 */
#include "GUI/Application/AppleEvents/SAppearanceListener.h"
#include "GUI/Application/AppleEvents/SAppleEventDispatcher.h"
#include "GUI/Application/AppleEvents/SDisplayManagerListener.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes each call into a shared journal, and its destruction too.
class JournalHandler : public SAppleEventHandler {
public:
    // Keeps a reference to the journal, which must therefore outlive the handler, even one that
    // the dispatcher still owns when the test ends.
    JournalHandler(std::string name, std::vector<std::string>& journal)
        : mName(std::move(name)), mJournal(journal) {}
    // Written when the last owner lets go, which is how the tests see the moment of release.
    ~JournalHandler() override { mJournal.push_back(mName + " released"); }
    void HandleAppleEvent(const AEDesc&, AEDesc&, AEDesc&, long number) override {
        mJournal.push_back(mName + " " + std::to_string(number));
    }

private:
    std::string mName;
    std::vector<std::string>& mJournal;
};

// Empty descriptors for a dispatch. The test handlers ignore their contents, so only the number
// matters to what is journalled.
struct Descs {
    AEDesc event{typeNull, nullptr};
    AEDesc reply{typeNull, nullptr};
    AEDesc result{typeNull, nullptr};
};

TEST(SAppleEventDispatcher, CallsTheHandlerOfTheNumberAndAnswersWhetherOneWasThere) {
    std::vector<std::string> journal;
    SAppleEventDispatcher dispatcher;
    dispatcher.RegisterHandler(1007, new JournalHandler("prefs", journal));
    Descs d;
    EXPECT_TRUE(dispatcher.DispatchAppleEvent(d.event, d.reply, d.result, 1007));
    EXPECT_FALSE(dispatcher.DispatchAppleEvent(d.event, d.reply, d.result, 1008));
    // Compared while the dispatcher is still alive, so no release line is in the journal yet. The
    // failed call for 1008 must not have added one either.
    EXPECT_EQ(journal, std::vector<std::string>{"prefs 1007"});
}

TEST(SAppleEventDispatcher, ASecondHandlerReplacesTheFirstWhichGoesWithItsLastOwner) {
    std::vector<std::string> journal;
    Descs d;
    {
        // The inner scope ends the dispatcher before the last comparison, so that the release of
        // "third", which it still holds, is in the journal by then.
        SAppleEventDispatcher dispatcher;
        HORef<SAppleEventHandler> shared(new JournalHandler("first", journal));
        dispatcher.RegisterHandler(3003, shared);
        dispatcher.RegisterHandler(3003, new JournalHandler("second", journal));
        // Another owner still holds the first: it stays alive.
        EXPECT_EQ(journal, std::vector<std::string>{});
        // Drops the last reference. Had the dispatcher kept one of its own after the replacement,
        // "first released" would not appear here.
        shared = nullptr;
        EXPECT_EQ(journal, std::vector<std::string>{"first released"});
        dispatcher.DispatchAppleEvent(d.event, d.reply, d.result, 3003);
        // Nobody else holds "second", so replacing it destroys it within this call.
        dispatcher.RegisterHandler(3003, new JournalHandler("third", journal));
        EXPECT_EQ(journal.back(), "second released");
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"first released", "second 3003", "second released",
                                                 "third released"}));
}

TEST(SAppleEventDispatcher, UnregisteringReleasesTheHandlerAndANullHandlerIsNoEntry) {
    std::vector<std::string> journal;
    SAppleEventDispatcher dispatcher;
    Descs d;
    dispatcher.RegisterHandler(13, new JournalHandler("copy", journal));
    dispatcher.UnRegisterHandler(13);
    // Nothing is registered under 14: the call must pass without effect and leave the journal at
    // its one line.
    dispatcher.UnRegisterHandler(14);
    EXPECT_EQ(journal, std::vector<std::string>{"copy released"});
    EXPECT_FALSE(dispatcher.DispatchAppleEvent(d.event, d.reply, d.result, 13));

    dispatcher.RegisterHandler(13, new JournalHandler("paste", journal));
    // Registering a null pointer works like a removal: "paste" is released and the number has no
    // entry, rather than an entry that a dispatch would call through.
    dispatcher.RegisterHandler(13, static_cast<SAppleEventHandler*>(nullptr));
    EXPECT_FALSE(dispatcher.HasHandler(13));
    EXPECT_FALSE(dispatcher.DispatchAppleEvent(d.event, d.reply, d.result, 13));
    EXPECT_EQ(journal.back(), "paste released");
}

// A handler that takes itself out of its dispatcher while it runs, then still uses itself.
class SelfRemovingHandler : public SAppleEventHandler {
public:
    SelfRemovingHandler(SAppleEventDispatcher& dispatcher, std::vector<std::string>& journal)
        : mDispatcher(dispatcher), mJournal(journal) {}
    ~SelfRemovingHandler() override { mJournal.push_back("released"); }
    void HandleAppleEvent(const AEDesc&, AEDesc&, AEDesc&, long number) override {
        // The dispatcher's entry for the running handler goes here, yet the next line still reads
        // the member mJournal. The dispatch has to hold a reference of its own until
        // HandleAppleEvent returns.
        mDispatcher.UnRegisterHandler(number);
        mJournal.push_back("handled " + std::to_string(number));
    }

private:
    SAppleEventDispatcher& mDispatcher;
    std::vector<std::string>& mJournal;
};

TEST(SAppleEventDispatcher, AHandlerThatUnregistersItselfFinishesItsCallFirst) {
    std::vector<std::string> journal;
    SAppleEventDispatcher dispatcher;
    dispatcher.RegisterHandler(7, new SelfRemovingHandler(dispatcher, journal));
    Descs d;
    EXPECT_TRUE(dispatcher.DispatchAppleEvent(d.event, d.reply, d.result, 7));
    // The order is what counts. If the handler died inside its own call, "released" would come
    // before "handled 7".
    EXPECT_EQ(journal, (std::vector<std::string>{"handled 7", "released"}));
    EXPECT_FALSE(dispatcher.HasHandler(7));
}

// Which change operation each listener saw, in order.
class JournalListener : public SAppearanceListener {
public:
    // With the default empty name a note is the bare operation, such as "views font"; with a name
    // it becomes "first appearance".
    explicit JournalListener(std::vector<std::string>& journal, std::string name = "")
        : mJournal(journal), mName(std::move(name)) {}
    void OnAppearanceChanged(const AEDesc&) override { Note("appearance"); }
    void OnSystemFontChanged(const AEDesc&) override { Note("system font"); }
    void OnSmallSystemFontChanged(const AEDesc&) override { Note("small system font"); }
    void OnViewsFontChanged(const AEDesc&) override { Note("views font"); }

    // Destroyed when this listener takes its next note, which lets a test remove a listener in the
    // middle of a round.
    std::unique_ptr<SAppearanceListener> mVictim;

private:
    // Notes first, then destroys the victim. Resetting an empty pointer does nothing, so listeners
    // without a victim take the same path.
    void Note(const std::string& what) {
        mJournal.push_back(mName.empty() ? what : mName + " " + what);
        mVictim.reset();
    }
    std::vector<std::string>& mJournal;
    std::string mName;
};

struct AppearanceCase {
    const char* name;
    long number;
    const char* seen; // null: no operation
};

class AppearanceEvents : public testing::TestWithParam<AppearanceCase> {};

TEST_P(AppearanceEvents, ReachTheOperationOfTheirNumberOnly) {
    std::vector<std::string> journal;
    JournalListener listener(journal);
    Descs d;
    SAppearanceListener::BroadcastAppearanceEvent(d.event, GetParam().number);
    // The null case needs its own branch, because a std::string cannot be built from a null
    // pointer.
    if (GetParam().seen)
        EXPECT_EQ(journal, std::vector<std::string>{GetParam().seen});
    else
        EXPECT_TRUE(journal.empty());
}

// 5000 and 5005 lie directly outside the four numbers with an operation, 5001 to 5004. 1006 is the
// number the display listener test broadcasts, and it must not reach an appearance listener.
INSTANTIATE_TEST_SUITE_P(SAppearanceListener, AppearanceEvents,
                         testing::Values(AppearanceCase{"appearance changed", 5001, "appearance"},
                                         AppearanceCase{"system font changed", 5002, "system font"},
                                         AppearanceCase{"small system font changed", 5003,
                                                        "small system font"},
                                         AppearanceCase{"views font changed", 5004, "views font"},
                                         AppearanceCase{"below the range", 5000, nullptr},
                                         AppearanceCase{"above the range", 5005, nullptr},
                                         AppearanceCase{"display changed", 1006, nullptr}),
                         DescribedCaseName());

TEST(SAppearanceListener, EveryLiveListenerInOrderAndNoneThatWasDestroyed) {
    std::vector<std::string> journal;
    Descs d;
    JournalListener first(journal, "first");
    // Held by pointer so that it can end before its neighbours: created second and destroyed
    // before the broadcast, it leaves the list from the middle.
    auto gone = std::make_unique<JournalListener>(journal, "gone");
    JournalListener last(journal, "last");
    gone.reset();
    SAppearanceListener::BroadcastAppearanceEvent(d.event, 5001);
    EXPECT_EQ(journal, (std::vector<std::string>{"first appearance", "last appearance"}));

    // One destroyed by an earlier listener's handling during the round is passed over.
    journal.clear();
    // Created after "last", so its turn would come at the end of the round. "first" destroys it
    // while noting 5002, before that turn.
    auto victim = std::make_unique<JournalListener>(journal, "victim");
    first.mVictim = std::move(victim);
    SAppearanceListener::BroadcastAppearanceEvent(d.event, 5002);
    EXPECT_EQ(journal, (std::vector<std::string>{"first system font", "last system font"}));
    // Only "first" and "last" remain, so a destroyed listener also leaves the list and is not
    // merely skipped.
    EXPECT_EQ(SAppearanceListener::GetListeners().size(), 2u);
}

class DisplayJournal : public SDisplayManagerListener {
public:
    DisplayJournal(std::vector<std::string>& journal, std::string name)
        : mJournal(journal), mName(std::move(name)) {}
    // One operation receives the event whatever its id, so the note carries the number. The victim
    // goes after the note, as in JournalListener.
    void OnDisplayManagerEvent(const AEDesc&, long id) override {
        mJournal.push_back(mName + " " + std::to_string(id));
        mVictim.reset();
    }
    std::unique_ptr<SDisplayManagerListener> mVictim;

private:
    std::vector<std::string>& mJournal;
    std::string mName;
};

// The scoped listener is gone before the broadcast, and the victim, created after "last", dies
// while "first" handles 1006. Neither may leave a note.
TEST(SDisplayManagerListener, EveryLiveListenerInOrderAndNoneThatWasDestroyed) {
    std::vector<std::string> journal;
    Descs d;
    DisplayJournal first(journal, "first");
    { DisplayJournal gone(journal, "gone"); }
    DisplayJournal last(journal, "last");
    first.mVictim = std::make_unique<DisplayJournal>(journal, "victim");
    SDisplayManagerListener::BroadcastDisplayManagerEvent(d.event, 1006);
    EXPECT_EQ(journal, (std::vector<std::string>{"first 1006", "last 1006"}));
}

} // namespace
