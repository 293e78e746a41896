// The script runner on a system without a scripting component, and its steps over a test
// component registered for the test: results and error messages as text, the result left alone
// when nothing ran, and every script, value and instance given back on every path.

#include "GUI/Panes/AppleScriptRunner/AppleScriptRunner.h"
#include "GUI/Panes/AppleScriptRunner/ScriptResponse.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/OSA/OSA.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

// Sizes the string first and then copies, so the text needs no terminator. A descriptor without
// data gives an empty string, which the run without a value relies on.
std::string TextOf(const AEDesc& desc) {
    std::string text(size_t(AEGetDescDataSize(&desc)), '\0');
    AEGetDescData(&desc, text.data(), Size(text.size()));
    return text;
}

// A scripting component whose language is tiny: "return N" gives the value N, "error" fails
// while running with a message, "nothing" runs without a value, anything else fails to compile.
struct TestLanguage {
    static constexpr OSAError kSyntaxError = -2740;

    int opened = 0;
    int closed = 0;
    // Scripts and values not yet disposed of, by id: the source text or the value's text.
    std::map<OSAID, std::string> live;
    // Starts at 1 and is not reused after a disposal, so no id equals kOSANullScript and a second
    // disposal of the same id finds nothing.
    OSAID nextID = 1;

    OSAID Make(const std::string& text) {
        live[nextID] = text;
        return nextID++;
    }

    // Answers for the component: the selector picks the step, and the arguments are read as that
    // selector's structure. Scripts and values both go through Make, so whatever the runner does
    // not dispose of stays visible in live.
    ComponentResult Call(ComponentParameters& params) {
        switch (params.what) {
        case kComponentOpenSelect:
            ++opened;
            return noErr;
        case kComponentCloseSelect:
            ++closed;
            return noErr;
        case kOSASelectCompile: {
            auto& a = *static_cast<OSACompileArguments*>(params.arguments);
            const std::string source = TextOf(*a.sourceData);
            // rfind at position 0 asks whether the source starts with "return ". A refusal leaves
            // before Make, so a failed compile has no script to dispose of.
            if (source != "error" && source != "nothing" && source.rfind("return ", 0) != 0)
                return kSyntaxError;
            *a.previousAndResultingScriptID = Make(source);
            return noErr;
        }
        case kOSASelectExecute: {
            auto& a = *static_cast<OSAExecuteArguments*>(params.arguments);
            const std::string source = live.at(a.compiledScriptID);
            // Fails before any value is made; the message is fetched by a separate call. Otherwise
            // substr(7) drops the seven characters of "return ", so "return 3" gives the value
            // "3".
            if (source == "error") return errOSAScriptError;
            *a.resultingScriptValueID =
                source == "nothing" ? kOSANullScript : Make(source.substr(7));
            return noErr;
        }
        case kOSASelectDisplay: {
            auto& a = *static_cast<OSADisplayArguments*>(params.arguments);
            const std::string& text = live.at(a.scriptValueID);
            return AECreateDesc(a.desiredType, text.data(), Size(text.size()), a.resultingText);
        }
        case kOSASelectScriptError: {
            auto& a = *static_cast<OSAScriptErrorArguments*>(params.arguments);
            if (a.selector != kOSAErrorMessage) return badComponentSelector;
            const std::string text = "The variable x is not defined.";
            return AECreateDesc(a.desiredType, text.data(), Size(text.size()),
                                a.resultingErrorDescription);
        }
        case kOSASelectDispose:
            // erase gives the number of entries removed, so disposing twice, or of the null
            // script, is answered with paramErr.
            return live.erase(static_cast<OSADisposeArguments*>(params.arguments)->scriptID) == 1
                       ? ComponentResult(noErr)
                       : ComponentResult(paramErr);
        default:
            return badComponentSelector;
        }
    }
};

// TestRoutine is a plain function, so this pointer leads it to the running test's language. It is
// set from SetUp to TearDown, and the component may be called only in that time.
TestLanguage* sLanguage = nullptr;

ComponentResult TestRoutine(ComponentParameters* params, ComponentInstance) {
    return sLanguage->Call(*params);
}

TEST(AppleScriptRunner, WithoutAComponentAnswersParamErrAndLeavesTheResult) {
    EXPECT_FALSE(AppleScriptAvailable());
    AEDesc result;
    ASSERT_EQ(AECreateDesc(typeChar, "before", 6, &result), noErr);
    const char text[] = "return 3";
    EXPECT_EQ(LowRunAppleScript(text, SInt32(sizeof text - 1), &result), paramErr);
    EXPECT_EQ(result.descriptorType, typeChar);
    EXPECT_EQ(TextOf(result), "before");
    AEDisposeDesc(&result);
    EXPECT_EQ(SimpleRunAppleScript(text), paramErr);
}

class AppleScriptRunnerWithComponent : public testing::Test {
protected:
    void SetUp() override {
        sLanguage = &mLanguage;
        const ComponentDescription description{kOSAComponentType, kAppleScriptSubtype,
                                               FourCC("test"), 0, 0};
        mComponent = RegisterComponent(&description, &TestRoutine, 0, nullptr, nullptr, nullptr);
        ASSERT_NE(mComponent, nullptr);
    }
    void TearDown() override {
        // The component goes before the pointer its routine follows is cleared. Afterwards none
        // from this fixture is registered, as the test without a component needs whatever the
        // order of the tests.
        EXPECT_EQ(UnregisterComponent(mComponent), noErr);
        sLanguage = nullptr;
    }

    TestLanguage mLanguage;
    Component mComponent = nullptr;
};

TEST_F(AppleScriptRunnerWithComponent, GivesTheResultOrErrorAsTextAndDisposesOfEverything) {
    struct Case {
        const char* source;
        OSErr status;
        // The result's type and text afterwards; it holds "before" when the run starts.
        DescType type;
        const char* text;
    };
    // "return 3" makes script 1 and value 2, shows the value as "3" and leaves neither behind. A
    // script that fails while running replaces "before" with the message, one without a value
    // leaves a null descriptor, and one that does not compile leaves "before" as it was.
    const Case cases[] = {
        {"return 3", noErr, typeChar, "3"},
        {"error", errOSAScriptError, typeChar, "The variable x is not defined."},
        {"nothing", noErr, typeNull, ""},
        {"retrun 3", TestLanguage::kSyntaxError, typeChar, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ScriptResponse response;
        ASSERT_EQ(AECreateDesc(typeChar, "before", 6, response.Response()), noErr);
        // The counters run on through all the cases, so a run is measured as a difference: one
        // instance opened, and as many closed as opened.
        const int opened = mLanguage.opened;
        EXPECT_EQ(LowRunAppleScript(c.source, SInt32(std::strlen(c.source)), response.Response()),
                  c.status);
        EXPECT_EQ(response.Response().GetType(), c.type);
        EXPECT_EQ(TextOf(response.Response()), c.text);
        EXPECT_EQ(mLanguage.opened, opened + 1);
        EXPECT_EQ(mLanguage.closed, mLanguage.opened);
        EXPECT_TRUE(mLanguage.live.empty());
    }
}

TEST_F(AppleScriptRunnerWithComponent, RunsWithoutAResultDescriptor) {
    EXPECT_EQ(SimpleRunAppleScript("return 3"), noErr);
    EXPECT_EQ(SimpleRunAppleScript("error"), errOSAScriptError);
    // Two runs, two instances closed: the failing one is cleaned up as well, though there is no
    // descriptor to take its message.
    EXPECT_EQ(mLanguage.closed, 2);
    EXPECT_TRUE(mLanguage.live.empty());
}

} // namespace
