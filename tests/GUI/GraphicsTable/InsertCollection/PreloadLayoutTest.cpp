// Preloading a project's graphics: the program's graphics folder made beside a test
// application, a test folder posing as a mounted disc with its collection table (11 Fish,
// 12 Animals, 13 Birds), and a greeting card whose faces hold the sites. What comes from a disc by
// collection id is copied into the program's folder and found there afterwards; everything
// else is left as it was.

#include "GUI/GraphicsTable/InsertCollection/SInsertCollectionDialog.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVolumeGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SitesTestSupport.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/FileFaults.h"
#include "Platform/Files/VolumeTable.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;

const std::string kGIF("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,"
                       "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                       35);

struct Reference {
    UInt16 kind;
    UInt16 type;
    const char* name;
    const char* file;
};

HORef<SSite> SiteOf(const Reference& reference) {
    HORef<SSite> site = SitesTest::NewSite(reference.kind);
    site->SetMiscGraphicName(reference.name);
    site->SetMiscGraphicFile(reference.file);
    site->SetMiscGraphicRefType(GraphicReferenceType(reference.type));
    return site;
}

// What a site refers to, to tell whether preloading touched it.
std::string Bytes(const SSite& site) {
    const Site& record = site.GetSite();
    return std::to_string(record.miscGraphicRefType) + "|" +
           std::string(record.kind.miscGraphicName, kSiteKindAreaSize);
}

class PreloadLayoutTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());

        fs::create_directories(Work() / "app");
        WriteFile(Work() / "app" / "Brindlemark", "program");
        fs::create_directories(Graphics() / "Library");
        WriteFile(Graphics() / "Collections.txt", "5=:Library\n");
        WriteFile(Graphics() / "Library" / "lion.gif", kGIF + "lion");
        fs::create_directories(Disc() / "Animals" / "Cats");
        fs::create_directories(Disc() / "Birds");
        fs::create_directories(Disc() / "Fish");
        WriteFile(Disc() / "Collections.txt", "11=:Fish\n12=:Animals\n13=:Birds\n");
        WriteFile(Disc() / "Fish" / "eel.gif", kGIF + "eel");
        WriteFile(Disc() / "Animals" / "Cats" / "cat.gif", kGIF + "cat");
        WriteFile(Disc() / "Animals" / "dog.gif", kGIF + "dog");
        WriteFile(Disc() / "Birds" / "owl.gif", kGIF + "owl");
        mMounts = {{Disc().string(), true, "iso9660"}};
        VolumeTable::Get().UseMountList(&mMounts);
        Volume volume;
        ASSERT_TRUE(VolumeTable::Get().ByName("Disc", volume));
        mRegistry = std::make_unique<SGraphicRegistry>(
            new SBMDefaultGraphicCollection(In(Work() / "app", "Brindlemark")));
        mRegistry->AddSubNode(new SBMVolumeGraphicCollection(volume.vRefNum));
        mModel = new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
        ASSERT_GE(mModel->FaceCount(), 2);
    }
    void TearDown() override {
        mRegistry.reset();
        VolumeTable::Get().UseMountList(nullptr);
        FileTest::TearDown();
    }

    fs::path Graphics() const { return Work() / "app" / "Graphics"; }
    fs::path Disc() const { return Work() / "media" / "Disc"; }
    // Puts the sites on the model's face of that index, in drawing order.
    std::vector<HORef<SSite>> Place(UInt16 face, const std::vector<Reference>& references) {
        std::vector<HORef<SSite>> sites;
        for (Reference reference : references) {
            // "spec": the disc's cat by its file-specification key.
            const MFileSpec cat = In(Disc() / "Animals" / "Cats", "cat.gif");
            const std::string spec =
                std::to_string(cat.Volume()) + ":" + std::to_string(cat.Directory()) + ":cat.gif";
            if (std::strcmp(reference.file, "spec") == 0) reference.file = spec.c_str();
            sites.push_back(SiteOf(reference));
            mModel->GetPanel(mModel->IndexToFace(face))->GetSiteList().push_back(sites.back());
        }
        return sites;
    }
    void Preload() {
        SInsertCollectionDialog::PreloadLayout(mModel, nullptr, In(Work() / "app", "Brindlemark"));
    }
    SGraphicCollection* CollectionOf(const HORef<SSite>& site) const {
        Site record = site->GetSite();
        return mRegistry->FindGraphicCollection(&record);
    }
    bool Copied(const fs::path& file) const { return fs::exists(Graphics() / file); }

    std::vector<VolumeTable::MountEntry> mMounts;
    std::unique_ptr<SGraphicRegistry> mRegistry;
    HORef<SQuilloryModel> mModel{nullptr};
};

// A site's collection id is its file text up to the first colon read as a decimal number: 0
// without digits, held at the 32-bit limits beyond them.
TEST(SiteCollectionIDs, AreTheFileTextsLeadingNumber) {
    struct Case {
        const char* file;
        SInt32 id;
    };
    for (const Case& c :
         {Case{"12:Cats:cat.gif", 12}, Case{"7", 7}, Case{"-5:x", -5}, Case{"Disc:12:cat.gif", 0},
          Case{"", 0}, Case{"99999999999:a", 2147483647}, Case{"-99999999999", -2147483647 - 1}}) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(SInsertCollectionDialog::ExtractSiteCollectionID(
                      *SiteOf({kGraphicSite, 3, "cat.gif", c.file})),
                  c.id);
    }
    EXPECT_TRUE(SInsertCollectionDialog::CompareSiteCollectionIDs(
        SiteOf({kGraphicSite, 3, "a", "9:a"}), SiteOf({kGraphicSite, 3, "b", "10:b"})));
    EXPECT_FALSE(SInsertCollectionDialog::CompareSiteCollectionIDs(
        SiteOf({kGraphicSite, 3, "a", "10:a"}), SiteOf({kGraphicSite, 3, "b", "10:b"})));
}

// A disc's graphic on any face is copied into the program's folder of its collection, and the
// site finds it there afterwards.
TEST_F(PreloadLayoutTest, DiscGraphicsAreCopiedIntoTheProgramsCollection) {
    const auto cat = Place(0, {{kGraphicSite, 3, "cat.gif", "12:Cats:cat.gif"}});
    const auto dog = Place(1, {{kGraphicSite, 3, "dog.gif", "12:dog.gif"}});
    ASSERT_NE(CollectionOf(cat[0]), mRegistry->GetDefaultCollection());
    Preload();
    EXPECT_EQ(ReadFile(Graphics() / "Animals" / "Cats" / "cat.gif"), kGIF + "cat");
    EXPECT_EQ(ReadFile(Graphics() / "Animals" / "dog.gif"), kGIF + "dog");
    for (const HORef<SSite>& site : {cat[0], dog[0]}) {
        EXPECT_EQ(site->MiscGraphicRefType(), GraphicReferenceType(3));
        EXPECT_EQ(CollectionOf(site), mRegistry->GetDefaultCollection()) << site->MiscGraphicName();
    }
}

struct UntouchedCase {
    const char* name;
    Reference site;
};

class UntouchedSites : public PreloadLayoutTest,
                       public testing::WithParamInterface<UntouchedCase> {};

// Sites of the program's own graphics, sites other than graphics, references of other types
// and graphics the disc's categories do not list keep their references, and nothing is copied.
TEST_P(UntouchedSites, KeepTheirReferences) {
    const auto sites = Place(0, {GetParam().site});
    const std::string before = Bytes(*sites[0]);
    Preload();
    EXPECT_EQ(Bytes(*sites[0]), before);
    EXPECT_FALSE(Copied("Animals"));
    EXPECT_FALSE(Copied("Birds"));
}

INSTANTIATE_TEST_SUITE_P(
    Sites, UntouchedSites,
    testing::Values(
        UntouchedCase{"program_graphic", {kGraphicSite, 3, "lion.gif", "5:lion.gif"}},
        UntouchedCase{"text_site", {kTextSite, 3, "", ""}},
        UntouchedCase{"shape_site", {kShapeSite, 3, "cat.gif", "12:Cats:cat.gif"}},
        UntouchedCase{"group_site", {kGroupSite, 3, "cat.gif", "12:Cats:cat.gif"}},
        UntouchedCase{"path_reference", {kGraphicSite, 1, "cat.gif", "Disc:Animals:Cats:cat.gif"}},
        UntouchedCase{"file_spec_reference", {kGraphicSite, 2, "cat.gif", "spec"}},
        UntouchedCase{"graphic_not_listed", {kGraphicSite, 3, "Renamed", "12:Cats:cat.gif"}},
        UntouchedCase{"missing_collection", {kGraphicSite, 3, "eel.gif", "40:eel.gif"}}),
    DescribedCaseName{});

// The sites go in collection-id order; a copy that fails ends the preload, logged, with the
// sites before it copied and pointed at the copies, and those after it as they were.
TEST_F(PreloadLayoutTest, AFailureHalfWayKeepsWhatWasDone) {
    const auto sites = Place(0, {{kGraphicSite, 3, "owl.gif", "13:owl.gif"},
                                 {kGraphicSite, 3, "cat.gif", "12:Cats:cat.gif"}});
    const auto eel = Place(1, {{kGraphicSite, 3, "eel.gif", "11:eel.gif"}});
    const std::string owl = Bytes(*sites[0]), cat = Bytes(*sites[1]);
    {
        const FileFaults::Armed fault(
            {FileFaults::Step::Create, (Graphics() / "Animals").string()});
        Preload();
    }
    EXPECT_NE(ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                  .find("GUI/Graphics Table/SInsertCollectionDialog"),
              std::string::npos);
    EXPECT_EQ(ReadFile(Graphics() / "Fish" / "eel.gif"), kGIF + "eel");
    EXPECT_EQ(CollectionOf(eel[0]), mRegistry->GetDefaultCollection());
    EXPECT_FALSE(Copied("Animals/Cats/cat.gif"));
    EXPECT_FALSE(Copied("Birds"));
    EXPECT_EQ(Bytes(*sites[0]), owl);
    EXPECT_EQ(Bytes(*sites[1]), cat);
}

} // namespace
