/*
 * Runs an SMultipleUndoer attached to a project document and checks in which order it undoes,
 * redoes, finalises and deletes the actions it is given. Posts and menu commands enter at a pane
 * below the document and go up the chain to the undoer. Probe actions write what happens to them
 * into one shared journal, which the tests compare with an expected list. A table of step
 * sequences covers the list's own rules; the later tests follow its status and commands through
 * toolbars, the Edit menu and Apple events.
 */
#include "GUI/FileCommands/MultipleUndoer/SMultipleUndoer.h"

#include "GUI/Application/AppleEvents/SAppleEventDispatcher.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/MultipleUndoer/SToolbarDocument.h"
#include "GUI/FileCommands/MultipleUndoer/SUndoEventHandler.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/Application/LDocument.h"
#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LAction.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Menus/Menus.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Shared by the probes and by Run, which adds the caught exceptions. Probes still write here while
// TearDown deletes the document, so SetUp has to empty it before the next test.
std::vector<std::string> gJournal;

// Writes a Pascal string: the length in byte 0, then the characters, with no terminator. One byte
// holds the length, so the text may have at most 255 characters.
void SetText(Str255 out, const std::string& text) {
    out[0] = UInt8(text.size());
    std::memcpy(out + 1, text.data(), text.size());
}

// The inverse of SetText: it takes the length from byte 0, so nothing past the stated length is
// read.
std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s) + 1, s[0]);
}

// An action that writes down what is done to it. A plain one is made already done, as the
// program's actions are, so its first Redo only marks it done.
class Probe : public LAction {
public:
    // Plain alone is constructed as already done. The other two kinds start undone, so posting a
    // NotPostable probe really runs RedoSelf and journals "redone", while posting a Plain one
    // journals nothing.
    enum Kind { Plain, NotPostable, ThrowsOnRedo };
    explicit Probe(std::string name, Kind kind = Plain)
        : LAction(STRx_RedoDefault, str_RedoDefault, kind == Plain), mName(std::move(name)),
          mKind(kind) {}
    ~Probe() override { gJournal.push_back(mName + " deleted"); }
    void Finalize() override { gJournal.push_back(mName + " finalized"); }
    // The throw comes before LAction::Redo, so a failing probe never reaches RedoSelf and leaves
    // no "redone" entry.
    void Redo() override {
        if (mKind == ThrowsOnRedo) LException::Throw(memFullErr, "no room");
        LAction::Redo();
    }
    Boolean IsPostable() const override { return mKind != NotPostable; }
    // The name ends up in the menu texts, so a status such as "Undo b" tells which action is next
    // in line.
    void GetDescription(Str255 redoText, Str255 undoText) const override {
        SetText(redoText, "Redo " + mName);
        SetText(undoText, "Undo " + mName);
    }

protected:
    void RedoSelf() override { gJournal.push_back(mName + " redone"); }
    void UndoSelf() override { gJournal.push_back(mName + " undone"); }

private:
    std::string mName;
    Kind mKind;
};

// A project document as the undoer sees it: its toolbar's Undo and Redo items, and how often an
// event was made for it.
class ProjectDoc : public LDocument, public SToolbarDocument {
public:
    ProjectDoc() : LDocument(nullptr) {}
    void UpdateToolbar(long command, bool enabled) override { toolbar[command] = enabled; }
    // Counts the call and then lets the base build the specifier as usual. The tests read the
    // count as the number of steps recorded for scripts.
    void MakeSpecifier(AEDesc& outSpecifier) const override {
        ++eventsMade;
        LDocument::MakeSpecifier(outSpecifier);
    }
    std::map<long, bool> toolbar;
    // Mutable because MakeSpecifier is const.
    mutable int eventsMade = 0;
};

// A dispatcher whose menu-bar click the tests can make.
class Dispatcher : public LEventDispatcher {
public:
    // The record carries no position; the tests name the item to be picked with MenuChosen just
    // before they click.
    void Click() {
        EventRecord click{};
        click.what = mouseDown;
        ClickMenuBar(click);
    }
};

EventRecord Key(char ch, EventModifiers modifiers) {
    EventRecord e{};
    e.what = keyDown;
    // Going through UInt8 keeps a char above 127 from being sign-extended into the upper bytes of
    // the message.
    e.message = EventMessage(UInt8(ch));
    e.modifiers = modifiers;
    return e;
}

// A command's state as a menu would show it. The defaulted comparison lets EXPECT_EQ check the
// enabling and the text together.
struct Status {
    bool enabled;
    std::string text;
    bool operator==(const Status&) const = default;
};

// GoogleTest prints a mismatch through this, for instance as "enabled Undo a".
std::ostream& operator<<(std::ostream& out, const Status& s) {
    return out << (s.enabled ? "enabled " : "disabled ") << s.text;
}

// A project document with its undoer and a pane under it, the application's resources current
// and the error log on.
class UndoerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gJournal.clear();
        std::filesystem::create_directories(mHome.Home() / "Documents");
        CReportError::InitErrorReporting();
        OpenApplicationResources();
        MenusHeadless::Reset();
        doc = new ProjectDoc;
        pane = new LCommander(doc);
        undoer = new SMultipleUndoer;
        doc->AddAttachment(undoer);
    }
    void TearDown() override {
        // The undoer goes with the document as its attachment, so it is not deleted here. A test
        // that has already deleted the document must set doc to null.
        delete doc;
        // Tests that need a menu bar make it with new and leave its deletion to this line.
        delete LMenuBar::GetCurrentMenuBar();
        MenusHeadless::Reset();
        MacResources::CloseAll();
        CReportError::TerminateErrorReporting();
    }

    // Asks at the pane, so the question climbs the same chain as a command. For Undo and Redo the
    // asking has an effect too: it sets that command's item in the project documents' toolbars.
    Status StatusOf(CommandT command) {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name;
        pane->ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return {enabled != 0, Text(name)};
    }

    // "post n", "once n" (not postable), "throw n" (Redo throws), "null", "undo", "redo": the
    // posts and menu commands go up the pane's chain.
    void Run(const std::string& step) {
        // For "post 17" this is "17". A step without a space makes find return npos, and npos + 1
        // wraps to 0, so the name is the whole step, which those branches don't use.
        const std::string name = step.substr(step.find(' ') + 1);
        if (step.starts_with("post "))
            pane->PostAction(new Probe(name));
        else if (step.starts_with("once "))
            pane->PostAction(new Probe(name, Probe::NotPostable));
        else if (step.starts_with("throw ")) {
            // Caught here so that the sequence can go on and the list be examined after the
            // failure; the entry also shows that the exception reached the poster.
            try {
                pane->PostAction(new Probe(name, Probe::ThrowsOnRedo));
            } catch (const LException& e) {
                gJournal.push_back(name + " threw " + std::to_string(e.GetErrorCode()) + " " +
                                   e.what());
            }
        } else if (step == "null")
            pane->PostAction(nullptr);
        else if (step == "undo")
            EXPECT_TRUE(pane->ProcessCommand(cmd_Undo));
        else if (step == "redo")
            EXPECT_TRUE(pane->ProcessCommand(cmd_Redo));
        else
            FAIL() << "unknown step " << step;
    }

    TemporaryHome mHome{"bm-undoer"};
    ProjectDoc* doc = nullptr;
    LCommander* pane = nullptr;
    SMultipleUndoer* undoer = nullptr;
};

// Repeated("post", 3, true) gives "post 1", "post 2", "post 3"; without numbering the same step is
// repeated unchanged.
std::vector<std::string> Repeated(const std::string& step, int times, bool numbered = false) {
    std::vector<std::string> steps;
    for (int i = 1; i <= times; ++i)
        steps.push_back(numbered ? step + " " + std::to_string(i) : step);
    return steps;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One run of steps with the exact journal it must leave. The index counts the actions now done,
// the count also includes those waiting to be redone: two posts and two undos give index 0 and
// count 2.
struct Sequence {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> journal;
    SInt32 index;
    SInt32 count;
    Status undo;
    Status redo;
};

// GoogleTest finds this by its name and prints the case's title instead of its raw bytes.
void PrintTo(const Sequence& c, std::ostream* os) {
    *os << c.name;
}

// These two must stay above kSequences, which copies them: objects in one source file are
// initialised from top to bottom.
const Status kCantUndo{false, "Can't Undo"};
const Status kCantRedo{false, "Can't Redo"};

// The seventeenth post pushes out action 1, which is finalised because it is still done. Sixteen
// undos then run from 17 down to 2, and the seventeenth undo finds nothing and writes nothing.
std::vector<std::string> SixteenUndone() {
    std::vector<std::string> journal{"1 finalized", "1 deleted"};
    for (int i = 17; i >= 2; --i)
        journal.push_back(std::to_string(i) + " undone");
    return journal;
}

// Done actions are finalised from the oldest on, and deletion runs from the newest back. In the
// second case five posts and three undos leave index 2; posting f deletes e, d and c, which were
// undone and so are not finalised, and gives index and count 3. In the throwing case x is
// finalised and deleted without entering the list, so b can still be redone.
const Sequence kSequences[] = {
    {"seventeen posts keep the last sixteen",
     Joined({Repeated("post", 17, true), Repeated("undo", 17)}),
     SixteenUndone(),
     0,
     16,
     kCantUndo,
     {true, "Redo 2"}},
    {"a post after three undos deletes them unfinalised",
     {"post a", "post b", "post c", "post d", "post e", "undo", "undo", "undo", "post f"},
     {"e undone", "d undone", "c undone", "e deleted", "d deleted", "c deleted"},
     3,
     3,
     {true, "Undo f"},
     kCantRedo},
    {"undo to the start",
     {"post a", "post b", "undo", "undo", "undo"},
     {"b undone", "a undone"},
     0,
     2,
     kCantUndo,
     {true, "Redo a"}},
    {"redo steps forward again",
     {"post a", "post b", "undo", "undo", "redo", "redo", "redo"},
     {"b undone", "a undone", "a redone", "b redone"},
     2,
     2,
     {true, "Undo b"},
     kCantRedo},
    {"a null post clears everything, finalising the done actions",
     {"post a", "post b", "post c", "post d", "post e", "undo", "undo", "null"},
     {"e undone", "d undone", "a finalized", "b finalized", "c finalized", "e deleted", "d deleted",
      "c deleted", "b deleted", "a deleted"},
     0,
     0,
     kCantUndo,
     kCantRedo},
    {"an action whose redo throws leaves the list as it was",
     {"post a", "post b", "undo", "throw x"},
     {"b undone", "x finalized", "x deleted", "x threw -108 LException -108: no room"},
     1,
     2,
     {true, "Undo a"},
     {true, "Redo b"}},
    {"an action that is not postable is done and dropped",
     {"post a", "once o"},
     {"o redone", "o finalized", "o deleted"},
     1,
     1,
     {true, "Undo a"},
     kCantRedo},
    {"an action that is not postable leaves the redo list",
     {"post a", "undo", "once o"},
     {"a undone", "o redone", "o finalized", "o deleted"},
     0,
     1,
     kCantUndo,
     {true, "Redo a"}},
};

class UndoerSequenceTest : public UndoerTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(UndoerSequenceTest, KeepsFinalisesAndDeletesTheActions) {
    const Sequence& c = GetParam();
    for (const std::string& step : c.steps)
        Run(step);
    // The whole journal is compared, so an extra, missing or misplaced finalise or delete fails
    // the case.
    EXPECT_EQ(gJournal, c.journal);
    EXPECT_EQ(undoer->GetCurrentIndex(), c.index);
    EXPECT_EQ(undoer->GetActionCount(), c.count);
    EXPECT_EQ(StatusOf(cmd_Undo), c.undo);
    EXPECT_EQ(StatusOf(cmd_Redo), c.redo);
}

INSTANTIATE_TEST_SUITE_P(Undoer, UndoerSequenceTest, ::testing::ValuesIn(kSequences),
                         DescribedCaseName());

TEST_F(UndoerTest, ItsEndFinalisesTheDoneActionsAndDeletesAll) {
    for (const char* step : {"post a", "post b", "post c", "undo"})
        Run(step);
    // Drops "c undone", so that what follows comes from the deletion alone. With c undone, a and b
    // are finalised and c is just deleted.
    gJournal.clear();
    delete doc;
    // Keeps TearDown from deleting the document a second time.
    doc = nullptr;
    EXPECT_EQ(gJournal, (std::vector<std::string>{"a finalized", "b finalized", "c deleted",
                                                  "b deleted", "a deleted"}));
}

TEST_F(UndoerTest, OtherCommandsAndStatusesGoOnToTheDocument) {
    Run("post a");
    // False means that nobody on the chain took the command. Undo and Redo, in contrast, count as
    // handled even when there is nothing to do, as Run expects.
    EXPECT_FALSE(pane->ProcessCommand(cmd_Copy));
    EXPECT_EQ(StatusOf(cmd_Copy), (Status{false, ""}));
    EXPECT_EQ(gJournal, std::vector<std::string>{});
}

// Every open project window's toolbar follows the front one's status; another kind of open
// document is logged and passed over.
TEST_F(UndoerTest, TheStatusSetsTheToolbarOfEveryProjectWindow) {
    // A second project document and a plain one, both open while the statuses are asked, though
    // the pane belongs to neither.
    ProjectDoc other;
    auto plain = std::make_unique<LDocument>(nullptr);
    Run("post a");
    EXPECT_EQ(StatusOf(cmd_Undo), (Status{true, "Undo a"}));
    EXPECT_EQ(StatusOf(cmd_Redo), kCantRedo);
    for (ProjectDoc* project : {doc, &other})
        EXPECT_EQ(project->toolbar, (std::map<long, bool>{{cmd_Undo, true}, {cmd_Redo, false}}));
    Run("undo");
    // The results are dropped; the two calls are made for the toolbar items they set.
    StatusOf(cmd_Undo);
    StatusOf(cmd_Redo);
    for (ProjectDoc* project : {doc, &other})
        EXPECT_EQ(project->toolbar, (std::map<long, bool>{{cmd_Undo, false}, {cmd_Redo, true}}));
    const std::string log = mHome.ErrorLogText();
    EXPECT_NE(log.find("not a project document"), std::string::npos) << log;
    EXPECT_NE(log.find("MultipleUndoer/SMultipleUndoer.cpp"), std::string::npos) << log;
}

// The Edit menu of the application's menu bar: Undo and Redo show the undoer's status, and
// their items and keys (Ctrl+Z, Shift+Ctrl+Z) reach it; each step is recorded for scripts
// without being handled again, and the menus follow at once.
TEST_F(UndoerTest, TheEditMenusUndoAndRedoItemsAndKeysReachTheUndoer) {
    LMenuBar* bar = new LMenuBar(128);
    Dispatcher dispatcher;
    // Keys and menu choices start at the target, so the pane has to be it for them to reach the
    // undoer.
    LCommander::SwitchTarget(pane);
    MenuRef edit = bar->FetchMenu(130)->GetMacMenuH();
    // Reads the menu itself rather than asking the undoer, so a menu that was not refreshed shows
    // up as a mismatch.
    auto item = [edit](MenuItemIndex i) {
        Str255 text;
        GetMenuItemText(edit, i, text);
        return Status{IsMenuItemEnabled(edit, i) != 0, Text(text)};
    };
    SInt16 key = 0;
    // Starts at a value other than the expected one, so the first check passes only if the call
    // really writes the modifiers.
    UInt8 modifiers = 0xFF;
    GetItemCmd(edit, 1, &key);
    GetMenuItemModifiers(edit, 1, &modifiers);
    EXPECT_EQ(key, 'Z');
    EXPECT_EQ(modifiers, kMenuNoModifiers);
    GetItemCmd(edit, 2, &key);
    GetMenuItemModifiers(edit, 2, &modifiers);
    EXPECT_EQ(key, 'Z');
    EXPECT_EQ(modifiers, kMenuShiftModifier);
    // A menu choice packs the menu's ID into the high half and the item into the low half: 130 and
    // 1 make 8519681.
    EXPECT_EQ(bar->FindCommand(130 << 16 | 1), cmd_Undo);
    EXPECT_EQ(bar->FindCommand(130 << 16 | 2), cmd_Redo);

    dispatcher.UpdateMenus();
    EXPECT_EQ(item(1), kCantUndo);
    EXPECT_EQ(item(2), kCantRedo);
    Run("post a");
    dispatcher.UpdateMenus();
    EXPECT_EQ(item(1), (Status{true, "Undo a"}));

    // No UpdateMenus follows from here on; the dispatched command itself must have refreshed the
    // items.
    dispatcher.DispatchEvent(Key('z', cmdKey));
    EXPECT_EQ(item(1), kCantUndo);
    EXPECT_EQ(item(2), (Status{true, "Redo a"}));
    dispatcher.DispatchEvent(Key('Z', cmdKey | shiftKey));
    EXPECT_EQ(item(1), (Status{true, "Undo a"}));
    EXPECT_EQ(item(2), kCantRedo);
    ASSERT_TRUE(MenuChosen(130, 1));
    dispatcher.Click();
    EXPECT_EQ(item(1), kCantUndo);
    ASSERT_TRUE(MenuChosen(130, 2));
    dispatcher.Click();
    EXPECT_EQ(item(2), kCantRedo);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"a undone", "a redone", "a undone", "a redone"}));
    // Two keys and two clicks make four events; posting the action made none.
    EXPECT_EQ(doc->eventsMade, 4);
}

// The undo and redo events as the document registers their handlers: one step each, with
// nothing recorded and the menus left alone; with nothing to undo or redo, nothing at all.
TEST_F(UndoerTest, TheUndoAndRedoEventsTakeOneStepEach) {
    SAppleEventDispatcher events;
    events.RegisterHandler(ae_Undo, new SUndoEventHandler(undoer));
    events.RegisterHandler(ae_Redo, new SUndoEventHandler(undoer));
    EXPECT_EQ(UAppleEventsMgr::GetAENumber(kAEMiscStandards, kAEUndo), ae_Undo);
    EXPECT_EQ(UAppleEventsMgr::GetAENumber(kAEMiscStandards, kAERedo), ae_Redo);
    LMenuBar* bar = new LMenuBar(128);
    LCommander::SwitchTarget(pane);
    Dispatcher dispatcher;
    MenuRef edit = bar->FetchMenu(130)->GetMacMenuH();
    AEDesc event{}, reply{}, result{};
    AEInitializeDesc(&reply);
    AEInitializeDesc(&result);
    // Expects the event to count as handled without an exception even when there is no step to
    // take.
    auto send = [&](long number) {
        EXPECT_NO_THROW(EXPECT_TRUE(events.DispatchAppleEvent(event, reply, result, number)));
    };

    send(ae_Undo);
    send(ae_Redo);
    EXPECT_EQ(gJournal, std::vector<std::string>{});
    Run("post a");
    Run("post b");
    dispatcher.UpdateMenus();
    send(ae_Undo);
    send(ae_Undo);
    // Two actions were posted, so this third undo has nothing left: the index stays at 0 and the
    // journal gets no entry.
    send(ae_Undo);
    EXPECT_EQ(undoer->GetCurrentIndex(), 0);
    send(ae_Redo);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"b undone", "a undone", "a redone"}));
    EXPECT_EQ(undoer->GetCurrentIndex(), 1);
    EXPECT_EQ(doc->eventsMade, 0);
    Str255 text;
    GetMenuItemText(edit, 1, text);
    // The menu was last updated when b was the latest done action. The undoer now stands after a,
    // so the old text proves that the events did not refresh the menu.
    EXPECT_EQ(Text(text), "Undo b");
    EXPECT_EQ(reply.descriptorType, typeNull);
    EXPECT_EQ(result.descriptorType, typeNull);
    // Another number given to the handler does nothing.
    SUndoEventHandler handler(undoer);
    // Called directly, without the dispatcher, to give the handler a number it is not registered
    // for.
    handler.HandleAppleEvent(event, reply, result, ae_Cut);
    EXPECT_EQ(undoer->GetCurrentIndex(), 1);
}

} // namespace
