// Window positions without a display: 'wloc' records of every version and of damaged sizes
// restored onto a window, the record a save writes, and the save when the position goes.

#include "GUI/Utility/SWindowPosition.h"

#include "GUI/Utility/SDockable.h"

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
#include <string>
#include <vector>

namespace {

// Serves as the window's pane ID and as the resource ID of its record, which is how the two are
// matched.
constexpr PaneIDT kWindowID = 700;

class WindowPositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        QDResetScreens();
        OSErr err = noErr;
        // The fork lives in memory, and its write callback accepts the bytes and drops them, so
        // nothing reaches the disk.
        mFile = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mFile, -1);
        // The title is a Pascal string, a length byte of 1 and then the letter. The window starts
        // hidden with its top left at 100, 100, so those values in a test mean that it was not
        // moved or shown.
        mWindow.reset(new LWindow(&mApp, Rect{100, 100, 200, 300},
                                  reinterpret_cast<const UInt8*>("\x01"
                                                                 "W"),
                                  documentProc, windAttr_Regular | windAttr_Enabled));
        mWindow->SetPaneID(kWindowID);
    }
    void TearDown() override {
        // The window goes before the window system is reset. Each test's SWindowPosition is gone
        // by now, having saved while both the window and the file were still there.
        mWindow.reset();
        MacResources::CloseAll();
        WindowsReset();
        EventsReset();
    }
    // AddResource writes to the current file, so that file is switched for the call and put back
    // afterwards. The handle then belongs to the resource file and must not be disposed of here.
    void AddRecord(SInt16 file, const std::vector<UInt8>& bytes, SInt16 id = kWindowID) {
        const SInt16 before = CurResFile();
        UseResFile(file);
        Handle h = NewHandle(Size(bytes.size()));
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, SWindowPosition::sLocResType, id, nullptr);
        ASSERT_EQ(ResError(), noErr);
        UseResFile(before);
    }
    // Get1Resource looks in the current file alone, so a record in another open file cannot be
    // taken for this one. The result is a copy, empty when there is no record, and mFile is left
    // as the current file.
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

    // Declared before mWindow so that it outlives the window, which holds it as its super
    // commander.
    LCommander mApp{nullptr};
    SInt16 mFile = -1;
    std::unique_ptr<LWindow> mWindow;
};

struct RestoreCase {
    const char* name;
    // Big-endian record: bytes 0 and 1 are the version, 2 and 3 the top, 4 and 5 the left, 6 the
    // visibility, 7 to 10 the dock state. For example 0, 200, 1, 44 is top 200 and left 1 * 256 +
    // 44 = 300.
    std::vector<UInt8> bytes;
    SInt16 top, left;
    bool visible;
};

// Results of 100, 100 mean the window stayed put, and 40, 16 is the default position. 0x1388 is
// 5000, beyond the screen, 0xFFF0 is -16, and the version 0xFFFE is -2. A rejected point does not
// stop the visibility from being applied.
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
    // The record is stored under the next ID, so one that belongs to another window must not be
    // picked up.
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
    // The record goes into the older file while the position is given the later one, so the search
    // has to go on to files opened earlier. The current file is checked at the end, after the
    // temporary has both restored and saved on going.
    AddRecord(mFile, {0, 1, 0, 60, 0, 70, 0});
    UseResFile(mFile);
    SWindowPosition(mWindow.get(), later).Restore();
    EXPECT_EQ(TopLeft().v, 60);
    EXPECT_EQ(TopLeft().h, 70);
    EXPECT_EQ(CurResFile(), mFile);
}

TEST_F(WindowPositionTest, SaveWritesTheWholeRecordOverAnOldOneOfAnySize) {
    // Only 3 bytes long, so saving has to grow the existing resource to the full 11.
    AddRecord(mFile, {0, 1, 0});
    mWindow->DoSetPosition(Point{150, 250});
    mWindow->Show();
    SWindowPosition position(mWindow.get(), mFile);
    position.Save();
    EXPECT_EQ(Saved(), (std::vector<UInt8>{0, 2, 0, 150, 0, 250, 1, 0, 0, 0, 0}));

    // What was saved comes back.
    mWindow->Hide();
    // Moved and hidden first, so that the restore has a visible effect on both the position and
    // the visibility.
    mWindow->DoSetPosition(Point{300, 400});
    position.Restore();
    EXPECT_EQ(TopLeft().v, 150);
    EXPECT_EQ(TopLeft().h, 250);
    EXPECT_TRUE(mWindow->IsVisible());
}

TEST_F(WindowPositionTest, GoingSavesAHiddenWindowToo) {
    mWindow->DoSetPosition(Point{-20, 30}); // above the screen: saved as it is
    { SWindowPosition position(mWindow.get(), mFile); }
    // -20 as a 16-bit value is 0xFFEC. Saving applies no screen check, unlike restoring, and the
    // visibility byte is 0 for the hidden window.
    EXPECT_EQ(Saved(), (std::vector<UInt8>{0, 2, 0xFF, 0xEC, 0, 30, 0, 0, 0, 0, 0}));
}

TEST_F(WindowPositionTest, APaneIDThatNamesNoResourceIsNeitherSavedNorRestored) {
    // A four-character code needs 32 bits and a resource ID has 16, so this pane ID cannot name a
    // record.
    mWindow->SetPaneID(FourCC("dlog"));
    {
        SWindowPosition position(mWindow.get(), mFile);
        position.Save();
        position.Restore();
    }
    UseResFile(mFile);
    // Counted after the block, so the save made by the destructor is covered along with the
    // explicit one.
    EXPECT_EQ(Count1Resources(SWindowPosition::sLocResType), 0);
    EXPECT_EQ(TopLeft().v, 100);
}

TEST_F(WindowPositionTest, AFailedSaveReachesTheCallerButNotTheDestructor) {
    OSErr err = noErr;
    const SInt16 readOnly = MacResources::OpenFork(MacResources::EmptyForkBytes(),
                                                   MacResources::kReadPermission, nullptr, &err);
    ASSERT_NE(readOnly, -1);
    // Held by a plain pointer so that the delete can itself be the statement tested. The
    // destructor tries the same failing save and has to swallow the error, because an exception
    // leaving a destructor ends the program.
    auto* position = new SWindowPosition(mWindow.get(), readOnly);
    EXPECT_ANY_THROW(position->Save());
    EXPECT_NO_THROW(delete position);
}

// A window that docks, writing down how its position docks it.
class DockingWindow : public LWindow, public SDockable {
public:
    explicit DockingWindow(LCommander* super)
        : LWindow(super, Rect{100, 100, 200, 300}, nullptr, documentProc,
                  windAttr_Regular | windAttr_Enabled) {
        SetPaneID(kWindowID);
    }
    DockType GetDockType() const override { return mType; }
    // Takes effect as well as being written down, so the journal shows the type in force when the
    // docking happens.
    void SetDockType(DockType type) override {
        mType = type;
        mJournal.push_back("type " + std::to_string(type));
    }
    DockType GetDockState() const override { return mState; }
    // Only writes the call down: neither mState nor the window's position changes, so a docked
    // case still finds the window at 100, 100.
    void SetDockState(DockType edges) override {
        mJournal.push_back("dock " + std::to_string(edges));
    }

    DockType mType = dock_Left;
    DockType mState = dock_None;
    std::vector<std::string> mJournal;
};

struct DockRestoreCase {
    const char* name;
    std::vector<UInt8> bytes;
    // The expected calls in order: the dock type is set to the saved edge, the window is docked
    // there, and then its own type, dock_Left or 2, is put back. An empty journal means the window
    // was moved instead.
    std::vector<std::string> journal;
    SInt16 top, left;
};

// The dock state is read from four bytes, and only its edge bits count. 0x12000014 ends in 0x14,
// which is 0x10 + 4, and docks at edge 4; 0x30 holds no edge, so the window moves to 200, 300 as
// if floating.
const DockRestoreCase kDockRestores[] = {
    {"docked at the right docks there whatever its dock type",
     {0, 2, 0, 200, 1, 44, 1, 0, 0, 0, 8},
     {"type 8", "dock 8", "type 2"},
     100,
     100},
    {"floating moves to the point", {0, 2, 0, 200, 1, 44, 1, 0, 0, 0, 0}, {}, 200, 300},
    {"other bits beside an edge dock at the edge",
     {0, 2, 0, 200, 1, 44, 1, 0x12, 0, 0, 0x14},
     {"type 4", "dock 4", "type 2"},
     100,
     100},
    {"bits without an edge move to the point",
     {0, 2, 0, 200, 1, 44, 1, 0, 0, 0, 0x30},
     {},
     200,
     300},
    {"a record before dock states moves to the point", {0, 1, 0, 200, 1, 44, 1}, {}, 200, 300},
};

class DockRestoreTest : public WindowPositionTest,
                        public ::testing::WithParamInterface<DockRestoreCase> {};

TEST_P(DockRestoreTest, APaletteSavedDockedDocksAgainInsteadOfMoving) {
    const DockRestoreCase& c = GetParam();
    // The fixture's window goes before its replacement is made, since both carry the same pane ID.
    // mWindow then owns the new one, and the plain pointer stays for reading the journal.
    mWindow.reset();
    auto* docking = new DockingWindow(&mApp);
    mWindow.reset(docking);
    AddRecord(mFile, c.bytes);
    SWindowPosition position(docking, mFile);
    EXPECT_TRUE(position.HasRecord());
    position.Restore();
    EXPECT_EQ(docking->mJournal, c.journal);
    EXPECT_EQ(TopLeft().v, c.top);
    EXPECT_EQ(TopLeft().h, c.left);
    // A docked palette is shown too, because the visibility byte is 1 in every one of these
    // records.
    EXPECT_TRUE(docking->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Positions, DockRestoreTest, ::testing::ValuesIn(kDockRestores),
                         DescribedCaseName());

TEST_F(WindowPositionTest, APaletteSavesItsDockState) {
    mWindow.reset();
    auto* docking = new DockingWindow(&mApp);
    mWindow.reset(docking);
    SWindowPosition position(docking, mFile);
    EXPECT_FALSE(position.HasRecord());
    // Set directly, without docking, so the window keeps its place. The record then holds both the
    // position 100, 100 and the edge, with dock_Bottom as the final byte 4.
    docking->mState = SDockable::dock_Bottom;
    position.Save();
    EXPECT_EQ(Saved(), (std::vector<UInt8>{0, 2, 0, 100, 0, 100, 0, 0, 0, 0, 4}));
    EXPECT_TRUE(position.HasRecord());
}

} // namespace
