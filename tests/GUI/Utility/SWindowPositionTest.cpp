// Window positions without a display: 'wloc' records of every version and of damaged sizes
// restored onto a window, the record a save writes, and the save when the position goes.

#include "GUI/Utility/SWindowPosition.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr PaneIDT kWindowID = 700;

class WindowPositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        QDResetScreens();
        OSErr err = noErr;
        mFile = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mFile, -1);
        mWindow.reset(new LWindow(&mApp, Rect{100, 100, 200, 300},
                                  reinterpret_cast<const UInt8*>("\x01"
                                                                 "W"),
                                  documentProc, windAttr_Regular | windAttr_Enabled));
        mWindow->SetPaneID(kWindowID);
    }
    void TearDown() override {
        mWindow.reset();
        MacResources::CloseAll();
        WindowsReset();
        EventsReset();
    }
    void AddRecord(SInt16 file, const std::vector<UInt8>& bytes, SInt16 id = kWindowID) {
        const SInt16 before = CurResFile();
        UseResFile(file);
        Handle h = NewHandle(Size(bytes.size()));
        if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, SWindowPosition::sLocResType, id, nullptr);
        ASSERT_EQ(ResError(), noErr);
        UseResFile(before);
    }
    std::vector<UInt8> Saved(SInt16 id = kWindowID) {
        UseResFile(mFile);
        Handle h = Get1Resource(SWindowPosition::sLocResType, id);
        if (h == nullptr) return {};
        const auto* p = reinterpret_cast<const UInt8*>(*h);
        return std::vector<UInt8>(p, p + GetHandleSize(h));
    }
    Point TopLeft() const {
        Rect r;
        mWindow->GetGlobalBounds(r);
        return Point{r.top, r.left};
    }

    LCommander mApp{nullptr};
    SInt16 mFile = -1;
    std::unique_ptr<LWindow> mWindow;
};

struct RestoreCase {
    const char* name;
    std::vector<UInt8> bytes;
    SInt16 top, left;
    bool visible;
};

const RestoreCase kRestores[] = {
    {"version 2 moves and shows", {0, 2, 0, 200, 1, 44, 1, 0, 0, 0, 0}, 200, 300, true},
    {"version 1 has no dock state", {0, 1, 0, 50, 0, 80, 1}, 50, 80, true},
    {"version 0 goes to the top left default", {0, 0}, 40, 16, false},
    {"a negative version reads as version 0", {0xFF, 0xFE, 0, 200, 1, 44, 1}, 40, 16, false},
    {"a point on no screen stays but shows",
     {0, 2, 0x13, 0x88, 0x13, 0x88, 1, 0, 0, 0, 0},
     100,
     100,
     true},
    {"a point left of every screen stays",
     {0, 2, 0, 10, 0xFF, 0xF0, 0, 0, 0, 0, 0},
     100,
     100,
     false},
    {"only a visibility of 1 shows", {0, 2, 0, 200, 1, 44, 2, 0, 0, 0, 0}, 200, 300, false},
    {"a record cut inside its position keeps the defaults", {0, 2, 0}, 40, 16, false},
    {"a record without its dock state keeps the position",
     {0, 2, 0, 200, 1, 44, 1, 0},
     200,
     300,
     true},
    {"an empty record reads as version 0", {}, 40, 16, false},
    {"a longer record reads its first 11 bytes",
     {0, 3, 0, 200, 1, 44, 1, 0, 0, 0, 0, 9, 9},
     200,
     300,
     true},
};

class RestoreTest : public WindowPositionTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, MovesTheWindowAsFarAsTheRecordGoes) {
    const RestoreCase& c = GetParam();
    AddRecord(mFile, c.bytes);
    SWindowPosition position(mWindow.get(), mFile);
    position.Restore();
    EXPECT_EQ(TopLeft().v, c.top);
    EXPECT_EQ(TopLeft().h, c.left);
    EXPECT_EQ(bool(mWindow->IsVisible()), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Positions, RestoreTest, ::testing::ValuesIn(kRestores),
                         DescribedCaseName());

TEST_F(WindowPositionTest, WithoutARecordNothingHappens) {
    AddRecord(mFile, {0, 2, 0, 200, 1, 44, 1, 0, 0, 0, 0}, kWindowID + 1);
    SWindowPosition(mWindow.get(), mFile).Restore();
    EXPECT_EQ(TopLeft().v, 100);
    EXPECT_EQ(TopLeft().h, 100);
    EXPECT_FALSE(mWindow->IsVisible());
}

TEST_F(WindowPositionTest, ARecordOfAFileOpenedBeforeIsFoundAndTheCurrentFileStays) {
    OSErr err = noErr;
    const SInt16 later = MacResources::NewFork(
        3, [](const std::vector<UInt8>&) { return noErr; }, &err);
    ASSERT_NE(later, -1);
    AddRecord(mFile, {0, 1, 0, 60, 0, 70, 0});
    UseResFile(mFile);
    SWindowPosition(mWindow.get(), later).Restore();
    EXPECT_EQ(TopLeft().v, 60);
    EXPECT_EQ(TopLeft().h, 70);
    EXPECT_EQ(CurResFile(), mFile);
}

TEST_F(WindowPositionTest, SaveWritesTheWholeRecordOverAnOldOneOfAnySize) {
    AddRecord(mFile, {0, 1, 0});
    mWindow->DoSetPosition(Point{150, 250});
    mWindow->Show();
    SWindowPosition position(mWindow.get(), mFile);
    position.Save();
    EXPECT_EQ(Saved(), (std::vector<UInt8>{0, 2, 0, 150, 0, 250, 1, 0, 0, 0, 0}));

    // What was saved comes back.
    mWindow->Hide();
    mWindow->DoSetPosition(Point{300, 400});
    position.Restore();
    EXPECT_EQ(TopLeft().v, 150);
    EXPECT_EQ(TopLeft().h, 250);
    EXPECT_TRUE(mWindow->IsVisible());
}

TEST_F(WindowPositionTest, GoingSavesAHiddenWindowToo) {
    mWindow->DoSetPosition(Point{-20, 30}); // above the screen: saved as it is
    { SWindowPosition position(mWindow.get(), mFile); }
    EXPECT_EQ(Saved(), (std::vector<UInt8>{0, 2, 0xFF, 0xEC, 0, 30, 0, 0, 0, 0, 0}));
}

TEST_F(WindowPositionTest, APaneIDThatNamesNoResourceIsNeitherSavedNorRestored) {
    mWindow->SetPaneID(FourCC("dlog"));
    {
        SWindowPosition position(mWindow.get(), mFile);
        position.Save();
        position.Restore();
    }
    UseResFile(mFile);
    EXPECT_EQ(Count1Resources(SWindowPosition::sLocResType), 0);
    EXPECT_EQ(TopLeft().v, 100);
}

TEST_F(WindowPositionTest, AFailedSaveReachesTheCallerButNotTheDestructor) {
    OSErr err = noErr;
    const SInt16 readOnly = MacResources::OpenFork(MacResources::EmptyForkBytes(),
                                                   MacResources::kReadPermission, nullptr, &err);
    ASSERT_NE(readOnly, -1);
    auto* position = new SWindowPosition(mWindow.get(), readOnly);
    EXPECT_ANY_THROW(position->Save());
    EXPECT_NO_THROW(delete position);
}

} // namespace
