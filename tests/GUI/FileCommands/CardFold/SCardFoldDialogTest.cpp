// The card types a folded card's panels allow: tall and wide, quarter- and half-fold panels
// against card sizes of the test's own, none legal, a size table with a trailing partial
// record, an empty or missing one; and the program's own sizes against its blank cards.

#include "GUI/FileCommands/CardFold/SCardFoldDialog.h"

#include "GUI/Sites/ModelTypes.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using CardType = SCardFoldDialog::CardType;

constexpr UInt32 kSizesType = SCardFoldDialog::kCardSizesType;
// A quarter-fold size of 1000 by 1300 and a half-fold one of 1200 by 3600.
constexpr SInt16 kBothSizes = 100;
// The quarter-fold size and the first three bytes of the half-fold one.
constexpr SInt16 kPartialRecord = 101;
constexpr SInt16 kNoSizes = 102;
constexpr SInt16 kMissing = 103;

const std::vector<UInt8> kQuarterFold = {0x03, 0xE8, 0x05, 0x14};
const std::vector<UInt8> kHalfFold = {0x04, 0xB0, 0x0E, 0x10};

// A greeting card whose first panel has the size.
HORef<SQuilloryModel> CardOfSize(UInt16 width, UInt16 height) {
    HORef<SQuilloryModel> model(
        new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0));
    model->Panel()->SetLayoutWidth(width);
    model->Panel()->SetLayoutHeight(height);
    return model;
}

// The legal flags as digits, card type 0 first.
std::string Flags(const unsigned char (&legal)[SCardFoldDialog::kCardTypeCount]) {
    std::string digits;
    for (unsigned char flag : legal)
        digits += char('0' + flag);
    return digits;
}

class CardFoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        OSErr err = noErr;
        const SInt16 file = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(file, -1);
        UseResFile(file);
        std::vector<UInt8> both = kQuarterFold;
        both.insert(both.end(), kHalfFold.begin(), kHalfFold.end());
        std::vector<UInt8> partial = kQuarterFold;
        partial.insert(partial.end(), kHalfFold.begin(), kHalfFold.begin() + 3);
        Add(kBothSizes, both);
        Add(kPartialRecord, partial);
        Add(kNoSizes, {});
    }
    void TearDown() override { MacResources::CloseAll(); }

    static void Add(SInt16 id, const std::vector<UInt8>& bytes) {
        Handle h = NewHandle(Size(bytes.size()));
        if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, kSizesType, id, nullptr);
        ASSERT_EQ(ResError(), noErr);
    }
};

struct FoldCase {
    const char* name;
    UInt16 width;
    UInt16 height;
    SInt16 sizes;
    std::string legal;
    CardType result;
};

class LegalFolds : public CardFoldTest, public ::testing::WithParamInterface<FoldCase> {};

TEST_P(LegalFolds, AreTheCardTypesSomeSizeFits) {
    const FoldCase& c = GetParam();
    HORef<SQuilloryModel> model = CardOfSize(c.width, c.height);
    unsigned char legal[SCardFoldDialog::kCardTypeCount];
    std::memset(legal, 7, sizeof legal);
    EXPECT_EQ(SCardFoldDialog::GetLegalFolds(legal, model, c.sizes, kSizesType), c.result);
    EXPECT_EQ(Flags(legal), c.legal);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, LegalFolds,
    ::testing::Values(FoldCase{"quarter fold tall", 1000, 1300, kBothSizes, "110000", 0},
                      FoldCase{"quarter fold wide", 1300, 1000, kBothSizes, "001100", 2},
                      FoldCase{"half fold tall", 1200, 800, kBothSizes, "000010", 4},
                      FoldCase{"half fold wide", 800, 1200, kBothSizes, "000001", 5},
                      FoldCase{"the proportion but smaller", 900, 1170, kBothSizes, "000000", 6},
                      FoldCase{"square", 1000, 1000, kBothSizes, "000000", 6},
                      FoldCase{"partial record left out", 1200, 800, kPartialRecord, "000000", 6},
                      FoldCase{"whole record before a partial one", 1000, 1300, kPartialRecord,
                               "110000", 0},
                      FoldCase{"no sizes", 1000, 1300, kNoSizes, "000000", 6}),
    DescribedCaseName());

TEST_F(CardFoldTest, AMissingTableThrowsTheResourceError) {
    HORef<SQuilloryModel> model = CardOfSize(1000, 1300);
    unsigned char legal[SCardFoldDialog::kCardTypeCount] = {};
    EXPECT_THROWS_CODE(SCardFoldDialog::GetLegalFolds(legal, model, kMissing, kSizesType),
                       resNotFound);
    // The sizes are 'WRT#'; no other type stands in for it.
    EXPECT_THROWS_CODE(SCardFoldDialog::GetLegalFolds(legal, model, kBothSizes, FourCC("WRD#")),
                       resNotFound);
}

// The program's card sizes let each blank folded card keep the card type it was made for, in
// inches and in centimetres.
TEST(ProgramCardSizes, FitTheBlankCardsOfEveryCardType) {
    ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
    const SQuilloryModel::Units saved = SQuilloryModel::NewDocUnits();
    for (SQuilloryModel::Units units : {SQuilloryModel::Inches, SQuilloryModel::Centimetres}) {
        SQuilloryModel::SetNewDocUnits(units);
        for (const SModelType* type : {&sGreetingCard, &sInvitation, &sPhotoCard})
            for (CardType cardType = 0; cardType < SCardFoldDialog::kCardTypeCount; ++cardType) {
                SCOPED_TRACE(std::to_string(units) + " " + std::to_string(cardType));
                SQuilloryModel model(type->GetPanelType(0, cardType), "Times", type, cardType);
                unsigned char legal[SCardFoldDialog::kCardTypeCount] = {};
                SCardFoldDialog::GetLegalFolds(legal, &model, SCardFoldDialog::kCardSizesID,
                                               SCardFoldDialog::kCardSizesType);
                EXPECT_EQ(legal[cardType], 1) << Flags(legal);
            }
    }
    SQuilloryModel::SetNewDocUnits(saved);
    MacResources::CloseAll();
}

} // namespace
