// Projects and layouts saved through the file registry and opened again: the container it
// writes, the replacing of an existing file through a temporary one, and the files it refuses.

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"

#include "GUI/Serialization/ContainerTestSupport.h"
#include "GUI/Serialization/ProjectStreamErrors.h"
#include "GUI/Serialization/ProjectTestSupport.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Utility/SBufferedFile.h"

#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;

class FileRegistryTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        RegisterModelTypes();
    }

    static std::unique_ptr<SQuilloryModel> ModelOf(const SModelType& type, int seed) {
        auto made = std::make_unique<SQuilloryModel>(type.GetPanelType(0, 0), "Times", &type, 0);
        SQuilloryModel& model = *made;
        for (UInt16 index = 0; index < model.FaceCount(); ++index) {
            const UInt32 face = model.IndexToFace(index);
            HORef<SPanel> blank = model.GetPanel(face);
            HORef<SPanel> panel =
                new SPanel(blank->GetPanel(), ProjectTest::EveryKindOfSite(seed + index));
            panel->SetSourceMap(model.GetDocMargin());
            model.SetPanel(face, panel);
        }
        return made;
    }

    // The file's entries with their data and tagged items.
    static std::vector<HORef<SVexResourceModelData>> EntriesOf(const MFileSpec& file) {
        SBufferedFile buffered(file, fsRdPerm, 4096);
        SVexResParser parser(buffered);
        std::vector<HORef<SVexResourceModelData>> entries;
        EXPECT_EQ(parser.Parse(entries, true, true), 0);
        return entries;
    }

    static OSType FinderTypeOf(const MFileSpec& file) {
        FInfo info = {};
        file.GetFinderInfo(info);
        return info.fdType;
    }

    std::vector<std::string> NamesInWork() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& item : fs::directory_iterator(Work()))
            if (!item.path().filename().string().starts_with("._")) // the Finder facts
                names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static void ExpectSameFaces(SQuilloryModel& read, SQuilloryModel& made) {
        ASSERT_EQ(read.FaceCount(), made.FaceCount());
        for (UInt16 index = 0; index < made.FaceCount(); ++index) {
            const UInt32 face = made.IndexToFace(index);
            ProjectTest::ExpectSameSites(*read.GetPanel(face), *made.GetPanel(face));
        }
    }

    SModelTypeRegistry mTypes;
    SFileRegistry mRegistry{1001};
};

std::string Named(const SModelType& type, const std::string& base) {
    return base + "." + type.GetFileExtension();
}

// A project saved to a new name and to a name that exists, then opened again: the sites come
// back, the file is one entry of type 32, category 12 and the type's mask with the type's Finder
// type, and no temporary file is left beside it.
TEST_F(FileRegistryTest, SavedProjectOpensAgainWithItsSites) {
    for (const SModelType* type :
         std::vector<const SModelType*>{&sGreetingCard, &sSign, &sLabel, &sCalendar}) {
        SCOPED_TRACE(type->GetFileExtension());
        const MFileSpec file = In(Work(), Named(*type, "Project"));
        for (int seed : {1, 2}) { // a new file, then one replaced
            std::unique_ptr<SQuilloryModel> made_ = ModelOf(*type, seed);
            SQuilloryModel& made = *made_;
            mRegistry.PutDocument(file, made);
            SQuilloryModel read(type->GetPanelType(0, 0), "Times", type, 0);
            EXPECT_EQ(mRegistry.ParseDocument(read, file), gVexResFormat);
            ExpectSameFaces(read, made);
        }
        const auto entries = EntriesOf(file);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0]->Type(), SFileRegistry::kProjectEntryType);
        EXPECT_EQ(entries[0]->Category(), SFileRegistry::kEntryCategory);
        EXPECT_EQ(entries[0]->Mask(), type->GetMask());
        EXPECT_EQ(FinderTypeOf(file), type->GetFileType());
        EXPECT_EQ(NamesInWork(), std::vector<std::string>{Named(*type, "Project")});
        fs::remove(Work() / Named(*type, "Project"));
    }
}

// Saving over a project keeps what the document keeps in the file's resource fork.
TEST_F(FileRegistryTest, SavingOverAProjectKeepsItsResourceFork) {
    const MFileSpec file = In(Work(), Named(sGreetingCard, "Card"));
    std::unique_ptr<SQuilloryModel> first_ = ModelOf(sGreetingCard, 1);
    SQuilloryModel& first = *first_;
    mRegistry.PutDocument(file, first);
    const std::string fork = "print record and merge information";
    {
        MFile resources(file, fsRdWrPerm, true);
        resources.Write(fork.data(), SInt32(fork.size()));
    }
    std::unique_ptr<SQuilloryModel> second_ = ModelOf(sGreetingCard, 5);
    SQuilloryModel& second = *second_;
    mRegistry.PutDocument(file, second);

    MFile resources(file, fsRdPerm, true);
    std::string kept(fork.size() + 8, '\0');
    kept.resize(std::size_t(resources.Read(kept.data(), SInt32(kept.size()))));
    EXPECT_EQ(kept, fork);
    SQuilloryModel read(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
    mRegistry.ParseDocument(read, file);
    ExpectSameFaces(read, second);
}

// A target named with another type's extension gets that type's Finder type, while the entry's
// mask still names the model's own type; a name without a known extension takes the model's.
TEST_F(FileRegistryTest, ExtensionChoosesTheStreamTypeAndMaskStaysTheModels) {
    std::unique_ptr<SQuilloryModel> model_ = ModelOf(sPostcard, 3);
    SQuilloryModel& model = *model_;
    const struct {
        std::string name;
        const SModelType* fileType;
        const char* stored; // as read: without a document extension
    } cases[] = {{Named(sBusinessCard, "Other"), &sBusinessCard, "Other"},
                 {"Plain name", &sPostcard, "Plain name"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MFileSpec file = In(Work(), c.name);
        mRegistry.PutDocument(file, model);
        EXPECT_EQ(FinderTypeOf(file), c.fileType->GetFileType());
        const auto entries = EntriesOf(file);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0]->Mask(), sPostcard.GetMask());
        EXPECT_STREQ(entries[0]->Name(), c.stored);
    }
}

struct LayoutCase {
    const char* name;
    const SModelType* type;
    UInt16 entryType;
};

class LayoutSave : public FileRegistryTest, public testing::WithParamInterface<LayoutCase> {};

// A layout is one entry of type 4 for a one-face model and 8 for more, with its preview
// background picture id as the tagged item 'Ppvi' 128, and reads back as a layout.
TEST_P(LayoutSave, WritesTheLayoutEntryAndItsPreviewBackground) {
    const LayoutCase& c = GetParam();
    std::unique_ptr<SQuilloryModel> made_ = ModelOf(*c.type, 2);
    SQuilloryModel& made = *made_;
    made.SetPPRID(4321);
    const MFileSpec file = In(Work(), "01 Layout");
    mRegistry.PutLayout(file, made, FourCC("LAYS"), nullptr);

    EXPECT_EQ(FinderTypeOf(file), FourCC("LAYS"));
    const auto entries = EntriesOf(file);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->Type(), c.entryType);
    EXPECT_EQ(entries[0]->Category(), SFileRegistry::kEntryCategory);
    EXPECT_EQ(entries[0]->Mask(), c.type->GetMask());
    Handle preview = entries[0]->ExtraData().DataHandle(SFileRegistry::kPreviewBackgroundTag,
                                                        SFileRegistry::kPreviewBackgroundID);
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(GetHandleSize(preview), 2);
    EXPECT_EQ(UInt8((*preview)[0]) | UInt8((*preview)[1]) << 8, 4321);

    const std::string bytes = ContainerTest::BytesOf(*entries[0]->Data());
    std::istringstream in(bytes);
    SQuilloryModel read(SQuilloryModel::BlankPanelType(), "Times", c.type, 0);
    mRegistry.MakeLayoutParser(c.type, in, "01 Layout")->Parse(read);
    EXPECT_EQ(read.FaceCount(), made.FaceCount());
    EXPECT_EQ(read.GetPanel(made.IndexToFace(0))->GetSiteList().size(),
              made.GetPanel(made.IndexToFace(0))->GetSiteList().size());
}

INSTANTIATE_TEST_SUITE_P(Types, LayoutSave,
                         testing::Values(LayoutCase{"Sign", &sSign, 4},
                                         LayoutCase{"GreetingCard", &sGreetingCard, 8}),
                         DescribedCaseName{});

// A model that cannot be stored whole leaves the file on disk as it was, for both writers.
TEST_F(FileRegistryTest, FailedSaveLeavesTheFileUntouched) {
    const fs::path path = Work() / Named(sSign, "Kept");
    WriteFile(path, "the old file");
    const MFileSpec file = In(Work(), Named(sSign, "Kept"));
    std::unique_ptr<SQuilloryModel> model_ = ModelOf(sSign, 1);
    SQuilloryModel& model = *model_;
    HORef<SPanel> panel = model.GetPanel(0);
    while (panel->GetSiteList().size() <= kMostPanelSites)
        panel->GetSiteList().push_back(ProjectTest::StoredSite(kShapeSite, 1));
    EXPECT_THROWS_CODE(mRegistry.PutDocument(file, model), kTooManySites);
    EXPECT_THROWS_CODE(mRegistry.PutLayout(file, model, FourCC("LAYS"), nullptr), kTooManySites);
    EXPECT_EQ(ReadFile(path), "the old file");
    EXPECT_EQ(NamesInWork(), std::vector<std::string>{Named(sSign, "Kept")});
}

// Only the first entry is read; a container without entries or with a damaged list is refused
// with the reader's 512 and leaves the model as it was.
TEST_F(FileRegistryTest, ReadsTheFirstEntryAndRefusesEmptyOrDamagedContainers) {
    std::unique_ptr<SQuilloryModel> made_ = ModelOf(sSign, 4);
    SQuilloryModel& made = *made_;
    std::ostringstream stream;
    mRegistry.MakeDocFormatter(&sSign, stream, "First")->Format(made);
    ContainerTest::Entries entries = {
        ContainerTest::Model({"First", 32, sSign.GetMask(), 12, stream.str(), {}}),
        ContainerTest::Model({"Second", 32, sSign.GetMask(), 12, "not a project", {}})};
    for (UInt16 version : {UInt16(3), UInt16(4), UInt16(5)}) {
        SInt32 result = -1;
        WriteFile(Work() / "two.psn", ContainerTest::Write(entries, version, result));
        ASSERT_EQ(result, 0);
        SQuilloryModel read(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        EXPECT_EQ(mRegistry.ParseDocument(read, In(Work(), "two.psn")), version);
        ExpectSameFaces(read, made);
    }

    SInt32 result = -1;
    const std::string empty = ContainerTest::Write({}, 5, result);
    const std::string whole = ContainerTest::Write(entries, 5, result);
    for (const std::string& bytes :
         {empty, whole.substr(0, whole.size() - 40), std::string("xx")}) {
        WriteFile(Work() / "bad.psn", bytes);
        SQuilloryModel read(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        EXPECT_THROW(
            {
                try {
                    mRegistry.ParseDocument(read, In(Work(), "bad.psn"));
                } catch (UInt16 code) {
                    EXPECT_EQ(code, 512);
                    throw;
                }
            },
            UInt16);
        EXPECT_TRUE(read.GetPanel(0)->GetSiteList().empty());
    }
}

// The temporary file is made in the temporary items folder of the target's volume, under a
// name of its own each time, with the Finder type it is given; and the registry is the single
// instance only while it exists.
TEST_F(FileRegistryTest, TemporaryFileAndSingleInstance) {
    const MFileSpec target = In(Work(), "Target.psn");
    HORef<MFileSpec> first = MakeTempSpec(target, FourCC("BMsn"), MFileSpec::sDefaultCreator);
    HORef<MFileSpec> second = MakeTempSpec(target, FourCC("BMsn"), MFileSpec::sDefaultCreator);
    for (const HORef<MFileSpec>& temporary : {first, second}) {
        EXPECT_TRUE(temporary->Exists());
        EXPECT_TRUE(ToolboxFileTest::NameOf(*temporary).starts_with("Temp-"));
        EXPECT_TRUE(ToolboxFileTest::NameOf(*temporary).ends_with(".psn"));
        EXPECT_EQ(temporary->Volume(), target.Volume());
        EXPECT_NE(temporary->Directory(), target.Directory());
        EXPECT_EQ(FinderTypeOf(*temporary), FourCC("BMsn"));
    }
    EXPECT_NE(ToolboxFileTest::NameOf(*first), ToolboxFileTest::NameOf(*second));
    EXPECT_FALSE(target.Exists());
    first->Delete();
    second->Delete();
    EXPECT_EQ(SFileRegistry::Registry(), &mRegistry);
    {
        SFileRegistry other(1001);
        EXPECT_EQ(SFileRegistry::Registry(), &other);
    }
    EXPECT_EQ(SFileRegistry::Registry(), nullptr);
    EXPECT_EQ(mRegistry.DocTypeFromOSType(sSign.GetFileType()), &sSign);
    EXPECT_EQ(mRegistry.DocTypeFromOSType(FourCC("none")), nullptr);
}

} // namespace
