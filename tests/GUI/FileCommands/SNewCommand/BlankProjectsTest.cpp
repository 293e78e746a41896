// The blank projects the build writes beside the program, as the project chooser finds them:
// one category per project type in the catalogue's order, one blank per standard size in the
// order of the entries' prefixes (which the chooser does not show), each a file of one whole
// project that resolves to an empty project of its type, card type (one the program's card
// sizes allow, so that New keeps it), faces and panel sizes, and each with its thumbnails at the
// three sizes the chooser asks for.

#include "GUI/FileCommands/SNewCommand/SBMCategoryProxy.h"

#include "GUI/FileCommands/CardFold/SCardFoldDialog.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutFiles.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMDocTypeCategory.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCollection.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutNode.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Quartz/CGImage.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MAERecord.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Take(CFStringRef text) {
    std::string utf8 = text != nullptr ? CFStringToUTF8(text) : "";
    if (text != nullptr) CFRelease(text);
    return utf8;
}

// One blank: its name in the chooser, its card type and its panels' size in layout units.
struct Blank {
    std::string name;
    SQuilloryModel::CardType cardType;
    UInt16 width;
    UInt16 height;
};
struct Kind {
    std::string name;
    const SModelType* type;
    std::vector<Blank> blanks;
};

const std::vector<Blank> kFolds = {{"Quarter-fold, tall", 0, 2048, 2688},
                                   {"Quarter-fold, wide", 2, 2688, 2048},
                                   {"Half-fold, tall", 4, 1280, 2048},
                                   {"Half-fold, wide", 5, 2048, 1280}};
const Blank kLetter = {"8 x 10 1/2 in", 0, 2048, 2688};

// In the catalogue's order of the kinds: by name, case ignored.
const std::vector<Kind> kKinds = {
    {"Banner", &sBanner, {{"20 3/4 x 8 in", 0, 5312, 2048}}},
    {"Business Card", &sBusinessCard, {{"2 x 3 1/2 in", 0, 512, 896}}},
    {"Calendar", &sCalendar, {kLetter}},
    {"Certificate", &sCertificate, {kLetter}},
    {"Crafts", &sCrafts, {kLetter}},
    {"E-Greeting", &sEGreeting, {kLetter}},
    {"Envelope",
     &sEnvelope,
     {{"4 5/8 x 3 1/8 in", 0, 1184, 800},
      {"5 1/4 x 3 7/8 in", 0, 1344, 992},
      {"6 x 4 1/4 in", 0, 1536, 1088},
      {"6 x 4 1/8 in", 0, 1536, 1056},
      {"6 3/8 x 3 3/8 in", 0, 1632, 864},
      {"9 x 3 5/8 in", 0, 2304, 928},
      {"9 7/8 x 4 in", 0, 2528, 1024}}},
    {"Greeting Card", &sGreetingCard, kFolds},
    {"Invitation", &sInvitation, kFolds},
    {"Label", &sLabel, {kLetter}},
    {"Letterhead", &sLetterhead, {kLetter}},
    {"Matching Set", &sMatchingSet, {kLetter}},
    {"Photo Card", &sPhotoCard, kFolds},
    {"Postcard", &sPostcard, {{"3 1/2 x 5 in", 0, 896, 1280}}},
    {"Scrapbook", &sScrapbook, {kLetter}},
    {"Sign", &sSign, {kLetter}},
    {"T-Shirt Transfer", &sTShirt, {kLetter}},
};

class BlankProjects : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        RegisterModelTypes();
        mBlanks.LoadSubNodes();
    }
    void TearDown() override {
        MacResources::CloseAll();
        FileTest::TearDown();
    }

    // The layouts of the kind's category, in their order.
    std::vector<SBMLayoutNode*> Layouts(const Kind& kind) {
        std::vector<SBMLayoutNode*> layouts;
        SDocTypeCategory* category = mBlanks.GetDocTypeCategory(kind.type);
        if (category == nullptr) return layouts;
        category->LoadSubNodes();
        for (SCollectionNode* node : *category->GetSubResources())
            layouts.push_back(dynamic_cast<SBMLayoutNode*>(node));
        return layouts;
    }

    SModelTypeRegistry mTypes;
    SFileRegistry mFiles{1001};
    SBMLayoutCollection mBlanks{In(BM_PROGRAM_DIR, "brindlemark"), SLayoutCollection::kBlanks};
};

TEST_F(BlankProjects, TheChooserListsEveryKindWithItsBlanksInOrder) {
    std::vector<std::string> kinds;
    std::vector<std::vector<std::string>> names;
    SBMCategoryProxy root(&mBlanks);
    for (unsigned i = 0; i < root.GetNumberOfSubcategories(); ++i) {
        cp_IBMCategory* kind = root.GetSubcategory(i);
        kinds.push_back(Take(kind->GetDescription()));
        EXPECT_EQ(kind->GetNumberOfSubcategories(), 0u) << kinds.back();
        cp_IBMLayoutCollection* layouts = kind->GetLayoutCollection();
        names.emplace_back();
        for (unsigned j = 0; j < layouts->GetNumberOfLayouts(); ++j) {
            cp_IBMLayoutCollectionItem* item = layouts->GetLayoutItem(j);
            names.back().push_back(Take(item->GetDescription()));
            item->Release();
        }
        layouts->Release();
        kind->Release();
    }
    std::vector<std::string> expectedKinds;
    std::vector<std::vector<std::string>> expectedNames;
    for (const Kind& kind : kKinds) {
        expectedKinds.push_back(kind.name);
        expectedNames.emplace_back();
        for (const Blank& blank : kind.blanks)
            expectedNames.back().push_back(blank.name);
    }
    EXPECT_EQ(kinds, expectedKinds);
    EXPECT_EQ(names, expectedNames);
}

TEST_F(BlankProjects, EachBlankIsAFileOfOneEntryNamedWithItsOrderingPrefix) {
    for (const Kind& kind : kKinds) {
        const std::vector<SBMLayoutNode*> layouts = Layouts(kind);
        ASSERT_EQ(layouts.size(), kind.blanks.size()) << kind.name;
        for (std::size_t n = 0; n < layouts.size(); ++n) {
            SCOPED_TRACE(kind.name + ", " + kind.blanks[n].name);
            char prefix[4];
            std::snprintf(prefix, sizeof prefix, "%02u ", unsigned(n + 1));
            EXPECT_EQ(std::string(layouts[n]->GetEntry()->Name()), prefix + kind.blanks[n].name);
            EXPECT_EQ(layouts[n]->GetEntry()->Type(), SFileRegistry::kProjectEntryType);
            // The chooser makes projects only of files of one entry.
            EXPECT_EQ(LayoutFiles::ReadEntries(*layouts[n]->GetFile()).size(), 1u);
        }
    }
}

TEST_F(BlankProjects, EachBlankResolvesToAnEmptyProjectOfItsTypeAndSize) {
    for (const Kind& kind : kKinds) {
        const std::vector<SBMLayoutNode*> layouts = Layouts(kind);
        ASSERT_EQ(layouts.size(), kind.blanks.size()) << kind.name;
        for (std::size_t n = 0; n < layouts.size(); ++n) {
            const Blank& blank = kind.blanks[n];
            SCOPED_TRACE(kind.name + ", " + blank.name);
            MAERecord reference(nullptr, 0);
            layouts[n]->MakeReference(reference);
            const HORef<SQuilloryModel> model =
                SLayoutCollection::SResolveReference(reference, nullptr);
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->GetDocType(), kind.type);
            EXPECT_EQ(model->GetCardType(), blank.cardType);
            // The program's card sizes allow the fold, so a new project keeps it.
            unsigned char legal[SCardFoldDialog::kCardTypeCount] = {};
            SCardFoldDialog::GetLegalFolds(legal, static_cast<SQuilloryModel*>(model),
                                           SCardFoldDialog::kCardSizesID,
                                           SCardFoldDialog::kCardSizesType);
            EXPECT_EQ(legal[blank.cardType], 1);
            ASSERT_EQ(model->FaceCount(), kind.type->GetFaceCount());
            for (UInt16 face = 0; face < model->FaceCount(); ++face) {
                const HORef<SPanel> panel = model->GetPanel(model->IndexToFace(face));
                ASSERT_NE(panel, nullptr) << "face " << face;
                EXPECT_EQ(panel->LayoutWidth(), blank.width) << "face " << face;
                EXPECT_EQ(panel->LayoutHeight(), blank.height) << "face " << face;
                // Read as a whole project, not as a layout's panels.
                EXPECT_EQ(panel->LayoutType(), SFileRegistry::kProjectEntryType) << "face " << face;
                EXPECT_TRUE(panel->GetSiteList().empty()) << "face " << face;
            }
        }
    }
}

TEST_F(BlankProjects, EachBlankCarriesItsThumbnailsInItsPanelsProportions) {
    for (const Kind& kind : kKinds) {
        const std::vector<SBMLayoutNode*> layouts = Layouts(kind);
        ASSERT_EQ(layouts.size(), kind.blanks.size()) << kind.name;
        SBMCategoryProxy category(mBlanks.GetDocTypeCategory(kind.type));
        cp_IBMLayoutCollection* items = category.GetLayoutCollection();
        for (std::size_t n = 0; n < kind.blanks.size(); ++n) {
            const Blank& blank = kind.blanks[n];
            cp_IBMLayoutCollectionItem* item = items->GetLayoutItem(unsigned(n));
            ASSERT_NE(item, nullptr);
            for (unsigned side : {512u, 256u, 128u}) {
                SCOPED_TRACE(kind.name + ", " + blank.name + ", " + std::to_string(side));
                CGImageRef image = item->GetThumbnail(side);
                ASSERT_NE(image, nullptr);
                const std::size_t width = CGImageGetWidth(image);
                const std::size_t height = CGImageGetHeight(image);
                CGImageRelease(image);
                // The panel with its margin on every side, its longer side scaled to the
                // thumbnail's and the other cut to whole pixels.
                const double margin = 2.0 * kind.type->GetMargin();
                const double across = blank.width + margin;
                const double down = blank.height + margin;
                const bool wide = across > down;
                EXPECT_EQ(wide ? width : height, side);
                EXPECT_NEAR(double(wide ? height : width),
                            side * (wide ? down / across : across / down), 1.0);
            }
            item->Release();
        }
        items->Release();
    }
}

} // namespace
