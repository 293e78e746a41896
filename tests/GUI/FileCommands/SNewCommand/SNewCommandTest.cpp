// The New command and its dialogs over a stand-in dialog bundle: which dialog each command
// shows, what the welcome screen's task leads to, the chooser's title and collection, the
// making of a document from the chosen layout through the application's own event, the
// catalogue as the chooser browses it, and the error line of every failure.

#include "GUI/FileCommands/SNewCommand/FakeDialogsAccess.h"
#include "GUI/FileCommands/SNewCommand/NewCommandErrors.h"
#include "GUI/FileCommands/SNewCommand/SBMCategoryProxy.h"
#include "GUI/FileCommands/SNewCommand/SBMChooseProjectAppController.h"
#include "GUI/FileCommands/SNewCommand/SBMLayoutCollectionItemProxy.h"
#include "GUI/FileCommands/SNewCommand/SBMLayoutCollectionProxy.h"
#include "GUI/FileCommands/SNewCommand/SNewCommandAttachment.h"

#include "GUI/GlobalMemory/SHGlobal.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCollection.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutNode.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Serialization/svr_Thumbnail.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Files/Files.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/CGBitmapContext.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using FakeDialogs::StInstalled;
using FakeDialogs::TheScript;

// The application: the top commander, which may carry out the Open command itself.
class App : public LCommander {
public:
    App() : LCommander(nullptr) {}
    Boolean ObeyCommand(CommandT command, void* ioParam) override {
        // With handlesOpen false the command falls through to LCommander and opens stays 0. A test
        // uses that to show what happens when the top commander does not take cmd_Open.
        if (command == cmd_Open && handlesOpen) {
            ++opens;
            return true;
        }
        return LCommander::ObeyCommand(command, ioParam);
    }
    bool handlesOpen = true;
    int opens = 0;
};

// The command with its dialogs reachable for the cases that name them directly.
class ExposedNewCommand : public SNewCommandAttachment {
public:
    using SNewCommandAttachment::DoChooseProjectScreen;
    using SNewCommandAttachment::SNewCommandAttachment;
};

// What the chooser hook and the event handlers saw.
struct Seen {
    // Both strings stay empty unless the chooser hook ran, so a case that expects no chooser
    // compares them with "".
    std::string title;
    std::string root;
    int quits = 0;
    int creates = 0;
    DescType objectClass = 0;
    std::string layoutName;
    FSSpec layoutFile{};
    // OnCreate answers this value. A test that wants a failing event must set it after SetUp,
    // which replaces the whole struct.
    OSErr createResult = noErr;
};
// The hook and the event handlers are plain function pointers with no test object to write to, so
// they report through this global. SetUp clears it before each test.
Seen gSeen;
// The URL the hook picks, or null to pick nothing. A test stores a reference it created here and
// does not release it, because TearDown does.
CFURLRef gChoice = nullptr;

// The collection a chooser of that title browses, by the name the test's collections have.
std::string CollectionOf(const std::string& title) {
    // An empty title maps to "", which matches a root that was never recorded. "Start from a Blank
    // Project" gives "B" and the ready-made title gives "L", the one-letter names that
    // TestCollection::GetDescriptor returns.
    if (title.empty()) return "";
    return title.find("Blank") != std::string::npos ? "B" : "L";
}

// Runs inside the bundle's ChooseProject_startModal, while the bundle still holds its reference to
// the controller. The title and root are recorded before the choice is made, so they are known
// even if making the document fails.
void PlayChooser(cp_IApplication* application) {
    // The title is only read, while the root category and its description are released below after
    // use.
    if (CFStringRef title = application->GetDialogTitle()) gSeen.title = CFStringToUTF8(title);
    if (cp_IBMCategory* root = application->GetRootCategory()) {
        CFStringRef name = root->GetDescription();
        gSeen.root = CFStringToUTF8(name);
        CFRelease(name);
        root->Release();
    }
    if (gChoice != nullptr) application->InstantiateDocument(gChoice);
}

OSErr OnQuit(const AppleEvent*, AppleEvent*, void*) {
    ++gSeen.quits;
    return noErr;
}

// Unpacks the create event: the object class comes from "kocl", the layout's name and file from
// the record under "prdt". The event is counted first and createResult returned last, so a create
// that is told to fail still leaves its traces in gSeen.
OSErr OnCreate(const AppleEvent* event, AppleEvent*, void*) {
    ++gSeen.creates;
    DescType type = 0;
    Size size = 0;
    AEGetParamPtr(event, FourCC("kocl"), typeType, &type, &gSeen.objectClass,
                  sizeof gSeen.objectClass, &size);
    AEDesc properties;
    // Initialised before the lookup so that AEDisposeDesc below has a valid descriptor to work on
    // even when the event carries no properties.
    AEInitializeDesc(&properties);
    if (AEGetParamDesc(event, FourCC("prdt"), typeWildCard, &properties) == noErr) {
        char name[256] = {};
        // The buffer receives bytes without a terminator, so the name is built from the returned
        // size. It must be taken before the next call, which writes size again.
        if (AEGetKeyPtr(&properties, FourCC("layn"), typeChar, &type, name, sizeof name - 1,
                        &size) == noErr)
            gSeen.layoutName.assign(name, std::size_t(size));
        AEGetKeyPtr(&properties, FourCC("layd"), typeFSS, &type, &gSeen.layoutFile,
                    sizeof gSeen.layoutFile, &size);
    }
    AEDisposeDesc(&properties);
    return gSeen.createResult;
}

// A catalogue category of the test's own, loaded from the start.
class TestCategory : public SCollectionCategory {
public:
    explicit TestCategory(std::string name) : SCollectionCategory(true), mName(std::move(name)) {
        // Marked as loaded because the tests hang the nodes in by hand. LoadSubNodes adds none and
        // only counts how often it is asked for.
        SetLoaded(true);
    }
    void LoadSubNodes() override { ++loads; }
    unsigned char* GetDescriptor(unsigned char* descriptor) const override {
        // Builds a Pascal string: a length byte, then the characters without a terminator. "Root"
        // becomes 4, R, o, o, t. The length has one byte, so a name may have at most 255
        // characters.
        descriptor[0] = UInt8(mName.size());
        std::memcpy(descriptor + 1, mName.data(), mName.size());
        return descriptor;
    }
    int loads = 0;

private:
    std::string mName;
};

// A collection registered under its id, with nothing in it and nothing to resolve; named by
// its id.
class TestCollection : public SLayoutCollection {
public:
    explicit TestCollection(COLLECTION_ID id) : SLayoutCollection(id) { SetLoaded(true); }
    void LoadSubNodes() override {}
    // Both overloads answer a null reference, so while only these collections are registered no
    // layout resolves to stored data. The thumbnail test relies on that for its first, empty
    // answer.
    HORef<SHGlobal> ResolveReference(const AEDesc&, UInt32, UInt32) override {
        return HORef<SHGlobal>(nullptr);
    }
    HORef<SQuilloryModel> ResolveReference(const AEDesc&, bool*) override {
        return HORef<SQuilloryModel>(nullptr);
    }
    unsigned char* GetDescriptor(unsigned char* descriptor) const override {
        // A Pascal string of length 1, with 'L' for kLayouts and 'B' for the other id.
        // CollectionOf expects exactly these letters.
        descriptor[0] = 1;
        descriptor[1] = GetCollectionID() == kLayouts ? 'L' : 'B';
        return descriptor;
    }
};

HORef<SVexResourceModelData> Entry(const std::string& name) {
    HORef<SVexResourceModelData> entry(new SVexResourceModelData);
    // The text is copied into an array of its own, terminator included, and handed to the HARef;
    // nothing here deletes it. "01aParty" takes 9 bytes.
    char* text = new char[name.size() + 1];
    std::memcpy(text, name.c_str(), name.size() + 1);
    entry->SetName(HARef<char>(text));
    return entry;
}

SBMLayoutNode* Layout(SCollectionCategory& category, const std::string& name,
                      const HORef<MFileSpec>& file = HORef<MFileSpec>(nullptr)) {
    // The node is created on the heap and attached to the category, and the tests never delete it.
    // The returned pointer is for looking at the node, not for owning it. Without a file argument
    // the node holds a null file reference.
    auto* node = new SBMLayoutNode(Entry(name), file);
    node->SetSuperNode(&category);
    return node;
}

// Consumes its argument: the string is released once converted, so pass only a reference the
// caller owns. A null string reads "(null)", which makes a missing description show up as an
// ordinary mismatch.
std::string Text(CFStringRef text) {
    std::string utf8 = text != nullptr ? CFStringToUTF8(text) : "(null)";
    if (text != nullptr) CFRelease(text);
    return utf8;
}

class NewCommandTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running. That matters because
        // TheScript looks its data up in this bundle and dereferences the result at once.
        ASSERT_NE(FakeDialogs::Bundle(), nullptr) << BM_FAKE_DIALOGS;
        gSeen = Seen{};
        gChoice = nullptr;
        // Installed for each test and removed in TearDown with the same class, id, function and
        // flag, so no handler stays behind to count events of a later test.
        AEInstallEventHandler(kCoreEventClass, kAEQuitApplication, OnQuit, nullptr, false);
        AEInstallEventHandler(FourCC("core"), FourCC("crel"), OnCreate, nullptr, false);
    }
    void TearDown() override {
        AERemoveEventHandler(kCoreEventClass, kAEQuitApplication, OnQuit, false);
        AERemoveEventHandler(FourCC("core"), FourCC("crel"), OnCreate, false);
        if (gChoice != nullptr) CFRelease(gChoice);
        gChoice = nullptr;
        FileTest::TearDown();
    }

    std::string Log() const {
        return ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt");
    }
    bool Logged(int number) const {
        return Log().find(std::string(NewCommandErrors::kSource) + ", Line " +
                          std::to_string(number) + ":") != std::string::npos;
    }
    // Counts how often the command's source name occurs in the log; entries of other sources do
    // not count. Moving on by one after each hit keeps find from returning the same place again.
    // Together with Logged it proves that the expected line is the only one.
    int LoggedLines() const {
        const std::string log = Log();
        int lines = 0;
        for (std::size_t at = 0;
             (at = log.find(NewCommandErrors::kSource, at)) != std::string::npos; ++at)
            ++lines;
        return lines;
    }

    // A container file of entries of those names.
    fs::path WriteLayoutFile(const std::string& file, const std::vector<std::string>& names) {
        std::vector<HORef<SVexResourceModelData>> entries;
        for (const std::string& name : names)
            entries.push_back(Entry(name));
        const fs::path path = Work() / file;
        // The stream is local, so the file is closed by the time the caller has the path and can
        // open it. A formatting error is reported as a test failure, but the path is still
        // returned.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        EXPECT_EQ(SVexResFormatter(out).Format(entries), 0);
        return path;
    }
    // The caller owns the URL and must release it. The last argument says that the path names a
    // file, not a directory.
    static CFURLRef URLOf(const fs::path& path) {
        return CFURLCreateFromFileSystemPath(nullptr, path.string(), false);
    }

    // The three are optional so that a test can remove one in the middle of its body, to run
    // without a top commander or without a registered collection. They exist before SetUp runs.
    std::optional<App> mApp{std::in_place};
    std::optional<TestCollection> mLayouts{std::in_place, SLayoutCollection::kLayouts};
    std::optional<TestCollection> mBlanks{std::in_place, SLayoutCollection::kBlanks};
};

// ---- commands and their dialogs

struct CommandCase {
    const char* name;
    CommandT command;
    bool withBundle;
    int welcomeRuns;
    int chooserRuns;
    // The expected title also gives the expected root, through CollectionOf.
    std::string title;
    int logged; // 0: nothing
};

class NewCommands : public NewCommandTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(NewCommands, ShowTheirDialogOrLogWhy) {
    const CommandCase& c = GetParam();
    // Works for cases without the bundle too: the installed source then answers null, but
    // TheScript reads from Bundle() directly, so the run counts of 0 are really read from the
    // script.
    StInstalled bundle(c.withBundle);
    // Must follow the construction of StInstalled, which overwrites the whole script with a fresh
    // one.
    TheScript().whileChooserRuns = PlayChooser;
    // Attached to the application given to it and not deleted here. From then on the application's
    // ProcessCommand reaches it.
    new SNewCommandAttachment(c.command, &*mApp);
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name = {};
    // The command is expected to be enabled in the cases without the bundle as well: the lack of
    // it shows only when the command is carried out, as a log line.
    mApp->ProcessCommandStatus(c.command, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    mApp->ProcessCommand(c.command, nullptr);
    EXPECT_EQ(TheScript().welcomeRuns, c.welcomeRuns);
    EXPECT_EQ(TheScript().chooserRuns, c.chooserRuns);
    EXPECT_EQ(gSeen.title, c.title);
    EXPECT_EQ(gSeen.root, CollectionOf(c.title));
    if (c.logged != 0) {
        EXPECT_TRUE(Logged(c.logged)) << Log();
    }
    EXPECT_EQ(LoggedLines(), c.logged != 0 ? 1 : 0) << Log();
}

// Without the bundle the line depends on the dialog, not on the command number: cmd_New and 1105
// both end at 971, 1103 and 1104 both at 1058.
INSTANTIATE_TEST_SUITE_P(
    Commands, NewCommands,
    ::testing::Values(
        CommandCase{"New shows the welcome screen", cmd_New, true, 1, 0, "", 0},
        CommandCase{"the welcome command shows it too", 1105, true, 1, 0, "", 0},
        CommandCase{"ready made layouts", 1103, true, 0, 1, "Start from a Ready-Made Design", 0},
        CommandCase{"blank projects", 1104, true, 0, 1, "Start from a Blank Project", 0},
        CommandCase{"New without the bundle", cmd_New, false, 0, 0, "", 971},
        CommandCase{"welcome without the bundle", 1105, false, 0, 0, "", 971},
        CommandCase{"ready made without the bundle", 1103, false, 0, 0, "", 1058},
        CommandCase{"blank without the bundle", 1104, false, 0, 0, "", 1058}),
    DescribedCaseName());

TEST_F(NewCommandTest, AnotherCommandNumberGivenToTheCommandIsLogged) {
    StInstalled bundle(true);
    auto* command = new SNewCommandAttachment(cmd_New, &*mApp);
    // Called directly with a number other than the one the attachment was made for. The bundle is
    // installed, so the two init counts adding up to 0 shows that the number alone stopped it.
    command->ExecuteCommandNumber(cmd_Open, nullptr);
    EXPECT_TRUE(Logged(944));
    EXPECT_EQ(TheScript().welcomeInits + TheScript().chooserInits, 0);
}

// ---- the welcome screen's tasks

struct TaskCase {
    const char* name;
    int task;
    int chooserRuns;
    std::string title;
    int quits;
    int opens;
    int logged;
};

class WelcomeTasks : public NewCommandTest, public ::testing::WithParamInterface<TaskCase> {};

TEST_P(WelcomeTasks, RunWhatTheUserPicked) {
    const TaskCase& c = GetParam();
    StInstalled bundle(true);
    TheScript().welcomeTask = c.task;
    TheScript().whileChooserRuns = PlayChooser;
    new SNewCommandAttachment(cmd_New, &*mApp);
    mApp->ProcessCommand(cmd_New, nullptr);
    EXPECT_EQ(TheScript().welcomeRuns, 1);
    EXPECT_EQ(TheScript().chooserRuns, c.chooserRuns);
    EXPECT_EQ(gSeen.title, c.title);
    EXPECT_EQ(gSeen.root, CollectionOf(c.title));
    EXPECT_EQ(gSeen.quits, c.quits);
    EXPECT_EQ(mApp->opens, c.opens);
    if (c.logged != 0) {
        EXPECT_TRUE(Logged(c.logged)) << Log();
    }
    EXPECT_EQ(LoggedLines(), c.logged != 0 ? 1 : 0) << Log();
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, WelcomeTasks,
    ::testing::Values(TaskCase{"closed without a choice", 0, 0, "", 0, 0, 0},
                      TaskCase{"nothing chosen", -1, 0, "", 0, 0, 0},
                      TaskCase{"a blank project", 1, 1, "Start from a Blank Project", 0, 0, 0},
                      TaskCase{"a ready made layout", 2, 1, "Start from a Ready-Made Design", 0, 0,
                               0},
                      TaskCase{"quit", 3, 0, "", 1, 0, 0},
                      TaskCase{"open a file", 4, 0, "", 0, 1, 0},
                      TaskCase{"an unknown task", 5, 0, "", 0, 0, 1020},
                      TaskCase{"a negative unknown task", -2, 0, "", 0, 0, 1020}),
    DescribedCaseName());

// ---- failures of the dialogs

struct DialogFailureCase {
    const char* name;
    CommandT command;
    // A pointer to member picks the script result that is to fail, so one test body serves all the
    // dialog exports.
    int FakeDialogs::Script::*result;
    int logged;
};

class DialogFailures : public NewCommandTest,
                       public ::testing::WithParamInterface<DialogFailureCase> {};

TEST_P(DialogFailures, EndTheCommandWithTheirLine) {
    const DialogFailureCase& c = GetParam();
    StInstalled bundle(true);
    // Sets the field of the script that the case names, for example welcomeRun. Like every change
    // to the script it has to come after StInstalled has reset it.
    TheScript().*c.result = -1;
    TheScript().welcomeTask = 1; // would go on to the chooser
    new SNewCommandAttachment(c.command, &*mApp);
    mApp->ProcessCommand(c.command, nullptr);
    EXPECT_TRUE(Logged(c.logged)) << Log();
    EXPECT_EQ(LoggedLines(), 1) << Log();
    // Only the cmd_New cases can check this, since the cases for 1104 start the chooser
    // themselves.
    if (c.command == cmd_New) {
        EXPECT_EQ(TheScript().chooserInits, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DialogFailures,
    ::testing::Values(
        DialogFailureCase{"welcome init", cmd_New, &FakeDialogs::Script::welcomeInit, 981},
        DialogFailureCase{"welcome run", cmd_New, &FakeDialogs::Script::welcomeRun, 991},
        DialogFailureCase{"chooser init", 1104, &FakeDialogs::Script::chooserInit, 1100},
        DialogFailureCase{"chooser run", 1104, &FakeDialogs::Script::chooserRun, 1110}),
    DescribedCaseName());

TEST_F(NewCommandTest, AChooserOfAnotherCollectionHasNoTitleAndDoesNotRun) {
    StInstalled bundle(true);
    auto* command = new ExposedNewCommand(1103, &*mApp);
    // The cast makes an id that belongs to neither collection. With the bundle in place, the
    // missing title is what ends the command before the chooser is initialised.
    command->DoChooseProjectScreen(SLayoutCollection::COLLECTION_ID(2));
    EXPECT_TRUE(Logged(1088));
    EXPECT_EQ(TheScript().chooserInits, 0);
    EXPECT_EQ(SNewCommandAttachment::CopyChooserTitle(SLayoutCollection::COLLECTION_ID(-1)),
              nullptr);
}

TEST_F(NewCommandTest, OpeningFromTheWelcomeScreenNeedsACommanderThatTakesOpen) {
    StInstalled bundle(true);
    TheScript().welcomeTask = 4;
    // There is still a top commander, but it passes cmd_Open on unhandled. That gives another line
    // than having no top commander at all, which the next test covers.
    mApp->handlesOpen = false;
    new SNewCommandAttachment(cmd_New, &*mApp);
    mApp->ProcessCommand(cmd_New, nullptr);
    EXPECT_TRUE(Logged(1163)) << Log();
}

TEST_F(NewCommandTest, OpeningWithoutATopCommanderIsLogged) {
    StInstalled bundle(true);
    TheScript().welcomeTask = 4;
    // A second application is no top commander; once the first goes there is none.
    App second;
    // The command hangs on the second application, so it is still there to be called after mApp is
    // gone.
    ExposedNewCommand* command = new ExposedNewCommand(cmd_New, &second);
    mApp.reset();
    ASSERT_EQ(LCommander::GetTopCommander(), nullptr);
    command->ExecuteCommandNumber(cmd_New, nullptr);
    EXPECT_TRUE(Logged(1157)) << Log();
    // The second application would accept cmd_Open, so 0 shows that the command asks the top
    // commander only and does not fall back on the one it is attached to.
    EXPECT_EQ(second.opens, 0);
}

// ---- the chooser's root and the making of a document

TEST_F(NewCommandTest, TheRootIsTheCollectionOfTheChooserOrLogged) {
    // Both of the fixture's collections go first; otherwise the controller would find them and the
    // failing case could not be shown.
    mLayouts.reset();
    mBlanks.reset();
    SBMChooseProjectAppController blanks(SLayoutCollection::kBlanks, nullptr);
    EXPECT_EQ(blanks.GetRootCategory(), nullptr);
    EXPECT_TRUE(Logged(676));
    // The controller was made before this collection and failed once already. That it now finds a
    // root shows that it looks the collection up at each call and does not keep the earlier
    // result.
    TestCollection collection(SLayoutCollection::kBlanks);
    cp_IBMCategory* root = blanks.GetRootCategory();
    ASSERT_NE(root, nullptr);
    root->Release();
    SBMChooseProjectAppController layouts(SLayoutCollection::kLayouts, nullptr);
    EXPECT_EQ(layouts.GetRootCategory(), nullptr);
    // One line for each of the two failed lookups; the successful one in between added none.
    EXPECT_EQ(LoggedLines(), 2);
}

TEST_F(NewCommandTest, AChosenLayoutSendsTheCreateEventWithItsNameAndFile) {
    StInstalled bundle(true);
    const fs::path path = WriteLayoutFile("Party.bmlt", {"01aParty"});
    // PlayChooser passes this URL to InstantiateDocument, which reads the file and sends the
    // create event that OnCreate records. TearDown releases the URL.
    gChoice = URLOf(path);
    TheScript().whileChooserRuns = PlayChooser;
    new SNewCommandAttachment(1103, &*mApp);
    mApp->ProcessCommand(1103, nullptr);
    ASSERT_EQ(gSeen.creates, 1) << Log();
    EXPECT_EQ(gSeen.objectClass, FourCC("docu"));
    // The event carries the stored name with its prefix, not the shown name "Party".
    EXPECT_EQ(gSeen.layoutName, "01aParty");
    EXPECT_EQ(ToolboxFileTest::NameOf(gSeen.layoutFile), "Party.bmlt");
    EXPECT_EQ(LoggedLines(), 0) << Log();
}

struct InstantiateCase {
    const char* name;
    std::vector<std::string> entries; // empty: no file is written
    const char* url;                  // null: the written file's; "": no URL
    const char* bytes;                // written over the file when not null
    int logged;
};

class InstantiateFailures : public NewCommandTest,
                            public ::testing::WithParamInterface<InstantiateCase> {};

TEST_P(InstantiateFailures, MakeNoDocumentAndLogTheirLine) {
    const InstantiateCase& c = GetParam();
    // A case without entries keeps this path, to which no file is written.
    fs::path path = Work() / "missing.bmlt";
    if (!c.entries.empty()) path = WriteLayoutFile("layouts.bmlt", c.entries);
    // Written over a good container, so the file exists and only its content is unreadable.
    if (c.bytes != nullptr) ToolboxFileTest::WriteFile(path, c.bytes);
    // Stays null when the case gives "" as its URL, which tests InstantiateDocument with no URL at
    // all. A null in the case means the path built above.
    CFURLRef url = nullptr;
    if (c.url == nullptr)
        url = URLOf(path);
    else if (*c.url != '\0')
        url = URLOf(c.url);
    // The controller is used directly, without a dialog, so neither the bundle nor a script is
    // needed.
    SBMChooseProjectAppController controller(SLayoutCollection::kLayouts, nullptr);
    controller.InstantiateDocument(url);
    if (url != nullptr) CFRelease(url);
    EXPECT_EQ(gSeen.creates, 0);
    EXPECT_TRUE(Logged(c.logged)) << Log();
    EXPECT_EQ(LoggedLines(), 1) << Log();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, InstantiateFailures,
    ::testing::Values(
        InstantiateCase{"no URL", {}, "", nullptr, 697},
        InstantiateCase{"a file that is not there", {}, nullptr, nullptr, 705},
        InstantiateCase{"two layouts in the file", {"01aOne", "02bTwo"}, nullptr, nullptr, 735},
        InstantiateCase{"a damaged container", {"01aOne"}, nullptr, "not a container", 512}),
    DescribedCaseName());

// Unlike the cases above, the layout is good and the event does arrive, so creates is 1. The error
// comes from the handler's answer.
TEST_F(NewCommandTest, AFailedCreateEventIsLogged) {
    gSeen.createResult = -1708;
    const fs::path path = WriteLayoutFile("Party.bmlt", {"01aParty"});
    CFURLRef url = URLOf(path);
    SBMChooseProjectAppController controller(SLayoutCollection::kLayouts, nullptr);
    controller.InstantiateDocument(url);
    CFRelease(url);
    EXPECT_EQ(gSeen.creates, 1);
    EXPECT_TRUE(Logged(772)) << Log();
}

// ---- the catalogue as the chooser browses it

TEST_F(NewCommandTest, ACollectionListsEveryLayoutOfTheTreeInLayoutOrder) {
    TestCategory root("Root");
    // Each category keeps its layouts by their shown names; the chooser lists them by their
    // stored names, whose prefixes give another order.
    Layout(root, "03aAnt");
    Layout(root, "01zZebra");
    auto* sub = new TestCategory("Sub");
    sub->SetSuperNode(&root);
    Layout(*sub, "04bBee");
    Layout(*sub, "02mMole");
    auto* subSub = new TestCategory("SubSub");
    subSub->SetSuperNode(sub);
    Layout(*subSub, "00eEgg");

    SBMLayoutCollectionProxy collection(&root);
    // Sorted by stored name the tree reads 00eEgg, 01zZebra, 02mMole, 03aAnt, 04bBee, whatever
    // level a layout lies on. Shown names would put Ant first, and a walk category by category
    // would keep Zebra and Ant together.
    const std::vector<std::string> expected{"Egg", "Zebra", "Mole", "Ant", "Bee"};
    // The second pass shows that asking again neither appends the layouts a second time nor
    // changes their order.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(collection.GetNumberOfLayouts(), expected.size());
        for (unsigned i = 0; i < expected.size(); ++i) {
            cp_IBMLayoutCollectionItem* item = collection.GetLayoutItem(i);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(Text(item->GetDescription()), expected[i]);
            item->Release();
        }
    }
    // Index 5 is one past the last of the five layouts and gives null.
    EXPECT_EQ(collection.GetLayoutItem(unsigned(expected.size())), nullptr);
    // The sub nodes are asked for once over both passes, not at each query.
    EXPECT_EQ(root.loads, 1);
}

TEST_F(NewCommandTest, ACategoryNamesItsParentAndSubCategoriesWithinRange) {
    TestCategory root("Root");
    auto* cards = new TestCategory("Cards");
    cards->SetSuperNode(&root);
    Layout(root, "01aLoose");
    SBMCategoryProxy proxy(&root);
    EXPECT_EQ(Text(proxy.GetDescription()), "Root");
    EXPECT_EQ(proxy.GetParentCategory(), nullptr);
    // The root holds two nodes, but Loose is a layout and does not count as a subcategory. Index 0
    // is thus the only valid one.
    ASSERT_EQ(proxy.GetNumberOfSubcategories(), 1u);
    EXPECT_EQ(proxy.GetSubcategory(1), nullptr);
    cp_IBMCategory* sub = proxy.GetSubcategory(0);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(Text(sub->GetDescription()), "Cards");
    cp_IBMCategory* parent = sub->GetParentCategory();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(Text(parent->GetDescription()), "Root");
    cp_IBMLayoutCollection* layouts = parent->GetLayoutCollection();
    // The parent reached from Cards lists the one layout of the root; Cards itself has none.
    EXPECT_EQ(layouts->GetNumberOfLayouts(), 1u);
    layouts->Release();
    parent->Release();
    sub->Release();

    // A proxy without a node answers null or 0 to each of these questions.
    SBMCategoryProxy none(nullptr);
    EXPECT_EQ(none.GetDescription(), nullptr);
    EXPECT_EQ(none.GetNumberOfSubcategories(), 0u);
    EXPECT_EQ(none.GetSubcategory(0), nullptr);
}

// An 8-by-8 opaque image.
CGImageRef SmallImage(std::vector<UInt8>& pixels) {
    // 8 by 8 pixels of 4 bytes make 256 bytes, 32 to a row. The provider gets the vector's memory
    // without a release callback, so the caller's vector must live, unchanged, as long as the
    // image is in use.
    pixels.assign(8 * 8 * 4, 0x80);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
    CGImageRef image =
        CGImageCreate(8, 8, 8, 32, 32, rgb, kCGImageAlphaNoneSkipFirst | kCGBitmapByteOrder32Host,
                      provider, nullptr, true, kCGRenderingIntentDefault);
    // The image keeps its own references to the provider and the colour space, so both can be
    // released here. The caller releases the image.
    CGDataProviderRelease(provider);
    CGColorSpaceRelease(rgb);
    return image;
}

TEST_F(NewCommandTest, AnItemGivesItsFileThumbnailsAndURL) {
    std::vector<UInt8> pixels;
    CGImageRef image = SmallImage(pixels);
    HORef<SVexResourceModelData> stored = Entry("01aParty");
    stored->SetCGThumbnail(64, image, kThumbnailPNG);
    CGImageRelease(image);
    ASSERT_EQ(stored->ExtraData().Count(), 1) << Log();
    // Tagged items are stored only with a data block.
    std::unique_ptr<char*, void (*)(Handle)> block(NewHandleClear(4), DisposeHandle);
    stored->SetData(HORef<SHGlobal>(new SHGlobal(block.get())));
    const fs::path path = Work() / "Party.bmlt";
    {
        // The inner block closes the file before anything reads it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        ASSERT_EQ(SVexResFormatter(out).Format({stored}), 0);
    }
    TestCategory root("Root");
    // The catalogue's entry holds the name only.
    SBMLayoutNode* node =
        Layout(root, "01aParty", HORef<MFileSpec>(new MFileSpec(In(Work(), "Party.bmlt"))));
    SBMLayoutCollectionItemProxy item(node);
    // The thumbnail is what the layout collections resolve the node's reference to: none
    // while no collection reads layout files.
    EXPECT_EQ(item.GetThumbnail(64), nullptr);
    // The fixture's collection must go before another is made under the same id. The new one reads
    // layout files, so the node's reference now resolves to the entry in Party.bmlt.
    mBlanks.reset();
    SBMLayoutCollection blanks(In(Work(), "Brindlemark"), SLayoutCollection::kBlanks);
    CGImageRef thumbnail = item.GetThumbnail(64);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(CGImageGetWidth(thumbnail), 8u);
    CGImageRelease(thumbnail);
    // Only a thumbnail of size 64 was stored. Another size gives null, not a scaled copy.
    EXPECT_EQ(item.GetThumbnail(32), nullptr);
    CFURLRef url = item.GetLayoutUrl();
    ASSERT_NE(url, nullptr);
    // The URL comes from the file given to the node, so it leads to the container on disk.
    EXPECT_EQ(CFURLToPath(url), path.string());
    CFRelease(url);
    EXPECT_EQ(Text(item.GetDescription()), "Party");

    SBMLayoutCollectionItemProxy none(nullptr);
    EXPECT_EQ(none.GetThumbnail(64), nullptr);
    EXPECT_EQ(none.GetLayoutUrl(), nullptr);
    EXPECT_EQ(none.GetDescription(), nullptr);
}

} // namespace
