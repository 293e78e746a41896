#pragma once
// The modal dialog that edits the four page margins of a print layout in the user's units:
// four dimension fields (each with its spinner when the layout has one), OK and Revert, and a
// caption naming the units of new documents. OK is enabled while something has changed and at
// least one field holds a valid margin; Revert while something has changed.

#include "GUI/Utility/SDialogHandler.h"
#include "GUI/Utility/SEditDimensionField.h"

#include "Toolbox/MNumFormatString.h"
#include "Toolbox/MNumberParts.h"

#include <array>
#include <memory>

class SChangeMarginsDialog : public SDialogHandler {
public:
    static constexpr MessageT msg_OKMargins = -10226;
    static constexpr MessageT msg_RevertMargins = -10227;
    static constexpr ResIDT kUnitsTexts = 10226;

    // The fields in the order left, top, right, bottom, with their panes and messages.
    enum Margin { kLeft, kTop, kRight, kBottom, kMarginCount };

    // The dialog of the layout; the margins are in layout units, unitsFactor layout units
    // to the displayed unit, numberFormat the format of the numbers shown.
    SChangeMarginsDialog(ResIDT layoutID, LCommander* super, const unsigned char* numberFormat,
                         UInt16 unitsFactor, UInt16 left, UInt16 top, UInt16 right, UInt16 bottom);
    ~SChangeMarginsDialog() override;

    // Shows the dialog and runs it: true when the user confirmed with OK; the owner then reads
    // each field's GetDimension.
    virtual bool Run();

    virtual bool FieldsHaveChanged();
    // At least one of the four fields holds a valid margin.
    virtual bool FieldsAreValid();
    virtual void UpdateButtons();
    virtual void OnRevert();

    SEditDimensionField& Field(Margin margin) const { return *mFields[margin]; }

private:
    MNumberParts mNumberParts;
    UInt16 mUnitsFactor;
    MNumFormatString mNumberFormat;
    std::array<std::unique_ptr<SEditDimensionField>, kMarginCount> mFields;
};
