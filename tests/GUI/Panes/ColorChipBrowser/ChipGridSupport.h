#pragma once
// A colour chip grid for tests: the colour registry over the application's maps, a browser in
// a window of its own, 10 by 10 points a chip (20 by 20 on request), and a target commander
// that notes the commands it is given.

#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Panes/ColorChipBrowser/SColorChipBrowser.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ChipGridTest {

constexpr SInt16 kColorMenu = 140;

class ProbeTarget : public LCommander {
public:
    ProbeTarget() : LCommander(nullptr) {}
    Boolean ProcessCommand(CommandT command, void*) override {
        commands.push_back(command);
        return true;
    }
    std::vector<CommandT> commands;
};

class ChipGridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        OpenApplicationResources();
        mRegistry.emplace(kColorMenu);
        const Rect r{40, 40, 40 + 17 * kChip, 40 + 14 * kChip};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &r, &mWindow), noErr);
        HIViewRef content = nullptr;
        ASSERT_EQ(HIViewFindByID(HIViewGetRoot(mWindow), kHIViewWindowContentID, &content), noErr);
        ASSERT_EQ(SColorChipBrowserCreate(&mView), noErr);
        ASSERT_EQ(HIViewAddSubview(content, mView), noErr);
        const HIRect frame = CGRectMake(0, 0, 14 * kChip, 17 * kChip);
        HIViewSetFrame(mView, &frame);
        HIViewSetVisible(mView, true);
        mBrowser = SColorChipBrowser::Registry();
        ASSERT_NE(mBrowser, nullptr);
        LCommander::SwitchTarget(&mTarget);
    }
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        if (mWindow != nullptr) DisposeWindowWithViews(mWindow);
        EXPECT_EQ(SColorChipBrowser::Registry(), nullptr);
        mRegistry.reset();
        MacResources::CloseAll();
    }

    // The middle of the chip at the row and column (from 1).
    static HIPoint Middle(int row, int column) {
        return {CGFloat((column - 1) * kChip + kChip / 2), CGFloat((row - 1) * kChip + kChip / 2)};
    }
    // A press at the point, as the display sends it: the answer's part.
    ControlPartCode Press(HIPoint where) {
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassControl, kEventControlHitTest, 0, 0, &event);
        SetEventParameter(event, kEventParamMouseLocation, typeHIPoint, sizeof where, &where);
        ControlPartCode part = -99;
        EXPECT_EQ(SendEventToEventTarget(event, mView), noErr);
        GetEventParameter(event, kEventParamControlPart, typeControlPartCode, nullptr, sizeof part,
                          nullptr, &part);
        ReleaseEvent(event);
        return part;
    }
    void Click(int row, int column) { EXPECT_EQ(Press(Middle(row, column)), kControlNoPart); }
    // The layer colour command of the chip's code.
    CommandT CommandOf(UInt8 chip) const {
        return CommandT(4201 + mRegistry->ColorCodeToSwatchIndex(chip));
    }

    static constexpr int kChip = 10;
    std::optional<SColorRegistry> mRegistry;
    WindowRef mWindow = nullptr;
    HIViewRef mView = nullptr;
    SColorChipBrowser* mBrowser = nullptr;
    ProbeTarget mTarget;
};

} // namespace ChipGridTest
