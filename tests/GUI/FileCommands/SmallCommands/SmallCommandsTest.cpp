// The small application and pane pieces: the Play Sounds toggle and the click sounds it loads,
// the scroll bar that steps by one, the zoom caption, text in and out of descriptors and the
// help command.

#include "GUI/FileCommands/SmallCommands/SLaunchAppCommandAttachment.h"
#include "GUI/FileCommands/SmallCommands/SOpenHelpCommandAttachment.h"
#include "GUI/FileCommands/SmallCommands/SPlaySoundsCommandAttachment.h"
#include "GUI/FileCommands/SmallCommands/SScrollBar.h"
#include "GUI/FileCommands/SmallCommands/SZoomDescriptionAttachment.h"
#include "GUI/FileCommands/SmallCommands/TextDescriptors.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Panes/Buttons/SRadioButton.h"
#include "GUI/Panes/Buttons/SStdButton.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Help/AppleHelp.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Sound/Sound.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MDesktopDB.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Turns a Pascal string into a std::string; the first byte gives the length, so no closing zero is
// needed.
std::string Text(const unsigned char* text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// What a command answers about its menu item. The mark starts at 0xFFFF, which is neither a check
// mark nor none, so a command that leaves it unset doesn't pass for one that cleared it.
struct CommandStatus {
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0xFFFF;
    Str255 name = {};
};

// SCommandStatus holds pointers into got, so the command's answers are in got when
// FindCommandStatus returns. It is asked about its own command number.
CommandStatus StatusOf(SMenuCommandAttachment& command) {
    CommandStatus got;
    SCommandStatus status{&got.enabled, &got.usesMark, &got.mark, got.name, command.GetCommand()};
    command.FindCommandStatus(status);
    return got;
}

// --- Play Sounds ---

class PlaySoundsTest : public ::testing::Test {
protected:
    // The switch and the loaded sounds are static and would carry over into the next test. They
    // are released before the resource files they came from are closed.
    void TearDown() override {
        SPlaySoundsCommandAttachment::SetPlaySounds(false);
        MacResources::CloseAll();
    }

    // Checks that the handle really holds a sound by parsing it into samples. The handle and its
    // master pointer are tested first, as a purged resource has a handle whose pointer is null. A
    // failed ASSERT leaves only this helper, not the test calling it.
    static void ExpectPlayable(Handle sound) {
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(*sound, nullptr);
        SampledSound read;
        EXPECT_EQ(SndReadSampledSound(reinterpret_cast<const UInt8*>(*sound),
                                      size_t(GetHandleSize(sound)), &read),
                  noErr);
        EXPECT_FALSE(read.samples.empty());
    }
};

// Each toggle loads or releases both click sounds, the menu item's mark following; twice
// returns to the first state.
TEST_F(PlaySoundsTest, ToggleSwitchesBothClickSoundsAndTheMark) {
    OpenApplicationResources();
    SPlaySoundsCommandAttachment command(nullptr);
    // Starts from a known state, because ExecuteCommand toggles whatever is set: from off, four
    // runs give on, off, on, off.
    SPlaySoundsCommandAttachment::SetPlaySounds(false);
    for (bool playing : {true, false, true, false}) {
        SCOPED_TRACE(playing);
        command.ExecuteCommand(0);
        EXPECT_EQ(SPlaySoundsCommandAttachment::GetPlaySounds(), playing);
        const CommandStatus status = StatusOf(command);
        EXPECT_TRUE(status.enabled);
        EXPECT_TRUE(status.usesMark);
        EXPECT_EQ(status.mark, playing ? SPlaySoundsCommandAttachment::kCheckMark : 0);
        if (playing) {
            ExpectPlayable(SRadioButton::GetClickSound());
            ExpectPlayable(SStdButton::GetClickSound());
            // The two kinds of button must not share one handle, since each sound is released on
            // its own.
            EXPECT_NE(SRadioButton::GetClickSound(), SStdButton::GetClickSound());
        } else {
            EXPECT_EQ(SRadioButton::GetClickSound(), nullptr);
            EXPECT_EQ(SStdButton::GetClickSound(), nullptr);
        }
    }
}

// Switching on again while on releases the loaded sounds first and loads them anew.
TEST_F(PlaySoundsTest, SwitchingOnTwiceKeepsOneLoadedSoundEach) {
    OpenApplicationResources();
    SPlaySoundsCommandAttachment::SetPlaySounds(true);
    // The second call finds sounds already loaded; both must still be playable afterwards, so
    // neither button may be left with a handle that was released.
    SPlaySoundsCommandAttachment::SetPlaySounds(true);
    EXPECT_TRUE(SPlaySoundsCommandAttachment::GetPlaySounds());
    ExpectPlayable(SRadioButton::GetClickSound());
    ExpectPlayable(SStdButton::GetClickSound());
}

// Buttons made before the command switches the sounds on click with them, and every one is
// silent once it switches them off.
TEST_F(PlaySoundsTest, TheCommandSwitchesTheSoundsOfButtonsThatExist) {
    OpenApplicationResources();
    // A standard push button's layout data: the pane, the control, kind, text traits, title
    // and reference value, big-endian.
    const UInt8 pushData[] = {'P', 'u', 's',  'h',  0, 60, 0,   20,  1, 1, 0, 0, 0, 0, 0,
                              0,   0,   0,    0,    0, 0,  0,   0,   0, 0, 0, 0, 0, 0, 0,
                              0,   0,   0x03, 0xE8, 0, 0,  0,   0,   0, 0, 0, 0, 0, 0, 0,
                              0,   0,   0,    0,    0, 2,  'O', 'K', 0, 0, 0, 0};
    // The fields lie end to end without padding: after 'Push', the bytes 0, 60 and 0, 20 make a
    // pane 60 wide and 20 high. The title carries its length, so one of another length moves the
    // reference value behind it.
    LDataStream pushStream(pushData, SInt32(sizeof pushData));
    SStdButton push(&pushStream);
    const SPaneInfo pane{'Rad ', 32, 32, true, true, {false, false, false, false}, 0, 0, 0, 0};
    SRadioButton radio(pane, 0, FourCharCode('ICN#'), 128, 129, 0);
    // Static so that the lambda can count without a capture; it is set to 0 on its own line
    // because a static keeps its value when the test is repeated in one run.
    static int played = 0;
    played = 0;
    SndSetOutput([](const SampledSound&) { ++played; });
    SPlaySoundsCommandAttachment command(nullptr);
    // Switched off only after both buttons exist, so the toggle that follows turns the sounds on
    // for buttons made earlier.
    SPlaySoundsCommandAttachment::SetPlaySounds(false);
    command.ExecuteCommand(0);
    push.HotSpotResult(1);
    radio.HotSpotResult(1);
    // One click on each button gives 1 + 1 = 2 sounds; the second pair of clicks, after the toggle
    // off, must leave the count at 2.
    EXPECT_EQ(played, 2);
    command.ExecuteCommand(0);
    push.HotSpotResult(1);
    radio.HotSpotResult(1);
    EXPECT_EQ(played, 2);
    // The output function is shared by the whole program, so it is taken out again before other
    // tests play sounds.
    SndSetOutput(nullptr);
}

// Without the sound resources the buttons stay silent and the item carries no mark.
TEST_F(PlaySoundsTest, MissingSoundsLeaveTheButtonsSilent) {
    // The application's resources are deliberately not opened in this test, so neither sound can
    // be found.
    SPlaySoundsCommandAttachment command(nullptr);
    SPlaySoundsCommandAttachment::SetPlaySounds(true);
    // Asking for sounds isn't enough: with nothing loaded the setting still reads as off, and the
    // menu item's mark agrees with it.
    EXPECT_FALSE(SPlaySoundsCommandAttachment::GetPlaySounds());
    EXPECT_EQ(SStdButton::GetClickSound(), nullptr);
    EXPECT_EQ(StatusOf(command).mark, 0);
}

// --- The scroll bar that steps by one ---

class ScrollActions : public LListener {
public:
    void ListenToMessage(MessageT message, void* ioParam) override {
        if (message == msg_ScrollAction)
            values.push_back(static_cast<const SScrollMessage*>(ioParam)->value);
    }
    std::vector<SInt32> values;
};

struct TrackCase {
    const char* name;
    SInt16 part;
    SInt32 start;
    SInt32 trackedValue;      // the value the tracking passes
    SInt32 value;             // the bar's value afterwards
    bool broadcastsTheAction; // left to the framework's tracking
};

class ScrollBarTest : public ::testing::TestWithParam<TrackCase> {};

TEST_P(ScrollBarTest, ArrowsAndPageAreasStepByOne) {
    const TrackCase& c = GetParam();
    const SPaneInfo info{
        FourCC("sbar"), 16, 200, true, true, {false, false, false, false}, 0, 0, 0, 0};
    SScrollBar bar(info, FourCC("valu"), c.start, 0, 10);
    ScrollActions actions;
    bar.AddListener(&actions);
    // The action is called directly, as tracking would call it while the mouse is held, so no real
    // click is needed.
    bar.DoTrackAction(c.part, c.trackedValue);
    EXPECT_EQ(bar.GetValue(), c.value);
    // An arrow or page step changes the value without a scroll action; only the thumb sends one,
    // carrying the tracked value.
    EXPECT_EQ(actions.values,
              c.broadcastsTheAction ? std::vector<SInt32>{c.trackedValue} : std::vector<SInt32>{});
}

// The bar runs from 0 to 10. From 5 an arrow or a page area goes to 4 or 6, and at 0 or 10 the
// step stops at the limit. The thumb dragged to 8 broadcasts 8 while the bar's own value is still
// 5.
INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollBarTest,
    ::testing::Values(TrackCase{"UpArrow", kControlUpButtonPart, 5, 5, 4, false},
                      TrackCase{"DownArrow", kControlDownButtonPart, 5, 5, 6, false},
                      TrackCase{"PageUpLikeAnArrow", kControlPageUpPart, 5, 5, 4, false},
                      TrackCase{"PageDownLikeAnArrow", kControlPageDownPart, 5, 5, 6, false},
                      TrackCase{"UpAtTheMinimum", kControlUpButtonPart, 0, 0, 0, false},
                      TrackCase{"PageDownAtTheMaximum", kControlPageDownPart, 10, 10, 10, false},
                      TrackCase{"ThumbTracksAsEveryBars", kControlIndicatorPart, 5, 8, 5, true}),
    DescribedCaseName());

// --- The zoom caption ---

class CountingCaption : public LPane {
public:
    CountingCaption()
        : LPane(SPaneInfo{
              FourCC("zoom"), 60, 16, true, true, {false, false, false, false}, 0, 0, 0, 0}) {}
    StringPtr GetDescriptor(Str255 out) const override {
        // Copies the length byte and the characters, so "100%" takes 4 + 1 = 5 bytes; the rest of
        // the buffer is left alone.
        std::memcpy(out, mText, size_t(mText[0]) + 1);
        return out;
    }
    void SetDescriptor(ConstStr255Param text) override {
        std::memcpy(mText, text, size_t(text[0]) + 1);
        ++sets;
    }
    int sets = 0;

private:
    Str255 mText = {};
};

class ZoomCaptionTest : public ::testing::Test {
protected:
    void SetUp() override { OpenApplicationResources(); }
    void TearDown() override { MacResources::CloseAll(); }
};

TEST_F(ZoomCaptionTest, ShowsTheFactorAsAPercentageOnlyWhenItsTextChanges) {
    CountingCaption caption;
    auto* zoom =
        new SZoomDescriptionAttachment(&caption, SZoomDescriptionAttachment::kZoomStringsID);
    struct Step {
        double factor;
        const char* shown;
        int sets;
    };
    // The comparison is on the text and not on the factor: 0.501 is a new factor but also reads
    // "50%", so the count stays at 2 until 4.0 brings "400%".
    for (const Step& step : {Step{1.0, "100%", 1}, Step{0.5, "50%", 2}, Step{0.5, "50%", 2},
                             Step{0.501, "50%", 2}, Step{4.0, "400%", 3}}) {
        SCOPED_TRACE(step.factor);
        // The message carries a pointer to a double that isn't const, so the step's factor is
        // copied first.
        double factor = step.factor;
        zoom->ListenToMessage(SZoomDescriptionAttachment::msg_PanelZoomed, &factor);
        Str255 text;
        EXPECT_EQ(Text(caption.GetDescriptor(text)), step.shown);
        EXPECT_EQ(caption.sets, step.sets);
    }
    double other = 2.0;
    // Each of the two calls has one thing wrong: the first a different message with a good factor,
    // the second the right message with no factor.
    zoom->ListenToMessage(SZoomDescriptionAttachment::msg_PanelZoomed + 1, &other);
    zoom->ListenToMessage(SZoomDescriptionAttachment::msg_PanelZoomed, nullptr);
    EXPECT_EQ(caption.sets, 3) << "other messages and a missing factor change nothing";
}

TEST_F(ZoomCaptionTest, MissingFormatLeavesTheCaption) {
    CountingCaption caption;
    // No format string is found under 32000, and the caption must then be left as it is, not
    // emptied.
    auto* zoom = new SZoomDescriptionAttachment(&caption, 32000);
    double factor = 1.0;
    zoom->UpdateDescription(&factor);
    EXPECT_EQ(caption.sets, 0);
}

// --- Text descriptors ---

std::string DataOf(const AEDesc& desc) {
    std::string data(size_t(AEGetDescDataSize(&desc)), '\0');
    if (!data.empty()) AEGetDescData(&desc, data.data(), Size(data.size()));
    return data;
}

TEST(TextDescriptorsTest, StringsBecomeTextOfTheirCharacters) {
    AEDesc desc = {typeNull, nullptr};
    const SInt32 number = 12;
    // The descriptor starts out holding a number, so the first << has to replace both the type and
    // the data and not just fill an empty descriptor.
    ASSERT_EQ(AECreateDesc(typeSInt32, &number, sizeof number, &desc), noErr);
    const char* cText = "Brindle";
    desc << cText;
    EXPECT_EQ(desc.descriptorType, typeChar);
    EXPECT_EQ(DataOf(desc), "Brindle");

    // The escape ends at 'm' because that is no hex digit. A word starting with a to f would be
    // drawn into the escape and spoil the length byte.
    const unsigned char pascal[] = "\x04mark";
    const unsigned char* pText = pascal;
    desc << pText;
    EXPECT_EQ(desc.descriptorType, typeChar);
    EXPECT_EQ(DataOf(desc), "mark");

    // A null C string is written as empty text and isn't an error.
    const char* none = nullptr;
    desc << none;
    EXPECT_EQ(DataOf(desc), "");
    AEDisposeDesc(&desc);
}

// One descriptor to read. The data is a std::string because a number's bytes may contain zeros,
// which would end a C string early.
struct ReadCase {
    const char* name;
    DescType type;
    std::string data;
    std::string read; // the string's characters
};

class TextReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextReadTest, KeepsAtMost255Characters) {
    const ReadCase& c = GetParam();
    AEDesc desc = {typeNull, nullptr};
    ASSERT_EQ(AECreateDesc(c.type, c.data.data(), Size(c.data.size()), &desc), noErr);
    Str255 buffer;
    // Fills the buffer with a pattern whose length byte would be 238, so a read that stores
    // nothing can't pass, not even for the empty text.
    std::memset(buffer, 0xEE, sizeof buffer);
    unsigned char* text = buffer;
    desc >> text;
    EXPECT_EQ(Text(buffer), c.read);
    AEDisposeDesc(&desc);
}

// Kept as a variable because the number case needs its bytes in the machine's own order.
const SInt32 kFortyTwo = 42;

// 255 is the most a Pascal string's length byte can count. From 300 characters, the 200 a's and
// the first 55 b's stay and the other 45 are dropped without an error.
INSTANTIATE_TEST_SUITE_P(
    Descriptors, TextReadTest,
    ::testing::Values(
        ReadCase{"Text", typeChar, "Hello", "Hello"}, ReadCase{"EmptyText", typeChar, "", ""},
        ReadCase{"Text255", typeChar, std::string(255, 'a'), std::string(255, 'a')},
        ReadCase{"Text300KeepsTheFirst255", typeChar, std::string(200, 'a') + std::string(100, 'b'),
                 std::string(200, 'a') + std::string(55, 'b')},
        ReadCase{"NumberCoercedToText", typeSInt32,
                 std::string(reinterpret_cast<const char*>(&kFortyTwo), sizeof kFortyTwo), "42"}),
    DescribedCaseName());

TEST(TextDescriptorsTest, ReadFailuresThrowTheManagersCode) {
    AEDesc list = {typeNull, nullptr};
    ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
    Str255 buffer = {};
    unsigned char* text = buffer;
    // A list can't be turned into text, and the code thrown is the one the coercion gave.
    EXPECT_THROWS_CODE(list >> text, errAECoercionFail);
    unsigned char* none = nullptr;
    // The same list gives paramErr here, not the coercion error, so the missing destination is
    // noticed before any coercion is tried.
    EXPECT_THROWS_CODE(list >> none, paramErr);
    AEDisposeDesc(&list);
}

// --- Help ---

class OpenHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenApplicationResources();
        // The command reports a missing book in the error log, so logging has to be on before it
        // runs.
        CReportError::InitErrorReporting();
        // Replaces the function that would open the page with one that only records the address
        // and reports success. The former one is kept for TearDown.
        mBefore = AHSetURIOpener([this](const std::string& uri) {
            opened.push_back(uri);
            return OSStatus(noErr);
        });
    }
    void TearDown() override {
        // The recording function holds a pointer to this fixture, so it must be gone before the
        // fixture is.
        AHSetURIOpener(mBefore);
        AHRegisterHelpFolder("");
        CReportError::TerminateErrorReporting();
        MacResources::CloseAll();
    }

    // Built with the fixture, before SetUp runs, so the error log is started inside the temporary
    // home.
    TemporaryHome mHome{"bm-openhelp"};
    AHURIOpener mBefore;
    std::vector<std::string> opened;
};

TEST_F(OpenHelpTest, OpensTheBooksTitlePageOrLogsWhyNot) {
    const std::filesystem::path folder = mHome.Root() / "Help";
    // The folder is registered before it exists; the book is added later without registering it
    // again.
    AHRegisterHelpFolder(folder.string());
    SOpenHelpCommandAttachment command(2000, nullptr);
    command.ExecuteCommand(0);
    EXPECT_TRUE(opened.empty()) << "no book yet";
    EXPECT_NE(mHome.ErrorLogText().find("SOpenHelpCommandAttachment"), std::string::npos);

    std::filesystem::create_directories(folder / "Brindlemark Help");
    std::ofstream(folder / "Brindlemark Help" / "index.html") << "<html></html>";
    // The same command object now succeeds, so the earlier failure must not be remembered.
    command.ExecuteCommand(0);
    ASSERT_EQ(opened.size(), 1u);
    // The space in the book's name becomes %20, while the folder's path is compared as it stands
    // and so must contain nothing that needs escaping.
    EXPECT_EQ(opened[0], "file://" + folder.string() + "/Brindlemark%20Help/index.html");
}

// --- Launching another application ---

class LaunchAppTest : public ToolboxFileTest::FileTest {
protected:
    static constexpr OSType kEditor = FourCC("Edtr");
    static constexpr CommandT kCommand = 4321;

    // A program that leaves a file behind when it runs, known to the desktop database under the
    // signature.
    fs::path RegisterProgram(OSType signature) {
        // Returns the path of the file the program leaves when run, not the path of the program.
        const fs::path program = Work() / "editor";
        std::ofstream(program) << "#!/bin/sh\ntouch \"" << (Work() / "ran").string() << "\"\n";
        // The script needs the execute permission, or it couldn't be started.
        fs::permissions(program, fs::perms::owner_all);
        const MFileSpec spec = In(Work(), "editor");
        MDesktopDB(spec.Volume()).AddAPPL(spec, signature);
        return Work() / "ran";
    }

    // The program runs as a process of its own, so its file may appear after ExecuteCommand has
    // returned. Waits up to 200 * 25 ms = 5 seconds and stops as soon as the file is there.
    static bool AppearsSoon(const fs::path& path) {
        for (int tries = 0; tries < 200 && !fs::exists(path); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return fs::exists(path);
    }
};

TEST_F(LaunchAppTest, AnApplicationNotFoundLeavesTheCommandDisabled) {
    SLaunchAppCommandAttachment command(kCommand, nullptr, FourCC("None"));
    EXPECT_FALSE(command.WasFound());
    EXPECT_FALSE(StatusOf(command).enabled);
    // Running the command with no application found must simply return.
    command.ExecuteCommand(0);
}

TEST_F(LaunchAppTest, AFoundApplicationIsStarted) {
    const fs::path ran = RegisterProgram(kEditor);
    SLaunchAppCommandAttachment command(kCommand, nullptr, kEditor);
    EXPECT_TRUE(command.WasFound());
    EXPECT_TRUE(StatusOf(command).enabled);
    command.ExecuteCommand(0);
    EXPECT_TRUE(AppearsSoon(ran));
}

// The application's resources name the application of the command in place of the signature
// the command was made with.
TEST_F(LaunchAppTest, TheResourcesReplaceTheSignature) {
    RegisterProgram(kEditor);
    const MFileSpec file = In(Work(), "Resources");
    FSpCreateResFile(&file, FourCC("BMrk"), FourCC("rsrc"), 0);
    // The opened file becomes the current resource file, so both AddResource calls below put their
    // resources in it.
    const SInt16 refNum = FSpOpenResFile(&file, fsRdWrPerm);
    ASSERT_GT(refNum, 0);
    Handle data = NewHandle(6);
    // Only the first four bytes, Edtr, make up the signature; the two after them must be ignored.
    std::memcpy(*data, "Edtr..", 6);
    // The resource's number is the command's number, 4321, and that is how the command finds its
    // entry. AddResource takes over the handle, so it isn't disposed of here.
    AddResource(data, SLaunchAppCommandAttachment::kSignatureType, SInt16(kCommand), nullptr);
    SLaunchAppCommandAttachment command(kCommand, nullptr, FourCC("None"));
    EXPECT_EQ(command.GetSignature(), kEditor);
    // Nothing is registered under None, so finding an application shows that the signature from
    // the resource was the one looked up.
    EXPECT_TRUE(command.WasFound());
    // Three bytes can't hold a signature of four, so the next command keeps the one it was made
    // with.
    Handle shortData = NewHandle(3);
    AddResource(shortData, SLaunchAppCommandAttachment::kSignatureType, SInt16(kCommand + 1),
                nullptr);
    SLaunchAppCommandAttachment keeps(kCommand + 1, nullptr, FourCC("None"));
    EXPECT_EQ(keeps.GetSignature(), FourCC("None")) << "too short to name one";
}

} // namespace
