/*
 * Checks the answers each model kind gives about itself and the registry that finds kinds by type
 * code, extension or catalogue position. A table of cases drives one parameterised test: it
 * compares a kind's own answers, looks the kind up in the fixture's registry, then builds a new
 * model from it. Further fixture tests walk the catalogue and try lookups that must miss. The last
 * tests use the kinds without a registry. Two of them change process-wide defaults for printing
 * and document units and put them back, since the table's expected numbers depend on those
 * defaults.
 */
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "GUI/Printing/SPrintRegistry.h"

#include "Platform/Files/ApplicationResources.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Members are constructed before the constructor's body runs, so the registry already exists when
// RegisterModelTypes is called. Each test gets a new fixture and so a newly filled registry.
class Registered : public testing::Test {
protected:
    Registered() { RegisterModelTypes(); }
    SModelTypeRegistry registry;
};

// One row of the table, filled by position. The eight bools stand side by side, so two values
// swapped in a row still compile; keep their order in step with the rows.
struct KindCase {
    const char* name;
    const SModelType* type;
    const char* fileType;
    const char* extension; // null: none
    // Not a unique key: photo card, scrapbook and matching set all have 0.
    UInt16 mask;
    UInt32 faces;
    UInt16 panelCode;
    UInt16 printingFlags;
    bool multiPage, calendar, labels, stretch, printMargins, publish, sentiments, overlap;
    SInt16 preview;
    // The position in the registry's catalogue, from 0; -1 marks a kind the registry must not
    // find.
    SInt32 catalogueIndex;
};

class EveryKind : public Registered, public testing::WithParamInterface<KindCase> {};

TEST_P(EveryKind, AnswersItsQueriesAndIsFoundByItsCodes) {
    const KindCase& c = GetParam();
    const SModelType& type = *c.type;
    // FourCC takes an array of five chars, but the table holds plain pointers, hence the cast. It
    // holds only for strings of exactly four characters and their terminator.
    const OSType fileType = FourCC(*reinterpret_cast<const char(*)[5]>(c.fileType));
    EXPECT_EQ(type.GetFileType(), fileType);
    // Only the top byte differs from the file type: 0x424D534E would give 0x734D534E.
    EXPECT_EQ(type.GetStationeryType(), (fileType & 0x00FFFFFF) | 0x73000000);
    EXPECT_EQ(type.GetMask(), c.mask);
    EXPECT_EQ(type.GetFaceCount(), c.faces);
    EXPECT_EQ(type.GetPanelType(0, 0), c.panelCode);
    EXPECT_EQ(type.GetDefaultPrintingFlags(), c.printingFlags);
    EXPECT_EQ(type.IsMultiPage(), c.multiPage);
    EXPECT_EQ(type.IsCalendar(), c.calendar);
    EXPECT_EQ(type.UsesLabelInfo(), c.labels);
    EXPECT_EQ(type.CanStretch(), c.stretch);
    EXPECT_EQ(type.UsesPrintMargins(), c.printMargins);
    EXPECT_EQ(type.CanPublish(), c.publish);
    EXPECT_EQ(type.HasSentiments(), c.sentiments);
    EXPECT_EQ(type.CanOverlap(), c.overlap);
    EXPECT_EQ(type.GetPreviewBackground(), c.preview);
    // This and the margin below are told apart by the kind's address rather than a table column,
    // as a single kind differs from the rest.
    EXPECT_EQ(type.WarnIfMultiplePages(), c.type == &sTShirt);
    EXPECT_EQ(type.GetDefaultSubCategory(), 2);
    EXPECT_EQ(type.GetMargin(), c.type == &sCalendar ? 64 : 0);

    // An unregistered kind still answers for itself, as checked above, but its code must find
    // nothing. The checks below need a catalogue position, so the case ends here.
    if (c.catalogueIndex < 0) {
        EXPECT_EQ(registry.GetModelType(fileType), nullptr);
        return;
    }
    EXPECT_EQ(registry.GetModelType(fileType), c.type);
    // The stationery code leads to the same kind as the file type does.
    EXPECT_EQ(registry.GetModelType(type.GetStationeryType()), c.type);
    EXPECT_EQ(registry.GetIndexModel(c.catalogueIndex, 10062), fileType);
    // The matching set has no extension, so there is nothing to look up for it.
    if (c.extension == nullptr) {
        EXPECT_EQ(type.GetFileExtension(), nullptr);
    } else {
        EXPECT_STREQ(type.GetFileExtension(), c.extension);
        EXPECT_EQ(registry.GetDocTypefromExtension(c.extension), c.type);
    }

    // A new model of the kind has its faces, each a blank panel of the kind.
    SQuilloryModel model(type.GetPanelType(0, 0), "Font", &type, 0);
    // Four for the greeting card, photo card and invitation, one for the others.
    ASSERT_EQ(model.Panels().size(), c.faces);
    for (const HORef<SPanel>& panel : model.Panels()) {
        EXPECT_EQ(panel->ProjectTypeMask(), c.mask);
        EXPECT_EQ(panel->PrintingFlags(), c.printingFlags);
        EXPECT_EQ(panel->LayoutType(), c.panelCode);
    }
}

// Printing flags with the alternate path that start-up turns on by default left off.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryKind,
    testing::Values(KindCase{"sign", &sSign, "BMSN", "psn", 0x0100, 1, 7000, 0x80, false, false,
                             false, true, true, false, false, true, 0, 0},
                    KindCase{"letterhead", &sLetterhead, "BMLH", "plh", 0x2000, 1, 7000, 0x80,
                             false, false, false, true, true, false, false, false, 0, 1},
                    KindCase{"certificate", &sCertificate, "BMCT", "plz", 0x4000, 1, 7000, 0x80,
                             false, false, false, true, true, false, false, false, 0, 2},
                    KindCase{"business_card", &sBusinessCard, "BMBC", "pbc", 0x0800, 1, 7006, 0x490,
                             false, false, true, false, false, false, false, false, 0, 3},
                    KindCase{"greeting_card", &sGreetingCard, "BMGC", "pgc", 0x0400, 4, 7008, 0x80,
                             false, false, false, false, false, false, true, false, 0, 4},
                    KindCase{"banner", &sBanner, "BMBN", "pbn", 0x0200, 1, 7025, 0x80, false, false,
                             false, true, true, false, false, true, 0, 5},
                    KindCase{"postcard", &sPostcard, "BMPC", "ppc", 0x8000, 1, 7012, 0x480, false,
                             false, true, false, false, false, false, false, 0, 6},
                    KindCase{"envelope", &sEnvelope, "BMEN", "pen", 0x1000, 1, 7018, 0x80, false,
                             false, false, false, false, false, false, false, 0, 7},
                    KindCase{"calendar", &sCalendar, "BMCL", "pcl", 0x0020, 1, 7000, 0x84, false,
                             true, false, true, true, false, false, false, 0, 8},
                    KindCase{"crafts", &sCrafts, "BMCR", "pcr", 0x0040, 1, 7000, 0x80, false, false,
                             false, true, true, false, false, false, 0, 9},
                    KindCase{"label", &sLabel, "BMLB", "plb", 0x0080, 1, 7000, 0x490, false, false,
                             true, false, false, false, false, false, 0, 10},
                    KindCase{"photo_card", &sPhotoCard, "BMPH", "pph", 0, 4, 7008, 0x80, false,
                             false, false, false, false, false, true, false, 0, 11},
                    KindCase{"egreeting", &sEGreeting, "BMEG", "peg", 0x0002, 1, 7000, 0x80, false,
                             false, false, true, true, true, false, false, 0, 12},
                    KindCase{"invitation", &sInvitation, "BMIN", "pin", 0x0004, 4, 7008, 0x80,
                             false, false, false, false, false, false, true, false, 0, 13},
                    KindCase{"tshirt", &sTShirt, "BMTS", "pts", 0x0008, 1, 7000, 0x1080, false,
                             false, false, true, true, false, false, false, 128, 14},
                    KindCase{"scrapbook", &sScrapbook, "BMSB", "psb", 0, 1, 7000, 0x80, true, false,
                             false, true, true, false, false, false, 0, 15},
                    KindCase{"matching_set", &sMatchingSet, "BMMS", nullptr, 0, 1, 7000, 0x80,
                             false, false, false, true, true, false, false, false, 0, 16},
                    KindCase{"fax_cover_is_not_registered", &sFaxCover, "BMFX", "pfa", 0x0001, 1,
                             7000, 0x880, false, false, false, true, true, false, false, false, 0,
                             -1}),
    DescribedCaseName());

TEST_F(Registered, TheCatalogueWalkVisitsSeventeenKindsAndStops) {
    std::set<const SModelType*> seen;
    SInt32 index = 0;
    // The condition fetches and tests at once: a position past the end gives a code the registry
    // cannot find, and the null ends the loop.
    for (; const SModelType* type = registry.GetModelType(registry.GetIndexModel(index, 10062));
         ++index)
        seen.insert(type);
    EXPECT_EQ(index, 17);
    // A kind listed at two positions would leave the set smaller than the index.
    EXPECT_EQ(seen.size(), 17u);
    EXPECT_EQ(registry.GetIndexModel(11, 10062), FourCC("BMPH"));
    // A position below the range gives code 0 rather than a kind.
    EXPECT_EQ(registry.GetIndexModel(-1, 10062), 0u);
    EXPECT_EQ(registry.GetDefaultType(), &sGreetingCard);
    EXPECT_EQ(SModelTypeRegistry::TheRegistry(), &registry);
}

// The key is the bare lower-case extension: case is not folded, a leading dot is not stripped, and
// null is accepted but finds nothing.
TEST_F(Registered, ExtensionsAreMatchedExactly) {
    EXPECT_EQ(registry.GetDocTypefromExtension(nullptr), nullptr);
    EXPECT_EQ(registry.GetDocTypefromExtension("PGC"), nullptr);
    EXPECT_EQ(registry.GetDocTypefromExtension(".pgc"), nullptr);
    EXPECT_EQ(registry.GetDocTypefromExtension("sgc"), nullptr); // a template's, not a type's
}

TEST_F(Registered, TheCatalogueNamesListGivesEachKindItsPosition) {
    OpenApplicationResources();
    EXPECT_EQ(registry.GetModelIndex(FourCC("BMSN"), 10062), 0);
    EXPECT_EQ(registry.GetModelIndex(FourCC("BMPH"), 10062), 11);
    // An unknown code gives 17, one past the last position, whereas the list number 999 below
    // gives -1. Callers must tell the two misses apart.
    EXPECT_EQ(registry.GetModelIndex(FourCC("BMXX"), 10062), 17);
    for (SInt32 i = 0; i < SModelTypeRegistry::kCatalogueTypeCount; ++i)
        EXPECT_EQ(registry.GetModelIndex(registry.GetIndexModel(i, 10062), 10062), i);
    EXPECT_EQ(registry.GetModelIndex(FourCC("BMSN"), 999), -1);
    // Leaves no resource file open for tests that run later in the same process.
    MacResources::CloseAll();
}

TEST(PrintingFlags, FollowThePrintRegistrysDefaults) {
    SPrintRegistry::SetDefaultUsePrintersMargins(1);
    // The setting swaps bit 0x80 for 0x100: the label's 0x490 becomes 0x510 and the calendar's
    // 0x84 becomes 0x104. Alternate printing then adds bit 0x01. The kinds read the defaults at
    // each call, so nothing has to be rebuilt.
    EXPECT_EQ(sLabel.GetDefaultPrintingFlags(), 0x0510);
    EXPECT_EQ(sCalendar.GetDefaultPrintingFlags(), 0x0104);
    SPrintRegistry::SetDefaultUseAlternatePrinting(1);
    EXPECT_EQ(sCalendar.GetDefaultPrintingFlags(), 0x0105);
    SPrintRegistry::SetDefaultUsePrintersMargins(0);
    SPrintRegistry::SetDefaultUseAlternatePrinting(0);
}

TEST(PanelTypes, FollowTheUnitsAndTheFold) {
    EXPECT_EQ(sGreetingCard.GetPanelType(0, 4), 7011);
    EXPECT_EQ(sGreetingCard.GetPanelType(7, 2), 7009);
    EXPECT_EQ(sGreetingCard.GetPanelType(0, 5), 7010);
    // The banner has one code whatever the second argument, unlike the greeting card.
    EXPECT_EQ(sBanner.GetPanelType(0, 4), 7025);
    // Both codes checked in centimetres lie 67 above those in inches: 7011 becomes 7078 and 7025
    // becomes 7092.
    SQuilloryModel::SetNewDocUnits(SQuilloryModel::Centimetres);
    EXPECT_EQ(sGreetingCard.GetPanelType(0, 4), 7078);
    EXPECT_EQ(sBanner.GetPanelType(0, 0), 7092);
    SQuilloryModel::SetNewDocUnits(SQuilloryModel::Inches);
}

TEST(GreetingCards, CardRatiosOfTheFolds) {
    // Each ratio carries an extra 0.05. Types 0 and 1 use the whole sheet upright, 2 and 3 the
    // sheet on its side; 4 and 5 halve the 1100 side to 550, so type 4 gives about 0.647 + 0.05 =
    // 0.697.
    const double expected[] = {850.0 / 1100 + 0.05, 850.0 / 1100 + 0.05, 1100.0 / 850 + 0.05,
                               1100.0 / 850 + 0.05, 550.0 / 850 + 0.05,  850.0 / 550 + 0.05};
    for (UInt32 cardType = 0; cardType < 6; ++cardType) {
        EXPECT_DOUBLE_EQ(sGreetingCard.GetCardRatio(1100, 850, cardType), expected[cardType]);
        // The paper's sides may come in either order without changing the ratio.
        EXPECT_DOUBLE_EQ(sGreetingCard.GetCardRatio(850, 1100, cardType), expected[cardType]);
    }
    // A card type past the last gives 0 rather than a ratio.
    EXPECT_EQ(sGreetingCard.GetCardRatio(1100, 850, 6), 0.0);
    EXPECT_EQ(sGreetingCard.GetLayoutScale(3), 2);
    EXPECT_EQ(sGreetingCard.GetLayoutScale(4), 1);
    EXPECT_EQ(sSign.GetLayoutScale(0), 1);
}

TEST(GreetingCards, ALayoutFitsWithinThreeHundredths) {
    // Card type 0 on 1100 x 850: a ratio of 850 / 1100; the layout's longer side is 1100.
    const double card = 850.0 / 1100;
    struct Case {
        double offset;
        bool fits;
    };
    for (const Case c : {Case{0.0, true}, Case{0.035, true}, Case{-0.035, true}, Case{0.045, false},
                         Case{-0.045, false}}) {
        const double height = 1100;
        // With a height of 1100, an offset of 0.035 makes the width 811.5 and still fits, while
        // 0.045 makes it 800.5 and does not. The cases therefore place the limit between those two
        // offsets, on both sides.
        const double width = (card - c.offset) * height; // the difference is card - target
        EXPECT_EQ(sGreetingCard.ValidAspectRatio(1100, 850, width, height, 0), c.fits) << c.offset;
    }
    // The right proportions at a size too small for the paper.
    EXPECT_FALSE(sGreetingCard.ValidAspectRatio(1100, 850, 850 * 0.9, 1100 * 0.9, 0));
    // The sign accepts even a 1 by 100 layout, so the proportions matter to the greeting card but
    // not here.
    EXPECT_TRUE(sSign.ValidAspectRatio(1100, 850, 1, 100, 0));
}

} // namespace
