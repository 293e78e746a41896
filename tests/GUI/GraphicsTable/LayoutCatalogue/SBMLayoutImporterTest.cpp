// The layout importer over a layout collection beside a test application: a card set, a card
// folder holding a file of one layout, and a sign set, written out beside another application
// as the folders and files the catalogue reads, and read back by the catalogue.

#include "GUI/GraphicsTable/LayoutCatalogue/LayoutCatalogueTestSupport.h"

#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutImporter.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutNode.h"
#include "GUI/Sites/SitesTestSupport.h"

#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/MAERecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace LayoutCatalogueTestSupport;

// Each layout of a file gets index + 1 shape sites, so the models tell them apart.
void AddSites(SQuilloryModel& model, std::size_t index) {
    for (std::size_t n = 0; n <= index; ++n)
        model.Panel()->GetSiteList().push_back(SitesTest::NewSite(kShapeSite));
}

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& item : fs::directory_iterator(folder))
        if (item.path().filename().string()[0] != '.') names.push_back(item.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct Entry {
    std::string name;
    UInt16 type, mask;
    std::string data;
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.name << " " << e.type << " " << e.mask << " (" << e.data.size() << " bytes)";
}

class LayoutImporterTest : public LayoutCatalogueTest {
protected:
    void SetUp() override {
        LayoutCatalogueTest::SetUp();
        WriteLayouts(Kind(sGreetingCard) / "03Set", sGreetingCard, {"b1 Two", "a1 One"},
                     FourCC("LAYS"), AddSites);
        WriteLayouts(Kind(sGreetingCard) / "02Holidays" /
                         (std::string("01Cards.") + sGreetingCard.GetFileExtension()),
                     sGreetingCard, {"Stored"}, sGreetingCard.GetFileType(), AddSites);
        WriteLayouts(Kind(sSign) / "05Signs", sSign, {"c2 Big", "a2 Small", "b2 Wide"},
                     FourCC("LAYS"), AddSites);
        mLayouts.emplace(Application(), SLayoutCollection::kLayouts);
        fs::create_directories(Out());
        WriteFile(Out() / "Brindlemark", "program");
    }

    fs::path Kind(const SModelType& type) const { return AppFolder() / "Layouts" / KindName(type); }
    fs::path Out() const { return Work() / "out"; }
    fs::path OutKind(const SModelType& type) const { return Out() / "Layouts" / KindName(type); }
    SDocTypeCategory* Category(const SModelType& type) {
        mLayouts->LoadSubNodes();
        return mLayouts->GetDocTypeCategory(&type);
    }
    // The file's entries, each with its data.
    static std::vector<Entry> EntriesOf(const fs::path& path) {
        std::vector<HORef<SVexResourceModelData>> read;
        SBufferedFile buffered(MFileSpec(ColonPath(path).c_str()), fsRdPerm, 4096);
        SVexResParser parser(buffered);
        EXPECT_EQ(parser.Parse(read, true, true), 0);
        std::vector<Entry> entries;
        for (const HORef<SVexResourceModelData>& entry : read) {
            const HORef<SHGlobal>& data = entry->Data();
            entries.push_back({entry->Name(), entry->Type(), entry->Mask(),
                               std::string(*Handle(*data), std::size_t(data->Size()))});
        }
        return entries;
    }
    // The data of the layouts of the catalogue's file, as the catalogue reads them.
    static std::vector<std::string> DataOf(const fs::path& file) {
        std::vector<std::string> data;
        for (const Entry& entry : EntriesOf(file))
            data.push_back(entry.data);
        return data;
    }

    SBMLayoutImporter mImporter;
    std::optional<SBMLayoutCollection> mLayouts;
};

// Into a folder that has a layouts folder nothing is imported, and the answer is true.
TEST_F(LayoutImporterTest, AnExistingLayoutsFolderStopsTheImport) {
    fs::create_directories(Out() / "Layouts");
    EXPECT_TRUE(mImporter.ImportCollection(&*mLayouts, In(Out(), "Brindlemark")));
    EXPECT_TRUE(Listing(Out() / "Layouts").empty());
}

// Each category becomes a layout set named by its descriptor, holding one entry per layout in
// the category's order: the entry type of the project type's faces, its mask, the layout's
// descriptor and the layout's own data. The collection is unloaded again.
TEST_F(LayoutImporterTest, EachCategoryBecomesALayoutSetOfItsLayouts) {
    const std::vector<std::string> cardSet = DataOf(Kind(sGreetingCard) / "03Set");
    const std::vector<std::string> holidays =
        DataOf(Kind(sGreetingCard) / "02Holidays" /
               (std::string("01Cards.") + sGreetingCard.GetFileExtension()));
    const std::vector<std::string> signs = DataOf(Kind(sSign) / "05Signs");
    ASSERT_TRUE(mImporter.ImportCollection(&*mLayouts, In(Out(), "Brindlemark")));
    EXPECT_FALSE(mLayouts->IsLoaded());

    const UInt16 card = sGreetingCard.GetMask(), sign = sSign.GetMask();
    EXPECT_EQ(Listing(OutKind(sGreetingCard)), (std::vector<std::string>{"Holidays", "Set"}));
    EXPECT_EQ(EntriesOf(OutKind(sGreetingCard) / "Set"),
              (std::vector<Entry>{{"One", 8, card, cardSet[1]}, {"Two", 8, card, cardSet[0]}}));
    EXPECT_EQ(EntriesOf(OutKind(sGreetingCard) / "Holidays"),
              (std::vector<Entry>{{"ards", 8, card, holidays[0]}}));
    EXPECT_EQ(EntriesOf(OutKind(sSign) / "Signs"),
              (std::vector<Entry>{{"Small", 4, sign, signs[1]},
                                  {"Wide", 4, sign, signs[2]},
                                  {"Big", 4, sign, signs[0]}}));
    FInfo info{};
    const MFileSpec set = In(OutKind(sSign), "Signs");
    ASSERT_EQ(FSpGetFInfo(&set, &info), noErr);
    EXPECT_EQ(info.fdType, FourCC("LAYS"));
    EXPECT_EQ(info.fdCreator, FourCC("HVBM"));
    // Every other project type gets its folder, empty.
    EXPECT_TRUE(Listing(OutKind(sCalendar)).empty());
    EXPECT_TRUE(fs::is_directory(OutKind(sCalendar)));

    // The catalogue of the written folders reads the same models back.
    mLayouts.emplace(In(Out(), "Brindlemark"), SLayoutCollection::kLayouts);
    SCollectionCategory* written = nullptr;
    Category(sSign)->LoadSubNodes();
    for (SCollectionNode* node : *Category(sSign)->GetSubCategories())
        written = static_cast<SCollectionCategory*>(node);
    ASSERT_NE(written, nullptr);
    written->LoadSubNodes();
    std::vector<std::size_t> sites;
    for (SCollectionNode* layout : *written->GetSubResources()) {
        MAERecord record(nullptr, 0);
        layout->MakeReference(record);
        sites.push_back(
            SLayoutCollection::SResolveReference(record, nullptr)->Panel()->GetSiteList().size());
    }
    // Big, Small and Wide, which were the first, second and third layouts written.
    EXPECT_EQ(sites, (std::vector<std::size_t>{1, 2, 3}));
}

// A project type whose folder is there is passed over with all its layouts; its siblings are
// imported. A layout whose data cannot be read is logged and left out of its file.
TEST_F(LayoutImporterTest, ExistingFoldersAndUnreadableLayoutsAreLeftOut) {
    fs::create_directories(Out() / KindName(sGreetingCard));
    const MFileSpec out = Folder(Out());
    for (const SModelType* type : std::initializer_list<const SModelType*>{&sGreetingCard, &sSign})
        mImporter.ImportDocTypeCategory(Category(*type), out.GetDirID(), out.Volume());
    EXPECT_TRUE(Listing(Out() / KindName(sGreetingCard)).empty());
    EXPECT_EQ(EntriesOf(Out() / KindName(sSign) / "Signs").size(), 3u);

    SDocTypeCategory* signs = Category(sSign);
    signs->LoadSubNodes();
    auto* set = static_cast<SCollectionCategory*>(signs->GetSubCategories()->at(0));
    set->LoadSubNodes();
    fs::remove(Kind(sSign) / "05Signs");
    mImporter.ImportLayoutCategory(set, &sSign, out.GetDirID(), out.Volume());
    EXPECT_TRUE(EntriesOf(Out() / "Signs").empty());
    EXPECT_NE(ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                  .find("GUI/Graphics Table/SBMLayoutImporter, Line 120"),
              std::string::npos);
    EXPECT_TRUE(Logged(1320));
}

// A category whose name holds a colon, which the file layer reads as a path (here one up from
// the target folder), is logged and written nowhere.
TEST_F(LayoutImporterTest, NamesWithAColonAreNotFollowed) {
    class Pathlike : public SCollectionCategory {
    public:
        Pathlike() : SCollectionCategory(false) {}
        unsigned char* GetDescriptor(unsigned char* descriptor) const override {
            std::memcpy(descriptor, "\x07::Taken", 8);
            return descriptor;
        }
        void LoadSubNodes() override { SetLoaded(true); }
    } category;
    const MFileSpec out = Folder(Out());
    mImporter.ImportLayoutCategory(&category, &sSign, out.GetDirID(), out.Volume());
    EXPECT_FALSE(fs::exists(Work() / "Taken"));
    EXPECT_EQ(Listing(Out()), std::vector<std::string>{"Brindlemark"});
    EXPECT_NE(ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                  .find("GUI/Graphics Table/SBMLayoutImporter, Line 140"),
              std::string::npos);
}

} // namespace
