/*
 * Drives the application object's event loop one pass or one dispatch at a time and checks what
 * happens and in which order. Attachments, periodicals, the command target and some documents
 * append to one shared log, so comparing that log checks order across unrelated objects. Failures
 * caught by the application arrive in a second list through a reporter the fixture installs. The
 * fixture also adds the menu resources before each test, but a test that needs the menu bar
 * creates it itself, after its application. Tests that call Run return at once, because the
 * application subclass quits during initialization.
 */
#include "Platform/Framework/Application/LDocApplication.h"

#include "AppTestSupport.h"
#include "Platform/Core/LException.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Application/LDocument.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Processes/Processes.h"

#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;

std::vector<std::string> gLog;

// Sees every event before the application (and can keep it from it).
class RecordingAttachment : public LAttachment {
public:
    explicit RecordingAttachment(bool executeHost) : LAttachment(msg_Event, executeHost) {}

protected:
    // For msg_Event the parameter is the event record. The entry holds its numeric kind, so a key
    // press reads "attachment 3" and a null event "attachment 0".
    void ExecuteSelf(MessageT, void* ioParam) override {
        gLog.push_back("attachment " + std::to_string(static_cast<EventRecord*>(ioParam)->what));
    }
};

class RecordingPeriodical : public LPeriodical {
public:
    explicit RecordingPeriodical(std::string name) : mName(std::move(name)) {}
    void SpendTime(const EventRecord&) override { gLog.push_back(mName); }

private:
    std::string mName;
};

// The target: records keys and commands; command 500 answers enabled when asked.
class Target : public LCommander {
public:
    explicit Target(LCommander* super) : LCommander(super) {}
    Boolean HandleKeyPress(const EventRecord& e) override {
        // The throw comes before the log entry, so a failed key leaves no trace in gLog and shows
        // up only in gFailures.
        if (char(e.message & charCodeMask) == '!') throw LException(-108, "key failed");
        gLog.push_back(std::string("key ") + char(e.message & charCodeMask));
        // The 'u' key is logged like any other and then asks for a menu status update, which the
        // loop carries out in the same pass.
        if (char(e.message & charCodeMask) == 'u') SetUpdateCommandStatus(true);
        return true;
    }
    Boolean ObeyCommand(CommandT command, void* ioParam) override {
        if (command == 500 || command == 501) {
            gLog.push_back("command " + std::to_string(command));
            return true;
        }
        // Other commands go on to the base class, which keeps the chain of commanders working.
        return LCommander::ObeyCommand(command, ioParam);
    }
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                           StringPtr name) override {
        // Counts the question whichever command is asked about, even one that is then passed up
        // the chain.
        ++statusAsked;
        if (command == 500) {
            enabled = enable500;
            usesMark = true;
            mark = 0x12;
            // A Pascal string: the length byte 4, then four characters, so five bytes are copied
            // and no terminator is needed.
            static const UInt8 kName[] = {4, 'F', 'i', 'n', 'd'};
            std::memcpy(name, kName, sizeof kName);
            return;
        }
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
    bool enable500 = true;
    int statusAsked = 0;
};

class Document : public LDocument {
public:
    explicit Document(LCommander* super) : LDocument(super) {}
};

class TestApp : public LDocApplication {
public:
    using LEventDispatcher::DispatchEvent;
    void ClickMenuBarForTest(const EventRecord& e) { ClickMenuBar(e); }
    int startUps = 0;
    std::vector<std::string> opened;
    bool failOpen = false;

    // Stands in for real file opening. The name is a Pascal string, so its length comes from byte
    // 0. "bad" throws before anything is recorded, so it adds neither a name nor a document. The
    // new document is not kept in a variable: it has the application as its super commander and
    // goes when the application does.
    void OpenDocument(FSSpec* spec) override {
        std::string name(reinterpret_cast<char*>(spec->name + 1), spec->name[0]);
        if (name == "bad") throw LException(-43, "no such file");
        opened.push_back(name);
        new Document(this);
    }

protected:
    // Counts the call and opens nothing, so the document counts in the tests come from
    // OpenDocument alone.
    void StartUp() override { ++startUps; }
    // The launch is all these tests look at: the loop quits at once.
    void Initialize() override { SetState(programState_Quitting); }
};

// Builds a file spec with only the name filled in: "one" becomes 3, 'o', 'n', 'e'. The length is
// not checked, so names must fit the field.
FSSpec Spec(const std::string& name) {
    FSSpec spec{};
    spec.name[0] = UInt8(name.size());
    std::memcpy(spec.name + 1, name.data(), name.size());
    return spec;
}

std::vector<std::pair<SInt32, std::string>> gFailures;

class EventLoopTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        gLog.clear();
        gFailures.clear();
        // The reporter captures nothing and writes to the file-level list. It is removed again in
        // TearDown, so that later tests do not report into it.
        LApplication::SetFailureReporter(
            [](SInt32 code, const char* what) { gFailures.emplace_back(code, what); });
        AddBytes("MENU", 128, MenuBytes(128, "Edit", {{"Find", 'F'}, {"Again", 'G'}}));
        // Commands pair with menu items by position under the same ID: Find gets 500 and Again
        // gets 501.
        AddBytes("Mcmd", 128, CommandBytes({500, 501}));
        AddBytes("MBAR", 128, MenuBarBytes({128}));
    }
    void TearDown() override {
        LApplication::SetFailureReporter(nullptr);
        AppTest::TearDown();
    }
};

TEST_F(EventLoopTest, OnePassSeesAttachmentsThenEventOrIdleThenRepeaters) {
    TestApp app;
    auto* target = new Target(&app);
    LCommander::SwitchTarget(target);
    app.AddAttachment(new RecordingAttachment(true));
    RecordingPeriodical idler("idler"), repeater("repeater");
    idler.StartIdling();
    repeater.StartRepeating();

    EventsInject(KeyEvent('a'));
    app.ProcessNextEvent();
    EXPECT_EQ(gLog, (std::vector<std::string>{"attachment 3", "key a", "repeater"}));

    gLog.clear();
    app.ProcessNextEvent(); // nothing waits: a null event, and idle time
    EXPECT_EQ(gLog, (std::vector<std::string>{"attachment 0", "idler", "repeater"}));

    // An attachment that keeps the event: neither the event nor idle time, but the repeaters.
    app.RemoveAllAttachments();
    // With false the attachment withholds the event from the application. The second pass finds
    // the queue empty, and its null event is withheld too, so the idler stays silent although it
    // is still idling.
    app.AddAttachment(new RecordingAttachment(false));
    gLog.clear();
    EventsInject(KeyEvent('b'));
    app.ProcessNextEvent();
    app.ProcessNextEvent();
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"attachment 3", "repeater", "attachment 0", "repeater"}));
}

TEST_F(EventLoopTest, MenusAreUpdatedOnlyWhenAskedFor) {
    TestApp app;
    new LMenuBar(128);
    auto* target = new Target(&app);
    LCommander::SwitchTarget(target);
    MenuRef edit = LMenuBar::GetCurrentMenuBar()->FetchMenu(128)->GetMacMenuH();
    // Disabled by hand so that the item's state tells whether an update ran: the target would
    // enable command 500 as soon as it was asked.
    DisableMenuItem(edit, 1);
    EventsInject(KeyEvent('a'));
    app.ProcessNextEvent();
    EXPECT_FALSE(IsMenuItemEnabled(edit, 1));
    EventsInject(KeyEvent('u')); // asks for a status update
    app.ProcessNextEvent();
    EXPECT_TRUE(IsMenuItemEnabled(edit, 1));
    SInt16 mark = 0;
    GetItemMark(edit, 1, &mark);
    EXPECT_EQ(mark, 0x12);
    Str255 text;
    GetMenuItemText(edit, 1, text);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "Find");
    EXPECT_FALSE(IsMenuItemEnabled(edit, 2)); // nobody enables 501
}

TEST_F(EventLoopTest, FailuresAreReportedAndTheLoopGoesOn) {
    TestApp app;
    auto* target = new Target(&app);
    LCommander::SwitchTarget(target);
    RecordingPeriodical repeater("repeater");
    repeater.StartRepeating();
    EventsInject(KeyEvent('!'));
    // The exception is caught inside the pass, which then still reaches the repeaters. That is why
    // the log holds one entry.
    EXPECT_NO_THROW(app.ProcessNextEvent());
    ASSERT_EQ(gFailures.size(), 1u);
    EXPECT_EQ(gFailures[0].first, -108);
    EXPECT_EQ(gLog, (std::vector<std::string>{"repeater"}));
}

TEST_F(EventLoopTest, KeysGoToTheMenuBarFirstThenTheTarget) {
    TestApp app;
    new LMenuBar(128);
    auto* target = new Target(&app);
    LCommander::SwitchTarget(target);
    app.DispatchEvent(KeyEvent('f', cmdKey));          // the menu's key: its command
    app.DispatchEvent(KeyEvent('f'));                  // without Command: a key
    app.DispatchEvent(KeyEvent('j', cmdKey));          // no item has it: a key
    app.DispatchEvent(KeyEvent('g', cmdKey));          // its command is disabled: a key
    app.DispatchEvent(KeyEvent('f', cmdKey, autoKey)); // a held key repeats no command
    // Six presses give five entries. The held key adds none, and this last press, its command now
    // disabled, arrives as a plain key just as Command-G did.
    target->enable500 = false;
    app.DispatchEvent(KeyEvent('f', cmdKey));
    EXPECT_EQ(gLog, (std::vector<std::string>{"command 500", "key f", "key j", "key g", "key f"}));
}

TEST_F(EventLoopTest, MenuStatusIsFoundBeforeTheMenuBarIsClicked) {
    TestApp app;
    new LMenuBar(128);
    auto* target = new Target(&app);
    LCommander::SwitchTarget(target);
    MenuRef edit = LMenuBar::GetCurrentMenuBar()->FetchMenu(128)->GetMacMenuH();
    DisableMenuItem(edit, 1);
    // The choice must be set up before the click, which picks it up. The item is disabled at this
    // point, so "command 500" in the log shows that its status was refreshed first.
    ASSERT_TRUE(MenuChosen(128, 1)); // the user's choice, as the shown bar reports it
    EventRecord click{};
    click.what = mouseDown;
    app.ClickMenuBarForTest(click);
    EXPECT_GT(target->statusAsked, 0);
    EXPECT_TRUE(IsMenuItemEnabled(edit, 1));
    EXPECT_EQ(gLog, (std::vector<std::string>{"command 500"}));
    EXPECT_TRUE(LCommander::GetUpdateCommandStatus());
}

TEST_F(EventLoopTest, StartUpRunsOnlyWhenNoDocumentOpensAtLaunch) {
    struct Case {
        std::vector<std::string> files;
        int startUps;
        size_t documents;
    };
    const Case cases[] = {
        {{}, 1, 0},
        {{"one", "two"}, 0, 2},
        {{"bad", "two"}, 0, 1}, // the bad one is reported; the other still opens
        {{"bad"}, 1, 0},
    };
    for (const Case& c : cases) {
        gFailures.clear();
        TestApp app;
        std::vector<FSSpec> specs;
        for (const std::string& f : c.files)
            specs.push_back(Spec(f));
        // Must come before Run, which handles the launch documents.
        app.SetLaunchDocuments(specs);
        app.Run();
        // Each round builds a new application, so the current menu bar is removed here; deleting a
        // null pointer does nothing.
        delete LMenuBar::GetCurrentMenuBar();
        EXPECT_EQ(app.startUps, c.startUps) << c.files.size();
        // The list is shared by all rounds, yet the third case expects 1 and not 3: the two
        // documents of the round before went with their application.
        EXPECT_EQ(LDocument::GetDocumentList().GetCount(), c.documents);
        EXPECT_EQ(gFailures.size(), size_t(std::count(c.files.begin(), c.files.end(), "bad")));
    }
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 0u); // documents go with the application
}

TEST_F(EventLoopTest, TheLoopWakesSoonWhilePeriodicalsRun) {
    LApplication::SetSleepTime(0x7FFFFFFF);
    EXPECT_EQ(LApplication::SleepTimeNow(), 0x7FFFFFFFu);
    {
        RecordingPeriodical idler("idler");
        idler.StartIdling();
        EXPECT_EQ(LApplication::SleepTimeNow(), 1u);
    }
    RecordingPeriodical repeater("repeater");
    repeater.StartRepeating();
    EXPECT_EQ(LApplication::SleepTimeNow(), 1u);
    repeater.StopRepeating();
    // Also shows that the idler left its queue when its block ended, although nobody stopped it;
    // otherwise the answer would still be 1.
    EXPECT_EQ(LApplication::SleepTimeNow(), 0x7FFFFFFFu);
    // The sleep time is static and outlives this test, so a short one is set again.
    LApplication::SetSleepTime(6);
}

TEST_F(EventLoopTest, QuittingAsksEveryDocumentAndACancelKeepsThemOpen) {
    struct Asking : LDocument {
        explicit Asking(LCommander* super, SInt16 answer) : LDocument(super), mAnswer(answer) {
            // Marked as modified so that closing has a reason to ask about saving.
            SetModified(true);
        }
        SInt16 AskSaveChanges(bool quitting) override {
            gLog.push_back(quitting ? "ask quitting" : "ask closing");
            return mAnswer;
        }
        void DoSave() override { gLog.push_back("save"); }
        SInt16 mAnswer;
    };
    TestApp app;
    auto* saved = new Asking(&app, answer_Save);
    saved->SetSpecified(true);
    new Asking(&app, answer_Cancel);
    app.SetState(programState_ProcessingEvents);
    // Documents are asked from the newest back. The second one cancels, so the first is never
    // asked and the state stays as it was.
    app.DoQuit(kAEAsk);
    EXPECT_EQ(app.GetState(), programState_ProcessingEvents);
    EXPECT_EQ(gLog, (std::vector<std::string>{"ask quitting"})); // the newest said cancel
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 2u);
    gLog.clear();
    // With kAENo nobody is asked, and the application quits despite two modified documents. Both
    // stay in the list, which is why the next count is 3.
    app.DoQuit(kAENo);
    EXPECT_EQ(app.GetState(), programState_Quitting);
    EXPECT_TRUE(gLog.empty());
    // Closing an unsaved document without a file: Save As chose nothing, so it stays open.
    auto* untitled = new Asking(&app, answer_Save);
    EXPECT_FALSE(untitled->AttemptClose(kAEAsk));
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 3u);
    EXPECT_TRUE(saved->AttemptClose(kAEAsk));
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 2u);
}

} // namespace

namespace {

// The required Apple events reach the application: open documents opens each file of the
// list (a bad one is reported, the others open), quit quits.
TEST_F(EventLoopTest, RequiredAppleEventsOpenDocumentsAndQuit) {
    TestApp app;
    app.Run(); // makes the director; Initialize quits at once
    app.SetState(programState_ProcessingEvents);
    auto send = [](AEEventClass eventClass, AEEventID id, const AEDesc* direct) {
        ProcessSerialNumber self{0, kCurrentProcess};
        StAEDescriptor target, event, reply;
        AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
        AECreateAppleEvent(eventClass, id, &target, kAutoGenerateReturnID, kAnyTransactionID,
                           &event);
        if (direct) AEPutParamDesc(&event, keyDirectObject, direct);
        // Waiting for the reply means the handler has finished when this returns, so the checks
        // can look at its effects directly.
        return AESend(&event, &reply, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout, nullptr,
                      nullptr);
    };
    StAEDescriptor files;
    AECreateList(nullptr, 0, false, &files);
    for (const char* name : {"one", "bad", "two"}) {
        FSSpec spec = Spec(name);
        // Index 0 appends, which keeps the files in the order of the loop.
        AEPutPtr(&files, 0, typeFSS, &spec, sizeof spec);
    }
    // The bad file does not turn the event's result into an error; it reaches the failure reporter
    // instead.
    EXPECT_EQ(send(kCoreEventClass, kAEOpenDocuments, &files), noErr);
    EXPECT_EQ(app.opened, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(gFailures.size(), 1u);
    app.SendAEOpenDoc(Spec("three"));
    EXPECT_EQ(app.opened.back(), "three");
    EXPECT_EQ(send(kCoreEventClass, kAEOpenApplication, nullptr), noErr);
    EXPECT_EQ(app.startUps, 2); // the launch's and the event's
    EXPECT_EQ(send(kCoreEventClass, kAEQuitApplication, nullptr), noErr);
    EXPECT_EQ(app.GetState(), programState_Quitting);
}

} // namespace
