// The file chooser dialogs, driven through their GTK widgets.

#include "Platform/Events/NestedLoops.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Navigation/NavGtkWidgets.h"
#include "Platform/Navigation/NavMenuItems.h"
#include "Platform/Navigation/NavTestSupport.h"
#include "Platform/Navigation/NavigationGtk.h"
#include "Platform/Windows/Windows.h"
#include "Platform/Windows/WindowsGtk.h"
#include "Support/CaseNames.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;
using NavTest::Script;

// Gives each test a temporary home with an empty "work" folder in it, together with the helpers
// that make files there and work the dialogs.
class NavFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        mHome.emplace("bm-nav");
        fs::create_directories(Work());
    }
    void TearDown() override { mHome.reset(); }

    fs::path Work() const { return mHome->Root() / "work"; }

    // Makes a file with the Finder type (none: no sidecar) and the bytes.
    void MakeFile(const std::string& name, OSType type, const std::string& bytes) {
        const fs::path path = Work() / name;
        // Only a file with a type goes through the File Manager; the others are simply written
        // below. A failed ASSERT returns from this helper alone, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        if (type != 0) {
            FSRef folder;
            ASSERT_EQ(
                FSPathMakeRef(reinterpret_cast<const UInt8*>(Work().c_str()), &folder, nullptr),
                noErr);
            // Widens the name byte by byte, which is right for ASCII names only.
            std::u16string unicode(name.begin(), name.end());
            FSSpec spec;
            ASSERT_EQ(FSCreateFileUnicode(&folder, unicode.size(),
                                          reinterpret_cast<const UniChar*>(unicode.data()),
                                          kFSCatInfoNone, nullptr, nullptr, &spec),
                      noErr);
            FInfo info = {};
            // The information is read first so that setting it again changes the type and nothing
            // else.
            ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
            info.fdType = type;
            ASSERT_EQ(FSpSetFInfo(&spec, &info), noErr);
        }
        // For a typed file this writes into the file created above, so the type has to outlast the
        // write.
        TestFiles::WriteFile(path, bytes);
    }

    // The path of the reply's first selected item.
    static std::string FirstPath(const NavReplyRecord& reply) {
        FSRef ref;
        AEKeyword keyword;
        DescType type;
        Size size;
        // Items of an Apple event list are counted from 1. Any failure gives an empty string,
        // which matches no path a test expects.
        if (AEGetNthPtr(&reply.selection, 1, typeFSRef, &keyword, &type, &ref, sizeof ref, &size) !=
            noErr)
            return {};
        UInt8 path[1024];
        return FSRefMakePath(&ref, path, sizeof path) == noErr
                   ? std::string(reinterpret_cast<const char*>(path))
                   : std::string();
    }

    // Clicks the real button instead of sending the response, so the dialog's own handling of the
    // button runs as it would for a user.
    static void Click(NavDialogRef dialog, gint response) {
        GtkWidget* button =
            gtk_dialog_get_widget_for_response(GTK_DIALOG(NavDialogGetGtkDialog(dialog)), response);
        ASSERT_NE(button, nullptr);
        gtk_button_clicked(GTK_BUTTON(button));
    }

    // The chooser may have no current folder, which gives "". Steps compare the result with the
    // work folder to learn whether a folder change has taken effect.
    static std::string CurrentFolder(NavDialogRef dialog) {
        gchar* folder =
            gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(NavDialogGetGtkDialog(dialog)));
        const std::string text = folder != nullptr ? folder : "";
        g_free(folder);
        return text;
    }

    // Optional so that the home is made in SetUp and removed in TearDown, not with the fixture
    // object.
    std::optional<TemporaryHome> mHome;
};

// Compares the first occurrence of each message. It is false when either is missing, so it also
// checks that both were sent.
bool Before(const std::vector<NavEventCallbackMessage>& seen, NavEventCallbackMessage first,
            NavEventCallbackMessage second) {
    const auto a = std::find(seen.begin(), seen.end(), first);
    const auto b = std::find(seen.begin(), seen.end(), second);
    return a != seen.end() && b != seen.end() && a < b;
}

TEST_F(NavFileDialogTest, SaveDialogTakesFolderNameAndFormatFromItsWidgets) {
    NavDialogCreationOptions options;
    ASSERT_EQ(NavGetDefaultDialogCreationOptions(&options), noErr);
    options.saveFileName = CFStringCreateFromUTF8("untitled.psn");
    const void* formats[] = {CFStringCreateFromUTF8("JPEG image")};
    // The array retains its elements through these callbacks, so the string can be released right
    // after.
    options.popupExtension = CFArrayCreate(nullptr, formats, 1, &kCFTypeArrayCallBacks);
    CFRelease(formats[0]);

    Script script;
    NavReplyRecord reply = {};
    // This and chosenType start at 1, a value the test does not expect, so that a callback which
    // never ran cannot pass for one that gave noErr or 0.
    OSErr replyErr = 1;
    std::string chosenFormat;
    OSType chosenType = 1;
    script.step = [&](NavEventCallbackMessage message, NavCBRec* params) {
        NavDialogRef dialog = params->context;
        if (message == kNavCBStart) {
            CFStringRef offered = NavDialogGetSaveFileName(dialog);
            EXPECT_EQ(CFStringToUTF8(offered), "untitled.psn");
            CFRelease(offered);
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(NavDialogGetGtkDialog(dialog));
            // The chooser changes folder asynchronously. The accept click therefore waits in the
            // event branch until the folder reads back as the work folder; an earlier click could
            // name another one.
            gtk_file_chooser_set_current_folder(chooser, Work().c_str());
            gtk_file_chooser_set_current_name(chooser, "Card.psn");
            // The options list a single format, yet it is reached at index 1, because the menu has
            // an entry of the dialog's own before it.
            gtk_combo_box_set_active(GTK_COMBO_BOX(NavDialogGetFormatMenu(dialog)), 1);
        } else if (message == kNavCBPopupMenuSelect) {
            auto* item = static_cast<NavMenuItemSpec*>(params->eventData.eventDataParms.param);
            // The item's name is a Pascal string: byte 0 is the length and the text starts at byte
            // 1.
            chosenFormat.assign(reinterpret_cast<const char*>(item->menuItemName + 1),
                                item->menuItemName[0]);
            chosenType = item->menuType;
        } else if (message == kNavCBEvent && script.events >= 2 &&
                   CurrentFolder(dialog) == Work().string()) {
            Click(dialog, GTK_RESPONSE_ACCEPT);
        } else if (message == kNavCBUserAction) {
            EXPECT_EQ(params->userAction, kNavUserActionSaveAs);
            // The reply is taken while the dialog still exists. The terminate step disposes of the
            // dialog, so after NavDialogRun returns only the reply may be used.
            replyErr = NavDialogGetReply(dialog, &reply);
        } else if (message == kNavCBTerminate) {
            // As the document does: the dialog goes at its end.
            NavDialogDispose(dialog);
        }
    };
    NavDialogRef dialog = nullptr;
    ASSERT_EQ(NavCreatePutFileDialog(&options, FourCC("BMGC"), FourCC("BMrk"), Script::Proc,
                                     &script, &dialog),
              noErr);
    // Released between creating and running the dialog; the start step still has to find the name
    // "untitled.psn".
    CFRelease(options.saveFileName);
    CFRelease(options.popupExtension);
    ASSERT_EQ(NavDialogRun(dialog), noErr);

    EXPECT_GE(script.events, 2);
    // Together these fix the order: start, format choice, accept, user action, and terminate as
    // the last message.
    EXPECT_TRUE(Before(script.seen, kNavCBStart, kNavCBPopupMenuSelect));
    EXPECT_TRUE(Before(script.seen, kNavCBPopupMenuSelect, kNavCBAccept));
    EXPECT_TRUE(Before(script.seen, kNavCBAccept, kNavCBUserAction));
    EXPECT_EQ(script.seen.back(), kNavCBTerminate);
    EXPECT_EQ(chosenFormat, "JPEG image");
    // A format given as a plain string has no file type, so the item reports 0.
    EXPECT_EQ(chosenType, 0u);
    ASSERT_EQ(replyErr, noErr);
    EXPECT_TRUE(reply.validRecord);
    EXPECT_FALSE(reply.replacing);
    // A save reply is in two parts: the selection is the folder, and the file name stands apart in
    // saveFileName.
    EXPECT_EQ(FirstPath(reply), Work().string());
    EXPECT_EQ(CFStringToUTF8(reply.saveFileName), "Card.psn");
    EXPECT_EQ(NavDisposeReply(&reply), noErr);
    // The dialog names the file; it writes nothing.
    EXPECT_TRUE(fs::is_empty(Work()));
}

// The save dialog's "Stationery" box, shown while the options allow stationery (as the default
// options do), is the reply's stationery flag; without the option there is no box.
TEST_F(NavFileDialogTest, TheStationeryBoxIsTheRepliesStationeryFlag) {
    // Checking the box needs the box, so the fourth combination, not allowed but checked, is left
    // out of the loop.
    struct Case {
        bool allowed;
        bool check;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string(c.allowed ? "allowed" : "not allowed") +
                     (c.check ? ", checked" : ""));
        NavDialogCreationOptions options;
        ASSERT_EQ(NavGetDefaultDialogCreationOptions(&options), noErr);
        ASSERT_NE(options.optionFlags & kNavAllowStationery, 0u);
        // The cast makes the complement in the flags' own type, so only the stationery bit is
        // cleared.
        if (!c.allowed) options.optionFlags &= ~NavDialogOptionFlags(kNavAllowStationery);
        Script script;
        NavReplyRecord reply = {};
        bool hadBox = false;
        script.step = [&](NavEventCallbackMessage message, NavCBRec* params) {
            NavDialogRef dialog = params->context;
            GtkWidget* gtkDialog = NavDialogGetGtkDialog(dialog);
            if (message == kNavCBStart) {
                gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(gtkDialog), Work().c_str());
                gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(gtkDialog), "Card.psn");
                GtkWidget* box = NavTest::FindCheckButton(gtkDialog, "Stationery");
                // Noted here and compared after the run, because the terminate step disposes of
                // the dialog and its widgets.
                hadBox = box != nullptr;
                if (box != nullptr && c.check)
                    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), true);
            } else if (message == kNavCBEvent && script.events >= 2 &&
                       CurrentFolder(dialog) == Work().string()) {
                Click(dialog, GTK_RESPONSE_ACCEPT);
            } else if (message == kNavCBUserAction) {
                // As in the test before, the reply must be fetched before terminate, where the
                // dialog goes.
                EXPECT_EQ(NavDialogGetReply(dialog, &reply), noErr);
            } else if (message == kNavCBTerminate) {
                NavDialogDispose(dialog);
            }
        };
        NavDialogRef dialog = nullptr;
        ASSERT_EQ(NavCreatePutFileDialog(&options, FourCC("BMGC"), FourCC("BMrk"), Script::Proc,
                                         &script, &dialog),
                  noErr);
        ASSERT_EQ(NavDialogRun(dialog), noErr);
        EXPECT_EQ(hadBox, c.allowed);
        EXPECT_TRUE(reply.validRecord);
        EXPECT_EQ(bool(reply.isStationery), c.check);
        // Each round gets a new reply, so the round's own one is given back before the next.
        NavDisposeReply(&reply);
    }
}

struct ReplaceCase {
    const char* name;
    bool replace;
};

// Joins the dialog fixture with a parameter, so that one test body covers both answers to the
// question.
class NavReplaceTest : public NavFileDialogTest,
                       public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(NavReplaceTest, AsksBeforeReplacingAndLeavesTheFileAsItIs) {
    ASSERT_NO_FATAL_FAILURE(MakeFile("Card.psn", 0, "old contents"));
    Script script;
    // Captured by reference: it is null while the script is written and set by the create call.
    // The step compares against it, so it has to be set before the first message arrives.
    NavDialogRef dialog = nullptr;
    bool asked = false;
    bool clicked = false;
    script.step = [&](NavEventCallbackMessage message, NavCBRec* params) {
        // The replace question is a dialog of its own that reports to the same callback. A start
        // whose context is not the chooser is therefore the question, and it is answered at once.
        if (message == kNavCBStart && params->context != dialog) {
            asked = true;
            Click(params->context, GetParam().replace ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
            return;
        }
        if (message != kNavCBEvent || params->context != dialog) return;
        // The name and folder are set on the first event. Later events go to the branches below,
        // which wait until the folder has changed.
        if (script.events == 1) {
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(NavDialogGetGtkDialog(dialog));
            gtk_file_chooser_set_current_folder(chooser, Work().c_str());
            gtk_file_chooser_set_current_name(chooser, "Card.psn");
        } else if (!clicked && CurrentFolder(dialog) == Work().string()) {
            // Keeps later ticks from accepting again, which would bring the question up a second
            // time.
            clicked = true;
            Click(dialog, GTK_RESPONSE_ACCEPT);
        } else if (asked && !GetParam().replace) {
            // Still up after the question was declined: the user cancels.
            Click(dialog, GTK_RESPONSE_CANCEL);
        }
    };
    ASSERT_EQ(NavCreatePutFileDialog(nullptr, FourCC("BMGC"), FourCC("BMrk"), Script::Proc, &script,
                                     &dialog),
              noErr);
    ASSERT_EQ(NavDialogRun(dialog), noErr);
    EXPECT_TRUE(asked);
    NavReplyRecord reply = {};
    if (GetParam().replace) {
        // This script does nothing on terminate, so the dialog outlives its run and can be asked
        // for reply and user action until it is disposed of below.
        ASSERT_EQ(NavDialogGetReply(dialog, &reply), noErr);
        EXPECT_TRUE(reply.replacing);
        EXPECT_EQ(CFStringToUTF8(reply.saveFileName), "Card.psn");
        NavDisposeReply(&reply);
    } else {
        // Declining the question and then cancelling the chooser counts as an ordinary cancel: an
        // error code and a record marked invalid.
        EXPECT_EQ(NavDialogGetReply(dialog, &reply), userCanceledErr);
        EXPECT_FALSE(reply.validRecord);
        EXPECT_EQ(NavDialogGetUserAction(dialog), kNavUserActionCancel);
    }
    NavDialogDispose(dialog);
    // Holds for both answers: agreeing to replace only sets a flag in the reply, and the old file
    // stays for the program to deal with.
    EXPECT_EQ(TestFiles::ReadFile(Work() / "Card.psn"), "old contents");
}

INSTANTIATE_TEST_SUITE_P(Answers, NavReplaceTest,
                         ::testing::Values(ReplaceCase{"replace", true},
                                           ReplaceCase{"keep", false}),
                         DescribedCaseName());

// Each tick of a dialog gives the callback its event, then runs the program's nested-loop idler.
TEST_F(NavFileDialogTest, EachTickRunsTheNestedLoopIdlerAfterTheCallback) {
    // Static because the idler is a plain function, made from a lambda that cannot capture
    // anything. Statics survive a repeated run of the test, hence the clear.
    static std::vector<std::string> order;
    static NavDialogRef running;
    order.clear();
    Script script;
    script.step = [&](NavEventCallbackMessage message, NavCBRec*) {
        if (message == kNavCBEvent) order.push_back("event");
    };
    ASSERT_EQ(
        NavCreateGetFileDialog(nullptr, nullptr, Script::Proc, nullptr, nullptr, &script, &running),
        noErr);
    EventsSetNestedLoopIdler([] {
        order.push_back("idle");
        // The idler adds its entry before it looks at the size, so with event, idle, event, idle
        // the fourth entry is its own second call. That call cancels the dialog and ends the run.
        if (order.size() == 4) Click(running, GTK_RESPONSE_CANCEL);
    });
    ASSERT_EQ(NavDialogRun(running), noErr);
    // The idler is global to the program, so it is taken out before other tests run dialogs.
    EventsSetNestedLoopIdler(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"event", "idle", "event", "idle"}));
    NavDialogDispose(running);
}

TEST_F(NavFileDialogTest, OpenDialogAnswersTheSelectedFileOrACancel) {
    ASSERT_NO_FATAL_FAILURE(MakeFile("a.psn", 0, "a"));
    const std::string path = (Work() / "a.psn").string();
    for (const bool open : {true, false}) {
        Script script;
        script.step = [&](NavEventCallbackMessage message, NavCBRec* params) {
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(NavDialogGetGtkDialog(params->context));
            // The selection does not have to show at once, so later events ask for the selected
            // file name and click only when it is the wanted one. The cancel round waits in the
            // same way, so the selection message is sent there too.
            if (message == kNavCBStart) gtk_file_chooser_select_filename(chooser, path.c_str());
            if (message != kNavCBEvent) return;
            gchar* selected = gtk_file_chooser_get_filename(chooser);
            const bool ready = selected != nullptr && path == selected;
            g_free(selected);
            if (ready) Click(params->context, open ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
        };
        NavDialogRef dialog = nullptr;
        ASSERT_EQ(NavCreateGetFileDialog(nullptr, nullptr, Script::Proc, nullptr, nullptr, &script,
                                         &dialog),
                  noErr);
        // A null reply is refused as a bad parameter. With a proper record the error is about
        // state, since the dialog has not run yet.
        EXPECT_EQ(NavDialogGetReply(dialog, nullptr), paramErr);
        NavReplyRecord reply = {};
        EXPECT_EQ(NavDialogGetReply(dialog, &reply), kNavWrongDialogStateErr);
        ASSERT_EQ(NavDialogRun(dialog), noErr);
        // Selecting the entry must be reported before the dialog's end, whichever button ends it.
        EXPECT_TRUE(Before(script.seen, kNavCBSelectEntry, open ? kNavCBAccept : kNavCBCancel));
        if (open) {
            ASSERT_EQ(NavDialogGetReply(dialog, &reply), noErr);
            SInt32 count = 0;
            AECountItems(&reply.selection, &count);
            EXPECT_EQ(count, 1);
            // Unlike a save reply, the selection is the file itself, and saveFileName stays null.
            EXPECT_EQ(FirstPath(reply), path);
            EXPECT_EQ(reply.saveFileName, nullptr);
            NavDisposeReply(&reply);
        } else {
            EXPECT_EQ(NavDialogGetReply(dialog, &reply), userCanceledErr);
            EXPECT_FALSE(reply.validRecord);
        }
        NavDialogDispose(dialog);
    }
}

// One item, the two things that may hide it (the type list and the program's filter), and what
// must follow: whether it is shown and whether the filter was asked at all.
struct FilterCase {
    const char* name;
    const char* file; // in the work folder; "" for the folder "sub"
    OSType fileType;  // 0: no Finder information of its own
    bool listTypes;   // a type list of 'BMGC' only
    bool callbackShows;
    bool shown;
    bool callbackAsked;
};

class NavFilterTest : public NavFileDialogTest, public ::testing::WithParamInterface<FilterCase> {};

// Passed to the filter as its callback data. The answer goes in; the other fields record the call.
// The isFolder field starts as true so that the false expected for files must have been written.
struct FilterSeen {
    bool answer = true;
    int calls = 0;
    DescType type = 0;
    std::string path;
    bool isFolder = true;
};

Boolean RecordingFilter(AEDesc* item, void* info, void* data, NavFilterModes) {
    auto* seen = static_cast<FilterSeen*>(data);
    ++seen->calls;
    seen->type = item->descriptorType;
    FSRef ref;
    UInt8 path[1024];
    // The path stays empty if the item cannot be read as an FSRef, which fails the comparison with
    // the real path.
    if (AEGetDescData(item, &ref, sizeof ref) == noErr &&
        FSRefMakePath(&ref, path, sizeof path) == noErr)
        seen->path = reinterpret_cast<const char*>(path);
    seen->isFolder = static_cast<NavFileOrFolderInfo*>(info)->isFolder;
    return seen->answer;
}

TEST_P(NavFilterTest, ListsWhatTheTypesAndTheProgramsFilterAccept) {
    const FilterCase& c = GetParam();
    std::string path;
    if (*c.file == 0) {
        path = (Work() / "sub").string();
        fs::create_directory(path);
    } else {
        ASSERT_NO_FATAL_FAILURE(MakeFile(c.file, c.fileType, "x"));
        path = (Work() / c.file).string();
    }
    // The list has room for one type, which is all the test needs. It is made for each case but
    // handed to the dialog only when listTypes is set.
    Handle types = NewHandleClear(sizeof(NavTypeList));
    (**reinterpret_cast<NavTypeListHandle>(types)).osTypesCount = 1;
    (**reinterpret_cast<NavTypeListHandle>(types)).osType[0] = FourCC("BMGC");
    FilterSeen seen;
    seen.answer = c.callbackShows;
    NavDialogRef dialog = nullptr;
    ASSERT_EQ(NavCreateGetFileDialog(
                  nullptr, c.listTypes ? reinterpret_cast<NavTypeListHandle>(types) : nullptr,
                  nullptr, nullptr, RecordingFilter, &seen, &dialog),
              noErr);
    // The dialog is not run. Its filter is taken out and asked about one path, which makes the
    // number of callback calls exact.
    GtkFileFilter* filter =
        gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(NavDialogGetGtkDialog(dialog)));
    ASSERT_NE(filter, nullptr);
    GtkFileFilterInfo info = {};
    // Tells GTK which fields of the record are filled in. The filename points into path, so path
    // must live until the filter has answered.
    info.contains = GTK_FILE_FILTER_FILENAME;
    info.filename = path.c_str();
    EXPECT_EQ(bool(gtk_file_filter_filter(filter, &info)), c.shown);
    // The callback is not asked about folders, nor about files the type list has already refused,
    // so those cases expect 0 calls.
    EXPECT_EQ(seen.calls, c.callbackAsked ? 1 : 0);
    if (c.callbackAsked) {
        EXPECT_EQ(seen.type, typeFSRef);
        EXPECT_EQ(seen.path, path);
        EXPECT_FALSE(seen.isFolder);
    }
    NavDialogDispose(dialog);
    DisposeHandle(types);
}

// The folder row has a filter that would hide it, yet it is shown. In the last row the filter
// would show "notes.txt", but the type list settles it first: the file has no 'BMGC' type and is
// hidden.
INSTANTIATE_TEST_SUITE_P(
    Items, NavFilterTest,
    ::testing::Values(FilterCase{"file the filter shows", "card.psn", 0, false, true, true, true},
                      FilterCase{"file the filter hides", "card.psn", 0, false, false, false, true},
                      FilterCase{"folder", "", 0, true, false, true, false},
                      FilterCase{"listed type", "Card", FourCC("BMGC"), true, true, true, true},
                      FilterCase{"unlisted type", "notes.txt", 0, true, true, false, false}),
    DescribedCaseName());

TEST_F(NavFileDialogTest, WithoutFilterOrTypesEveryFileIsListed) {
    NavDialogRef dialog = nullptr;
    ASSERT_EQ(
        NavCreateChooseFileDialog(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &dialog),
        noErr);
    // With nothing to filter by, the chooser gets no filter at all, rather than one that accepts
    // every file.
    EXPECT_EQ(gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(NavDialogGetGtkDialog(dialog))),
              nullptr);
    // A choose dialog without formats has neither a kind menu nor a name to save under, and its
    // controls cannot be used before it runs.
    EXPECT_EQ(NavDialogGetFormatMenu(dialog), nullptr);
    EXPECT_EQ(NavDialogGetSaveFileName(dialog), nullptr);
    EXPECT_EQ(NavCustomControl(dialog, kNavCtlAccept, nullptr), kNavWrongDialogStateErr);
    NavDialogDispose(dialog);
}

// Counts its calls; the dialog's callback data is the script.
int gFilterCalls = 0;
Boolean CountingFilter(AEDesc*, void*, void*, NavFilterModes) {
    ++gFilterCalls;
    return true;
}

// The open dialog's kind menu: the options' items, the first shown; a choice reaches the
// callback with its item, and the list is filtered again by the object filter.
TEST_F(NavFileDialogTest, OpenDialogsKindMenuSendsTheItemChosenAndFiltersAgain) {
    // The literal for "Comma" is split because a hex escape takes in every hex digit after it:
    // "\x05Comma" would read the C as part of the number. The T in "\x04Tabs" is no hex digit, so
    // that one can stay whole.
    const std::vector<NavMenuItemSpec> kinds = {
        NavMenuItemSpec{0, FourCC("csv "), FourCC("TEXT"),
                        "\x05"
                        "Comma"},
        NavMenuItemSpec{0, FourCC("tab "), FourCC("TEXT"), "\x04Tabs"}};
    NavDialogOptions options;
    ASSERT_EQ(NavGetDefaultDialogOptions(&options), noErr);
    // The array is a handle the test owns; it is disposed of at the end, after the dialog that
    // uses it is gone.
    options.popupExtension = NavNewMenuItemArray(kinds);
    ASSERT_NO_FATAL_FAILURE(MakeFile("data.txt", 0, "a\tb"));

    gFilterCalls = 0;
    std::vector<OSType> chosen;
    // -1 marks a start step that never got this far; the check after the run catches that.
    int callsBefore = -1;
    Script script;
    script.step = [&](NavEventCallbackMessage message, NavCBRec* params) {
        NavDialogRef dialog = params->context;
        GtkWidget* menu = NavDialogGetFormatMenu(dialog);
        if (message == kNavCBStart) {
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(menu)), 0);
            gchar* first = gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(menu));
            EXPECT_STREQ(first, "Comma");
            g_free(first);
            GtkFileFilterInfo info = {};
            info.contains = GTK_FILE_FILTER_FILENAME;
            const std::string path = (Work() / "data.txt").string();
            info.filename = path.c_str();
            GtkFileFilter* before =
                gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(NavDialogGetGtkDialog(dialog)));
            // The filter runs once so that its count can be noted. After the new kind is chosen,
            // the same file is put to the new filter, and the count must be exactly one higher,
            // which shows that the object filter was asked again.
            gtk_file_filter_filter(before, &info);
            callsBefore = gFilterCalls;
            // The filter is read back on the next statement, so the choice has to take effect
            // within this call.
            gtk_combo_box_set_active(GTK_COMBO_BOX(menu), 1);
            GtkFileFilter* after =
                gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(NavDialogGetGtkDialog(dialog)));
            EXPECT_NE(after, before) << "a filter of its own, which the chooser runs anew";
            gtk_file_filter_filter(after, &info);
            EXPECT_EQ(gFilterCalls, callsBefore + 1);
            // Cancelling in the start step keeps the run short; it is why NavGetFile returns
            // userCanceledErr below.
            Click(dialog, GTK_RESPONSE_CANCEL);
        } else if (message == kNavCBPopupMenuSelect) {
            auto* item = static_cast<NavMenuItemSpec*>(params->eventData.eventDataParms.param);
            chosen.push_back(item->menuCreator);
            EXPECT_EQ(item->menuType, FourCC("TEXT"));
        }
    };
    NavReplyRecord reply = {};
    // This one call makes, runs and ends the dialog, so the script can reach it only through the
    // context of each message.
    EXPECT_EQ(NavGetFile(nullptr, &reply, &options, Script::Proc, nullptr, CountingFilter, nullptr,
                         &script),
              userCanceledErr);
    // Just one item: showing "Comma" at the start is not reported as a choice.
    EXPECT_EQ(chosen, std::vector<OSType>{FourCC("tab ")});
    EXPECT_GE(callsBefore, 0);
    DisposeHandle(reinterpret_cast<Handle>(options.popupExtension));
}

TEST(NavMenuItems, ARecordListReadsWholeRecordsOnly) {
    // A record is 266 bytes: 2 of version, 4 of creator, 4 of type and 256 for the Pascal string
    // of the name.
    std::string record(266, '\0');
    // The length 11 is given because the text begins with a null byte, at which a plain literal
    // would end. It covers version, creator, type and the name's length byte (2 + 4 + 4 + 1), so
    // the name's characters start at offset 11.
    record.replace(0, 11, std::string("\0\x01tab TEXT\x03", 11));
    record.replace(11, 3, "Tab");
    struct Case {
        const char* name;
        std::string bytes;
        OSErr err;
        size_t items;
    };
    const Case cases[] = {
        {"none", "", noErr, 0},
        {"one", record, noErr, 1},
        {"two", record + record, noErr, 2},
        {"cut short", record.substr(0, 265), paramErr, 0},
        {"a byte over", record + "x", paramErr, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Starts with three items so that old contents show up: every row expects the list to be
        // replaced, and the failing ones expect it empty.
        std::vector<NavMenuItemSpec> items(3);
        EXPECT_EQ(NavReadMenuItems(row.bytes.data(), Size(row.bytes.size()), items), row.err);
        ASSERT_EQ(items.size(), row.items);
        if (row.items == 0) continue;
        // The version's bytes are 00 01, high byte first, so it must read as 1 and not 256.
        EXPECT_EQ(items[0].version, 1);
        EXPECT_EQ(items[0].menuCreator, FourCC("tab "));
        EXPECT_EQ(items[0].menuType, FourCC("TEXT"));
        // Compares four bytes, the length byte and the three characters, so a name without its
        // length would fail.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(items[0].menuItemName), 4), "\x03Tab");
    }
}

} // namespace

namespace {

TEST(NavDialogEvents, TheProgramsWindowsAreUpdatedWhileADialogIsUp) {
    ASSERT_TRUE(WindowsOpenDisplay());
    // A Rect is given as top, left, bottom, right, so this window is 200 wide and 100 high.
    const Rect bounds = {100, 100, 200, 300};
    const unsigned char title[] = {4, 'C', 'a', 'r', 'd'};
    WindowRef window =
        NewCWindow(nullptr, &bounds, title, true, documentProc, kWindowInFront, true, 0);
    ASSERT_NE(window, nullptr);
    Script script;
    int updates = 0;
    script.step = [&](NavEventCallbackMessage message, NavCBRec* params) {
        if (message != kNavCBEvent) return;
        const EventRecord& event = *params->eventData.eventDataParms.event;
        // Other events, and updates of other windows, are passed over; only this window's updates
        // are counted.
        if (event.what == updateEvt && GetWindowFromEventMessage(event.message) == window) {
            ++updates;
            // The pair marks the window as drawn by clearing its update region. Without it the
            // same update would be reported again and the count would mean nothing.
            BeginUpdate(window);
            EndUpdate(window);
            if (updates == 1) {
                // Drawn; a second change comes as a second update.
                const Rect part = {0, 0, 10, 10};
                // Invalidates a 10 by 10 corner in the window's own coordinates, which must
                // produce a further update event.
                InvalWindowRect(window, &part);
            } else {
                // Only the second update cancels the dialog, so the run ends through this line
                // once both updates have reached the callback.
                NavCustomControl(params->context, kNavCtlCancel, nullptr);
            }
        }
    };
    NavDialogRef dialog = nullptr;
    ASSERT_EQ(NavCreateChooseFileDialog(nullptr, nullptr, Script::Proc, nullptr, nullptr, &script,
                                        &dialog),
              noErr);
    ASSERT_EQ(NavDialogRun(dialog), noErr);
    NavDialogDispose(dialog);
    EXPECT_EQ(updates, 2);
    DisposeWindow(window);
}

} // namespace
