#pragma once
// The undoable restyling of the selected sites of the current panel after an edited copy of
// one of them: its fore shape, effect, colours and gradient. SCustomizeMessageAction also
// gives texts the copy's alignment, modifiers, font and text. Construct it with the copy,
// run EditSitesAndUpdate while the copy lives and post it when that answers true.

#include "GUI/Document/Actions/SEditSitesAction.h"

#include <array>
#include <optional>

class SCustomizeAction : public SEditSitesAction {
public:
    static constexpr SInt16 kStringIndex = 1;
    // The colour-set word of a graphic in its own default colours.
    static constexpr UInt16 kDefaultColorSet = 0xF000;

    // gradient may be null (none set).
    SCustomizeAction(SInt16 resID, SQuilloryPane* pane, SSite& copy, UInt8* customColors,
                     SInt16& customClass, FillStyle fillStyle, const GradientSiteData* gradient);

    void EditSite(SSite& site) override;

protected:
    UInt8 mForeShape;
    UInt16 mEffectCode;
    UInt8 mColors[kSiteColorCount] = {};
    UInt8* mCustomColors;
    SInt16& mCustomClass;
    UInt16 mColorSet;
    FillStyle mFillStyle;
    std::optional<GradientSiteData> mGradient;
    UInt16 mGraphicColor;
};

class SCustomizeMessageAction : public SCustomizeAction {
public:
    // Carries the copy's text, label setting and record to the selected and current texts
    // at once (undone with the rest) and has the pane show that record.
    SCustomizeMessageAction(SInt16 resID, SQuilloryPane* pane, SSite& copy, UInt8* customColors,
                            SInt16& customClass, FillStyle fillStyle,
                            const GradientSiteData* gradient);

    void EditSite(SSite& site) override;
    // With the selection's handles off for the pass while the pane is active.
    bool EditSitesAndUpdate() override;

private:
    void CarryText(const SSite& copy);

    UInt8 mAlignment;
    UInt16 mModifiers;
    std::array<char, kSiteFontNameSize> mFontName{};
};
