// The custom print dialog's check before it closes, and its length fields in the display unit.

#include "GUI/Printing/PrintDialogItems/PrintDialogState.h"

#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/LabelSpecFormat.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/MNumFormatString.h"
#include "Toolbox/MNumberParts.h"

#include <cmath>

using namespace PrintDialogState;

namespace {

// The longest dimension in layout units (255 inches).
constexpr double kLongestLength = 65280;

} // namespace

// Reads a field in the display unit and answers its length in layout units, with half a unit
// added. The text must parse and the length must be in range; value is already written when the
// range check fails, so callers must test the result first.
bool SCustomPrintDialog::EditFieldToDouble(short item, double& value) {
    if (sMDialog == nullptr || sNumFormat == nullptr || sPartsTable == nullptr) return false;
    Str255 text;
    MDialogItem(*sMDialog, item) >> text;
    Float80 x{};
    // A status up to and including fBestGuess still yields a usable number; a higher one means the
    // text is no number.
    if (sNumFormat->StringToExtended(text, *sPartsTable, x) > fBestGuess) return false;
    double number = 0;
    MNumFormatString::ExtendedToDouble(x, number);
    // The added half makes a later truncation round to the nearest unit: with a layout unit of
    // 256, the text 0.3 gives 76.8 + 0.5 = 77.3, stored as 77.
    value = number * SQuilloryModel::GetLayoutUnit() + 0.5;
    // Lengths are 16-bit dimensions: one longer than the longest would wrap when stored.
    return value >= 0 && std::trunc(value) <= kLongestLength;
}

// The way back from layout units to the display unit, without the added half. The field keeps its
// text when the dialog or the number tables are not there.
void SCustomPrintDialog::DoubleToEditField(short item, double value) {
    if (sMDialog == nullptr || sNumFormat == nullptr || sPartsTable == nullptr) return;
    Float80 x{};
    MNumFormatString::DoubleToExtended(value / SQuilloryModel::GetLayoutUnit(), x);
    Str255 text{};
    sNumFormat->ExtendedToString(x, *sPartsTable, text);
    MDialogItem(*sMDialog, item) << text;
}

// Checks the label range first and the lengths after it, and stops at the first bad field, whose
// text it selects. The registry is written only when everything passes, so a refused dialog leaves
// the stored range as it was.
bool SCustomPrintDialog::ValidateBeforeClosing(MDialog& dialog) {
    SQuilloryModel& model = Model();
    LabelSpecFormat spec{};
    model.Panel()->GetLabelSpec(spec);
    unsigned short across = spec.columns, down = spec.rows;
    if (across == 0 && down == 0) StuffLabelSpec(across, down);
    const long sheet = long(across) * long(down);

    // The range is zero-based while the fields count from 1. A sheet of one label or fewer skips
    // its fields and stores 0 to 99 both ways.
    short r0 = 0, c0 = 0, r1 = 99, c1 = 99;
    if (sheet > 1) {
        r0 = short(Value(kFirstRow) - 1);
        c0 = short(Value(kFirstColumn) - 1);
        r1 = short(Value(kLastRow) - 1);
        c1 = short(Value(kLastColumn) - 1);
    }
    const bool all = IsOn(kAllLabels);
    short named = 0;
    if (sheet > 1 && !all) {
        const long labels = model.GetLabelCount();
        const bool beyondSheet = labels > sheet;
        // With more labels than one sheet holds, the rows run on over further sheets: 25 labels, 3
        // across and 8 down, give (25 + 2) / 3 = 9 rows. A sheet count above 1 means across is not
        // zero here.
        const long rows = beyondSheet ? (labels + across - 1) / across : long(down);
        if (r0 < 0 || r0 >= rows) {
            named = kFirstRow;
        } else if (c0 < 0 || c0 >= across) {
            named = kFirstColumn;
        } else if (r1 < 0 || r1 >= rows) {
            named = kLastRow;
        } else if (c1 < 0 || c1 >= across) {
            named = kLastColumn;
        } else if (r1 < r0) {
            named = kLastRow;
        } else if (r1 == r0 && c1 < c0) {
            named = kLastColumn;
        } else if (beyondSheet && long(r1) * across + c1 + 1 > labels) {
            // The last row may be only partly filled. With 25 labels 3 across, row 9 column 1 is
            // label 8 * 3 + 0 + 1 = 25 and passes, but column 2 would be label 26.
            named = kLastColumn;
        }
    }
    // The lengths are only tested here; the converted numbers are dropped.
    if (named == 0) {
        for (short k : {kOverlap, kTopMargin, kLeftMargin, kBottomMargin, kRightMargin}) {
            double length = 0;
            if (!EditFieldToDouble(ItemNumber(k), length)) {
                named = k;
                break;
            }
        }
    }
    if (named != 0) {
        MDialogItem(dialog, ItemNumber(named)).SelectText(0, 32767);
        return false;
    }
    SPrintRegistry::SetTileRange(r0, c0, r1, c1);
    SPrintRegistry::SetAllTiles(all ? 1 : 0);
    return true;
}
