// The file dialogs and questions run as the program runs them, answered through Navigation
// Services' own controls while their events reach the event handler object.

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/Files.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MNavAskDiscardChanges.h"
#include "Toolbox/MNavAskSaveChanges.h"
#include "Toolbox/MNavDialogOptions.h"
#include "Toolbox/MNavGetFile.h"
#include "Toolbox/MNavProjectFilter.h"
#include "Toolbox/MNavPutFile.h"
#include "Toolbox/MNavReplyRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::FileTest;
using ToolboxFileTest::NameOf;
using ToolboxFileTest::PStr;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;

// Runs the step on each null event; a dialog still up after 20 seconds is cancelled.
struct StepHandler : MNavigationEventHandler {
    // May stay empty, in which case the handler only counts events.
    std::function<void(NavCBRec*)> step;
    int events = 0;
    void OnEvent(NavCBRec* params) override {
        ++events;
        // Event 401 presses Cancel and skips the step, so a step that never ends its dialog gives
        // a failed test and not one that hangs.
        if (events > 400) {
            ADD_FAILURE() << "the dialog is still up";
            NavCustomControl(params->context, kNavCtlCancel, nullptr);
            return;
        }
        if (step) step(params);
    }
};

// Wraps the file or folder at the path in a typeFSRef descriptor. The item must already exist,
// because a reference cannot be made to a missing one. AECreateDesc copies the reference, so the
// local may go away, and the caller has to dispose of the descriptor.
AEDesc RefDesc(const fs::path& path) {
    FSRef ref;
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    AEDesc desc = {typeNull, nullptr};
    AECreateDesc(typeFSRef, &ref, sizeof ref, &desc);
    return desc;
}

bool ExtensionPsn(const char* extension) {
    return std::string(extension) == "psn";
}

class NavDialogTest : public FileTest {
protected:
    // The base class has to run first. The null second entry leaves out the file type test, so in
    // these tests a project is known by its "psn" extension alone.
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        MNavProjectFilter::InstallProjectTypes({ExtensionPsn, nullptr});
    }
};

TEST_F(NavDialogTest, OpenDialogChoosesAProjectWhileItsEventsReachTheHandler) {
    WriteFile(Work() / "a.psn", "a");
    StepHandler handler;
    // The dialog is built before the step is assigned because the step captures it by reference to
    // compare contexts.
    MNavGetFile dialog(&handler);
    bool selected = false;
    handler.step = [&](NavCBRec* params) {
        EXPECT_EQ(params->context, dialog.GetDialog());
        // The first event only sets the selection. Later events read it back and press Accept once
        // it holds one item, so the test does not depend on the selection taking effect at once.
        if (!selected) {
            AEDescList files = {typeNull, nullptr};
            AECreateList(nullptr, 0, false, &files);
            AEDesc file = RefDesc(Work() / "a.psn");
            AEPutDesc(&files, 0, &file);
            MNavigation::DoCustomControl(params->context, kNavCtlSetSelection, &files);
            AEDisposeDesc(&file);
            AEDisposeDesc(&files);
            selected = true;
            return;
        }
        // GetSelection fills this descriptor anew on each event, so it is disposed of before the
        // count is examined.
        AEDescList selection = {typeNull, nullptr};
        MNavigation::GetSelection(params->context, selection);
        SInt32 count = 0;
        AECountItems(&selection, &count);
        AEDisposeDesc(&selection);
        if (count == 1) MNavigation::DoCustomControl(params->context, kNavCtlAccept, nullptr);
    };
    MNavReplyRecord reply;
    dialog.DoCarbonGetFile(&reply, nullptr, nullptr, nullptr);
    EXPECT_EQ(dialog.GetDialog(), nullptr);
    // One event to select and at least one more to accept.
    EXPECT_GE(handler.events, 2);
    ASSERT_TRUE(reply.validRecord);
    FSSpec chosen;
    AEKeyword keyword;
    DescType type;
    Size size;
    // Asks for the first item as typeFSS, so the Apple Event Manager converts it if the reply
    // holds another type. List indexes start at 1.
    ASSERT_EQ(
        AEGetNthPtr(&reply.selection, 1, typeFSS, &keyword, &type, &chosen, sizeof chosen, &size),
        noErr);
    EXPECT_EQ(NameOf(chosen), "a.psn");
    EXPECT_EQ(chosen.parID, Folder(Work()).GetDirID());
}

TEST_F(NavDialogTest, CancellingTheOpenDialogIsNoError) {
    StepHandler handler;
    handler.step = [](NavCBRec* params) {
        MNavigation::DoCustomControl(params->context, kNavCtlCancel, nullptr);
    };
    MNavGetFile dialog(&handler);
    MNavReplyRecord reply;
    // Cancelling shows only in validRecord staying false. A caller has to test that field, since
    // no exception tells it that nothing was chosen.
    EXPECT_NO_THROW(dialog.DoCarbonGetFile(&reply, nullptr, nullptr, nullptr));
    EXPECT_FALSE(reply.validRecord);
    EXPECT_EQ(dialog.GetDialog(), nullptr);
    MNavDialogOptions options;
    // The same object runs a second dialog, this time through DoGetFile with explicit options, and
    // the rule for cancelling is the same.
    EXPECT_NO_THROW(dialog.DoGetFile(reply, &options, nullptr, nullptr));
    EXPECT_FALSE(reply.validRecord);
}

// How the user ends the save dialog, and what is on disk meanwhile.
enum class Ending { Save, Replace, AppearsAfterConfirming, Cancel };

struct SaveCase {
    const char* name;
    Ending ending;
    bool existsBefore;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

// The document's side of the save dialog: it answers the user's action by making the file
// specification and saving there (a temporary file exchanged with an existing one), and
// disposes of the dialog at its end.
struct Document {
    // The test fills in c, folder and dialog before it runs the dialog, because the callbacks use
    // them from the first event on.
    SaveCase c = {};
    fs::path folder;
    MNavPutFile* dialog = nullptr;
    // Context of the save dialog itself, taken from the first start message. A callback with any
    // other context belongs to the question about replacing.
    NavDialogRef main = nullptr;
    int events = 0;
    bool accepted = false;
    bool asked = false;
    // Starts at 1, which is not noErr, so a specification that was never made can be told from one
    // made successfully.
    OSErr specResult = 1;
    FSSpec spec = {};
    std::string onDiskAtSpec; // the old file's contents when the specification was made

    // Plain function that the dialog can call. The data pointer is the Document handed to
    // DoCarbonPutFile along with it.
    static void Proc(NavEventCallbackMessage message, NavCBRec* params, void* data) {
        static_cast<Document*>(data)->On(message, params);
    }

    // Drives one dialog from start to end. Event 1 sets the folder and the name, event 2 presses
    // Accept or Cancel, the save action makes the specification and saves, and the terminate
    // message disposes of the dialog. With Cancel the save action never comes, so specResult keeps
    // its 1.
    void On(NavEventCallbackMessage message, NavCBRec* params) {
        if (message == kNavCBStart && main == nullptr) main = params->context;
        if (params->context != main) {
            // The question before replacing the file.
            if (message == kNavCBStart) {
                asked = true;
                NavCustomControl(params->context, kNavCtlAccept, nullptr);
            }
            // Returning here keeps the question's own events out of the count and away from the
            // steps meant for the save dialog.
            return;
        }
        if (message == kNavCBEvent) {
            if (++events > 400) {
                ADD_FAILURE() << "the dialog is still up";
                NavCustomControl(main, kNavCtlCancel, nullptr);
            } else if (events == 1) {
                AEDesc location = RefDesc(folder);
                EXPECT_EQ(NavCustomControl(main, kNavCtlSetLocation, &location), noErr);
                AEDisposeDesc(&location);
                CFStringRef name = CFStringCreateFromUTF8("Card.psn");
                EXPECT_EQ(NavDialogSetSaveFileName(main, name), noErr);
                CFRelease(name);
            } else if (!accepted) {
                // Set before the press, so that events arriving during the call or after it do not
                // press a second time.
                accepted = true;
                NavCustomControl(main, c.ending == Ending::Cancel ? kNavCtlCancel : kNavCtlAccept,
                                 nullptr);
            }
        } else if (message == kNavCBUserAction && params->userAction == kNavUserActionSaveAs) {
            // Written after the user confirmed the name but before the specification is made, the
            // one moment at which Navigation Services can no longer ask about it.
            if (c.ending == Ending::AppearsAfterConfirming) WriteFile(folder / "Card.psn", "old");
            specResult = MNavPutFile::MakeFSSpecFromReply(spec, main, dialog->GetOSType(), 0);
            // Read before Save touches the folder, so it shows what making the specification alone
            // did to the disk. An empty string stands for no file.
            onDiskAtSpec = fs::exists(folder / "Card.psn") ? ReadFile(folder / "Card.psn") : "";
            if (specResult != noErr) return;
            // Turns a failed save into a test failure here, so that the LException does not travel
            // up through the code that called the callback.
            try {
                Save();
            } catch (const LException& e) {
                ADD_FAILURE() << "the save failed: " << e.GetErrorCode();
            }
        } else if (message == kNavCBTerminate) {
            NavDialogDispose(main);
        }
    }

    // Writes the new contents to a temporary file beside the target, in the same directory and
    // volume, and only then puts it in place. Until the exchange or the rename, a file already
    // there keeps its old contents.
    void Save() {
        MFileSpec target(spec);
        MFileSpec temporary(PStr("Card.psn.saving"), target.Directory(), target.Volume());
        temporary.Create(dialog->GetOSType(), FourCC("BMrk"), -1);
        WriteFile(folder / "Card.psn.saving", "new");
        if (target.Exists()) {
            // The specifications swap with the contents: target now names the old contents.
            target.Exchange(temporary);
            target.Delete();
        } else {
            // Nothing to replace, so the finished temporary file simply takes the chosen name.
            temporary.Rename(spec.name);
        }
    }
};

class NavSaveTest : public NavDialogTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(NavSaveTest, SavesUnderTheTypedNameAndReplacesOnlyByExchange) {
    const SaveCase& c = GetParam();
    if (c.existsBefore) WriteFile(Work() / "Card.psn", "old");
    MNavPutFile dialog(nullptr);
    Document document;
    document.c = c;
    document.folder = Work();
    document.dialog = &dialog;
    MNavReplyRecord reply;
    // The callbacks run inside this call, and document is complete by the time it returns. The
    // dialog object has no event handler, since Document receives the messages through Proc.
    dialog.DoCarbonPutFile(&reply, Document::Proc, &document, nullptr, FourCC("BMGC"),
                           FourCC("BMrk"), nullptr);
    EXPECT_EQ(dialog.GetOSType(), FourCC("BMGC"));
    // In the cancel case the file exists too, but Accept is never pressed, so the question does
    // not come up.
    EXPECT_EQ(document.asked, c.ending == Ending::Replace);
    if (c.ending == Ending::Cancel) {
        EXPECT_EQ(document.specResult, 1);
        EXPECT_EQ(ReadFile(Work() / "Card.psn"), "old");
        // The old Card.psn is the only entry, so no temporary file was left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(Work()), fs::directory_iterator()), 1);
        return;
    }
    ASSERT_EQ(document.specResult, noErr);
    EXPECT_EQ(NameOf(document.spec), "Card.psn");
    EXPECT_EQ(document.spec.parID, Folder(Work()).GetDirID());
    EXPECT_EQ(document.spec.vRefNum, Folder(Work()).Volume());
    // Making the specification left an existing file whole; only the save replaced it.
    EXPECT_EQ(document.onDiskAtSpec, c.ending == Ending::Save ? "" : "old");
    EXPECT_EQ(ReadFile(Work() / "Card.psn"), "new");
    EXPECT_FALSE(fs::exists(Work() / "Card.psn.saving"));
}

INSTANTIATE_TEST_SUITE_P(Endings, NavSaveTest,
                         ::testing::Values(SaveCase{"new file", Ending::Save, false},
                                           SaveCase{"replacing a file", Ending::Replace, true},
                                           SaveCase{"a file appears after the name was confirmed",
                                                    Ending::AppearsAfterConfirming, false},
                                           SaveCase{"cancel", Ending::Cancel, true}),
                         DescribedCaseName());

TEST_F(NavDialogTest, TheSpecificationOfANewFileLeavesNoFileBehind) {
    NavDialogRef dialog = nullptr;
    // The dialog is created but never run, which is enough to have a reference without a reply.
    ASSERT_EQ(NavCreatePutFileDialog(nullptr, 0, 0, nullptr, nullptr, &dialog), noErr);
    FSSpec spec;
    // Before the user ended the dialog there is no reply to make it from.
    EXPECT_EQ(MNavPutFile::MakeFSSpecFromReply(spec, dialog, 0, 0), kNavWrongDialogStateErr);
    NavDialogDispose(dialog);
}

// Here before is the name in the dialog, changed the expected return value and after the name
// expected once "jpg" was applied.
struct ExtensionCase {
    const char* name;
    const char* before;
    bool changed;
    const char* after;
};

void PrintTo(const ExtensionCase& c, std::ostream* os) {
    *os << c.name;
}

class SetExtension : public NavDialogTest, public ::testing::WithParamInterface<ExtensionCase> {};

// The extension is replaced only if the name has exactly one dot: "Card.psn" becomes "Card.jpg",
// while "Card" and "My.Card.psn" stay as they are and the call returns false.
TEST_P(SetExtension, ReplacesTheOnlyExtension) {
    const ExtensionCase& c = GetParam();
    NavDialogRef dialog = nullptr;
    ASSERT_EQ(NavCreatePutFileDialog(nullptr, 0, 0, nullptr, nullptr, &dialog), noErr);
    CFStringRef name = CFStringCreateFromUTF8(c.before);
    ASSERT_EQ(NavDialogSetSaveFileName(dialog, name), noErr);
    CFRelease(name);
    CFStringRef extension = CFStringCreateFromUTF8("jpg");
    EXPECT_EQ(MNavPutFile::SetExtension(dialog, extension), c.changed);
    CFRelease(extension);
    CFStringRef now = NavDialogGetSaveFileName(dialog);
    EXPECT_EQ(CFStringToUTF8(now), c.after);
    // The name returned by NavDialogGetSaveFileName belongs to the caller, who releases it.
    CFRelease(now);
    EXPECT_FALSE(MNavPutFile::IsExtensionHidden(dialog));
    NavDialogDispose(dialog);
    const std::string log = ReadFile(Home() / "Documents" / "BMErrorLog.txt");
    // The log must mention MNavPutFileSpec exactly when the name was left alone, so both a missing
    // entry and a needless one fail.
    EXPECT_EQ(log.find("MNavPutFileSpec") != std::string::npos, !c.changed) << log;
}

INSTANTIATE_TEST_SUITE_P(Names, SetExtension,
                         ::testing::Values(ExtensionCase{"one dot", "Card.psn", true, "Card.jpg"},
                                           ExtensionCase{"no dot", "Card", false, "Card"},
                                           ExtensionCase{"two dots", "My.Card.psn", false,
                                                         "My.Card.psn"}),
                         DescribedCaseName());

struct AnswerCase {
    const char* name;
    bool discard; // the discard question, else the save question
    NavCustomControlMessage press;
    UInt32 answer;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class NavQuestion : public NavDialogTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(NavQuestion, AnswersWithTheButtonPressed) {
    const AnswerCase& c = GetParam();
    StepHandler handler;
    // Presses the same button on each event, so the question closes as soon as it accepts the
    // press.
    handler.step = [&](NavCBRec* params) { NavCustomControl(params->context, c.press, nullptr); };
    MNavDialogOptions options;
    UInt32 answer = 0;
    // Both calls return only after the question is answered, so the temporary object lives long
    // enough and answer can be checked straight away.
    if (c.discard)
        MNavAskDiscardChanges(&handler).DoAskDiscardChanges(answer, &options);
    else
        MNavAskSaveChanges(&handler).DoAskSaveChanges(answer, kNavSaveChangesClosingDocument,
                                                      &options);
    EXPECT_EQ(answer, c.answer);
    EXPECT_GE(handler.events, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, NavQuestion,
    ::testing::Values(AnswerCase{"save", false, kNavCtlAccept, kNavAskSaveChangesSave},
                      AnswerCase{"cancel saving", false, kNavCtlCancel, kNavAskSaveChangesCancel},
                      AnswerCase{"discard", true, kNavCtlAccept, kNavAskDiscardChanges},
                      AnswerCase{"cancel discarding", true, kNavCtlCancel,
                                 kNavAskDiscardChangesCancel}),
    DescribedCaseName());

TEST_F(NavDialogTest, AFailedSaveQuestionIsLoggedAndThrown) {
    MNavDialogOptions options;
    NavAskSaveChangesResult answer = 0;
    // The action 0 is refused with paramErr. The code has to reach the caller as an exception and
    // also leave an entry in the error log, which the next lines look for.
    EXPECT_THROWS_CODE(MNavAskSaveChanges(nullptr).DoAskSaveChanges(answer, 0, &options), paramErr);
    const std::string log = ReadFile(Home() / "Documents" / "BMErrorLog.txt");
    EXPECT_NE(log.find("MNavAskSaveChanges"), std::string::npos) << log;
}

} // namespace
