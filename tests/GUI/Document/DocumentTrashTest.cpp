// The trash watch of a project document, headless, on the ticks of the idle events the tests
// pass: an unmodified project whose file went to the Trash closes; a modified one posts a
// notification while the program is in the background and asks when it comes to the front;
// each answer of the question; a renamed or vanished file; a file in a folder in the Trash.

#include "DocumentTestSupport.h"

#include "GUI/Document/FileInTrash.h"
#include "Support/CaseNames.h"

#include "Toolbox/MPSN.h"
#include "Toolbox/MProcessInfo.h"

#include "Platform/Processes/Notifications.h"
#include "Platform/Processes/Processes.h"

namespace {

using namespace DocumentTest;

constexpr UInt32 kStart = 10000;

class TrashWatch : public DocumentFixture {
protected:
    void TearDown() override {
        SetCurrentProcessIsFront(true);
        DocumentFixture::TearDown();
    }
    // The trash watch's first look: the file is where it was.
    SQuilloryDoc& OpenWatched(const MFileSpec& file) {
        SQuilloryDoc& doc = *Open(file);
        Idle(doc, kStart);
        EXPECT_TRUE(IsOpen(&doc));
        return doc;
    }
    MFileSpec ThrowAway(const MFileSpec& file) {
        MFileSpec moved(file);
        moved.Move(TrashFolder());
        return moved;
    }
    static std::string ProgramName() {
        const MPSN current(kCurrentProcess);
        const MProcessInfo process(current);
        return Title(process.Name());
    }
};

// Not before the interval has passed: then an unmodified project in the Trash closes unasked.
TEST_F(TrashWatch, AnUnmodifiedProjectInTheTrashCloses) {
    SQuilloryDoc* doc = &OpenWatched(SaveSign("Sign.psn", 1));
    ThrowAway(In(Work(), "Sign.psn"));
    Idle(*doc, kStart + SQuilloryDoc::kTrashCheckInterval - 1);
    ASSERT_TRUE(IsOpen(doc));
    AlertAnswers answers;
    Idle(*doc, kStart + SQuilloryDoc::kTrashCheckInterval);
    EXPECT_FALSE(IsOpen(doc));
    EXPECT_TRUE(answers.Shown().empty());
}

// In the background a modified project only posts a notification, once, and waits; brought to
// the front, the notification goes and the question comes at once.
TEST_F(TrashWatch, AModifiedProjectInTheBackgroundNotifiesThenAsksAtTheFront) {
    SQuilloryDoc* doc = &OpenWatched(SaveSign("Sign.psn", 1));
    EditShape(*doc, {0x4444, 0, 0});
    ThrowAway(In(Work(), "Sign.psn"));
    SetCurrentProcessIsFront(false);
    AlertAnswers answers(3);
    StNestedLoopTicker ticker;
    for (UInt32 when : {kStart + 600, kStart + 1200, kStart + 1800})
        Idle(*doc, when);
    ASSERT_TRUE(IsOpen(doc));
    EXPECT_TRUE(answers.Shown().empty());
    const std::vector<NMRecPtr> pending = NMPendingRequests();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_NE(pending[0]->nmIcon, nullptr);
    EXPECT_EQ(pending[0]->nmSound, reinterpret_cast<Handle>(-1));
    EXPECT_EQ(pending[0]->nmMark, 1);
    EXPECT_EQ(pending[0]->nmStr, nullptr);
    EXPECT_NE(SQuilloryDoc::GetCurNotify(), nullptr);

    SetCurrentProcessIsFront(true);
    Idle(*doc, kStart + 1801);
    EXPECT_TRUE(NMPendingRequests().empty());
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].icon, 0);
    EXPECT_EQ(answers.Shown()[0].first, ProgramName());
    EXPECT_EQ(answers.Shown()[0].second, "Sign.psn");
    EXPECT_FALSE(IsOpen(doc));
    EXPECT_EQ(SQuilloryDoc::GetCurNotify(), nullptr);
}

struct AnswerCase {
    const char* name;
    DialogItemIndex item;
    bool closes;
    bool saved;   // the file holds the edit
    bool putBack; // the file is back in its folder
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class TrashAnswers : public TrashWatch, public testing::WithParamInterface<AnswerCase> {};

TEST_P(TrashAnswers, DoWhatTheySay) {
    const AnswerCase& c = GetParam();
    SQuilloryDoc* doc = &OpenWatched(SaveSign("Sign.psn", 1));
    EditShape(*doc, {0x4444, 0, 0});
    const MFileSpec inTrash = ThrowAway(In(Work(), "Sign.psn"));
    AlertAnswers answers(c.item);
    {
        StNestedLoopTicker ticker;
        Idle(*doc, kStart + 600);
    }
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(IsOpen(doc), !c.closes);
    const MFileSpec now = c.putBack ? In(Work(), "Sign.psn") : inTrash;
    ASSERT_TRUE(now.Exists());
    EXPECT_EQ(FileInTrash(now), !c.putBack);
    EXPECT_EQ(StartRed(**std::next(Read(now)->Panel()->GetSiteList().begin(), 3)) == 0x4444,
              c.saved);
    if (c.putBack) {
        EXPECT_FALSE(fs::exists(Home() / ".local/share/Trash/info/Sign.psn.trashinfo"));
        EXPECT_TRUE(doc->UsesFileSpec(now));
        EXPECT_EQ(TitleOf(*doc), "Sign.psn");
        EXPECT_TRUE(doc->IsModified());
        EXPECT_FALSE(doc->GetPane()->Model()->GetReadOnly());
        // Back where it was, the watch leaves it alone.
        Idle(*doc, kStart + 1200);
        EXPECT_TRUE(IsOpen(doc));
        EXPECT_EQ(answers.Shown().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Items, TrashAnswers,
                         testing::Values(AnswerCase{"save and close", 1, true, true, false},
                                         AnswerCase{"put back", 2, false, false, true},
                                         AnswerCase{"close without saving", 3, true, false, false}),
                         DescribedCaseName());

// A file renamed meanwhile retitles the window at the next look; a file gone makes the project
// untitled, keeping its changes.
TEST_F(TrashWatch, ARenamedFileRetitlesAndAVanishedOneLeavesTheProjectUntitled) {
    SQuilloryDoc& doc = OpenWatched(SaveSign("Sign.psn", 1));
    MFileSpec file = In(Work(), "Sign.psn");
    file.Rename(ToolboxFileTest::PStr("Renamed.psn"));
    Idle(doc, kStart + 599);
    EXPECT_EQ(TitleOf(doc), "Sign.psn");
    Idle(doc, kStart + 600);
    EXPECT_EQ(TitleOf(doc), "Renamed.psn");
    EXPECT_TRUE(doc.UsesFileSpec(In(Work(), "Renamed.psn")));

    EditShape(doc, {0x4444, 0, 0});
    fs::remove(Work() / "Renamed.psn");
    fs::remove(Work() / "._Renamed.psn");
    Idle(doc, kStart + 1200);
    ASSERT_TRUE(IsOpen(&doc));
    EXPECT_FALSE(doc.IsSpecified());
    EXPECT_TRUE(doc.IsModified());
}

// A file inside a folder in the Trash is in the Trash; one beside the Trash is not.
TEST_F(TrashWatch, AFileInAFolderInTheTrashCounts) {
    SaveSign("Sign.psn", 1);
    EXPECT_FALSE(FileInTrash(In(Work(), "Sign.psn")));
    MFileSpec folder = Folder(Work());
    TrashFolder();
    folder.Move(TrashFolder());
    const fs::path inTrash = Home() / ".local/share/Trash/files" / Work().filename();
    const MFileSpec nested = In(inTrash, "Sign.psn");
    EXPECT_TRUE(FileInTrash(nested));
    // Opened from there, the unmodified project closes at the watch's first look.
    SQuilloryDoc* doc = Open(nested);
    Idle(*doc, kStart);
    EXPECT_FALSE(IsOpen(doc));
}

} // namespace
