/*
 * Exercises a chain of exception handlers that link themselves through SExceptionHandler::sCurrent
 * when built and unlink when destroyed. HandleKnownExceptions asks the innermost handler first;
 * one that cannot help passes the error upstream together with the operation name it was given,
 * and the answer is false if nobody takes it. The default and memory handlers turn an error number
 * into a message, from a resource with that id or from string list 1030, and report it. Most tests
 * record that report through Recording, and the last one lets the real alert run.
 */
#include "GUI/FileCommands/ExceptionHandlers/ErrorMessageResource.h"
#include "GUI/FileCommands/ExceptionHandlers/SDefaultExceptionHandler.h"
#include "GUI/FileCommands/ExceptionHandlers/SExceptionHandler.h"
#include "GUI/FileCommands/ExceptionHandlers/SMemoryExceptionHandler.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A Pascal string made from ordinary text: a length byte, then the characters, so "Print" is
// stored as 5 and five letters. The text may have at most 255 bytes, which is what the length byte
// can count and the array can hold. The pointer it converts to is good for as long as the object
// lives, which for a temporary is the end of the full expression.
struct P {
    explicit P(const std::string& text) {
        s[0] = UInt8(text.size());
        std::memcpy(s + 1, text.data(), text.size());
    }
    operator const unsigned char*() const { return s; }
    unsigned char s[256];
};

std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

constexpr ResType kMessageType = FourCC("Estr");

// The application's resources (alert 1030 and its strings) under a fork of the test's own
// message resources.
class HandlerTest : public testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        OSErr err = noErr;
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        mFork = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mFork, -1);
        // New resources go into the current file, so the fork has to be current before AddMessage
        // is called. It was also opened last, which puts it ahead of the application's resources
        // in a search.
        UseResFile(mFork);
    }
    void TearDown() override {
        CloseResFile(mFork);
        CloseResFile(mResources);
        WindowsReset();
        EventsReset();
        // Handlers local to a test are gone by now, so anything still in sCurrent is a handler
        // that did not unlink itself.
        EXPECT_EQ(SExceptionHandler::sCurrent, nullptr);
    }
    static void AddMessage(SInt16 id, const std::vector<UInt8>& bytes) {
        // After AddResource the handle belongs to the resource file and is not disposed of here.
        // An empty message gives a handle of size 0 and nothing to copy.
        Handle h = NewHandle(Size(bytes.size()));
        if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, kMessageType, id, nullptr);
        ASSERT_EQ(ResError(), noErr);
    }
    // Expected texts are read from the application's own list, so a change of wording there does
    // not break the tests. The index starts at 1, and a missing item gives an empty string.
    static std::string ListItem(SInt16 index) {
        Str255 s;
        GetIndString(s, 1030, index);
        return Text(s);
    }

    SInt16 mResources = -1;
    SInt16 mFork = -1;
};

// What a handler was asked to report.
struct Report {
    std::string operation, message, number, extra;
};

// Keeps the reports of a handler instead of showing its alert.
template <class Handler> class Recording : public Handler {
public:
    Recording() : Handler(1030, kMessageType) {}
    void ReportException(ConstStr255Param operation, ConstStr255Param message,
                         ConstStr255Param number, ConstStr255Param extra) override {
        // Copied into strings of its own, since the arguments are pointers to the caller's text
        // and need not last beyond the call.
        reports.push_back({Text(operation), Text(message), Text(number), Text(extra)});
    }
    std::vector<Report> reports;
};

// A named handler that handles nothing itself but remembers what it was asked.
class Asking : public SExceptionHandler {
public:
    explicit Asking(const char* name) : SExceptionHandler(P(name)) {}
    // Notes the operation before passing the question on, so the list shows the name that arrived
    // from further in, not this handler's own.
    bool HandleException(const LException& exception, ConstStr255Param operation) override {
        asked.push_back(Text(operation));
        return SExceptionHandler::HandleException(exception, operation);
    }
    std::vector<std::string> asked;
};

TEST_F(HandlerTest, HandlersStackAndTheInnermostNameIsReported) {
    EXPECT_FALSE(SExceptionHandler::HandleKnownExceptions(LException(-43))) << "no handler";
    Recording<SMemoryExceptionHandler> application;
    EXPECT_EQ(Text(application.GetOperation()), ListItem(SDefaultExceptionHandler::str_Operation));
    {
        Asking outer("Print");
        {
            Asking inner("Save As");
            EXPECT_EQ(SExceptionHandler::sCurrent, &inner);
            EXPECT_EQ(inner.GetUpstreamHandler(), &outer);
            // The error goes from inner to outer to application. Outer is asked about "Save As"
            // although its own name is "Print", because the innermost name travels along.
            EXPECT_TRUE(SExceptionHandler::HandleKnownExceptions(LException(-43)));
            EXPECT_EQ(inner.asked, std::vector<std::string>{"Save As"});
            EXPECT_EQ(outer.asked, std::vector<std::string>{"Save As"});
        }
        EXPECT_EQ(SExceptionHandler::sCurrent, &outer);
        ASSERT_EQ(application.reports.size(), 1u);
        EXPECT_EQ(application.reports[0].operation, "Save As");
    }
    EXPECT_EQ(SExceptionHandler::sCurrent, &application);
}

TEST_F(HandlerTest, WithoutAHandlerThatKnowsTheErrorTheAnswerIsNo) {
    Asking only("Open");
    EXPECT_FALSE(SExceptionHandler::HandleKnownExceptions(LException(-43)));
    EXPECT_EQ(only.asked, std::vector<std::string>{"Open"});
}

TEST_F(HandlerTest, AHandlerDestroyedOutOfTurnLeavesTheChainWhole) {
    Recording<SDefaultExceptionHandler> application;
    // Built with new because locals are destroyed in reverse order, which would never take the
    // middle one away first. Its removal has to join inner to application, or the chain would lead
    // through a deleted object.
    auto* middle = new Asking("Middle");
    Asking inner("Inner");
    delete middle;
    EXPECT_EQ(SExceptionHandler::sCurrent, &inner);
    EXPECT_EQ(inner.GetUpstreamHandler(), &application);
    EXPECT_TRUE(SExceptionHandler::HandleKnownExceptions(LException(-43)));
    EXPECT_EQ(application.reports.size(), 1u);
}

TEST_F(HandlerTest, ALongOperationNameIsKeptWhole) {
    // 255 characters is the longest name a Pascal string can hold.
    const std::string name(255, 'n');
    Asking handler(name.c_str());
    EXPECT_EQ(Text(handler.GetOperation()), name);
}

struct MessageCase {
    const char* name;
    bool memoryHandler;
    ExceptionCode error;
    // The 'Estr' resource of the error's id; none when empty and absent is set.
    bool present;
    std::vector<UInt8> resource;
    // Empty: the item of list 1030.
    std::string message;
    // When not 0 this item is the expected text and message is ignored.
    SInt16 listItem;
};

class MessageOfAnError : public HandlerTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(MessageOfAnError, IsReportedWithTheErrorNumber) {
    const MessageCase& c = GetParam();
    // The message has to be in the fork before the error is handled, since the handler looks it up
    // then. The cast gives the resource id: error -43 is found under -43.
    if (c.present) AddMessage(SInt16(c.error), c.resource);
    std::vector<Report> reports;
    if (c.memoryHandler) {
        Recording<SMemoryExceptionHandler> handler;
        EXPECT_TRUE(SExceptionHandler::HandleKnownExceptions(LException(c.error)));
        // Taken out before the handler goes out of scope and its reports with it.
        reports = handler.reports;
    } else {
        Recording<SDefaultExceptionHandler> handler;
        EXPECT_TRUE(SExceptionHandler::HandleKnownExceptions(LException(c.error)));
        reports = handler.reports;
    }
    ASSERT_EQ(reports.size(), 1u);
    const std::string expected = c.listItem != 0 ? ListItem(c.listItem) : c.message;
    // Guards against a missing list item, which would make the expected text empty and match an
    // empty message.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(reports[0].message, expected);
    EXPECT_EQ(reports[0].number, std::to_string(c.error));
    EXPECT_EQ(reports[0].extra, "");
}

// A message that claims 200 characters but holds 3 is shown as "Cut". For -108 the memory handler
// gives list item 3 even when a resource "No" exists under that id, while the default handler
// falls back to item 2, as it does for other errors without a message.
INSTANTIATE_TEST_SUITE_P(
    Handlers, MessageOfAnError,
    testing::Values(
        MessageCase{"its own message", false, -43, true, {4, 'G', 'o', 'n', 'e'}, "Gone", 0},
        MessageCase{"no message of its own", false, -43, false, {}, "", 2},
        MessageCase{"an empty message resource", false, -43, true, {}, "", 2},
        MessageCase{"a message cut short", false, -43, true, {200, 'C', 'u', 't'}, "Cut", 0},
        MessageCase{"out of memory", true, -108, false, {}, "", 3},
        MessageCase{"out of memory before its own message", true, -108, true, {2, 'N', 'o'}, "", 3},
        MessageCase{"out of memory at the default handler", false, -108, false, {}, "", 2},
        MessageCase{
            "another error at the memory handler", true, -43, true, {3, 'A', 'n', 'y'}, "Any", 0},
        // The message's id is the low 16 bits of the number.
        MessageCase{"a framework code", false, FourCC("nilP"), false, {}, "", 2}),
    DescribedCaseName{});

TEST(MemoryErrors, AreExactlyTheOutOfMemoryNumbers) {
    for (ExceptionCode error :
         {-13937, -10007, -9403, -6988, -3211, -207, -152, -151, -145, -125, -108, -41})
        EXPECT_TRUE(SMemoryExceptionHandler::IsMemoryError(error)) << error;
    // Mostly close neighbours of the real numbers, such as -107 and -109 around -108 or -150 and
    // -153 around -152 and -151, so a test by range would fail here. The positive 108 checks the
    // sign.
    for (ExceptionCode error : {0, 108, -109, -107, -42, -43, -150, -153, -13938})
        EXPECT_FALSE(SMemoryExceptionHandler::IsMemoryError(error)) << error;
}

TEST(ErrorMessages, AreReadOnlyAsFarAsTheirBytes) {
    Str255 message;
    // The length byte says 3, so the fifth byte is not part of the message. Told that there are 2
    // bytes, the reader has one character left after the length and gives "a"; with 1 byte the
    // message is empty but still valid, and with 0 there is not even a length, so it fails.
    const UInt8 whole[] = {3, 'a', 'b', 'c', 'x'};
    EXPECT_TRUE(ReadErrorMessage(whole, sizeof whole, message));
    EXPECT_EQ(Text(message), "abc");
    EXPECT_TRUE(ReadErrorMessage(whole, 2, message));
    EXPECT_EQ(Text(message), "a");
    EXPECT_TRUE(ReadErrorMessage(whole, 1, message));
    EXPECT_EQ(Text(message), "");
    EXPECT_FALSE(ReadErrorMessage(whole, 0, message));
    EXPECT_FALSE(ReadErrorMessage(nullptr, 4, message));
    EXPECT_EQ(message[0], 0);
}

TEST_F(HandlerTest, TheReportIsTheStopAlertWithItsParameters) {
    SMemoryExceptionHandler application(1030, kMessageType);
    EventRecord key{};
    key.what = keyDown;
    // A key event carries the key code in the second byte and the character in the lowest, here
    // 0x240D for Return. It is put in the queue beforehand because the alert runs inside
    // HandleKnownExceptions and waits there for an answer.
    key.message = (EventMessage(0x24) << 8) | '\r';
    EventsInject(key);
    {
        SExceptionHandler print(P("Print"));
        EXPECT_TRUE(SExceptionHandler::HandleKnownExceptions(LException(-108)));
    }
    EXPECT_EQ(EventsQueueLength(), 0) << "the alert took the Return key";
    EXPECT_EQ(Dialogs::LiveDialogs(), 0);
    Str255 shown;
    // The alert's texts are still set as parameters after it closes, so filling in ^0 to ^3 shows
    // them: operation, message, number and extra. The extra text is empty, which is why the
    // expected line ends in a bar.
    SubstituteParamText(P("^0|^1|^2|^3"), shown);
    EXPECT_EQ(Text(shown),
              "Print|" + ListItem(SDefaultExceptionHandler::str_OutOfMemory) + "|-108|");
}

} // namespace
