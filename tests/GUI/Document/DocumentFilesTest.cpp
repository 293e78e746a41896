// A project document and its file, headless: opening (titled, clean, read whole), saving an
// edit (written, clean, read back field by field with the fork's other resources kept),
// read-only and stationery files, reverting (also to a file that no longer reads, which leaves
// the document as it was), a damaged file that opens no document, and saves that fail.

#include "DocumentTestSupport.h"

#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/Serialization/SVexResFormatter.h"

#include "Platform/Files/FileFaults.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace {

using namespace DocumentTest;
using FileFaults::Step;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;

class DocumentFiles : public DocumentFixture {
protected:
    // A greeting card with every kind of site on each of its four faces.
    static HORef<SQuilloryModel> Card() {
        HORef<SQuilloryModel> card =
            new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
        for (UInt16 index = 0; index < card->FaceCount(); ++index) {
            const UInt32 face = card->IndexToFace(index);
            HORef<SPanel> panel = new SPanel(card->GetPanel(face)->GetPanel(),
                                             ProjectTest::EveryKindOfSite(index + 1));
            panel->SetSourceMap(card->GetDocMargin());
            card->SetPanel(face, panel);
        }
        return card;
    }
    // A container whose one entry holds the model's project stream cut at the share given: the
    // file lists whole, the project in it does not read to its end.
    void WriteCutProject(const fs::path& path, SQuilloryModel& model, double share) {
        std::ostringstream stream;
        mRegistry.MakeDocFormatter(model.GetDocType(), stream, "Cut")->Format(model);
        const std::string bytes = stream.str().substr(0, std::size_t(share * stream.str().size()));
        auto* block = new SNewHGlobal(0, SInt32(bytes.size()));
        HORef<SHGlobal> data(block);
        std::memcpy(*Handle(*block), bytes.data(), bytes.size());
        HORef<SVexResourceModelData> entry(new SVexResourceModelData);
        entry->SetType(SFileRegistry::kProjectEntryType);
        entry->SetCategory(SFileRegistry::kEntryCategory);
        entry->SetMask(model.GetDocType()->GetMask());
        char* name = new char[4]{'C', 'u', 't', '\0'};
        entry->SetName(HARef<char>(name));
        entry->SetData(data);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        ASSERT_EQ(SVexResFormatter(out).Format({entry}), 0);
    }

    // The file and its sidecar as they lie on disk.
    std::string OnDisk(const std::string& name) const {
        return ReadFile(Work() / name) + "|" + ReadFile(Work() / ("._" + name));
    }
    // What lies in the work folder and the temporary items folder besides the project.
    std::vector<std::string> Others(const std::string& name) const {
        std::vector<std::string> found;
        for (const fs::path& folder : {Work(), Home() / ".cache" / "Temporary Items"}) {
            std::error_code ec;
            for (const fs::directory_entry& item : fs::directory_iterator(folder, ec)) {
                const std::string seen = item.path().filename().string();
                if (seen != name && seen != "._" + name) found.push_back(seen);
            }
        }
        return found;
    }
};

TEST_F(DocumentFiles, AnOpenedProjectIsTitledWithItsFileAndClean) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    SQuilloryDoc& doc = *Open(file);
    EXPECT_EQ(TitleOf(doc), "Sign.psn");
    EXPECT_TRUE(doc.IsSpecified());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.UsesFileSpec(file));
    EXPECT_FALSE(doc.GetPane()->Model()->GetReadOnly());
    EXPECT_EQ(doc.GetFileType(), sSign.GetFileType());
    ExpectSameSites(*doc.GetPane()->Model()->Panel(), *Read(file)->Panel());
    EXPECT_EQ(doc.Overlap(), sSign.CanOverlap() ? SQuilloryDoc::kDefaultOverlap : 0);
    EXPECT_EQ(doc.Multiple(), 1);
}

// Save writes an edit and clears the modified mark, and the file reads back as the document
// holds it, keeping what else its fork held.
TEST_F(DocumentFiles, SaveWritesTheEditAndKeepsTheForksOtherResources) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    SQuilloryDoc& doc = *Open(file);
    EditShape(doc, {0xABCD, 0x1111, 0x2222});
    EXPECT_TRUE(doc.IsModified());
    doc.DoSave();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(TitleOf(doc), "Sign.psn");
    HORef<SQuilloryModel> read = Read(file);
    ProjectTest::ExpectSameSites(*read->Panel(), *doc.GetPane()->Model()->Panel());
    EXPECT_EQ(StartRed(**std::next(read->Panel()->GetSiteList().begin(), 3)), 0xABCD);
    EXPECT_TRUE(KeepsResource(file));
}

// A read-only file: one caution alert names it, the model is read-only, and a save is refused
// before anything is written.
TEST_F(DocumentFiles, AReadOnlyFileWarnsOnceAndRefusesToBeSaved) {
    const MFileSpec file = SaveSign("Locked.psn", 1);
    ASSERT_EQ(::chmod((Work() / "Locked.psn").c_str(), 0444), 0);
    AlertAnswers answers;
    SQuilloryDoc* doc = nullptr;
    {
        StNestedLoopTicker ticker;
        doc = Open(file);
    }
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].icon, 2);
    EXPECT_EQ(answers.Shown()[0].first, "Locked.psn");
    EXPECT_TRUE(doc->GetPane()->Model()->GetReadOnly());
    // The canvas refuses edits of a read-only project; changed all the same, it is not saved.
    doc->GetPane()->SetDirty(true);
    const std::string before = OnDisk("Locked.psn");
    EXPECT_THROWS_CODE(doc->DoSave(), opWrErr);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(OnDisk("Locked.psn"), before);
}

// Stationery opens as a new, untitled project with the file's contents, clean; it has no file
// to save into, and a locked pad's project can be changed.
TEST_F(DocumentFiles, StationeryOpensUntitledAndClean) {
    const MFileSpec file = SaveSign("Pad.psn", 2);
    ASSERT_EQ(::chmod((Work() / "Pad.psn").c_str(), 0444), 0);
    AlertAnswers answers;
    SQuilloryDoc& doc = *Open(file, true);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_FALSE(doc.GetPane()->Model()->GetReadOnly());
    EXPECT_EQ(TitleOf(doc), "untitled");
    EXPECT_FALSE(doc.IsSpecified());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.UsesFileSpec(file));
    ExpectSameSites(*doc.GetPane()->Model()->Panel(), *Read(file)->Panel());
}

TEST_F(DocumentFiles, RevertGivesBackTheFilesProject) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    SQuilloryDoc& doc = *Open(file);
    const UInt16 saved = StartRed(*Shape(doc));
    EditShape(doc, {0x5555, 0, 0});
    doc.DoRevert();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(StartRed(*Shape(doc)), saved);
    ExpectSameSites(*doc.GetPane()->Model()->Panel(), *Read(file)->Panel());
}

// A file whose container lists whole but whose project stream is cut short in the card's last
// face: read in place, the faces before it would be replaced already. The revert fails and the
// document keeps the project it shows, changes and all, so a later save cannot write a
// half-read project.
TEST_F(DocumentFiles, RevertToAFileThatNoLongerReadsKeepsTheProject) {
    mTypes.SetDefaultType(&sGreetingCard);
    HORef<SQuilloryModel> card = Card();
    const MFileSpec file = In(Work(), "Card.pgc");
    mRegistry.PutDocument(file, *card);
    SQuilloryDoc& doc = *Open(file);
    ASSERT_EQ(doc.GetPane()->Model()->FaceCount(), 4);
    EditShape(doc, {0x5555, 0, 0});
    WriteCutProject(Work() / "Card.pgc", *card, 0.9);

    HORef<SQuilloryModel> shown = doc.GetPane()->Model();
    std::vector<SPanel*> panels;
    for (const HORef<SPanel>& panel : shown->Panels())
        panels.push_back(panel.operator->());
    EXPECT_ANY_THROW(doc.DoRevert());
    EXPECT_EQ(doc.GetPane()->Model().operator->(), shown.operator->());
    for (std::size_t i = 0; i < panels.size(); ++i)
        EXPECT_EQ(shown->Panels()[i].operator->(), panels[i]) << "face " << i;
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(StartRed(*Shape(doc)), 0x5555);
}

// The save of the project's own types: none without a file to save into; into the file given,
// which the document then is; into its own file when none is given. A read-only file is
// refused.
TEST_F(DocumentFiles, TheProjectsOwnTypesSaveIntoTheFileGivenOrTheDocumentsOwn) {
    SQuilloryDoc& doc = *New(3);
    FSSpec none = {};
    EXPECT_THROWS_CODE(doc.DoAESaveProperties(none, FourCC("****"), nullptr), notAFileErr);
    FSSpec given = In(Work(), "Given.psn");
    doc.DoAESaveProperties(given, FourCC("BMCL"), nullptr);
    EXPECT_EQ(TitleOf(doc), "Given.psn");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.UsesFileSpec(given));

    EditShape(doc, {0x2468, 0, 0});
    doc.DoAESaveProperties(none, FourCC("****"), nullptr);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(StartRed(**std::next(Read(given)->Panel()->GetSiteList().begin(), 3)), 0x2468);

    ASSERT_EQ(::chmod((Work() / "Given.psn").c_str(), 0444), 0);
    doc.GetPane()->SetDirty(true);
    EXPECT_THROWS_CODE(doc.DoAESaveProperties(given, FourCC("****"), nullptr), opWrErr);
    EXPECT_TRUE(doc.IsModified());
}

// A file that is no project opens no document: no window, nothing in the document list.
TEST_F(DocumentFiles, ADamagedFileOpensNoDocument) {
    WriteFile(Work() / "Damaged.psn", "not a project at all");
    EXPECT_ANY_THROW(Open(In(Work(), "Damaged.psn")));
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 0u);
    EXPECT_EQ(GetWindowList(), nullptr);
    EXPECT_EQ(SQuilloryPane::m_pDocLastActivated, nullptr);
}

struct FaultCase {
    const char* name;
    Step step;
    OSErr error;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class FailingSave : public DocumentFiles, public testing::WithParamInterface<FaultCase> {};

// The failure reaches the caller; the document stays modified; the file and its sidecar are as
// they were, and no temporary file is left.
TEST_P(FailingSave, LeavesTheFileAndTheDocumentModified) {
    const FaultCase& c = GetParam();
    const MFileSpec file = SaveSign("Sign.psn", 1);
    SQuilloryDoc& doc = *Open(file);
    EditShape(doc, {0x6666, 0, 0});
    const std::string before = OnDisk("Sign.psn");
    {
        FileFaults::Armed armed({c.step, "", c.error, 100});
        EXPECT_THROWS_CODE(doc.DoSave(), c.error);
    }
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(OnDisk("Sign.psn"), before);
    EXPECT_EQ(Others("Sign.psn"), std::vector<std::string>{});
    doc.DoSave();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(KeepsResource(file));
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingSave,
                         testing::Values(FaultCase{"the temporary file's write", Step::Write,
                                                   dskFulErr},
                                         FaultCase{"its sync", Step::Sync, ioErr},
                                         FaultCase{"the exchange", Step::Exchange, ioErr}),
                         DescribedCaseName());

} // namespace
