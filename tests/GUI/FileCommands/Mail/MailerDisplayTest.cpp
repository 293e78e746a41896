// The mailer and the script runner on a virtual display, where their alerts show: the script
// runner's steps over a test scripting component, and the mailer handing files to a stand-in
// of the desktop's mail composer script and to the real one of xdg-utils, whose test handler
// receives the mailto: address.

#include "MailTestSupport.h"

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/FileCommands/Mail/SMailer.h"
#include "GUI/Panes/AppleScriptRunner/ScriptResponse.h"

#include "Platform/Core/Gestalt.h"
#include "Platform/Core/LException.h"
#include "Platform/OSA/OSA.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <memory>

namespace {

using namespace DocumentTest;
using namespace MailTest;
using ToolboxFileTest::PStr;
using ToolboxFileTest::WriteFile;

// The string takes its length from the descriptor's byte count and is then filled in place, so the
// data needs no terminator and an empty descriptor gives an empty string.
std::string TextOf(const AEDesc& desc) {
    std::string text(size_t(AEGetDescDataSize(&desc)), '\0');
    AEGetDescData(&desc, text.data(), Size(text.size()));
    return text;
}

// A compiled script's component: it loads script data as it is, and answers the subroutine
// event with the error the test chooses, noting the event's handler name and direct object.
struct TestScripts {
    // What the subroutine event returns. The error number and message below are handed out when
    // the runner asks for the script's error, so a case can let the two differ.
    OSAError answer = noErr;
    SInt16 errorNumber = 0;
    std::string errorMessage;
    std::string loaded;
    std::string handler;
    std::string directObject;
    // The script loaded and not yet disposed of, or kOSANullScript when there is none; the test
    // reads it to see that the runner gave the script back.
    OSAID live = kOSANullScript;

    // Each selector has its own argument structure behind params.arguments, so a case must cast to
    // the one that belongs to its selector.
    ComponentResult Call(ComponentParameters& params) {
        switch (params.what) {
        case kComponentOpenSelect:
        case kComponentCloseSelect:
            return noErr;
        // The ID 7 is arbitrary but must differ from kOSANullScript; it is kept in live so that
        // the dispose request can be matched against it.
        case kOSASelectLoad: {
            auto& a = *static_cast<OSALoadArguments*>(params.arguments);
            loaded = TextOf(*a.scriptData);
            *a.resultingScriptID = live = 7;
            return noErr;
        }
        case kOSASelectDoEvent: {
            auto& a = *static_cast<OSADoEventArguments*>(params.arguments);
            AEDesc name, object;
            if (AEGetParamDesc(a.theAppleEvent, MScriptRunner::keyASSubroutineName, typeChar,
                               &name) == noErr)
                handler = TextOf(name);
            // The wild card takes the direct object in whatever type the runner gave it, while the
            // handler name above is asked for as text.
            if (AEGetParamDesc(a.theAppleEvent, keyDirectObject, typeWildCard, &object) == noErr)
                directObject = TextOf(object);
            AEDisposeDesc(&name);
            AEDisposeDesc(&object);
            return answer;
        }
        case kOSASelectScriptError: {
            auto& a = *static_cast<OSAScriptErrorArguments*>(params.arguments);
            // The error number goes out as a 16-bit integer; any other selector is answered with
            // the message text.
            if (a.selector == kOSAErrorNumber)
                return AECreateDesc(typeSInt16, &errorNumber, sizeof errorNumber,
                                    a.resultingErrorDescription);
            return AECreateDesc(typeChar, errorMessage.data(), Size(errorMessage.size()),
                                a.resultingErrorDescription);
        }
        case kOSASelectDispose:
            // Disposing of an ID that was not handed out is refused. As live is cleared on
            // success, a second dispose of script 7 is refused as well.
            if (static_cast<OSADisposeArguments*>(params.arguments)->scriptID != live)
                return paramErr;
            live = kOSANullScript;
            return noErr;
        default:
            return badComponentSelector;
        }
    }

    // The component's routine is a plain function with no object of its own, so it reaches the
    // current case's scripts through this pointer. It must be set before the runner opens the
    // component, as Routine follows it unchecked.
    static inline TestScripts* sCurrent = nullptr;
    static ComponentResult Routine(ComponentParameters* params, ComponentInstance) {
        return sCurrent->Call(*params);
    }
};

// A runner that counts the turns it is given.
class CountingRunner : public MScriptRunner {
public:
    // Replaces the base class's turn with a count, so the test can expect an exact number of them.
    void Yield() override { ++yields; }
    int yields = 0;
};

class MailerTest : public DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        UseTestDesktop(true);
        StubAnswers(0);
        // The records are files that outlive the process that wrote them, so old ones go first, or
        // a test could read the result of an earlier run.
        fs::remove(StubRecord());
        fs::remove(HandlerRecord());
        SMailer::SetTimeLimit(30000);
    }
    void TearDown() override {
        // The limit is static and one test shortens it to 500, so it is put back here even when
        // that test stops at a failed assertion.
        SMailer::SetTimeLimit(30000);
        DocumentFixture::TearDown();
    }

    // The script path is expected to follow the desktop chosen at this moment, so UseTestDesktop
    // has to be called before this, not after.
    std::unique_ptr<SMailer> MakeMailer() {
        return std::make_unique<SMailer>(Folder(Work()), PStr("send_attachment"));
    }
    // A file of the work folder holding the text.
    MFileSpec Attachment(const std::string& name) {
        WriteFile(Work() / name, "attached");
        return In(Work(), name);
    }
    // A file whose resource fork holds the resource.
    MFileSpec ScriptFile(const std::string& name, ResType type, const std::string& data) {
        // The type is left to the caller so that the same steps make a fork with a compiled script
        // and one without.
        MFileSpec file = In(Work(), name);
        file.CreateResFile(FourCC("osas"), FourCC("ToyS"), smSystemScript);
        MResFile fork(file, fsRdWrPerm);
        Handle h = NewHandle(Size(data.size()));
        std::memcpy(*h, data.data(), data.size());
        // AddResource makes the handle part of the resource file, so it is not disposed of here.
        fork.AddResource(h, type, 128, nullptr, true);
        return file;
    }
};

struct RunCase {
    const char* name;
    bool componentManager;
    // "script": a fork with a compiled script, "other": a fork without one, "none": no file.
    const char* file;
    // What the component returns for the subroutine event; it has no effect in the cases that fail
    // before a script is loaded.
    OSAError answer;
    // 0 asks for no alert. The last two cases have the same error, -2753, and differ in this
    // alone: both throw, but one shows an alert.
    SInt16 alertID;
    // The code of the LException expected, with noErr for none.
    OSErr thrown;
    bool alert;
};

TEST_F(MailerTest, TheScriptRunnerCallsTheHandlerAndReportsTheScriptsErrors) {
    const RunCase cases[] = {
        {"no Component Manager", false, "script", noErr, 3002, MScriptRunner::kNoComponentManager,
         false},
        {"no file", true, "none", noErr, 3002, fnfErr, false},
        {"no compiled script in the fork", true, "other", noErr, 3002, resNotFound, false},
        {"the handler runs", true, "script", noErr, 3002, noErr, false},
        {"no such handler", true, "script", MScriptRunner::errAEEventNotHandled, 3002,
         MScriptRunner::errAEEventNotHandled, false},
        {"an error of the script", true, "script", -2753, 3002, -2753, true},
        {"an error of the script, no alert wanted", true, "script", -2753, 0, -2753, false},
    };
    // The type and generic subtype are what the runner looks for, so its connection ends at
    // TestScripts::Routine.
    const ComponentDescription description{kOSAComponentType, kOSAGenericScriptingComponentSubtype,
                                           0, 0, 0};
    const Component component =
        RegisterComponent(&description, &TestScripts::Routine, 0, nullptr, nullptr, nullptr);
    const MFileSpec withScript = ScriptFile("abcd send", FourCC("scpt"), "compiled");
    const MFileSpec without = ScriptFile("wxyz send", FourCC("TEXT"), "not a script");
    const MFileSpec missing = In(Work(), "gone");
    // The length 8 counts the characters of the text without its terminator.
    const MAEDesc object(typeChar, "the file", 8);
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestScripts scripts;
        // The script's error is set in the successful cases too. There the response must still
        // hold 0, so the runner may fetch the error only after a failure.
        scripts.answer = c.answer;
        scripts.errorNumber = -2753;
        scripts.errorMessage = "The variable mail is not defined.";
        TestScripts::sCurrent = &scripts;
        GestaltTesting::SetComponentManagerPresent(c.componentManager);
        const std::string file = c.file;
        const MFileSpec& script = file == "script"  ? withScript
                                  : file == "other" ? without
                                                    : missing;
        // Noted before the run, because reading a script means opening its resource fork, which
        // can change the current resource file.
        const SInt16 current = CurResFile();
        CountingRunner runner;
        ScriptResponse response;
        AlertAnswers alerts;
        OSErr thrown = noErr;
        {
            // The inner block ends the ticker with the run, before anything is checked.
            StNestedLoopTicker ticker;
            try {
                runner.RunAppleScript(script, PStr("send_attachment"), object, response, c.alertID);
            } catch (const LException& e) {
                thrown = OSErr(e.GetErrorCode());
            }
        }
        // Put back ahead of the checks, since a failed assertion leaves the test at once and would
        // leave later tests without a Component Manager.
        GestaltTesting::SetComponentManagerPresent(true);
        EXPECT_EQ(thrown, c.thrown);
        ASSERT_EQ(alerts.Shown().size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(alerts.Shown()[0].icon, 2) << "a caution alert";
            EXPECT_EQ(alerts.Shown()[0].first, "-2753");
            EXPECT_EQ(alerts.Shown()[0].second, "The variable mail is not defined.");
        }
        // In the other cases no script reaches the component, so there is nothing noted to
        // compare.
        if (file == "script" && c.componentManager) {
            EXPECT_EQ(scripts.loaded, "compiled");
            EXPECT_EQ(scripts.handler, "send_attachment");
            EXPECT_EQ(scripts.directObject, "the file");
            EXPECT_EQ(scripts.live, kOSANullScript) << "the script is given back";
            EXPECT_EQ(runner.yields, 3);
            // The exception carries the event's answer, but the response carries the number the
            // component gives. For the missing handler these differ: errAEEventNotHandled is
            // thrown and the response holds -2753.
            EXPECT_EQ(response.ErrorNumber(), c.answer == noErr ? 0 : -2753);
        }
        EXPECT_EQ(CurResFile(), current) << "the current resource file as it was";
    }
    // The scripts it pointed to lived in the loop body and are gone.
    TestScripts::sCurrent = nullptr;
    EXPECT_EQ(UnregisterComponent(component), noErr);
}

struct SendCase {
    const char* name;
    // The exit status of the composer is also the error code: a status of 4 is thrown as 4 and
    // shown in the alert as "4".
    int status;
    const char* message;
    // Above 0 it also makes the test lower the time limit to 500, so that the composer is still
    // asleep when the limit passes.
    int sleepSeconds;
    OSErr thrown;
};

TEST_F(MailerTest, SendingRunsTheComposerWithTheAbsolutePathAndReportsItsFailure) {
    const SendCase cases[] = {
        {"the composer takes the file", 0, "", 0, noErr},
        {"the composer fails", 4, "no mail program is set up", 0, 4},
        {"the composer does not end in time", 0, "", 5, SMailer::kScriptTimedOut},
    };
    // One mailer serves all the cases, so a failed or timed-out send must leave it able to send
    // again.
    const std::unique_ptr<SMailer> mailer = MakeMailer();
    ASSERT_TRUE(SMailer::Available());
    EXPECT_EQ(SMailer::Mailer(), mailer.get());
    EXPECT_EQ(mailer->ScriptPath(), (StubFolder() / "xdg-email").string());
    // A name that would read as an option were it not an absolute path.
    const MFileSpec file = Attachment("--help & more.jpg");
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(StubRecord());
        StubAnswers(c.status, c.message, c.sleepSeconds);
        SMailer::SetTimeLimit(c.sleepSeconds > 0 ? 500 : 30000);
        ScriptResponse response;
        AlertAnswers alerts;
        OSErr thrown = noErr;
        const auto start = std::chrono::steady_clock::now();
        {
            StNestedLoopTicker ticker;
            try {
                mailer->SendFile(file, response);
            } catch (const LException& e) {
                thrown = OSErr(e.GetErrorCode());
            }
        }
        // The slow composer sleeps for 5 seconds, so staying below 4 shows that the mailer did not
        // wait for it to end.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        EXPECT_EQ(thrown, c.thrown);
        EXPECT_EQ(Lines(ReadText(StubRecord())),
                  (std::vector<std::string>{"--attach", (Work() / "--help & more.jpg").string()}));
        ASSERT_EQ(alerts.Shown().size(), c.thrown != noErr ? 1u : 0u);
        if (c.thrown != noErr) {
            EXPECT_EQ(alerts.Shown()[0].icon, 2) << "a caution alert";
            EXPECT_EQ(alerts.Shown()[0].first, std::to_string(c.thrown));
            EXPECT_EQ(alerts.Shown()[0].second, c.message) << "the first line of its errors";
            EXPECT_EQ(response.ErrorNumber(), c.thrown);
            EXPECT_EQ(Title(response.ErrorMessage()), c.message);
        }
    }
}

TEST_F(MailerTest, TheDesktopsComposerHandsTheAttachmentToTheMailHandler) {
    // Undoes the choice made in SetUp, and has to come before the mailer is made.
    UseTestDesktop(false);
    const std::unique_ptr<SMailer> mailer = MakeMailer();
    ASSERT_TRUE(SMailer::Available());
    EXPECT_EQ(mailer->ScriptPath(), "/usr/bin/xdg-email");
    const MFileSpec file = Attachment("Card & Note 100%.jpg");
    {
        AlertAnswers alerts;
        StNestedLoopTicker ticker;
        EXPECT_NO_THROW(mailer->SendFile(file));
        EXPECT_TRUE(alerts.Shown().empty());
    }
    // The composer may end before the handler it starts has written its record, so the line is
    // waited for.
    const std::vector<std::string> handled = Lines(AwaitLine(HandlerRecord()));
    ASSERT_EQ(handled.size(), 1u);
    const std::string& address = handled[0];
    const std::string attach = "mailto:?attach=";
    // Searching backwards from position 0 can match only there, which makes this a test of how the
    // address starts.
    ASSERT_EQ(address.rfind(attach, 0), 0u) << address;
    const std::string escaped = address.substr(attach.size());
    // A bare & would begin another field of the address and cut the path short. The % of the name
    // needs escaping too: "100%.jpg" has to travel as "100%25.jpg" for the decoding below to give
    // the name back.
    EXPECT_EQ(escaped.find(' '), std::string::npos) << escaped;
    EXPECT_EQ(escaped.find('&'), std::string::npos) << escaped;
    EXPECT_EQ(PercentDecoded(escaped), (Work() / "Card & Note 100%.jpg").string());
}

// The initialiser registers the environment before main runs, so its setup comes ahead of the
// first test. GoogleTest owns the object and deletes it.
const auto* const sTestDesktop = testing::AddGlobalTestEnvironment(new TestDesktop);

} // namespace
