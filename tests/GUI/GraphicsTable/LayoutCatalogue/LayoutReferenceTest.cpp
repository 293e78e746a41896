// Reference records of the layout catalogue and their way back to layouts: the keys each node
// adds from the root down; the model a record resolves to (the named layout of its file, the
// project type it names becoming the type of new projects, the preview background, a calendar
// brought to its date) or the blank model when it names none that is there; a layout's stored
// blocks; and what files without a type or damaged files do.

#include "GUI/GraphicsTable/LayoutCatalogue/LayoutCatalogueTestSupport.h"

#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutNode.h"
#include "GUI/Sites/CalendarTestSupport.h"
#include "GUI/Sites/SitesTestSupport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/MAERecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace LayoutCatalogueTestSupport;

constexpr SInt16 kPreviewBackground = 300;

// The record's keywords in order.
std::vector<std::string> KeysOf(const MAERecord& record) {
    std::vector<std::string> keys;
    for (SInt32 index = 1; index <= record.GetCount(); ++index) {
        MAEDesc item;
        AEKeyword keyword = 0;
        record.GetNthDesc(item, keyword, index, typeWildCard);
        keys.push_back(
            {char(keyword >> 24), char(keyword >> 16), char(keyword >> 8), char(keyword)});
    }
    return keys;
}

std::string NameKey(const MAERecord& record) {
    char name[256] = {};
    DescType type = 0;
    SInt32 size = 0;
    record.GetKeyPtr(type, size, name, sizeof name, typeChar, SLayoutCollection::keyLayoutName);
    return std::string(name, std::size_t(size));
}

// Each layout of a file gets index + 1 shape sites and preview background 300 + index, so the
// tests can tell them apart.
void AddSites(SQuilloryModel& model, std::size_t index) {
    for (std::size_t n = 0; n <= index; ++n)
        model.Panel()->GetSiteList().push_back(SitesTest::NewSite(kShapeSite));
    model.SetPPRID(SInt16(kPreviewBackground + index));
}

std::size_t SiteCount(SQuilloryModel& model) {
    return model.Panel() == nullptr ? 0 : model.Panel()->GetSiteList().size();
}

class LayoutReferenceTest : public LayoutCatalogueTest {
protected:
    void SetUp() override {
        LayoutCatalogueTest::SetUp();
        mLayouts.emplace(Application(), SLayoutCollection::kLayouts);
        const std::string sign = sSign.GetFileExtension();
        WriteLayouts(SignFolder() / ("Mixed." + sign), sSign, {"02 Party", "01 Zoo"},
                     sSign.GetFileType(), AddSites);
        WriteLayouts(SignFolder() / "02Holidays" / ("01Cards." + sign), sSign, {"Stored"},
                     sSign.GetFileType(), AddSites);
        WriteLayouts(CardFolder() / "03Set", sGreetingCard, {"a1 One", "b1 Two"}, FourCC("LAYS"),
                     AddSites);
    }

    fs::path SignFolder() const { return AppFolder() / "Layouts" / KindName(sSign); }
    fs::path CardFolder() const { return AppFolder() / "Layouts" / KindName(sGreetingCard); }
    // The fixture's files by a short name; "Gone" is not there.
    fs::path FileOf(const std::string& name) const {
        const std::string sign = sSign.GetFileExtension();
        if (name == "Cards") return SignFolder() / "02Holidays" / ("01Cards." + sign);
        if (name == "Set") return CardFolder() / "03Set";
        return SignFolder() / (name + "." + sign);
    }

    // A record of the keys given, in the order layt, layn, layd.
    MAERecord Reference(std::optional<OSType> type, std::optional<std::string> name,
                        std::optional<fs::path> file) const {
        MAERecord record(nullptr, 0);
        if (type) record.PutKeyPtr(typeEnumerated, &*type, sizeof *type, FourCC("layt"));
        if (name) record.PutKeyPtr(typeChar, name->data(), SInt32(name->size()), FourCC("layn"));
        if (file) {
            const MFileSpec spec = In(file->parent_path(), file->filename().string());
            const FSSpec& bytes = spec;
            record.PutKeyPtr(typeFSS, &bytes, sizeof bytes, FourCC("layd"));
        }
        return record;
    }

    std::optional<SBMLayoutCollection> mLayouts;
};

// ---- references made by the nodes

TEST_F(LayoutReferenceTest, NodesAddTheirKeysFromTheRootDown) {
    mLayouts->LoadSubNodes();
    SDocTypeCategory* category = mLayouts->GetDocTypeCategory(&sSign);
    ASSERT_NE(category, nullptr);
    category->LoadSubNodes();
    auto* folder = static_cast<SCollectionCategory*>(category->GetSubCategories()->at(0));
    folder->LoadSubNodes();
    const SCollectionNode* zoo = category->GetSubResources()->at(0);
    const SCollectionNode* cards = folder->GetSubResources()->at(0);

    struct Case {
        const char* what;
        const SCollectionNode* node;
        std::vector<std::string> keys;
        std::string name;
        std::size_t sites; // of the layout the record resolves to
    };
    for (const Case& c : std::vector<Case>{
             {"the collection, a root", &*mLayouts, {}, "", 0},
             {"a project type's category", category, {"layt"}, "", 0},
             {"a folder category", folder, {"layt"}, "", 0},
             {"a layout of a project file", zoo, {"layt", "layn", "layd"}, "01 Zoo", 2},
             {"a file's one layout, in a folder", cards, {"layt", "layn", "layd"}, "01Cards", 1}}) {
        SCOPED_TRACE(c.what);
        MAERecord record(nullptr, 0);
        c.node->MakeReference(record);
        ASSERT_EQ(KeysOf(record), c.keys);
        if (c.keys.empty()) continue;
        OSType fileType = 0;
        DescType type = 0;
        SInt32 size = 0;
        record.GetKeyPtr(type, size, &fileType, sizeof fileType, typeEnumerated,
                         SLayoutCollection::keyLayoutType);
        EXPECT_EQ(fileType, sSign.GetFileType());
        if (c.name.empty()) continue;
        EXPECT_EQ(NameKey(record), c.name);
        FSSpec file{};
        record.GetKeyPtr(type, size, &file, sizeof file, typeFSS, SLayoutCollection::keyLayoutFile);
        const MFileSpec& expected = *static_cast<const SBMLayoutNode*>(c.node)->GetFile();
        EXPECT_EQ(Text(file.name), Text(expected.name));
        EXPECT_EQ(file.parID, expected.parID);
        HORef<SQuilloryModel> model = SLayoutCollection::SResolveReference(record, nullptr);
        EXPECT_EQ(SiteCount(*model), c.sites);
    }
}

// ---- models

struct ModelCase {
    const char* name;
    std::optional<OSType> type;
    std::optional<std::string> layout;
    std::optional<std::string> file; // a file of the fixture's, by FileOf
    const SModelType* expectedType;
    std::size_t sites; // 0: the blank model
};

class ResolvedModels : public LayoutReferenceTest,
                       public ::testing::WithParamInterface<ModelCase> {};

// The model is of the type the record names, which new projects take too; it holds the named
// layout, or is blank when the record names none that is there.
TEST_P(ResolvedModels, HoldTheNamedLayoutOfTheNamedType) {
    const ModelCase& c = GetParam();
    std::optional<fs::path> file;
    if (c.file) file = FileOf(*c.file);
    bool expanded = true;
    HORef<SQuilloryModel> model =
        SLayoutCollection::SResolveReference(Reference(c.type, c.layout, file), &expanded);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetDocType(), c.expectedType);
    EXPECT_EQ(SModelTypeRegistry::TheRegistry()->GetDefaultType(), c.expectedType);
    EXPECT_EQ(SiteCount(*model), c.sites);
    EXPECT_FALSE(expanded);
    if (c.sites != 0) {
        EXPECT_EQ(model->GetPPRID(), kPreviewBackground + SInt16(c.sites - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    References, ResolvedModels,
    ::testing::Values(
        ModelCase{"first layout of a project file", {}, "02 Party", "Mixed", &sSign, 1},
        ModelCase{"second layout of a project file", {}, "01 Zoo", "Mixed", &sSign, 2},
        ModelCase{"second layout of a layout set, typed by layt", FourCC("BMGC"), "b1 Two", "Set",
                  &sGreetingCard, 2},
        ModelCase{"a file of one layout, by the file's name", {}, "01Cards", "Cards", &sSign, 1},
        ModelCase{"a file's type after layt", FourCC("BMGC"), "01 Zoo", "Mixed", &sSign, 2},
        ModelCase{"a name the file lacks", {}, "09 None", "Mixed", &sSign, 0},
        ModelCase{"no name", {}, {}, "Mixed", &sSign, 0},
        ModelCase{"layt alone", FourCC("BMCL"), {}, {}, &sCalendar, 0},
        ModelCase{"a file that is not there", {}, "01 Zoo", "Gone", &sGreetingCard, 0},
        ModelCase{"nothing", {}, {}, {}, &sGreetingCard, 0}),
    DescribedCaseName());

// A project file without a Finder type is typed by its extension; one whose extension no
// project type has is logged and read as the type the record names.
TEST_F(LayoutReferenceTest, FilesWithoutAFinderTypeAreTypedByTheirExtension) {
    const std::string sign = sSign.GetFileExtension();
    WriteLayouts(Work() / ("Loose." + sign), sSign, {"01 Loose"}, 0, AddSites);
    WriteLayouts(Work() / "Loose.zzz", sSign, {"01 Loose"}, 0, AddSites);

    HORef<SQuilloryModel> model = SLayoutCollection::SResolveReference(
        Reference(FourCC("BMGC"), "01 Loose", Work() / ("Loose." + sign)), nullptr);
    EXPECT_EQ(model->GetDocType(), &sSign);
    EXPECT_EQ(SiteCount(*model), 1u);
    EXPECT_FALSE(Logged(859));

    model = SLayoutCollection::SResolveReference(
        Reference(FourCC("BMSN"), "01 Loose", Work() / "Loose.zzz"), nullptr);
    EXPECT_TRUE(Logged(859));
    EXPECT_EQ(model->GetDocType(), &sSign);
    EXPECT_EQ(SiteCount(*model), 1u);
}

// A calendar layout is brought to the date of new projects with its month laid out, which
// the caller learns when it asks; it is laid out when the caller does not ask too. A calendar
// layout without a module is not.
TEST_F(LayoutReferenceTest, CalendarLayoutsAreLaidOut) {
    const fs::path file = AppFolder() / "Layouts" / KindName(sCalendar) /
                          (std::string("Month.") + sCalendar.GetFileExtension());
    WriteLayouts(file, sCalendar, {"01 Month", "02 Plain"}, sCalendar.GetFileType(),
                 [](SQuilloryModel& model, std::size_t index) {
                     if (index == 0) CalendarModules::AddMonthlyModule(*model.Panel());
                 });
    const std::size_t moduleSites = [] {
        SQuilloryModel model(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
        CalendarModules::AddMonthlyModule(*model.Panel());
        return SiteCount(model);
    }();

    bool expanded = false;
    HORef<SQuilloryModel> model =
        SLayoutCollection::SResolveReference(Reference({}, "01 Month", file), &expanded);
    EXPECT_TRUE(expanded);
    EXPECT_EQ(model->GetDocType(), &sCalendar);
    EXPECT_GT(SiteCount(*model), moduleSites);
    HORef<SQuilloryModel> unasked =
        SLayoutCollection::SResolveReference(Reference({}, "01 Month", file), nullptr);
    EXPECT_EQ(SiteCount(*unasked), SiteCount(*model));
    SLayoutCollection::SResolveReference(Reference({}, "02 Plain", file), &expanded);
    EXPECT_FALSE(expanded);
}

// ---- layout sets

// The set's entries as read, with their data and tagged items.
std::vector<HORef<SVexResourceModelData>> EntriesOf(const MFileSpec& file) {
    std::vector<HORef<SVexResourceModelData>> entries;
    SBufferedFile buffered(file, fsRdPerm, 4096);
    SVexResParser parser(buffered);
    EXPECT_EQ(parser.Parse(entries, true, true), 0);
    return entries;
}

std::string BytesOf(Handle block) {
    return block == nullptr ? "(none)" : std::string(*block, std::size_t(GetHandleSize(block)));
}

// Each layout of a set of three, with previews and a thumbnail that name it, resolves to its
// own model and blocks, never to the set's first; a name that is the set's file's own names
// none of them. Each layout node yields its own entry's data, a file's one layout the file's
// first entry's.
TEST_F(LayoutReferenceTest, EachLayoutOfASetResolvesToItsOwn) {
    const fs::path trio = CardFolder() / "04Trio";
    WriteLayouts(trio, sGreetingCard, {"a1 One", "b1 Two", "c1 Three"}, FourCC("LAYS"), AddSites);
    const MFileSpec file = In(trio.parent_path(), "04Trio");
    std::vector<HORef<SVexResourceModelData>> entries = EntriesOf(file);
    const std::vector<std::pair<UInt32, SInt32>> blocks = {
        {FourCC("PICT"), 128}, {FourCC("PICT"), 64}, {FourCC("THMB"), 96}};
    for (const HORef<SVexResourceModelData>& entry : entries)
        for (const auto& [tag, id] : blocks) {
            const std::string mark = std::string(entry->Name()) + "/" + std::to_string(id);
            Handle block = NewHandle(Size(mark.size()));
            std::memcpy(*block, mark.data(), mark.size());
            entry->SetTaggedData(tag, id, block);
        }
    {
        std::ofstream out(trio, std::ios::binary | std::ios::trunc);
        ASSERT_EQ(SVexResFormatter(out).Format(entries), 0);
    }

    mLayouts->LoadSubNodes();
    SDocTypeCategory* cards = mLayouts->GetDocTypeCategory(&sGreetingCard);
    ASSERT_NE(cards, nullptr);
    cards->LoadSubNodes();
    SCollectionCategory* set = nullptr;
    for (SCollectionNode* node : *cards->GetSubCategories()) {
        unsigned char name[256];
        if (Text(node->GetDescriptor(name)) == "Trio")
            set = static_cast<SCollectionCategory*>(node);
    }
    ASSERT_NE(set, nullptr);
    set->LoadSubNodes();
    ASSERT_EQ(set->GetSubResources()->size(), 3u);
    for (std::size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const auto* layout = static_cast<const SBMLayoutNode*>(set->GetSubResources()->at(index));
        MAERecord record(nullptr, 0);
        layout->MakeReference(record);
        HORef<SQuilloryModel> model = SLayoutCollection::SResolveReference(record, nullptr);
        EXPECT_EQ(SiteCount(*model), index + 1);
        for (const auto& [tag, id] : blocks) {
            HORef<SHGlobal> block = SLayoutCollection::SResolveReference(record, tag, UInt32(id));
            EXPECT_EQ(BytesOf(block == nullptr ? nullptr : Handle(*block)),
                      std::string(entries[index]->Name()) + "/" + std::to_string(id));
        }
        Handle data = layout->GetResource();
        EXPECT_EQ(BytesOf(data), BytesOf(*entries[index]->Data()));
        if (data != nullptr) DisposeHandle(data);
    }
    const MAERecord bySetName = Reference({}, "04Trio", trio);
    EXPECT_EQ(SiteCount(*SLayoutCollection::SResolveReference(bySetName, nullptr)), 0u);
    EXPECT_EQ(SLayoutCollection::SResolveReference(bySetName, FourCC("PICT"), 128), nullptr);

    // A file's one layout, in a folder, is named after the file and is its first entry.
    SDocTypeCategory* signs = mLayouts->GetDocTypeCategory(&sSign);
    signs->LoadSubNodes();
    auto* holidays = static_cast<SCollectionCategory*>(signs->GetSubCategories()->at(0));
    holidays->LoadSubNodes();
    Handle stored =
        static_cast<SCollectionLayout*>(holidays->GetSubResources()->at(0))->GetResource();
    EXPECT_EQ(BytesOf(stored),
              BytesOf(*EntriesOf(In(SignFolder() / "02Holidays",
                                    std::string("01Cards.") + sSign.GetFileExtension()))[0]
                           ->Data()));
    if (stored != nullptr) DisposeHandle(stored);
}

// ---- stored blocks, and who resolves

// The named layout's tagged blocks, here its preview background (thumbnails come the same way).
TEST_F(LayoutReferenceTest, BlocksOfTheNamedLayout) {
    const MAERecord zoo = Reference({}, "01 Zoo", FileOf("Mixed"));
    HORef<SHGlobal> background = SLayoutCollection::SResolveReference(zoo, 'Ppvi', 128);
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(background->Size(), 2);
    // In the container's order, least significant byte first.
    const auto* bytes = reinterpret_cast<const UInt8*>(*Handle(*background));
    EXPECT_EQ(bytes[0] | bytes[1] << 8, kPreviewBackground + 1);
    EXPECT_EQ(SLayoutCollection::SResolveReference(zoo, 'Ppvi', 7), nullptr);
    for (const MAERecord& none :
         {Reference({}, "09 None", FileOf("Mixed")), Reference({}, "01 Zoo", {})})
        EXPECT_EQ(SLayoutCollection::SResolveReference(none, 'Ppvi', 128), nullptr);

    // A collection without a folder resolves nothing, and without collections nothing does.
    SBMLayoutCollection odd(Application(), SLayoutCollection::COLLECTION_ID(7));
    EXPECT_EQ(odd.ResolveReference(zoo, 'Ppvi', 128), nullptr);
    EXPECT_EQ(odd.ResolveReference(zoo, nullptr), nullptr);
    mLayouts.reset();
    EXPECT_EQ(SLayoutCollection::SResolveReference(zoo, 'Ppvi', 128), nullptr);
    EXPECT_EQ(SLayoutCollection::SResolveReference(zoo, nullptr), nullptr);
}

// A file that is no container, or one cut short, is a failure, not a blank layout; so is a
// missing file when its blocks are asked for (a model of it is blank, as its key is passed
// over).
TEST_F(LayoutReferenceTest, DamagedFilesFail) {
    EXPECT_THROWS_CODE(
        SLayoutCollection::SResolveReference(Reference({}, "01 Zoo", FileOf("Gone")), 'Ppvi', 128),
        fnfErr);
    WriteFile(Work() / "Broken.psn", "not a container");
    const std::string whole = ToolboxFileTest::ReadFile(FileOf("Mixed"));
    WriteFile(Work() / "Cut.psn", whole.substr(0, whole.size() / 2));
    for (const char* name : {"Broken.psn", "Cut.psn"}) {
        SCOPED_TRACE(name);
        const MAERecord record = Reference({}, "01 Zoo", Work() / name);
        EXPECT_THROW(SLayoutCollection::SResolveReference(record, nullptr), UInt16);
        EXPECT_THROW(SLayoutCollection::SResolveReference(record, 'Ppvi', 128), UInt16);
    }
}

} // namespace
