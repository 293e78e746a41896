// The note about damaged settings files kept aside: its text for one, two and three names and
// one too long, and the one note the application's resources show (none for no names).

#include "GUI/Application/Preferences/MovedAsideNotice.h"

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The names go in without quotes; text is the whole expected sentence, with the quotes, commas and
// "and" that the function adds.
struct TextCase {
    const char* name;
    std::vector<std::string> kept;
    std::string text;
};

class MovedAsideTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(MovedAsideTextTest, NamesEveryKeptFile) {
    EXPECT_EQ(MovedAsideText("Kept as ^0.", GetParam().kept), GetParam().text);
}

// The last case shows the limit of 255 characters, the most a Pascal string holds: the opening
// words and quote take 9, which leaves 246 of the 300 x's, and the closing quote and full stop are
// cut off.
INSTANTIATE_TEST_SUITE_P(
    Names, MovedAsideTextTest,
    testing::Values(
        TextCase{"one", {"P (damaged)"}, "Kept as \"P (damaged)\"."},
        TextCase{
            "two", {"P (damaged)", "E (damaged)"}, "Kept as \"P (damaged)\" and \"E (damaged)\"."},
        TextCase{"three", {"A", "B", "C"}, "Kept as \"A\", \"B\" and \"C\"."},
        TextCase{"too long", {std::string(300, 'x')}, "Kept as \"" + std::string(246, 'x')}),
    DescribedCaseName());

std::vector<std::string> gShown;
DialogRef gHandled = nullptr;

// Notes the text of each alert that comes up and presses Return to dismiss it.
void AnswerAlert() {
    DialogRef alert = Dialogs::RunningAlert();
    // The idler may run several times while one alert is up. Without the comparison the same note
    // would be recorded and answered more than once.
    if (alert == nullptr || alert == gHandled) return;
    gHandled = alert;
    Str255 shown;
    // Expanding the bare placeholder ^0 gives the parameter text currently set, which is how the
    // names reach the alert.
    SubstituteParamText(reinterpret_cast<const unsigned char*>("\x02^0"), shown);
    gShown.emplace_back(reinterpret_cast<const char*>(shown + 1), shown[0]);
    EventRecord e{};
    e.what = keyDown;
    // The key code 0x24 goes in the second byte and the character 0x0D in the lowest, giving
    // 0x240D for Return.
    e.message = (EventMessage(0x24) << 8) | 0x0D;
    EventsInject(e);
}

TEST(MovedAsideNotice, OneNoteNamesTheKeptFilesAndNoNamesShowNothing) {
    WindowsReset();
    EventsReset();
    OSErr err = noErr;
    const SInt16 resources =
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
    ASSERT_NE(resources, -1) << err;
    // The idler must be in place before the call that shows an alert, since nothing else here
    // presses Return.
    EventsSetNestedLoopIdler(&AnswerAlert);
    gShown.clear();
    {
        StNestedLoopTicker ticker;
        // An empty list returns false and must bring up no alert; the count of one note at the end
        // confirms it.
        EXPECT_FALSE(TellMovedAside({}));
        EXPECT_TRUE(TellMovedAside({"Brindlemark Preferences (damaged)"}));
    }
    // The idler, file, windows and events are put back before the fatal size check, so that a
    // failure there cannot leave them set for another test.
    EventsSetNestedLoopIdler(nullptr);
    CloseResFile(resources);
    WindowsReset();
    EventsReset();
    ASSERT_EQ(gShown.size(), 1u);
    EXPECT_NE(gShown[0].find("\"Brindlemark Preferences (damaged)\""), std::string::npos)
        << gShown[0];
    // A remaining ^0 would mean that the placeholder was never replaced by the names.
    EXPECT_EQ(gShown[0].find("^0"), std::string::npos);
}

} // namespace
