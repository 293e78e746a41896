// Drops onto panes, without a display: the drag over a window highlights the topmost pane that
// accepts it, a drop hands that pane each item, files arrive as the file flavor, and a drop
// area that throws refuses the drop without the failure leaving the drag's handling.

#include "PanesTestSupport.h"

#include "Platform/Framework/Panes/LDragAndDrop.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

using namespace PanesTest;

namespace {

constexpr FlavorType kText = FourCC("TEXT");

// Takes the items of one flavor and records what happens to it.
class Dropper : public LDragAndDrop {
public:
    // The log is shared by reference, so the entries of several areas come in the order they
    // happened; it has to outlive them all.
    Dropper(WindowRef window, LPane* pane, FlavorType flavor, std::vector<std::string>& log)
        : LDragAndDrop(window, pane), mFlavor(flavor), mLog(log) {}
    // An item counts as acceptable when it carries the area's flavor; asking for the flags is
    // enough to find out and reads no data.
    Boolean ItemIsAcceptable(DragReference drag, ItemReference item) override {
        FlavorFlags flags = 0;
        return GetFlavorFlags(drag, item, mFlavor, &flags) == noErr;
    }
    void HiliteDropArea(DragReference) override { mLog.push_back(Name() + " on"); }
    void UnhiliteDropArea(DragReference) override { mLog.push_back(Name() + " off"); }
    void ReceiveDragItem(DragReference drag, DragAttributes, ItemReference item, Rect&) override {
        // Throws before anything is logged, so a refused item leaves no "got" entry.
        if (throwing) throw std::runtime_error("cannot take it");
        Size size = 0;
        GetFlavorDataSize(drag, item, mFlavor, &size);
        std::string data(size_t(size), '\0');
        GetFlavorData(drag, item, mFlavor, data.data(), &size, 0);
        if (mFlavor == flavorTypeHFS) {
            HFSFlavor file{};
            // The data is a plain HFSFlavor record, copied out rather than cast because a string's
            // bytes need not be aligned for it. The smaller of the two sizes bounds the copy. The
            // file's name in it is a Pascal string.
            std::memcpy(&file, data.data(), std::min(sizeof file, data.size()));
            data = std::string(reinterpret_cast<const char*>(file.fileSpec.name + 1),
                               file.fileSpec.name[0]);
        }
        mLog.push_back(Name() + " got " + data);
    }
    bool throwing = false;

private:
    std::string Name() const { return IdText(GetDragPane()->GetPaneID()); }
    FlavorType mFlavor;
    std::vector<std::string>& mLog;
};

// The back pane fills the window's 300 by 200 content and the front pane covers 50 to 150 both
// ways. The front one is made later and so lies on top. A point such as 60, 60 is in both, while
// 10, 10 is in the back pane alone.
class DragAndDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        DragReset();
        gRecord = {};
        const Rect bounds{100, 100, 300, 400};
        mWindow = new LWindow(&mApp, bounds, nullptr, documentProc, windAttr_Enabled);
        // Panes made while this is set become part of the window, so TearDown deletes just the
        // window.
        LPane::SetDefaultView(mWindow);
        mBack = new TestPane(PaneInfo(FourCC("back"), 300, 200, 0, 0));
        mFront = new TestPane(PaneInfo(FourCC("frnt"), 100, 100, 50, 50));
        LPane::SetDefaultView(nullptr);
        mWindow->Select();
        mDrag = DragNew();
    }
    void TearDown() override {
        DragDispose(mDrag);
        delete mWindow;
        DragReset();
        WindowsReset();
    }
    // Takes window coordinates and adds the window's corner at 100, 100. A Point lists the
    // vertical part first, so MoveTo(20, 10) sets the mouse to 110 down and 120 across.
    void MoveTo(SInt16 h, SInt16 v) {
        DragSetMouse(mDrag, {SInt16(100 + v), SInt16(100 + h)});
        DragTrack(mWindow->GetMacWindow(), kDragTrackingInWindow, mDrag);
    }
    // Each call adds a new item, so two calls make a drag of two items, not one item with two
    // flavors.
    void AddText(const char* text) {
        DragAddFlavor(mDrag, DragAddItem(mDrag), kText, text, Size(std::strlen(text)));
    }
    LCommander mApp{nullptr};
    LWindow* mWindow = nullptr;
    TestPane* mBack = nullptr;
    TestPane* mFront = nullptr;
    DragRef mDrag = nullptr;
    std::vector<std::string> mLog;
};

TEST_F(DragAndDropTest, TheTopmostAcceptingPaneIsHighlightedAndGetsEachItem) {
    Dropper back(mWindow->GetMacWindow(), mBack, kText, mLog);
    Dropper front(mWindow->GetMacWindow(), mFront, kText, mLog);
    AddText("one");
    AddText("two");
    MoveTo(10, 10);
    MoveTo(20, 10); // still the same area
    MoveTo(60, 60);
    EXPECT_EQ(DragReceive(mWindow->GetMacWindow(), mDrag), noErr);
    // The second move adds no entry, since the area did not change. The highlight goes off before
    // the first item is delivered.
    EXPECT_EQ(mLog, (std::vector<std::string>{"back on", "back off", "frnt on", "frnt off",
                                              "frnt got one", "frnt got two"}));
    EXPECT_FALSE(front.IsHilited());
}

// A drag names its source area by the area's serial number, 4 bytes as the host orders them.
TEST_F(DragAndDropTest, EachLiveAreaHasItsOwnSerialThatOnlyItsFourBytesMatch) {
    // Held by pointer so that it can be destroyed in mid-test while front lives on.
    auto back = std::make_unique<Dropper>(mWindow->GetMacWindow(), mBack, kText, mLog);
    Dropper front(mWindow->GetMacWindow(), mFront, kText, mLog);
    const UInt32 serial = front.GetDropSerial();
    EXPECT_NE(serial, 0u);
    EXPECT_NE(serial, back->GetDropSerial());
    // One byte longer than a serial, so the call with length 5 below still reads inside the array.
    UInt8 bytes[5] = {};
    std::memcpy(bytes, &serial, 4);
    EXPECT_TRUE(front.MatchesDropSerial(bytes, 4));
    EXPECT_FALSE(back->MatchesDropSerial(bytes, 4));
    // The bytes are the right ones here, so the length alone has to decide.
    EXPECT_FALSE(front.MatchesDropSerial(bytes, 3));
    EXPECT_FALSE(front.MatchesDropSerial(bytes, 5));
    EXPECT_FALSE(front.MatchesDropSerial(nullptr, 4));
    // An area made after another went never takes a live area's number.
    back.reset();
    Dropper again(mWindow->GetMacWindow(), mBack, kText, mLog);
    EXPECT_NE(again.GetDropSerial(), serial);
    EXPECT_NE(again.GetDropSerial(), 0u);
}

TEST_F(DragAndDropTest, ADragWithAnItemNoAreaTakesIsRefusedEverywhere) {
    Dropper front(mWindow->GetMacWindow(), mFront, kText, mLog);
    AddText("one");
    // An area has to accept all items of a drag: the text item alone would be taken, but this one
    // makes the whole drag refused, and nothing is even highlighted.
    DragAddItem(mDrag); // an item without data of the flavor
    MoveTo(60, 60);
    EXPECT_EQ(DragReceive(mWindow->GetMacWindow(), mDrag), dragNotAcceptedErr);
    EXPECT_TRUE(mLog.empty());
}

// The tracking answer is what the drag's source is told while the mouse moves: taken over an
// area that accepts it, refused elsewhere in the window and for an item no area takes. A
// window without drop areas does not refuse.
TEST_F(DragAndDropTest, TheWindowTellsWhetherTheDragIsTakenWhereTheMouseIs) {
    Dropper front(mWindow->GetMacWindow(), mFront, kText, mLog);
    struct Case {
        const char* what;
        bool text;
        SInt16 h, v;
        OSErr answer;
    } cases[] = {
        {"text over the area", true, 60, 60, noErr},
        {"text beside the area", true, 10, 10, dragNotAcceptedErr},
        {"another flavor over the area", false, 60, 60, dragNotAcceptedErr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh drag for each case, because items of the one before would still count. TearDown
        // disposes the last one.
        DragDispose(mDrag);
        mDrag = DragNew();
        if (c.text)
            AddText("one");
        else
            DragAddFlavor(mDrag, DragAddItem(mDrag), FourCC("PICT"), "p", 1);
        DragSetMouse(mDrag, {SInt16(100 + c.v), SInt16(100 + c.h)});
        EXPECT_EQ(DragTrack(mWindow->GetMacWindow(), kDragTrackingInWindow, mDrag), c.answer);
        // Leaving the window ends the tracking of this case, so the next one starts with no area
        // under the mouse.
        EXPECT_EQ(DragTrack(mWindow->GetMacWindow(), kDragTrackingLeaveWindow, mDrag), noErr);
    }
    LWindow other(&mApp, {100, 500, 200, 600}, nullptr, documentProc, windAttr_Enabled);
    // The drag left from the last case has no text, and this window still answers noErr because it
    // has no area to refuse it.
    EXPECT_EQ(DragTrack(other.GetMacWindow(), kDragTrackingInWindow, mDrag), noErr);
}

TEST_F(DragAndDropTest, LeavingTheWindowTakesTheHighlightAndAHiddenPaneTakesNoDrop) {
    Dropper front(mWindow->GetMacWindow(), mFront, kText, mLog);
    AddText("one");
    MoveTo(60, 60);
    DragTrack(mWindow->GetMacWindow(), kDragTrackingLeaveWindow, mDrag);
    EXPECT_EQ(mLog, (std::vector<std::string>{"frnt on", "frnt off"}));
    // The pane keeps its Dropper and its place; being hidden is all that changes, and it is enough
    // for the drop to be refused.
    mFront->Hide();
    MoveTo(60, 60);
    EXPECT_EQ(DragReceive(mWindow->GetMacWindow(), mDrag), dragNotAcceptedErr);
}

TEST_F(DragAndDropTest, AnAreaThatThrowsRefusesTheDropAndTheFailureStaysInside) {
    Dropper front(mWindow->GetMacWindow(), mFront, kText, mLog);
    front.throwing = true;
    AddText("one");
    MoveTo(60, 60);
    EXPECT_EQ(DragReceive(mWindow->GetMacWindow(), mDrag), dragNotAcceptedErr);
    // The highlight was taken off before the area threw, so the log is balanced and no item shows
    // as received.
    EXPECT_EQ(mLog, (std::vector<std::string>{"frnt on", "frnt off"}));
}

TEST_F(DragAndDropTest, AnAreaDeletedDuringTheDragIsForgotten) {
    auto* front = new Dropper(mWindow->GetMacWindow(), mFront, kText, mLog);
    AddText("one");
    MoveTo(60, 60);
    // Deleted while it is the highlighted area. The next move must not call it to take the
    // highlight off, which is why the log below has no "off" entry.
    delete front;
    MoveTo(70, 70);
    EXPECT_EQ(DragReceive(mWindow->GetMacWindow(), mDrag), dragNotAcceptedErr);
    EXPECT_EQ(mLog, (std::vector<std::string>{"frnt on"}));
}

TEST_F(DragAndDropTest, AFileFromTheDesktopArrivesAsTheFileFlavor) {
    TemporaryHome home("drop");
    const std::string path = (home.Home() / "Letter.txt").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is added to the drag.
    std::ofstream(path) << "text";
    Dropper front(mWindow->GetMacWindow(), mFront, flavorTypeHFS, mLog);
    ASSERT_EQ(DragAddFile(mDrag, path), noErr);
    // A file that does not exist must leave no item behind, since an item without the file flavor
    // would make the drop below fail.
    EXPECT_NE(DragAddFile(mDrag, path + ".missing"), noErr);
    MoveTo(60, 60);
    EXPECT_EQ(DragReceive(mWindow->GetMacWindow(), mDrag), noErr);
    EXPECT_EQ(mLog, (std::vector<std::string>{"frnt on", "frnt off", "frnt got Letter.txt"}));
}

} // namespace
