/*
 * Checks how menu and application commands get their names, values and status, and where their
 * exceptions go. The fixture builds a small menu bar; Probe commands attached to a Host or an
 * application take their own numbers, and other numbers fall through to the commander itself. A
 * framework exception goes to the handlers at SExceptionHandler::sCurrent under the command's
 * name, while thrown long and int numbers pass them by. What no handler takes reaches the event
 * loop's failure reporter. The handler chain is shared, so a test has to leave it empty.
 */
#include "GUI/Attachments/Commands/SAppCommandAttachment.h"
#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"

#include "GUI/FileCommands/ExceptionHandlers/SExceptionHandler.h"
#include "GUI/FileCommands/ExceptionHandlers/SMemoryExceptionHandler.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/LCommander.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;

// Takes the length from the first byte and keeps the others as they are, so an ellipsis stays the
// single byte C9.
std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

enum : CommandT { cmd_Print = 9, cmd_SaveAs = 40, cmd_Other = 2000 };

// A menu bar with "Print…" (a trailing ellipsis) and "Save…As" (one inside), and string lists
// 1500 (named) and 1501 (unnamed).
class CommandTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // "Save\xC9" and "As" are separate literals because a hex escape takes every hex digit
        // that follows: written together, the A would become part of the number.
        AddBytes("MENU", 128,
                 MenuBytes(128, "File",
                           {{"Print\xC9", 'P'},
                            {"Save\xC9"
                             "As"}}));
        // The numbers stand in item order: item 1 of the menu is cmd_Print, item 2 is cmd_SaveAs.
        AddBytes("Mcmd", 128, CommandBytes({cmd_Print, cmd_SaveAs}));
        AddBytes("MBAR", 128, MenuBarBytes({128}));
        for (SInt16 id : {1500, 1501}) {
            // Two zero bytes are a string list with a count of 0. Only the resource's name matters
            // to these tests.
            Handle h = NewHandle(2);
            (*h)[0] = (*h)[1] = 0;
            // 0E is the length, 14 characters. The literal is split because the E of "Export" is a
            // hex digit too.
            const unsigned char name[] = "\x0E"
                                         "Export Picture";
            AddResource(h, FourCC("STR#"), id, id == 1500 ? name : nullptr);
        }
        // Comes last because the menu bar is built from the resources added above.
        mBar = std::make_unique<LMenuBar>(128);
    }
    void TearDown() override {
        // The menu bar was made after the base fixture was set up, so it goes before that is torn
        // down.
        mBar.reset();
        AppTest::TearDown();
        // A handler still current here would be a dangling pointer for the next test, as handlers
        // live on the stack of the test that made them.
        EXPECT_EQ(SExceptionHandler::sCurrent, nullptr);
    }
    std::unique_ptr<LMenuBar> mBar;
};

struct DescriptorCase {
    const char* name;
    CommandT command;
    ResIDT resID;
    std::string text;
};

class Descriptor : public CommandTest, public testing::WithParamInterface<DescriptorCase> {};

TEST_P(Descriptor, NamesTheCommand) {
    const DescriptorCase& c = GetParam();
    // Room for the longest Pascal string: the length byte and 255 characters.
    unsigned char buffer[256];
    EXPECT_EQ(SMenuCommandAttachment::GetCommandDescriptor(buffer, c.command, c.resID), buffer);
    EXPECT_EQ(Text(buffer), c.text);
}

// The rows fix the order of the sources: the menu item of the command, then the name of string
// list resID, then the number itself. Numbers from 0x20202020 up are shown as four characters; one
// less, 0x2020201F, is the decimal 538976287. The comparison is signed, so 0x80000000 is the
// lowest number and not a four-character one.
INSTANTIATE_TEST_SUITE_P(
    Commands, Descriptor,
    testing::Values(DescriptorCase{"a menu item without its trailing ellipsis", cmd_Print,
                                   cmd_Print, "Print"},
                    DescriptorCase{"an ellipsis inside the item stays", cmd_SaveAs, 1500,
                                   "Save\xC9"
                                   "As"},
                    DescriptorCase{"the menu item before the list name", cmd_Print, 1500, "Print"},
                    DescriptorCase{"the name of the string list", 1500, 1500, "Export Picture"},
                    DescriptorCase{"an unnamed string list", 1501, 1501, "1501"},
                    DescriptorCase{"no string list", 1105, 1105, "1105"},
                    DescriptorCase{"a negative number", -3, -3, "-3"},
                    DescriptorCase{"four characters in curly quotes", FourCC("abcd"), 0,
                                   "\xD4"
                                   "abcd"
                                   "\xD5"},
                    DescriptorCase{"four spaces are characters", 0x20202020, 0, "\xD4    \xD5"},
                    DescriptorCase{"the last plain number", 0x2020201F, 0, "538976287"},
                    DescriptorCase{"the lowest number", CommandT(0x80000000), 0, "-2147483648"}),
    DescribedCaseName{});

// A commander that records what reaches its own handling.
class Host : public LCommander {
public:
    // Has no commander above it, so a command that no attachment takes ends in the two methods
    // below.
    Host() : LCommander(nullptr) {}
    Boolean ObeyCommand(CommandT command, void*) override {
        obeyed.push_back(command);
        return true;
    }
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean&, UInt16&,
                           StringPtr) override {
        asked.push_back(command);
        // Lets a test tell the host's answer from a command that left the status untouched.
        enabled = true;
    }
    std::vector<CommandT> obeyed, asked;
};

// An application command that records its values and answers its status.
class Probe : public SAppCommandAttachment {
public:
    // With answers false the command still takes its number but leaves the status as it was handed
    // over.
    Probe(CommandT command, LCommander* host, bool answers = true)
        : SAppCommandAttachment(command, host), mAnswers(answers) {}
    void ExecuteCommand(SInt32 param) override {
        // Recorded before the action runs, so the value is kept even when the action throws.
        values.push_back(param);
        if (action) action();
    }
    void FindCommandStatus(SCommandStatus& status) override {
        if (!mAnswers) return;
        *status.enabled = true;
        *status.usesMark = true;
        *status.mark = 0x12;
        status.name[0] = 4;
        std::memcpy(status.name + 1, "Done", 4);
    }
    std::vector<SInt32> values;
    std::function<void()> action;

private:
    bool mAnswers;
};

TEST_F(CommandTest, AnApplicationCommandJoinsItsCommanderLastAndOwned) {
    Host host;
    // The host owns its commands, so the tests create them with new and do not delete them. This
    // one is attached first so that the second can be seen to join behind it.
    auto* first = new Probe(cmd_SaveAs, &host);
    auto* probe = new Probe(cmd_Print, &host);
    EXPECT_EQ(probe->GetCommander(), &host);
    EXPECT_EQ(probe->GetOwnerHost(), &host);
    EXPECT_EQ(probe->GetResID(), cmd_Print);
    LAttachment* last = nullptr;
    // List positions count from 1, so with two commands attached the last is at 2.
    host.GetAttachmentsList().FetchItemAt(2, last);
    EXPECT_EQ(last, probe);
    EXPECT_EQ(first->GetMessage(), msg_AnyMessage);
    // The resource id is the number's low 16 bits, taken as signed.
    Probe high(0x0001FFFE, nullptr);
    // 0x0001FFFE leaves FFFE, which is 65534 unsigned and -2 signed. This probe has no commander
    // to own it, so it can live on the stack.
    EXPECT_EQ(high.GetResID(), -2);
}

TEST_F(CommandTest, TheValueIsTheMenuChoiceOrZero) {
    Host host;
    auto* probe = new Probe(cmd_Print, &host);
    // The menu choice alone, as the menu bar hands it over: four bytes and no more.
    auto choice = std::make_unique<SInt32>((130 << 16) | 4);
    EXPECT_TRUE(host.ProcessCommand(cmd_Print, choice.get()));
    EXPECT_TRUE(host.ProcessCommand(cmd_Print, nullptr));
    auto negative = std::make_unique<SInt32>(-5);
    EXPECT_TRUE(host.ProcessCommand(cmd_Print, negative.get()));
    // The first value has 130 in its high 16 bits and 4 in the low ones. A null pointer gives 0,
    // and -5 arrives with its sign.
    EXPECT_EQ(probe->values, (std::vector<SInt32>{(130 << 16) | 4, 0, -5}));
    EXPECT_TRUE(host.obeyed.empty());
    EXPECT_TRUE(host.ProcessCommand(cmd_Other, nullptr));
    EXPECT_EQ(host.obeyed, std::vector<CommandT>{cmd_Other});
    // The other command went to the host, so the probe has still seen just its three values.
    EXPECT_EQ(probe->values.size(), 3u);
}

struct StatusCase {
    const char* name;
    CommandT asked;
    bool answers;
    bool enabled;
    std::string text;
    bool hostAsked;
};

class Status : public CommandTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(Status, IsAnsweredByTheCommandOrTheHost) {
    const StatusCase& c = GetParam();
    Host host;
    new Probe(cmd_Print, &host, c.answers);
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    // Left uninitialised on purpose of the check: the row with a silent command expects an empty
    // name, so ProcessCommandStatus has to clear it before asking.
    Str255 name;
    host.ProcessCommandStatus(c.asked, enabled, usesMark, mark, name);
    EXPECT_EQ(enabled, c.enabled);
    EXPECT_EQ(Text(name), c.text);
    // Probe sets the mark and Host does not, so usesMark shows which of them filled in the status.
    EXPECT_EQ(usesMark, c.answers && !c.hostAsked);
    // A command that stays silent still counts as the one responsible, so the host is not asked in
    // its place.
    EXPECT_EQ(host.asked.size(), c.hostAsked ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Commands, Status,
                         testing::Values(StatusCase{"its own command", cmd_Print, true, true,
                                                    "Done", false},
                                         StatusCase{"a command that does not answer stays disabled",
                                                    cmd_Print, false, false, "", false},
                                         StatusCase{"another command goes to the host", cmd_Other,
                                                    true, true, "", true}),
                         DescribedCaseName{});

TEST_F(CommandTest, AWholeMenuCommandTakesTheNumbersOfItsItems) {
    class Menu : public SAppCommandAttachment {
    public:
        explicit Menu(LCommander* host) : SAppCommandAttachment(500, host) {}
        // Widens the match from the command's own number to 500 up to 509. 510 is the first number
        // outside and has to reach the host.
        bool HandlesCommand(CommandT command) const override {
            return command >= 500 && command < 510;
        }
        // Gets the number that was sent, which ExecuteCommand does not pass on. A command that
        // stands for several items needs it to tell them apart.
        void ExecuteCommandNumber(CommandT command, void*) override { numbers.push_back(command); }
        std::vector<CommandT> numbers;
    };
    Host host;
    auto* menu = new Menu(&host);
    for (CommandT command : {500, 505, 510})
        host.ProcessCommand(command, nullptr);
    EXPECT_EQ(menu->numbers, (std::vector<CommandT>{500, 505}));
    EXPECT_EQ(host.obeyed, std::vector<CommandT>{510});
}

// The bottom of the chain: handles every framework exception and keeps its operation name.
class Bottom : public SExceptionHandler {
public:
    Bottom() : SExceptionHandler(nullptr) {}
    bool HandleException(const LException& exception, ConstStr255Param operation) override {
        // The operation name is copied into a std::string, so the record does not depend on the
        // caller's buffer.
        handled.push_back({Text(operation), exception.GetErrorCode()});
        return true;
    }
    std::vector<std::pair<std::string, ExceptionCode>> handled;
};

TEST_F(CommandTest, AFrameworkExceptionIsReportedUnderTheCommandsName) {
    Bottom bottom;
    Host host;
    auto* print = new Probe(cmd_Print, &host);
    auto* saveAs = new Probe(cmd_SaveAs, &host);
    saveAs->action = [] { LException::Throw(-43); };
    print->action = [&] {
        // While a command runs, its own handler sits in front of bottom; the check at the end of
        // the test shows that it is taken away again.
        EXPECT_NE(SExceptionHandler::sCurrent, &bottom) << "the command's handler is current";
        // The inner failure, -43, is handled within this call, so control comes back and Print can
        // fail in turn with -108. Each is reported under its own command's name, the inner one
        // first.
        host.ProcessCommand(cmd_SaveAs, nullptr);
        LException::Throw(-108);
    };
    EXPECT_TRUE(host.ProcessCommand(cmd_Print, nullptr));
    EXPECT_EQ(bottom.handled,
              (std::vector<std::pair<std::string, ExceptionCode>>{{"Save\xC9"
                                                                   "As",
                                                                   -43},
                                                                  {"Print", -108}}));
    EXPECT_EQ(SExceptionHandler::sCurrent, &bottom);
    EXPECT_TRUE(host.obeyed.empty()) << "a handled command counts as done";
}

// With no handler beneath the command's own, the exception has to reach the caller with its code
// and message unchanged.
TEST_F(CommandTest, AnExceptionNoHandlerTakesLeavesAsItIs) {
    Host host;
    auto* probe = new Probe(cmd_Print, &host);
    probe->action = [] { LException::Throw(-43, "gone"); };
    try {
        host.ProcessCommand(cmd_Print, nullptr);
        // Reached only if ProcessCommand returns, which would mean that the exception was
        // swallowed.
        ADD_FAILURE() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), -43);
        EXPECT_EQ(e.GetErrorMessage(), "gone");
    }
    EXPECT_EQ(SExceptionHandler::sCurrent, nullptr);
}

TEST_F(CommandTest, ErrorNumbersPassTheHandlersWithTheirOwnTypes) {
    Bottom bottom;
    Host host;
    auto* probe = new Probe(cmd_Print, &host);
    // A long is a number for an alert, an int one for the log: neither turns into the other.
    probe->action = [] { throw long(-34); };
    // The inner catch takes the wrong type on purpose. A catch clause does not convert between int
    // and long, so a long passes it; had it been rethrown as an int, it would be swallowed here
    // and EXPECT_THROW would fail.
    EXPECT_THROW(
        try { host.ProcessCommand(cmd_Print, nullptr); } catch (int){}, long);
    probe->action = [] { throw int(829); };
    EXPECT_THROW(
        try { host.ProcessCommand(cmd_Print, nullptr); } catch (long){}, int);
    // Bottom accepts every framework exception it is given, so an empty record shows that plain
    // numbers are not offered to it.
    EXPECT_TRUE(bottom.handled.empty());
    EXPECT_EQ(SExceptionHandler::sCurrent, &bottom);
}

TEST_F(CommandTest, OutOfMemoryInPrintShowsTheAlertNamingTheMenuItem) {
    OSErr err = noErr;
    // The alert and string list 1030 come from the application's resources, so the file stays open
    // until the last string is read.
    const SInt16 application =
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
    ASSERT_NE(application, -1) << err;
    {
        // The block ends the handler's life before the resource file is closed and before TearDown
        // expects an empty chain.
        SMemoryExceptionHandler handler(1030, FourCC("Estr"));
        Host host;
        auto* print = new Probe(cmd_Print, &host);
        print->action = [] { LException::Throw(-108); };
        // Queued beforehand because the alert runs its own event loop inside ProcessCommand, and
        // the test gets no turn until a key dismisses it.
        EventsInject(KeyEvent('\r'));
        EXPECT_TRUE(host.ProcessCommand(cmd_Print, nullptr));
        EXPECT_EQ(EventsQueueLength(), 0) << "the alert ran and took the Return key";
        EXPECT_EQ(Dialogs::LiveDialogs(), 0);
    }
    Str255 outOfMemory, shown;
    GetIndString(outOfMemory, 1030, 3);
    // 0B is the length of the pattern, 11 characters. Filling it in reads back the parameter texts
    // the alert was given: the menu item, the message, the error number and an empty fourth one.
    const unsigned char all[] = "\x0B^0|^1|^2|^3";
    SubstituteParamText(all, shown);
    EXPECT_EQ(Text(shown), "Print|" + Text(outOfMemory) + "|-108|");
    // Without this a missing string would leave both sides of the comparison above equally empty.
    EXPECT_FALSE(Text(outOfMemory).empty());
    CloseResFile(application);
}

// Global because the reporter is a plain function and has no object to write to.
std::vector<std::string> gReported;

// Where the loop's failures arrive; a plain number's type says whether it is for an alert
// (long) or for the log (int).
void Reported(SInt32 code, const char*) {
    try {
        // Rethrows the exception being handled, so the reporter has to be called from within a
        // catch block; with no exception active, this would end the program.
        throw;
    } catch (long number) {
        gReported.push_back("alert " + std::to_string(number));
    } catch (int number) {
        gReported.push_back("log " + std::to_string(number));
    } catch (...) {
        gReported.push_back("failure " + std::to_string(code));
    }
}

TEST_F(CommandTest, WhatACommandPassesOnReachesTheEventLoopByItsType) {
    class App : public LApplication {};
    App app;
    // The application becomes the target so that the keyboard command finds its way to the probe
    // attached to it.
    LCommander::SwitchTarget(&app);
    auto* probe = new Probe(cmd_Print, &app);
    gReported.clear();
    LApplication::SetFailureReporter(Reported);
    const std::vector<std::function<void()>> failures = {
        [] { throw long(-34); }, [] { throw int(829); }, [] { LException::Throw(-43); }};
    for (const auto& failure : failures) {
        probe->action = failure;
        // Command-P is the key of the first item in menu 128, so the probe is reached through the
        // menu and not by a direct call.
        EventsInject(KeyEvent('p', cmdKey));
        EXPECT_NO_THROW(app.ProcessNextEvent());
    }
    // The reporter is a static setting and would otherwise stay in place for later tests.
    LApplication::SetFailureReporter(nullptr);
    EXPECT_EQ(gReported, (std::vector<std::string>{"alert -34", "log 829", "failure -43"}));
    // Menu 128, item 1 gives 128 * 65536 + 1 = 8388609. Three entries show that the loop went on
    // working after each failure.
    EXPECT_EQ(probe->values,
              (std::vector<SInt32>{(128 << 16) | 1, (128 << 16) | 1, (128 << 16) | 1}));
}

} // namespace
