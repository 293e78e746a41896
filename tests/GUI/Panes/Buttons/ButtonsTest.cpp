// The program's buttons without a display: the push button's click and its sound, the radio
// buttons' clicks in a group view, their rollover pictures, and titles cut to 255 characters.

#include "GUI/Panes/Buttons/ButtonWindowSupport.h"
#include "GUI/Panes/Buttons/SButton.h"
#include "GUI/Panes/Buttons/SRadioButton.h"
#include "GUI/Panes/Buttons/SStdButton.h"
#include "GUI/Panes/Buttons/SToggleButton.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/LRadioGroupView.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Sound/Sound.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What the buttons did, in order: "sound <samples>" for a click sound, "<message>" for a
// message, with "=<value>" for value messages.
std::vector<std::string> sHeard;

void RecordSound(const SampledSound& sound) {
    sHeard.push_back("sound " + std::to_string(sound.samples.size()));
}

class Recorder : public LListener {
public:
    void ListenToMessage(MessageT message, void* ioParam) override {
        std::string text = std::to_string(message);
        if (message != msg_ControlClicked && message < 3000 && ioParam != nullptr)
            text += "=" + std::to_string(*static_cast<SInt32*>(ioParam));
        sHeard.push_back(text);
    }
};

Handle Sound(SInt16 id) {
    return GetResource(FourCharCode('snd '), id);
}

class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        MenusHeadless::Reset();
        window.reset(OpenButtonWindow());
        ASSERT_NE(window, nullptr);
        SRadioButton::SetClickSound(Sound(7200));
        SStdButton::SetClickSound(Sound(7201));
        SndSetOutput(RecordSound);
        sHeard.clear();
    }
    void TearDown() override {
        window.reset();
        SndSetOutput(nullptr);
        SRadioButton::SetClickSound(nullptr);
        SStdButton::SetClickSound(nullptr);
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
    }

    template <class T> T& Find(PaneIDT id) {
        auto* pane = dynamic_cast<T*>(window->FindPaneByID(id));
        if (pane == nullptr) throw std::runtime_error("no pane of the id and class");
        return *pane;
    }

    // A click pressed at the pane's middle and released there or off the pane, as the
    // application's event loop hands it to the window.
    void Click(LPane& pane, bool releaseInside = true) {
        Rect frame;
        pane.CalcPortFrameRect(frame);
        Point down{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
        Point up = releaseInside ? down : Point{SInt16(frame.bottom + 40), down.h};
        pane.PortToGlobalPoint(down);
        pane.PortToGlobalPoint(up);
        EventsInject({mouseDown, 0, 0, down, 0});
        EventsInject({mouseUp, 0, 0, up, 0});
        EventRecord event;
        while (GetNextEvent(mDownMask, &event)) {
            WindowRef macWindow = nullptr;
            const WindowPartCode part = FindWindow(event.where, &macWindow);
            if (LWindow* object = LWindow::FetchWindowObject(macWindow))
                object->HandleClick(event, part);
        }
    }

    std::unique_ptr<LWindow> window;
    Recorder recorder;
};

// A click that ends inside plays the push buttons' sound once, before the value message goes
// out; one released outside does neither; without a sound the click is silent.
TEST_F(ButtonsTest, PushButtonPlaysItsSoundBeforeItsValueMessage) {
    auto& push = Find<SStdButton>('Push');
    push.AddListener(&recorder);
    Click(push);
    EXPECT_EQ(sHeard, (std::vector<std::string>{"sound 6", "1000=0"}));
    sHeard.clear();
    Click(push, false);
    EXPECT_TRUE(sHeard.empty());
    SStdButton::SetClickSound(nullptr);
    Click(push);
    EXPECT_EQ(sHeard, (std::vector<std::string>{"1000=0"}));
}

struct RadioClickCase {
    const char* name;
    PaneIDT button;
    SInt32 valueBefore;
    int clicks;
    std::vector<std::string> heard;
    SInt32 valueAfter;
};

class RadioClicks : public ButtonsTest, public ::testing::WithParamInterface<RadioClickCase> {};

// The button and the group view listen; the view hears the same messages, so what the
// recorder lists is the button's broadcasts and the sounds in order.
TEST_P(RadioClicks, BroadcastAndSoundAsTheClickSays) {
    const RadioClickCase& c = GetParam();
    auto& radio = Find<SRadioButton>(c.button);
    if (c.valueBefore != radio.GetValue()) radio.SetValue(c.valueBefore);
    radio.AddListener(&recorder);
    sHeard.clear();
    for (int i = 0; i < c.clicks; ++i)
        Click(radio);
    EXPECT_EQ(sHeard, c.heard);
    EXPECT_EQ(radio.GetValue(), c.valueAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RadioClicks,
    ::testing::Values(
        RadioClickCase{"OffToOn", 'Rad1', 0, 1, {"2001=1", "203", "sound 4"}, 1},
        RadioClickCase{"AlreadyOn", 'Rad1', 1, 1, {}, 1},
        // The first click of a pair turns it on with its sound, the second only double-clicks.
        RadioClickCase{"DoubleClickFromOff", 'Rad1', 0, 2, {"2001=1", "203", "sound 4", "3001"}, 1},
        RadioClickCase{"EqualRangeAtZero", 'Zero', 0, 1, {"2003=0", "sound 4"}, 0},
        RadioClickCase{"EqualRangeDoubleClick",
                       'Zero',
                       0,
                       2,
                       {"2003=0", "sound 4", "2003=0", "sound 4", "3003"},
                       0},
        RadioClickCase{"EqualRangeAtOne", 'One1', 1, 1, {"2004=1"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Turning one radio button of the group view on turns the one that was on off.
TEST_F(ButtonsTest, GroupViewKeepsOneRadioButtonOn) {
    auto& group = Find<LRadioGroupView>('Grup');
    auto& first = Find<SRadioButton>('Rad1');
    auto& second = Find<SRadioButton>('Rad2');
    ASSERT_EQ(group.GetRadios().size(), 2u);
    EXPECT_EQ(group.GetCurrentRadio(), nullptr);
    Click(first);
    EXPECT_EQ(group.GetCurrentRadioID(), PaneIDT('Rad1'));
    Click(second);
    EXPECT_EQ(first.GetValue(), 0);
    EXPECT_EQ(second.GetValue(), 1);
    EXPECT_EQ(group.GetCurrentRadioID(), PaneIDT('Rad2'));
    group.SetCurrentRadioID('Rad1');
    EXPECT_EQ(first.GetValue(), 1);
    EXPECT_EQ(second.GetValue(), 0);
}

// A rollover picture takes the normal picture's place while the mouse is over the button;
// a button without one keeps its picture.
TEST_F(ButtonsTest, RolloverPictureOnlyWhenTheButtonHasOne) {
    const EventRecord moved{nullEvent, 0, 0, {0, 0}, 0};
    auto& rollover = Find<SRadioButton>('Rad1');
    rollover.MouseEnter({0, 0}, moved);
    EXPECT_EQ(rollover.GetNormalGraphicID(), 130);
    rollover.MouseLeave();
    EXPECT_EQ(rollover.GetNormalGraphicID(), 128);
    auto& plain = Find<SRadioButton>('Rad2');
    plain.MouseEnter({0, 0}, moved);
    EXPECT_EQ(plain.GetNormalGraphicID(), 128);
    plain.MouseLeave();
    EXPECT_EQ(plain.GetNormalGraphicID(), 128);
}

// A radio button made from its parts has no rollover of its own: its normal picture.
TEST(RadioButtonFromParts, RolloverIsTheNormalPicture) {
    const SPaneInfo info{'Part', 32, 32, true, true, {false, false, false, false}, 0, 0, 0, 0};
    SRadioButton radio(info, 10, FourCharCode('ICN#'), 140, 141, 20);
    EXPECT_EQ(radio.GetRolloverGraphicID(), 140);
    EXPECT_EQ(radio.GetDoubleClickMessage(), 20u);
}

// A title of more than 255 characters keeps its first 255.
TEST_F(ButtonsTest, TitleKeepsAtMost255Characters) {
    auto& push = Find<SStdButton>('Push');
    std::vector<UInt8> title(301, 'a');
    title[0] = 255;
    for (size_t i = 256; i < title.size(); ++i)
        title[i] = 'b';
    push.SetDescriptor(title.data());
    Str255 read{};
    push.GetDescriptor(read);
    EXPECT_EQ(read[0], 255);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(read + 1), 255), std::string(255, 'a'));
}

} // namespace
