#pragma once
// The Customize dialog's list of one custom-effect parameter: a row for each entry of the list
// that a parameter record names (string list 10700 through the effect registry), the record's
// choice selected. Selecting a row here tells no one; the user's clicks work as in any text
// column.
//
// From a layout: the text column's data; it starts as the list of code 15 with the rows the
// layout gives.

#include "GUI/Panes/TextColumn/STextColumn.h"

#include "Drawlib/v_canned_custom.h"

class SEffectsListBox : public STextColumn {
public:
    static constexpr ClassIDT class_ID = FourCC("elst");

    explicit SEffectsListBox(LStream* stream);

    // The code of the list shown.
    SInt32 GetEffectCode() const { return mEffectCode; }

    // Shows the record's list, rebuilding the rows only for a list other than the one shown,
    // and selects the record's choice (no row for a choice the list lacks) in view. A code
    // with no list (16, or a slot without parameter) empties the list.
    virtual void ListEffects(const CusEffect& record);

private:
    SInt32 mEffectCode = 15;
};
