/*
 * Reads objects out of layout resource 200 and out of hand-made byte strings, and checks either
 * the resulting object tree or the error thrown. Each test class is registered under a
 * four-character id and takes its own fields from the stream in its constructor, while a shared
 * base logs makings and finishings and keeps a count of live objects. The fixture clears the logs,
 * registers the classes and opens the resource fork before a test. Afterwards it closes the fork,
 * empties the class table and requires that no object is still alive, so a test must delete
 * whatever it reads.
 */
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/PaneRecords.h"
#include "Platform/Framework/TArrayIterator.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UReanimator.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test object made and finished, in order, by its class id.
std::vector<std::string> gMade, gFinished;
// Test objects built and not yet destroyed. A read that fails halfway must bring it back to zero,
// which is how a leaked part of a layout shows up.
int gAlive = 0;

class Counted {
public:
    explicit Counted(const char* name) : mName(name) {
        gMade.push_back(mName);
        ++gAlive;
    }
    // When a derived constructor throws on short data, the language still destroys this finished
    // base, so gAlive stays balanced. The name stays in gMade all the same.
    virtual ~Counted() { --gAlive; }
    // Compares the number of objects made with the number the layout holds. A call made after the
    // second of five objects would find 2 in gMade and fail the test.
    void FinishCreate() {
        // Only once the whole layout has been read.
        EXPECT_EQ(gMade.size(), expectedObjects);
        gFinished.push_back(mName);
    }
    // The object count FinishCreate expects; it has to be set before a layout is read.
    static inline size_t expectedObjects = 0;

private:
    std::string mName;
};

// An offscreen view as a layout gives it: pane and view records and the world's description.
class TestView : public LCommander, public Counted {
public:
    static constexpr ClassIDT class_ID = FourCC("Tvew");
    explicit TestView(LStream* stream) : Counted("Tvew") {
        // The order of the reads is the order of the fields in the layout data: pane, view, depth,
        // flags. Exchanging two of them would shift whatever follows.
        ReadPaneInfo(*stream, pane);
        ReadViewInfo(*stream, view);
        *stream >> depth >> flags;
    }
    SPaneInfo pane{};
    SViewInfo view{};
    SInt16 depth = 0;
    UInt32 flags = 0;
};

class TestButton : public LCommander, public LBroadcaster, public Counted {
public:
    static constexpr ClassIDT class_ID = FourCC("Tbtn");
    explicit TestButton(LStream* stream) : Counted("Tbtn") {
        ReadPaneInfo(*stream, pane);
        *stream >> message;
    }
    // Sends the message read from the layout to the linked listeners, with the button itself as
    // the parameter.
    void Click() { BroadcastMessage(message, this); }
    SPaneInfo pane{};
    MessageT message = 0;
};

// A drop attachment: the framework's attachment fields, then a flavor type.
class TestDrop : public LAttachment, public Counted {
public:
    static constexpr ClassIDT class_ID = FourCC("Tatt");
    // The LAttachment base is initialised first and takes its fields from the stream, which leaves
    // the marker at the flavor for the constructor body.
    explicit TestDrop(LStream* stream) : LAttachment(stream), Counted("Tatt") { *stream >> flavor; }
    OSType flavor = 0;
};

class Dialog : public LListener {
public:
    // Messages in the order they arrive, so a listener linked twice to one button would show a
    // repeated entry.
    std::vector<MessageT> heard;
    void ListenToMessage(MessageT message, void*) override { heard.push_back(message); }
};

class ReanimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        gMade.clear();
        gFinished.clear();
        Counted::expectedObjects = 5;
        TRegistrar<TestView>::Register();
        TRegistrar<TestButton>::Register();
        TRegistrar<TestDrop>::Register();
        std::string bytes = TestFiles::ReadFile(BM_FRAMEWORK_LAYOUTS);
        OSErr err = noErr;
        // A fatal failure here makes GoogleTest pass over the test body, but TearDown still runs.
        ASSERT_NE(MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1, nullptr,
                                         &err),
                  -1)
            << BM_FRAMEWORK_LAYOUTS << ": " << err;
    }
    void TearDown() override {
        MacResources::CloseAll();
        // The class table outlives a single test. Emptying it keeps a replacement class registered
        // by one test from being used in the next.
        URegistrar::DisposeClassTable();
        EXPECT_EQ(gAlive, 0);
        EXPECT_EQ(LAttachable::GetDefaultAttachable(), nullptr);
        EXPECT_EQ(LCommander::GetDefaultCommander(), nullptr);
    }
    // Copies the resource's bytes into a vector, so that a test can pass on shorter and shorter
    // prefixes of them.
    std::vector<UInt8> Layout() {
        Handle layout = GetResource(FourCC("PPob"), 200);
        EXPECT_NE(layout, nullptr);
        return std::vector<UInt8>(*layout, *layout + GetHandleSize(layout));
    }
};

TEST_F(ReanimatorTest, ALayoutBecomesRegisteredObjectsWithAttachmentsAndLinks) {
    SLayoutObject top = UReanimator::ReadObjects(FourCC("PPob"), 200);
    auto* view = dynamic_cast<TestView*>(top.commander);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(gMade, (std::vector<std::string>{"Tvew", "Tbtn", "Tatt", "Tbtn", "Tatt"}));
    EXPECT_EQ(gFinished, gMade) << "each finished once, in the order made";

    EXPECT_EQ(view->pane.paneID, PaneIDT(FourCC("Bkst")));
    EXPECT_EQ(view->pane.width, 320);
    EXPECT_EQ(view->pane.bindings.top, 1);
    EXPECT_EQ(view->pane.userCon, 42);
    EXPECT_EQ(view->pane.superView, kEnclosingSuperView);
    EXPECT_EQ(view->view.imageSize.height, 400);
    EXPECT_EQ(view->view.scrollPos.v, 4);
    EXPECT_EQ(view->view.scrollUnit.v, 2);
    EXPECT_EQ(view->view.reconcileOverhang, 1);
    EXPECT_EQ(view->depth, 32);
    EXPECT_EQ(view->flags, 0x10000000u);

    // The buttons are the view's subcommanders; each attachment is on the attachable before it.
    const TArray<LCommander*>& subs = view->GetSubCommanders();
    ASSERT_EQ(subs.GetCount(), 2u);
    // TArray counts from 1, so the two buttons are at 1 and 2.
    auto* ok = dynamic_cast<TestButton*>(subs[1]);
    auto* cancel = dynamic_cast<TestButton*>(subs[2]);
    ASSERT_TRUE(ok && cancel);
    EXPECT_FALSE(ok->pane.enabled);
    ASSERT_EQ(ok->GetAttachmentsList().GetCount(), 1u);
    auto* okDrop = dynamic_cast<TestDrop*>(ok->GetAttachmentsList()[1]);
    ASSERT_NE(okDrop, nullptr);
    EXPECT_EQ(okDrop->GetMessage(), msg_AnyMessage);
    EXPECT_EQ(okDrop->flavor, FourCC("TEXT"));
    EXPECT_EQ(okDrop->GetOwnerHost(), ok);
    EXPECT_EQ(cancel->GetAttachmentsList().GetCount(), 0u);
    // The last 'Tatt' was made after the second button, yet it belongs to the view: the view has
    // one attachment and the cancel button has none.
    ASSERT_EQ(view->GetAttachmentsList().GetCount(), 1u);
    auto* viewDrop = dynamic_cast<TestDrop*>(view->GetAttachmentsList()[1]);
    ASSERT_NE(viewDrop, nullptr);
    EXPECT_EQ(viewDrop->GetMessage(), msg_DrawOrPrint);
    EXPECT_FALSE(viewDrop->GetExecuteHost());

    // The link list ties the dialog to the buttons it names; 'gone' is not there.
    Dialog dialog;
    std::vector<PaneIDT> asked;
    // The finder is asked once for each id, in list order. A null answer, as for 'gone', is passed
    // over and does not stop the linking.
    UReanimator::LinkListenerToBroadcasters(&dialog, 200, [&](PaneIDT id) -> LBroadcaster* {
        asked.push_back(id);
        for (TestButton* button : {ok, cancel})
            if (button->pane.paneID == id) return button;
        return nullptr;
    });
    EXPECT_EQ(asked, (std::vector<PaneIDT>{PaneIDT(FourCC("OKbt")), PaneIDT(FourCC("Cncl")),
                                           PaneIDT(FourCC("gone"))}));
    // Exactly one message from each button shows that each was linked once.
    ok->Click();
    cancel->Click();
    EXPECT_EQ(dialog.heard, (std::vector<MessageT>{900, 901}));
    delete view; // owns everything else
}

// Tries each proper prefix of the layout, from no bytes at all up to one byte short, and then the
// whole of it.
TEST_F(ReanimatorTest, EveryTruncationOfTheLayoutIsRefused) {
    std::vector<UInt8> layout = Layout();
    for (size_t size = 0; size < layout.size(); ++size) {
        // FinishCreate compares the size of gMade, so names left from one prefix would spoil the
        // next. gFinished is not cleared because it must stay empty throughout.
        gMade.clear();
        try {
            UReanimator::CheckObjectsFromBytes(layout.data(), SInt32(size));
            ADD_FAILURE() << "a layout cut to " << size << " bytes was read";
        } catch (const LException& e) {
            EXPECT_TRUE(e.GetErrorCode() == readErr || e.GetErrorCode() == err_BadLayout)
                << size << ": " << e.what();
        }
        // Finishing must not begin before the whole layout has been read, and objects made before
        // the cut must be destroyed again.
        EXPECT_TRUE(gFinished.empty()) << size;
        EXPECT_EQ(gAlive, 0) << size;
    }
    gMade.clear();
    UReanimator::CheckObjectsFromBytes(layout.data(), SInt32(layout.size()));
    // All five objects were finished, yet none is alive: the check destroys what it builds, so
    // there is nothing to delete here.
    EXPECT_EQ(gFinished.size(), 5u);
    EXPECT_EQ(gAlive, 0);
}

TEST_F(ReanimatorTest, LayoutsThatCannotBeHeldAreRefused) {
    // Builds one object item: the tag, a big-endian length, the class id and the data. The length
    // covers the four bytes of the id as well, so ten bytes of data give 14, written 00 00 00 0E,
    // and an item of 22 bytes.
    auto objd = [](const std::string& classID, std::string data) {
        SInt32 length = SInt32(data.size() + 4);
        std::string item = "objd";
        for (int shift = 24; shift >= 0; shift -= 8)
            item += char(length >> shift);
        return item + classID + data;
    };
    // Ten bytes of data: six for the LAttachment fields and four for the flavor.
    const std::string attachment = objd("Tatt", std::string("\xFF\xFF\xFF\xFE\x01\x01TEXT", 10));
    // The explicit length is needed because the first byte is zero, where a plain C string would
    // end.
    std::string deep = std::string("\x00\x02", 2);
    // Opens one level more than kMaxLayoutNesting, each level being an attachment followed by the
    // start of its sub-objects.
    for (int i = 0; i < kMaxLayoutNesting + 1; ++i)
        deep += attachment + "begs";
    struct Row {
        const char* name;
        std::string bytes;
        ExceptionCode error;
    } rows[] = {
        {"version", std::string("\x00\x01end.", 6), err_BadLayout},
        {"unknown tag", std::string("\x00\x02what", 6), err_BadLayout},
        {"sub-objects of nothing",
         std::string("\x00\x02"
                     "begs"
                     "ends"
                     "end.",
                     14),
         err_BadLayout},
        {"end inside sub-objects", std::string("\x00\x02", 2) + attachment + "begsend.",
         err_BadLayout},
        {"ends at the top",
         std::string("\x00\x02"
                     "ends",
                     6),
         err_BadLayout},
        {"length past the data", std::string("\x00\x02objd\x7F\x00\x00\x00Tatt", 14),
         err_BadLayout},
        {"negative length", std::string("\x00\x02objd\xFF\xFF\xFF\xFFTatt", 14), err_BadLayout},
        {"length without a class id", std::string("\x00\x02objd\x00\x00\x00\x02..end.", 16),
         err_BadLayout},
        {"unknown class", std::string("\x00\x02", 2) + objd("Nope", "") + "end.", err_UnknownClass},
        {"data shorter than the class reads",
         std::string("\x00\x02", 2) + objd("Tatt", std::string("\x00\x00", 2)) + "end.", readErr},
        {"nested too deeply", deep, err_BadLayout},
    };
    // Each row must fail with exactly its own error code, so a refusal for another reason does not
    // pass.
    for (const Row& row : rows) {
        try {
            UReanimator::CheckObjectsFromBytes(row.bytes.data(), SInt32(row.bytes.size()));
            ADD_FAILURE() << row.name << " was read";
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), row.error) << row.name << ": " << e.what();
        }
        // Some rows fail only after an object was made, such as the end inside sub-objects, and
        // that object must be gone too.
        EXPECT_EQ(gAlive, 0) << row.name;
    }
}

// A class registered again under an id replaces the earlier one.
class OtherDrop : public TestDrop {
public:
    // Reads the same bytes as TestDrop and logs the same name; only its dynamic type tells which
    // registration was used.
    explicit OtherDrop(LStream* stream) : TestDrop(stream) {}
};

TEST_F(ReanimatorTest, ALaterRegistrationReplacesTheEarlier) {
    // SetUp has already put TestDrop under this id, so this is the second registration for it.
    TRegistrar<OtherDrop>::Register(FourCC("Tatt"));
    SLayoutObject top = UReanimator::ReadObjects(FourCC("PPob"), 200);
    ASSERT_NE(top.commander, nullptr);
    EXPECT_NE(dynamic_cast<OtherDrop*>(top.commander->GetAttachmentsList()[1]), nullptr);
    delete top.commander;
    // A layout resource that does not exist throws and does not give back an empty result.
    EXPECT_THROW(UReanimator::ReadObjects(FourCC("PPob"), 999), LException);
}

TEST_F(ReanimatorTest, LinkListsAreCheckedLikeLayouts) {
    // A two-byte count and then four bytes for each id: 2 + 3 * 4 = 14 bytes.
    const std::string threeIDs("\x00\x03"
                               "aaaabbbbcccc",
                               14);
    EXPECT_EQ(UReanimator::LinkListFromBytes(threeIDs.data(), 14).size(), 3u);
    for (SInt32 size = 0; size < 14; ++size)
        EXPECT_THROW(UReanimator::LinkListFromBytes(threeIDs.data(), size), LException) << size;
    // The count is -1 as a signed word and 65535 as an unsigned one; the two bytes given can hold
    // neither.
    const std::string negative("\xFF\xFF", 2);
    EXPECT_THROW(UReanimator::LinkListFromBytes(negative.data(), 2), LException);
}

} // namespace
