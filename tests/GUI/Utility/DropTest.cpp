// Drops onto a pane whose attachments say what it takes: each item goes to every attachment of
// its flavor, an item no attachment takes passes on to the pane's own handling, a drag with an
// item nobody takes is refused, and the pane shows a ring while an accepted drag is over it.

#include "GUI/Utility/SDragAndDrop.h"
#include "GUI/Utility/SDropAttachment.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

using namespace PanesTest;

namespace {

constexpr FlavorType kText = FourCC("TEXT");
constexpr FlavorType kPict = FourCC("PICT");

std::string FlavorName(FlavorType flavor) {
    return IdText(PaneIDT(flavor));
}

// The item's data of the flavor; the name of the file for the file flavor.
std::string ItemText(DragReference drag, ItemReference item, FlavorType flavor) {
    Size size = 0;
    if (GetFlavorDataSize(drag, item, flavor, &size) != noErr) return "?";
    std::string data(size_t(size), '\0');
    GetFlavorData(drag, item, flavor, data.data(), &size, 0);
    if (flavor != flavorTypeHFS) return data;
    HFSFlavor file{};
    std::memcpy(&file, data.data(), std::min(sizeof file, data.size()));
    return std::string(reinterpret_cast<const char*>(file.fileSpec.name + 1),
                       file.fileSpec.name[0]);
}

class RecordingDrop : public SDropAttachment {
public:
    RecordingDrop(FlavorType flavor, Boolean executeHost, std::vector<std::string>& log)
        : SDropAttachment(flavor, msg_AnyMessage, executeHost), mLog(log) {}
    void ReceiveDragItem(DragReference drag, DragAttributes, ItemReference item, Rect&) override {
        mLog.push_back(FlavorName(GetFlavorType()) + " got " +
                       ItemText(drag, item, GetFlavorType()));
    }

private:
    std::vector<std::string>& mLog;
};

// A pane that takes text items itself when no attachment does.
class TextPane : public LPane, public SDragAndDrop {
public:
    TextPane(WindowRef window, const SPaneInfo& info, std::vector<std::string>& log)
        : LPane(info), SDragAndDrop(window, this), mLog(log) {}

protected:
    void ItemIsAcceptableSelf(SDropAttachment::DragData& data) override {
        FlavorFlags flags = 0;
        if (GetFlavorFlags(data.drag, data.item, kText, &flags) == noErr) *data.acceptable = true;
    }
    void ReceiveDragItemSelf(SDropAttachment::DragData& data) override {
        mLog.push_back("pane got " + ItemText(data.drag, data.item, kText));
    }

private:
    std::vector<std::string>& mLog;
};

// A pane with nothing of its own.
class BarePane : public LPane, public SDragAndDrop {
public:
    BarePane(WindowRef window, const SPaneInfo& info) : LPane(info), SDragAndDrop(window, this) {}
};

class DropFixture {
protected:
    void Open() {
        WindowsReset();
        DragReset();
        const Rect bounds{100, 100, 300, 400};
        mWindow = new LWindow(&mApp, bounds, nullptr, documentProc,
                              windAttr_Enabled | windAttr_EraseOnUpdate);
        mWindow->Select();
        mDrag = DragNew();
        mFile = (mHome.Home() / "Letter.txt").string();
        std::ofstream(mFile) << "text";
    }
    void Close() {
        DragDispose(mDrag);
        delete mWindow;
        DragReset();
        WindowsReset();
    }
    template <class Pane, class... Args> Pane* MakePane(Args&... args) {
        LPane::SetDefaultView(mWindow);
        auto* pane =
            new Pane(mWindow->GetMacWindow(), PaneInfo(FourCC("drop"), 100, 80, 50, 40), args...);
        LPane::SetDefaultView(nullptr);
        return pane;
    }
    // An item with data of each flavor: the file for the file flavor, "note" for text.
    void AddItem(const std::vector<FlavorType>& flavors) {
        const ItemReference item = DragAddItem(mDrag);
        for (FlavorType flavor : flavors) {
            if (flavor == flavorTypeHFS) {
                // The desktop's file item, its data taken over into this item.
                DragRef file = DragNew();
                ASSERT_EQ(DragAddFile(file, mFile), noErr);
                ItemReference fileItem = 0;
                GetDragItemReferenceNumber(file, 1, &fileItem);
                HFSFlavor data{};
                Size size = sizeof data;
                GetFlavorData(file, fileItem, flavorTypeHFS, &data, &size, 0);
                DragAddFlavor(mDrag, item, flavorTypeHFS, &data, size);
                DragDispose(file);
            } else
                DragAddFlavor(mDrag, item, flavor, "note", 4);
        }
    }
    // Over the pane's middle, then the drop.
    OSErr Drop() {
        DragSetMouse(mDrag, {SInt16(100 + 80), SInt16(100 + 100)});
        DragTrack(mWindow->GetMacWindow(), kDragTrackingInWindow, mDrag);
        return DragReceive(mWindow->GetMacWindow(), mDrag);
    }

    TemporaryHome mHome{"drop"};
    std::string mFile;
    LCommander mApp{nullptr};
    LWindow* mWindow = nullptr;
    DragRef mDrag = nullptr;
    std::vector<std::string> mLog;
};

struct DropCase {
    const char* name;
    std::vector<FlavorType> attachments;
    Boolean executeHost; // as the attachments are made
    std::vector<std::vector<FlavorType>> items;
    OSErr result;
    std::vector<std::string> log;
};

std::ostream& operator<<(std::ostream& os, const DropCase& c) {
    return os << c.name;
}

class DropTest : public testing::TestWithParam<DropCase>, protected DropFixture {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

TEST_P(DropTest, EachItemGoesToTheAttachmentsOfItsFlavorOrElseToThePane) {
    const DropCase& c = GetParam();
    TextPane* pane = MakePane<TextPane>(mLog);
    for (FlavorType flavor : c.attachments)
        pane->AddAttachment(new RecordingDrop(flavor, c.executeHost, mLog));
    for (const auto& item : c.items)
        AddItem(item);
    EXPECT_EQ(Drop(), c.result);
    EXPECT_EQ(mLog, c.log);
}

const DropCase kDropCases[] = {
    {"a file goes to the file attachment",
     {flavorTypeHFS},
     true,
     {{flavorTypeHFS}},
     noErr,
     {"hfs  got Letter.txt"}},
    {"an item of a flavor no attachment takes is passed on to the pane",
     {flavorTypeHFS},
     true,
     {{kText}},
     noErr,
     {"pane got note"}},
    {"an item of both flavors goes to both attachments and not to the pane",
     {flavorTypeHFS, kText},
     true,
     {{kText, flavorTypeHFS}},
     noErr,
     {"hfs  got Letter.txt", "TEXT got note"}},
    {"the items of one drag go their own ways",
     {flavorTypeHFS},
     true,
     {{flavorTypeHFS}, {kText}},
     noErr,
     {"hfs  got Letter.txt", "pane got note"}},
    {"an attachment made to keep its host out still passes other flavors on",
     {flavorTypeHFS},
     false,
     {{kText}, {flavorTypeHFS}},
     noErr,
     {"pane got note", "hfs  got Letter.txt"}},
    {"an item that nobody takes refuses the whole drag",
     {flavorTypeHFS},
     true,
     {{flavorTypeHFS}, {kPict}},
     dragNotAcceptedErr,
     {}},
    {"without attachments the pane takes its own", {}, true, {{kText}}, noErr, {"pane got note"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, DropTest, testing::ValuesIn(kDropCases), DescribedCaseName());

class DropPaneTest : public testing::Test, protected DropFixture {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

TEST_F(DropPaneTest, APaneWithoutAttachmentsTakesNothing) {
    MakePane<BarePane>();
    AddItem({kText});
    EXPECT_EQ(Drop(), dragNotAcceptedErr);
}

// A layout's attachment: the framework's fields, then the flavor; it joins the default host.
TEST_F(DropPaneTest, AnAttachmentFromALayoutTakesItsFlavor) {
    TextPane* pane = MakePane<TextPane>(mLog);
    const UInt8 data[] = {0xFF, 0xFF, 0xFF, 0xFE, 1, 1, 'h', 'f', 's', ' '};
    LDataStream stream(data, sizeof data);
    LAttachable::SetDefaultAttachable(pane);
    auto* attachment = new SDropAttachment(&stream);
    LAttachable::SetDefaultAttachable(nullptr);
    EXPECT_EQ(attachment->GetFlavorType(), flavorTypeHFS);
    EXPECT_EQ(attachment->GetMessage(), msg_AnyMessage);
    EXPECT_EQ(pane->GetAttachmentsList().GetCount(), 1u);
    AddItem({flavorTypeHFS});
    // The base attachment takes the item (and keeps it from the pane) but does nothing with it.
    EXPECT_EQ(Drop(), noErr);
    EXPECT_TRUE(mLog.empty());
}

// The ring is 2 pixels wide, 1 pixel inside the pane's frame (the pane's frame is 50, 40 to
// 150, 120 in the window); the pane draws the ring's pixels again when the drag leaves.
TEST_F(DropPaneTest, AnAcceptedDragOverThePaneShowsARingInsideIt) {
    TextPane* pane = MakePane<TextPane>(mLog);
    AddItem({kText});
    const WindowRef window = mWindow->GetMacWindow();
    mWindow->UpdatePort();
    DragSetMouse(mDrag, {SInt16(100 + 80), SInt16(100 + 100)});
    DragTrack(window, kDragTrackingInWindow, mDrag);
    ASSERT_TRUE(pane->IsHilited());
    using WindowTestSupport::PixelAt;
    const std::pair<SInt16, SInt16> ring[] = {{51, 60}, {52, 60}, {100, 41}, {148, 60}, {100, 118}};
    const std::pair<SInt16, SInt16> clear[] = {
        {50, 60}, {53, 60}, {100, 43}, {149, 60}, {100, 119}};
    for (auto [h, v] : ring)
        EXPECT_EQ(PixelAt(window, h, v), 0x000000u) << h << "," << v;
    for (auto [h, v] : clear)
        EXPECT_EQ(PixelAt(window, h, v), 0xFFFFFFu) << h << "," << v;
    DragTrack(window, kDragTrackingLeaveWindow, mDrag);
    EXPECT_FALSE(pane->IsHilited());
    for (auto [h, v] : ring)
        EXPECT_EQ(PixelAt(window, h, v), 0xFFFFFFu) << h << "," << v;
}

} // namespace
