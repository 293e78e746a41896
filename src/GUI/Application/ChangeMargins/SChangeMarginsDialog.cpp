/*
 * Runs a modal loop over four margin fields and turns dialog messages into calls on them. The
 * constructor pairs each field with its panes through kPanes, whose rows follow the Margin order,
 * then reverts everything so that the dialog opens on the start values. Run waits for one message
 * at a time, hands it to the field it belongs to and lets UpdateButtons work out the state of OK
 * and Revert again. The fields stay alive after Run returns, so the owner can still read them.
 */
#include "GUI/Application/ChangeMargins/SChangeMarginsDialog.h"

#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"

#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

namespace {

constexpr SInt16 kNotationPartsID = 200;
constexpr ResType kNumberPartsType = FourCC("NoPt");
constexpr PaneIDT pane_OK = FourCC("ok  ");
constexpr PaneIDT pane_Revert = FourCC("rvrt");
constexpr PaneIDT pane_Units = FourCC("capt");
constexpr SInt16 kInchesText = 4;
constexpr SInt16 kCentimetresText = 5;
constexpr SUnitsRegistry::Units kMetricUnits = 1;

// Each margin's field and spinner, and the messages they send when edited and changed.
struct MarginPanes {
    PaneIDT field, spinner;
    MessageT edited, changed;
};

// Indexed by Margin, so the rows must stay in the order left, top, right, bottom. Message -10233,
// for example, stands in row 1 and so reaches the top field.
constexpr MarginPanes kPanes[SChangeMarginsDialog::kMarginCount] = {
    {FourCC("left"), FourCC("lspn"), -10231, -10230},
    {FourCC("top "), FourCC("tspn"), -10233, -10232},
    {FourCC("rght"), FourCC("rspn"), -10235, -10234},
    {FourCC("bot "), FourCC("bspn"), -10237, -10236},
};

} // namespace

SChangeMarginsDialog::SChangeMarginsDialog(ResIDT layoutID, LCommander* super,
                                           const unsigned char* numberFormat, UInt16 unitsFactor,
                                           UInt16 left, UInt16 top, UInt16 right, UInt16 bottom)
    : SDialogHandler(layoutID, super, kAllEvents, GetDefaultResFile()),
      mNumberParts(smSystemScript), mUnitsFactor(unitsFactor),
      mNumberFormat(numberFormat, mNumberParts, kNotationPartsID, kNumberPartsType) {
    // Same order as kPanes and Margin; a swap here would put one margin's value into another
    // margin's field.
    const UInt16 starts[kMarginCount] = {left, top, right, bottom};
    for (int i = 0; i < kMarginCount; ++i)
        mFields[i] = std::make_unique<SEditDimensionField>(
            starts[i], mUnitsFactor, mNumberParts, mNumberFormat,
            dynamic_cast<LEditText*>(FindPaneByID(kPanes[i].field)),
            dynamic_cast<LControl*>(FindPaneByID(kPanes[i].spinner)));
    // A layout without this caption, or with another kind of pane under its id, simply goes
    // without the units text.
    if (auto* caption = dynamic_cast<LCaption*>(FindPaneByID(pane_Units))) {
        Str255 text = {0};
        // The caption takes its units from the registry and not from unitsFactor, so the caller
        // passes a factor for those same units.
        GetIndString(text, kUnitsTexts,
                     SUnitsRegistry::GetUnits() == kMetricUnits ? kCentimetresText : kInchesText);
        caption->SetDescriptor(text);
    }
    // Has to come after the loop, because it dereferences all four fields. Called from a
    // constructor, it runs this class's version even when a subclass overrides it.
    OnRevert();
}

SChangeMarginsDialog::~SChangeMarginsDialog() = default;

bool SChangeMarginsDialog::Run() {
    RestorePosition(true);
    for (;;) {
        const MessageT message = DoDialog();
        if (message == cmd_Close || message == msg_Cancel) return false;
        if (message == msg_OKMargins) return true;
        if (message == msg_RevertMargins) {
            OnRevert();
            continue;
        }
        // A message that matches no row falls through, and the loop waits for the next one.
        for (int i = 0; i < kMarginCount; ++i) {
            if (message == kPanes[i].edited) {
                mFields[i]->OnFieldEdited();
                UpdateButtons();
            } else if (message == kPanes[i].changed) {
                mFields[i]->OnFieldChanged();
                UpdateButtons();
            }
        }
    }
}

bool SChangeMarginsDialog::FieldsHaveChanged() {
    for (const auto& field : mFields)
        if (field->FieldHasChanged()) return true;
    return false;
}

bool SChangeMarginsDialog::FieldsAreValid() {
    // One valid field is enough: the others report their start values.
    for (const auto& field : mFields)
        if (field->IsValid()) return true;
    return false;
}

void SChangeMarginsDialog::UpdateButtons() {
    const bool changed = FieldsHaveChanged();
    // Edits that leave no valid field disable OK but keep Revert enabled, so the user can still
    // get back to the start values.
    EnablePaneByID(pane_OK, changed && FieldsAreValid());
    EnablePaneByID(pane_Revert, changed);
}

void SChangeMarginsDialog::OnRevert() {
    EnablePaneByID(pane_OK, true);
    for (const auto& field : mFields)
        field->OnRevert();
    // Must follow the loop: the buttons are worked out from the fields' state after the revert,
    // not before it.
    UpdateButtons();
}
