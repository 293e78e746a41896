// Graphics that folder collections take from passing sources: the program's graphics folder
// made beside a test application, the favourite graphics in the test's preferences folder, a
// test folder posing as a mounted disc with its collection table, and the touch-up of a copy.

#include "CollectionFixture.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDesktopGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVolumeGraphicCollection.h"
#include "GUI/Sites/SSite.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/VolumeTable.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAERecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;
using Key = SBMGraphicCollection::GraphicFileKey;

// The names in the folder that are neither hidden nor sidecars, sorted.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string()[0] != '.')
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A PNG of the fixture's with the text appended, so that pictures differ in size.
std::string Picture(const std::string& tail = {}) {
    return CollectionFixture::kPNG + tail;
}

class FolderCollectionsTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        fs::create_directories(Work() / "app");
        WriteFile(Work() / "app" / "Brindlemark", "program");
        fs::create_directories(Work() / "source");
    }
    void TearDown() override {
        VolumeTable::Get().UseMountList(nullptr);
        FileTest::TearDown();
    }

    SBMDefaultGraphicCollection& Default() {
        if (mDefault == nullptr)
            mDefault =
                std::make_unique<SBMDefaultGraphicCollection>(In(Work() / "app", "Brindlemark"));
        return *mDefault;
    }
    fs::path Graphics() const { return Work() / "app" / "Graphics"; }
    fs::path Store() const { return Home() / ".config" / "Brindlemark"; }

    // A file of the source folder with the bytes.
    MFileSpec Source(const std::string& name, const std::string& bytes) {
        WriteFile(Work() / "source" / name, bytes);
        return In(Work() / "source", name);
    }
    static std::unique_ptr<SSite> NewSite() {
        return std::make_unique<SSite>(kGraphicSite, 0, APoint{0, 0}, 100, 100, 1, nullptr);
    }
    static std::string FileOf(const HORef<SBMCollectionGraphic>& graphic) {
        if (graphic == nullptr) return "(none)";
        const std::unique_ptr<char[]> path(graphic->GetFileSpec()->MakePath());
        return path != nullptr ? path.get() : "(no path)";
    }

    std::unique_ptr<SBMDefaultGraphicCollection> mDefault;
};

// Path keys of the default collection are colon paths inside its folder; a file found is
// remembered under its key, a folder is none and a file outside the folder has no path key.
TEST_F(FolderCollectionsTest, PathKeysResolveInsideTheFolderAndAreRemembered) {
    CollectionFixture::Build(Graphics());
    SBMDefaultGraphicCollection& collection = Default();
    const HORef<MFileSpec> cat = collection.FindFileRef(Key(1, ":Animals:cat.png"));
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(ToolboxFileTest::NameOf(*cat), "cat.png");
    fs::remove(Graphics() / "Animals" / "cat.png");
    EXPECT_EQ(static_cast<MFileSpec*>(collection.FindFileRef(Key(1, ":Animals:cat.png"))),
              static_cast<MFileSpec*>(cat))
        << "remembered";
    EXPECT_EQ(collection.FindFileRef(Key(1, ":Animals:Farm")), nullptr) << "a folder";
    EXPECT_EQ(collection.FindFileRef(Key(1, ":Animals:gone.png")), nullptr);
    EXPECT_EQ(collection.FindFileRef(Key(1, "")), nullptr);
    EXPECT_EQ(collection.FindFileRef(Key(1, std::string(256, 'a').c_str())), nullptr);

    Key key;
    EXPECT_TRUE(collection.MakeFileRefKey(
        key, HORef<MFileSpec>(new MFileSpec(In(Graphics() / "Animals" / "Farm", "cow.jpg")))));
    EXPECT_EQ(key.type, 1);
    EXPECT_STREQ(key.text, ":Animals:Farm:cow.jpg");
    const MFileSpec outside = Source("away.png", Picture());
    EXPECT_FALSE(collection.MakeFileRefKey(key, HORef<MFileSpec>(new MFileSpec(outside))));
}

// Adding the same picture twice makes one copy, found again by its catalog information; the
// copy keeps the type, creator, both forks and both dates of its source.
TEST_F(FolderCollectionsTest, SamePictureAddedTwiceIsCopiedOnceWithForksAndDates) {
    const MFileSpec cat = Source("cat.png", Picture("cat"));
    FInfo info{};
    cat.GetFinderInfo(info);
    info.fdCreator = FourCC("Phot");
    cat.SetFinderInfo(info);
    SInt16 fork = 0;
    ASSERT_EQ(FSpOpenRF(&cat, fsWrPerm, &fork), noErr);
    const std::string resource(5000, 'r');
    SInt32 count = SInt32(resource.size());
    ASSERT_EQ(FSWrite(fork, &count, resource.data()), noErr);
    FSClose(fork);
    fs::last_write_time(Work() / "source" / "cat.png",
                        fs::last_write_time(Work() / "source" / "cat.png") -
                            std::chrono::hours(30));

    SBMDefaultGraphicCollection& collection = Default();
    const HORef<SBMCollectionGraphic> first = collection.AddFavoriteGraphic(cat, "cat.png");
    const HORef<SBMCollectionGraphic> second = collection.AddFavoriteGraphic(cat, "cat.png");
    EXPECT_EQ(FileOf(first), (Store() / "Favorites 1" / "cat.png").string());
    EXPECT_EQ(FileOf(second), FileOf(first));
    EXPECT_EQ(Listing(Store()), std::vector<std::string>{"Favorites 1"});
    EXPECT_EQ(Listing(Store() / "Favorites 1"), std::vector<std::string>{"cat.png"});

    const MFileSpec copy = In(Store() / "Favorites 1", "cat.png");
    EXPECT_EQ(ReadFile(Store() / "Favorites 1" / "cat.png"), Picture("cat"));
    std::string copied(resource.size() + 1, '\0');
    ASSERT_EQ(FSpOpenRF(&copy, fsRdPerm, &fork), noErr);
    count = SInt32(copied.size());
    FSRead(fork, &count, copied.data());
    FSClose(fork);
    EXPECT_EQ(copied.substr(0, std::size_t(count)), resource);
    auto facts = [](const MFileSpec& file) {
        CInfoPBRec pb{};
        Str255 name;
        std::memcpy(name, file.name, file.name[0] + 1u);
        pb.hFileInfo.ioNamePtr = name;
        pb.hFileInfo.ioVRefNum = file.vRefNum;
        pb.hFileInfo.ioDirID = file.parID;
        EXPECT_EQ(PBGetCatInfoSync(&pb), noErr);
        return pb.hFileInfo;
    };
    const HFileInfo from = facts(cat), to = facts(copy);
    EXPECT_EQ(to.ioFlFndrInfo.fdType, FourCC("PNGf"));
    EXPECT_EQ(to.ioFlFndrInfo.fdCreator, FourCC("Phot"));
    EXPECT_EQ(to.ioFlCrDat, from.ioFlCrDat);
    EXPECT_EQ(to.ioFlMdDat, from.ioFlMdDat);
    EXPECT_EQ(to.ioFlRLgLen, SInt32(resource.size()));
}

struct CapacityCase {
    const char* name;
    SInt16 capacity; // of a test's 'shor' 1004; 0 for the program's own (100)
    int pictures;
};

class FavoriteCapacity : public FolderCollectionsTest,
                         public testing::WithParamInterface<CapacityCase> {};

// A numbered folder takes as many different pictures as the capacity says; the next goes into
// the next folder.
TEST_P(FavoriteCapacity, TheNextPictureOpensTheNextFolder) {
    const CapacityCase& c = GetParam();
    SInt16 fork = -1;
    if (c.capacity != 0) {
        OSErr err = noErr;
        fork = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(fork, -1);
        Handle value = NewHandle(2);
        (*value)[0] = char(c.capacity >> 8);
        (*value)[1] = char(c.capacity & 0xFF);
        UseResFile(fork);
        AddResource(value, FourCC("shor"), 1004, nullptr);
        ASSERT_EQ(ResError(), noErr);
    }
    SBMDefaultGraphicCollection& collection = Default();
    HORef<SBMCollectionGraphic> graphic(nullptr);
    for (int index = 1; index <= c.pictures; ++index) {
        const std::string name = "p" + std::to_string(index) + ".png";
        graphic = collection.AddFavoriteGraphic(Source(name, Picture(name)), name.c_str());
    }
    if (fork != -1) CloseResFile(fork);
    EXPECT_EQ(FileOf(graphic),
              (Store() / "Favorites 2" / ("p" + std::to_string(c.pictures) + ".png")).string());
    EXPECT_EQ(Listing(Store() / "Favorites 1").size(), std::size_t(c.pictures - 1));
    EXPECT_EQ(Listing(Store() / "Favorites 2").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Capacities, FavoriteCapacity,
                         testing::Values(CapacityCase{"ProgramsHundred", 0, 101},
                                         CapacityCase{"TestsThree", 3, 4}),
                         DescribedCaseName{});

// A different picture of a name that folder 1 holds goes into folder 2, though folder 1 has
// room; the same one again is found there.
TEST_F(FolderCollectionsTest, DifferentPictureOfTheSameNameGoesToTheNextFolder) {
    SBMDefaultGraphicCollection& collection = Default();
    collection.AddFavoriteGraphic(Source("cat.png", Picture("first")), "cat.png");
    fs::create_directories(Work() / "other");
    WriteFile(Work() / "other" / "cat.png", Picture("second, longer"));
    const MFileSpec other = In(Work() / "other", "cat.png");
    EXPECT_EQ(FileOf(collection.AddFavoriteGraphic(other, "cat.png")),
              (Store() / "Favorites 2" / "cat.png").string());
    EXPECT_EQ(FileOf(collection.AddFavoriteGraphic(other, "cat.png")),
              (Store() / "Favorites 2" / "cat.png").string());
    EXPECT_EQ(ReadFile(Store() / "Favorites 2" / "cat.png"), Picture("second, longer"));
    EXPECT_EQ(Listing(Store()), (std::vector<std::string>{"Favorites 1", "Favorites 2"}));
}

// A graphic out of a container goes into the numbered favourite containers: compared with an
// entry of its name byte for byte, added once; one of the same name with other bytes goes into
// the next container; a name the source lacks adds nothing.
TEST_F(FolderCollectionsTest, ContainerGraphicsAreComparedByTheirBytes) {
    CollectionFixture::WriteContainer(Work() / "source" / "Flowers.gfx", {"Rose", "Tulip"});
    const MFileSpec flowers = In(Work() / "source", "Flowers.gfx");
    SBMDefaultGraphicCollection& collection = Default();
    const fs::path first = Store() / "Favorites 1.gfx";
    EXPECT_EQ(FileOf(collection.AddFavoriteGraphic(flowers, "Rose")), first.string());
    EXPECT_EQ(FileOf(collection.AddFavoriteGraphic(flowers, "Rose")), first.string());
    EXPECT_EQ(FileOf(collection.AddFavoriteGraphic(flowers, "Tulip")), first.string());
    SBMVexResGraphicCategory category(
        HORef<MFileSpec>(new MFileSpec(In(Store(), "Favorites 1.gfx"))));
    category.LoadSubNodes();
    std::vector<std::string> names;
    for (SCollectionNode* node : *category.GetSubResources()) {
        unsigned char name[256];
        node->GetDescriptor(name);
        names.emplace_back(reinterpret_cast<char*>(name + 1), name[0]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Rose", "Tulip"}));

    // Other bytes under the name Rose.
    std::vector<ContainerBytes::Entry> entries = {{"Rose", 2, 0x4000, 246, Picture("other"), {}}};
    SInt32 result = -1;
    WriteFile(Work() / "source" / "More.gfx",
              ContainerTest::Write(ContainerTest::Models(entries), 5, result));
    const MFileSpec more = In(Work() / "source", "More.gfx");
    EXPECT_EQ(FileOf(collection.AddFavoriteGraphic(more, "Rose")),
              (Store() / "Favorites 2.gfx").string());
    const std::string before = ReadFile(Store() / "Favorites 2.gfx");
    EXPECT_EQ(collection.AddFavoriteGraphic(more, "Lily"), nullptr);
    EXPECT_EQ(ReadFile(Store() / "Favorites 2.gfx"), before) << "nothing written";
    EXPECT_FALSE(fs::exists(Store() / "Favorites 3.gfx"));
}

// A favourite container whose reading stops at damage is not written over, which would lose the
// entries after the damage: the addition is thrown and the container stays as it was.
TEST_F(FolderCollectionsTest, DamagedFavoriteContainerIsNotWrittenOver) {
    CollectionFixture::WriteContainer(Work() / "source" / "Flowers.gfx", {"Rose"});
    fs::create_directories(Store());
    CollectionFixture::WriteContainer(Store() / "Favorites 1.gfx", {"Daisy", "Lily"});
    std::string damaged = ReadFile(Store() / "Favorites 1.gfx");
    damaged.resize(damaged.size() - 8);
    WriteFile(Store() / "Favorites 1.gfx", damaged);
    SBMDefaultGraphicCollection& collection = Default();
    EXPECT_ANY_THROW(collection.AddFavoriteGraphic(In(Work() / "source", "Flowers.gfx"), "Rose"));
    EXPECT_EQ(ReadFile(Store() / "Favorites 1.gfx"), damaged);
}

// An import makes the site refer to the favourite copy by a file-specification key, with the
// collection's relative paths back on after, and the collection's view lists anew; a file
// inside the store is not copied again.
TEST_F(FolderCollectionsTest, ImportsReferToFavoritesByFileSpecification) {
    SBMDefaultGraphicCollection& collection = Default();
    collection.GetCategoryView()->LoadSubNodes();
    const auto site = NewSite();
    collection.ImportGraphic(*site, Source("dog.png", Picture("dog")), "dog.png");
    EXPECT_FALSE(collection.GetCategoryView()->IsLoaded());
    EXPECT_TRUE(collection.UsesRelativePaths());
    EXPECT_EQ(site->MiscGraphicRefType(), GraphicReferenceType(2));
    const MFileSpec copy = In(Store() / "Favorites 1", "dog.png");
    EXPECT_EQ(std::string(site->MiscGraphicFile()),
              std::to_string(copy.Volume()) + ":" + std::to_string(copy.Directory()) + ":dog.png");
    EXPECT_STREQ(site->MiscGraphicName(), "dog.png");
    EXPECT_TRUE(collection.SiteUsesFile(*site, copy));
    EXPECT_FALSE(collection.SiteUsesFile(*site, In(Work() / "source", "dog.png")));

    // Already in the store: resolved where it lies, nothing copied.
    fs::create_directories(Store() / "Mine");
    WriteFile(Store() / "Mine" / "own.png", Picture("own"));
    const auto second = NewSite();
    collection.ImportGraphic(*second, In(Store() / "Mine", "own.png"), "own.png");
    EXPECT_EQ(second->MiscGraphicRefType(), GraphicReferenceType(2));
    EXPECT_TRUE(collection.SiteUsesFile(*second, In(Store() / "Mine", "own.png")));
    EXPECT_EQ(Listing(Store()), (std::vector<std::string>{"Favorites 1", "Mine"}));
    EXPECT_EQ(Listing(Store() / "Favorites 1"), std::vector<std::string>{"dog.png"});
    EXPECT_TRUE(collection.UsesRelativePaths());
}

// Graphics are never copied into the desktop.
TEST_F(FolderCollectionsTest, DesktopImportLeavesTheSiteAlone) {
    SBMDesktopGraphicCollection desktop;
    const auto site = NewSite();
    site->SetMiscGraphicFile("before");
    desktop.ImportGraphic(*site, Source("dog.png", Picture()), "dog.png");
    EXPECT_STREQ(site->MiscGraphicFile(), "before");
    EXPECT_FALSE(fs::exists(Store() / "Favorites 1"));
}

// A disc's graphic of a numbered collection goes into the same folders of the program's
// graphics: the folder of its id made and recorded in the table, which is written at once;
// a second export reuses the entry and copies only what is missing. A graphic outside every
// numbered folder goes to the favourites.
TEST_F(FolderCollectionsTest, ExportFromADiscCopiesByCollectionId) {
    const fs::path disc = Work() / "media" / "Disc";
    fs::create_directories(disc / "Animals" / "Cats");
    WriteFile(disc / "Collections.txt", "12=:Animals\n");
    WriteFile(disc / "Animals" / "Cats" / "cat.gif", CollectionFixture::kGIF);
    WriteFile(disc / "Animals" / "dog.gif", CollectionFixture::kGIF + "dog");
    WriteFile(disc / "loose.gif", CollectionFixture::kGIF + "loose");
    const std::vector<VolumeTable::MountEntry> mounts = {{disc.string(), true, "iso9660"}};
    VolumeTable::Get().UseMountList(&mounts);
    Volume volume;
    ASSERT_TRUE(VolumeTable::Get().ByName("Disc", volume));
    SBMVolumeGraphicCollection source(volume.vRefNum);
    ASSERT_EQ(source.GetCollectionTable().size(), 1u);
    SBMDefaultGraphicCollection& target = Default();

    // The graphic of the file at the colon path on the disc, exported to the default collection.
    auto exportOf = [&](const char* path) {
        const std::unique_ptr<SBMCollectionGraphic> graphic(
            SBMFolderGraphicCategory::MakeGraphicNode(
                HORef<MFileSpec>(new MFileSpec((std::string("Disc:") + path).c_str())), nullptr));
        if (graphic == nullptr) {
            ADD_FAILURE() << path;
            return NewSite();
        }
        MAERecord reference(nullptr, 0);
        graphic->MakeReference(reference);
        auto site = NewSite();
        source.ExportGraphic(*site, &target, reference);
        return site;
    };
    const auto cat = exportOf("Animals:Cats:cat.gif");
    EXPECT_EQ(ReadFile(Graphics() / "Animals" / "Cats" / "cat.gif"), CollectionFixture::kGIF);
    EXPECT_EQ(cat->MiscGraphicRefType(), GraphicReferenceType(3));
    EXPECT_STREQ(cat->MiscGraphicFile(), "12:Cats:cat.gif");
    ASSERT_EQ(target.GetCollectionTable().count(12), 1u);
    EXPECT_EQ(ToolboxFileTest::NameOf(*target.GetCollectionTable().at(12)), "Animals");
    EXPECT_EQ(ReadFile(Graphics() / "Collections.txt"), "12=:Animals\n");
    EXPECT_TRUE(target.SiteUsesFile(*cat, In(Graphics() / "Animals" / "Cats", "cat.gif")));

    WriteFile(Graphics() / "Animals" / "Cats" / "cat.gif", "kept");
    exportOf("Animals:Cats:cat.gif");
    const auto dog = exportOf("Animals:dog.gif");
    EXPECT_EQ(ReadFile(Graphics() / "Animals" / "Cats" / "cat.gif"), "kept") << "not copied again";
    EXPECT_EQ(ReadFile(Graphics() / "Animals" / "dog.gif"), CollectionFixture::kGIF + "dog");
    EXPECT_STREQ(dog->MiscGraphicFile(), "12:dog.gif");
    EXPECT_EQ(target.GetCollectionTable().size(), 1u);

    const auto loose = exportOf("loose.gif");
    EXPECT_EQ(loose->MiscGraphicRefType(), GraphicReferenceType(2));
    EXPECT_EQ(ReadFile(Store() / "Favorites 1" / "loose.gif"), CollectionFixture::kGIF + "loose");
}

struct TouchUpCase {
    const char* name;
    const char* file; // written in the program's graphics folder; empty for none
    bool can;
};

class TouchUpTypes : public FolderCollectionsTest,
                     public testing::WithParamInterface<TouchUpCase> {};

// Only files of the types 'FTP#' 1004 lists can be touched up.
TEST_P(TouchUpTypes, FollowTheProgramsList) {
    const TouchUpCase& c = GetParam();
    SBMDefaultGraphicCollection& collection = Default();
    const auto site = NewSite();
    site->SetMiscGraphicRefType(GraphicReferenceType(1));
    site->SetMiscGraphicFile((std::string(":") + c.file).c_str());
    if (c.file[0] != 0) WriteFile(Graphics() / c.file, Picture());
    EXPECT_EQ(collection.CanTouchUpGraphic(*site), c.can);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TouchUpTypes,
    testing::Values(TouchUpCase{"PNG", "cat.png", true}, TouchUpCase{"JPEG", "cat.jpg", true},
                    TouchUpCase{"TIFF", "cat.tif", true}, TouchUpCase{"EPS", "cat.eps", false},
                    TouchUpCase{"Container", "Cats.gfx", false}, TouchUpCase{"NoFile", "", false}),
    DescribedCaseName{});

std::vector<MAERecord> sDelivered;

OSErr Record(const AppleEvent* event) {
    sDelivered.emplace_back(*event);
    return noErr;
}

// Touch-up copies the graphic into the favourites, points the site at the copy and sends the
// editor one open-documents event naming the copy; a site without a file sends nothing.
TEST_F(FolderCollectionsTest, TouchUpSendsTheFavoriteCopyToTheEditor) {
    sDelivered.clear();
    AEInstallRemoteDelivery(Record);
    fs::create_directories(Graphics());
    WriteFile(Graphics() / "cat.png", Picture("cat"));
    SBMDefaultGraphicCollection& collection = Default();
    const auto site = NewSite();
    site->SetMiscGraphicRefType(GraphicReferenceType(1));
    site->SetMiscGraphicFile(":cat.png");
    site->SetMiscGraphicName("cat.png");
    const MAEAddressDesc editor(FourCC("Edtr"));
    collection.TouchUpGraphic(*site, editor);

    const MFileSpec copy = In(Store() / "Favorites 1", "cat.png");
    EXPECT_TRUE(copy.Exists());
    EXPECT_TRUE(collection.SiteUsesFile(*site, copy));
    EXPECT_EQ(site->MiscGraphicRefType(), GraphicReferenceType(2));
    ASSERT_EQ(sDelivered.size(), 1u);
    FSSpec sent{};
    DescType type = 0;
    Size size = 0;
    EXPECT_EQ(
        AEGetParamPtr(sDelivered[0], keyDirectObject, typeFSS, &type, &sent, sizeof sent, &size),
        noErr);
    EXPECT_EQ(size, Size(sizeof sent));
    EXPECT_EQ(MFileSpec::FSpCompare(sent, copy), 0);
    OSType eventID = 0;
    Size actual = 0;
    AEGetAttributePtr(sDelivered[0], keyEventIDAttr, typeType, &type, &eventID, sizeof eventID,
                      &actual);
    EXPECT_EQ(eventID, kAEOpenDocuments);

    const auto none = NewSite();
    none->SetMiscGraphicRefType(GraphicReferenceType(1));
    none->SetMiscGraphicFile(":gone.png");
    collection.TouchUpGraphic(*none, editor);
    EXPECT_EQ(sDelivered.size(), 1u);
    AEInstallRemoteDelivery(nullptr);
    sDelivered.clear();
}

} // namespace
