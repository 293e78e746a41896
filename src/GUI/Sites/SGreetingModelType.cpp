/*
 * Maps a card type to its panel, its face proportions and its layout scale, and tests layouts
 * against a paper with them. The paper's sides are sorted first, so its orientation does not
 * matter.
 */
#include "GUI/Sites/SGreetingModelType.h"

#include <algorithm>

namespace {

constexpr double kRatioAllowance = 0.05;
constexpr SInt16 kTolerance = 3;

bool WithinTolerance(SInt16 difference) {
    return difference <= kTolerance && difference >= -kTolerance;
}

} // namespace

// The caller's index is ignored. Card type 4 gives index 3, hence code 7011 before any shift for
// units.
SPanel::BlankPanelCode SGreetingModelType::GetPanelType(UInt32, CardType cardType) const {
    UInt32 index = 0;
    if (cardType == 2 || cardType == 3)
        index = 1;
    else if (cardType == 4)
        index = 3;
    else if (cardType == 5)
        index = 2;
    return SModelType::GetPanelType(index, cardType);
}

double SGreetingModelType::GetCardRatio(UInt16 width, UInt16 height, CardType cardType) const {
    const double shorter = std::min(width, height);
    const double longer = std::max(width, height);
    switch (cardType) {
    case 0:
    case 1:
        return shorter / longer + kRatioAllowance;
    case 2:
    case 3:
        return longer / shorter + kRatioAllowance;
    case 4:
        return (longer / 2) / shorter + kRatioAllowance;
    case 5:
        return shorter / (longer / 2) + kRatioAllowance;
    default:
        return SModelType::GetCardRatio(width, height, cardType);
    }
}

bool SGreetingModelType::ValidAspectRatio(UInt16 width, UInt16 height, double layoutWidth,
                                          double layoutHeight, CardType cardType) const {
    // The allowance is on both ratios and cancels out. The cast drops fractions, so a gap of 3.9
    // points still passes and one of 4 does not.
    const double target = layoutWidth / layoutHeight + kRatioAllowance;
    SInt16 difference = SInt16((GetCardRatio(width, height, cardType) - target) * 100);
    if (!WithinTolerance(difference)) return false;
    const double shorter = std::min(width, height);
    const double longer = std::max(width, height);
    const double largest = std::max(layoutWidth, layoutHeight);
    // A half-fold face is as long as the paper's shorter side; quarter folds are measured against
    // the longer one, in keeping with their layout scale of 2.
    if (cardType <= 3)
        difference = SInt16((longer - largest) / longer * 100);
    else if (cardType <= 5)
        difference = SInt16((shorter - largest) / shorter * 100);
    if (!WithinTolerance(difference)) return false;
    return SModelType::ValidAspectRatio(width, height, layoutWidth, layoutHeight, cardType);
}

SInt32 SGreetingModelType::GetLayoutScale(CardType cardType) const {
    return cardType <= 3 ? 2 : SModelType::GetLayoutScale(cardType);
}
