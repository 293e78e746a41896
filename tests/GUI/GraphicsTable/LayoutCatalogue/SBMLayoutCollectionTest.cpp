// The layout catalogue over a data folder the test makes beside a stand-in application file:
// the collections' folders and their project-type folders made when missing, layouts found in
// project files, layout sets and sub folders, their names and order, and what a damaged or
// foreign file does to a listing.

#include "GUI/GraphicsTable/LayoutCatalogue/LayoutCatalogueTestSupport.h"

#include "GUI/GraphicsTable/LayoutCatalogue/SBMFolderLayoutCategory.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace LayoutCatalogueTestSupport;

std::string DescriptorOf(const SCollectionNode* node) {
    unsigned char name[256];
    return Text(node->GetDescriptor(name));
}

std::vector<std::string> Descriptors(const SCollectionCategory::NodeList* nodes) {
    std::vector<std::string> names;
    if (nodes != nullptr)
        for (const SCollectionNode* node : *nodes)
            names.push_back(DescriptorOf(node));
    return names;
}

// Both collections are made beside the application, each with one folder per project kind once
// loaded; before loading no project-type category is found.
TEST_F(LayoutCatalogueTest, CollectionsMakeTheirFoldersAndOneCategoryPerKind) {
    SBMLayoutCollection layouts(Application(), SLayoutCollection::kLayouts);
    SBMLayoutCollection blanks(Application(), SLayoutCollection::kBlanks);
    EXPECT_EQ(SLayoutCollection::TheLayoutCollection(SLayoutCollection::kLayouts), &layouts);
    EXPECT_EQ(SLayoutCollection::TheLayoutCollection(SLayoutCollection::kBlanks), &blanks);
    EXPECT_EQ(DescriptorOf(&layouts), "Layouts");
    EXPECT_EQ(DescriptorOf(&blanks), "Blanks");
    EXPECT_TRUE(fs::is_directory(AppFolder() / "Layouts"));
    EXPECT_TRUE(fs::is_directory(AppFolder() / "Blanks"));
    EXPECT_EQ(blanks.GetDocTypeCategory(&sSign), nullptr);

    SLayoutCollection::SLoadSubNodes();
    ASSERT_NE(blanks.GetSubCategories(), nullptr);
    EXPECT_EQ(blanks.GetSubCategories()->size(),
              std::size_t(SModelTypeRegistry::kCatalogueTypeCount));
    for (const SModelType* type :
         std::vector<const SModelType*>{&sSign, &sCalendar, &sLabel, &sScrapbook}) {
        SCOPED_TRACE(KindName(*type));
        SDocTypeCategory* category = blanks.GetDocTypeCategory(type);
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(category->GetDocType(), type);
        EXPECT_TRUE(fs::is_directory(AppFolder() / "Blanks" / KindName(*type)));
        EXPECT_NE(layouts.GetDocTypeCategory(type), nullptr);
    }
    // Sorted by the kinds' names, case ignored.
    std::vector<std::string> names = Descriptors(blanks.GetSubCategories());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << testing::PrintToString(names);
}

// What a project type's folder lists: the entries of its project files as layouts, sorted by
// their stored names and shown without their 3-character prefixes; sub folders and layout sets
// as categories, sorted by their names on disc and shown without a prefix of 2 and a project
// extension; a file that is no container is logged and skipped, in a sub folder too.
TEST_F(LayoutCatalogueTest, TypeFolderListsLayoutsFoldersAndLayoutSets) {
    SBMLayoutCollection layouts(Application(), SLayoutCollection::kLayouts);
    const fs::path kind = AppFolder() / "Layouts" / KindName(sSign);
    const std::string ext = sSign.GetFileExtension();
    WriteLayouts(kind / ("Mixed." + ext), sSign, {"02 Party", "01 Zoo"}, sSign.GetFileType());
    WriteLayouts(kind / "03Set", sSign, {"b1 Two", "a1 One"}, FourCC("LAYS"));
    WriteLayouts(kind / "02Holidays" / ("01Cards." + ext), sSign, {"xx"}, sSign.GetFileType());
    WriteFile(kind / "02Holidays" / "readme.txt", "not a layout");
    WriteFile(kind / "02Holidays" / ("02Broken." + ext), "not a container");
    WriteFile(kind / "broken.dat", "not a container");
    WriteFile(kind / "noextension", "passed over");

    layouts.LoadSubNodes();
    SDocTypeCategory* category = layouts.GetDocTypeCategory(&sSign);
    ASSERT_NE(category, nullptr);
    category->LoadSubNodes();
    EXPECT_EQ(Descriptors(category->GetSubResources()), (std::vector<std::string>{"Zoo", "Party"}));
    EXPECT_EQ(Descriptors(category->GetSubCategories()),
              (std::vector<std::string>{"Holidays", "Set"}));
    EXPECT_TRUE(Logged(583)); // broken.dat

    auto* holidays = dynamic_cast<SBMFolderLayoutCategory*>(category->GetSubCategories()->at(0));
    ASSERT_NE(holidays, nullptr);
    EXPECT_EQ(holidays->GetSubResources(), nullptr);
    holidays->LoadSubNodes();
    // One layout, named after its file.
    ASSERT_EQ(Descriptors(holidays->GetSubResources()), std::vector<std::string>{"ards"});
    auto* layout = dynamic_cast<SBMLayoutNode*>(holidays->GetSubResources()->at(0));
    ASSERT_NE(layout, nullptr);
    EXPECT_STREQ(layout->GetEntry()->Name(), "01Cards");
    EXPECT_TRUE(Logged(394)); // readme.txt
    EXPECT_TRUE(Logged(447)); // 02Broken

    SCollectionCategory* set =
        static_cast<SCollectionCategory*>(category->GetSubCategories()->at(1));
    set->LoadSubNodes();
    EXPECT_EQ(Descriptors(set->GetSubResources()), (std::vector<std::string>{"One", "Two"}));
}

// Saving a layout of a type unloads that type's category, so the catalogue reads it again; a
// locked category keeps its listing.
TEST_F(LayoutCatalogueTest, SavedLayoutUnloadsItsTypeCategoryUnlessLocked) {
    SBMLayoutCollection layouts(Application(), SLayoutCollection::kLayouts);
    SLayoutCollection::SLoadSubNodes();
    SDocTypeCategory* category = layouts.GetDocTypeCategory(&sGreetingCard);
    ASSERT_NE(category, nullptr);
    category->LoadSubNodes();
    EXPECT_TRUE(category->GetSubResources()->empty());

    const fs::path kind = AppFolder() / "Layouts" / KindName(sGreetingCard);
    const std::string name = std::string("01 Hello.") + sGreetingCard.GetFileExtension();
    SQuilloryModel model(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
    category->AddLock();
    mRegistry.PutLayout(In(kind, name), model, sGreetingCard.GetFileType(), nullptr);
    EXPECT_TRUE(category->IsLoaded());
    category->RemoveLock();
    mRegistry.PutLayout(In(kind, name), model, sGreetingCard.GetFileType(), nullptr);
    EXPECT_FALSE(category->IsLoaded());
    category->LoadSubNodes();
    EXPECT_EQ(Descriptors(category->GetSubResources()), std::vector<std::string>{"Hello"});
}

// Names as the catalogue shows them: short names, names without a prefix or extension.
TEST_F(LayoutCatalogueTest, ShortNamesShowWholeOrEmpty) {
    HORef<MFileSpec> file = new MFileSpec(Application());
    for (const auto& [stored, shown] : std::vector<std::pair<std::string, std::string>>{
             {"abc", "abc"}, {"ab", "ab"}, {"abcd", "d"}, {"", ""}}) {
        HORef<SVexResourceModelData> entry = new SVexResourceModelData;
        char* copy = new char[stored.size() + 1];
        std::memcpy(copy, stored.c_str(), stored.size() + 1);
        entry->SetName(HARef<char>(copy));
        SBMLayoutNode node(entry, file);
        EXPECT_EQ(DescriptorOf(&node), shown) << stored;
    }
    fs::create_directories(Work() / "names" / "x");
    WriteFile(Work() / "names" / "y", "");
    MFolderIterator end(Folder(Work() / "names").Volume(), Folder(Work() / "names").GetDirID());
    for (MFolderIterator item = end; ++item != end;) {
        SBMLayoutCategory category(item, false);
        EXPECT_EQ(DescriptorOf(&category), "");
    }
    // Unknown collection ids are logged and have no folder.
    SBMLayoutCollection odd(Application(), SLayoutCollection::COLLECTION_ID(7));
    EXPECT_TRUE(Logged(644));
    odd.LoadSubNodes();
    EXPECT_TRUE(odd.GetSubCategories()->empty());
}

// Files where the collections' folders should be: logged, and the collections list nothing
// (rather than end start-up, or take a file's number for a folder's and make their folders in
// the working folder).
TEST_F(LayoutCatalogueTest, FilesInPlaceOfTheFoldersAreLoggedAndListNothing) {
    WriteFile(AppFolder() / "Layouts", "");
    WriteFile(AppFolder() / "Blanks", "");
    fs::create_directories(Work() / "cwd");
    const fs::path saved = fs::current_path();
    fs::current_path(Work() / "cwd");
    {
        SBMLayoutCollection layouts(Application(), SLayoutCollection::kLayouts);
        SBMLayoutCollection blanks(Application(), SLayoutCollection::kBlanks);
        EXPECT_TRUE(Logged(660));
        EXPECT_NO_THROW(SLayoutCollection::SLoadSubNodes());
        EXPECT_TRUE(layouts.GetSubCategories()->empty());
        EXPECT_TRUE(blanks.GetSubCategories()->empty());
    }
    fs::current_path(saved);
    EXPECT_TRUE(fs::is_empty(Work() / "cwd"));
}

} // namespace
