/*
 * Gives the letters of the open message a row and an x in their chart cells. KernMessage runs one
 * RowPlacer over the text; a letter without a usable x gets one from the EffectKern hook, while
 * one placed in an earlier attempt is only shifted along with its neighbours. An x of 0 or of the
 * row start means that the letter must be kerned afresh, unless it opens a row. PlainKernFunction
 * works from the cell before and the silhouettes cached in the KernData, so letters go in text
 * order, with their widths already measured.
 */
#include "Drawlib/v_kern.h"

#include "Drawlib/d_debugger.h"
#include "Drawlib/v_charting.h"
#include "Drawlib/v_effect_hooks.h"
#include "Drawlib/v_forge.h"
#include "Drawlib/v_measure.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"
#include "Drawlib/v_silhouette.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UInt16 kLastRowIndex = 254;
constexpr UInt16 kRowStart = 65;
constexpr UInt16 kQuickAdvance = 12;
constexpr UInt16 kPositionDependentImages =
    kModifierWacky | kModifierRotateInSequence | kModifierStaggered;

bool IsSpace(UInt16 i) {
    return TestChar(kFoundryIsSpace, SInt16(i)) != 0;
}
bool BreaksRow(UInt16 i) {
    return TestChar(kFoundryIsReturn, SInt16(i)) != 0;
}

// The row placement of one charting attempt.
class RowPlacer {
public:
    RowPlacer(UInt16 rows, UInt16 options)
        : mRows(rows), mOptions(options), mStart(UInt16(outlineRadius.x + kRowStart)),
          mLength(theTypemessage.textLength) {
        std::memset(&mKern, 0, sizeof mKern);
        // -1 matches no letter in CompareCharImages, so the first kern builds both silhouettes.
        mKern.leftIndex = mKern.rightIndex = -1;
    }

    UInt16 Run() {
        theChart.lastRow = 0;
        for (;;) {
            if (theChart.lastRow >= mRows) return kChartMoreRows;
            bool done = false;
            if (UInt16 r = PlaceRow(&done)) return r;
            if (done) return 0;
            if (++theChart.lastRow > kLastRowIndex) return kChartDoesNotFit;
        }
    }

private:
    // Places the letters of the current row; done when the text ended in it.
    UInt16 PlaceRow(bool* done) {
        const UInt16 rowFirst = mNext;
        UInt16 wordStart = mNext;
        UInt16 smallestX = 0xFFFF;
        const UInt16 row = theChart.lastRow;
        for (;;) {
            UInt16& i = mNext;
            if (i >= mLength) {
                *done = true;
                return 0;
            }
            Chartcell& cell = CellOf(i);
            cell.row = row;
            if (BreaksRow(i)) {
                cell.x = 0;
                ++i;
                return 0;
            }
            if (i == rowFirst) {
                // Shifts work modulo 65536: with a row start of 65 and an old x of 200 the shift
                // is 65401, and a next letter at 230 wraps round to 95, still 30 to the right.
                mShift = UInt16(mStart - cell.x);
                cell.x = mStart;
            } else if (cell.x == 0 || cell.x == mStart) {
                if (MessageAbortRequested()) return kMessageAborted;
                const UInt16 oldX = cell.x;
                if (UInt16 err = EffectKern(SInt16(i), &cell, &mKern, mOptions)) return err;
                cell.x = UInt16(cell.x + gapDx);
                // The placed letters behind this one are spaced from its old x, so they move by
                // the same difference.
                mShift = UInt16(cell.x - oldX);
            } else {
                cell.x = UInt16(cell.x + mShift);
                if (SInt32(cell.x) < SInt32(CellOf(UInt16(i - 1)).x) - mStart) {
                    TypesetDebuggerBreak(row);
                    return kChartDoesNotFit;
                }
            }
            smallestX = std::min(smallestX, cell.x);
            // Kerning can pull a letter left of the row's first one, so the reach counts from the
            // smallest x: 265 against 65 with width 30 and radius 2 makes 235.
            const SInt32 reach = SInt32(cell.x) - smallestX + cell.width + 2 * outlineRadius.x + 1;
            if (reach > theChart.chartWidth) return Overflow(rowFirst, wordStart, row);
            const bool space = IsSpace(i);
            ++i;
            if (space) wordStart = i;
            if ((theTypemessage.modifiers & kModifierOneLetterARow) && i < mLength) return 0;
        }
    }

    // The letter at mNext leaves the chart width.
    UInt16 Overflow(UInt16 rowFirst, UInt16 wordStart, UInt16 row) {
        if (!(theTypemessage.modifiers & kModifierBreakBetweenWords)) return kChartMoreRows;
        UInt16& i = mNext;
        if (!IsSpace(i)) {
            // Letter i has been shifted in this attempt and the ones after it have not, so i + 1
            // goes to 0 and is kerned against i again on the next row.
            Unplace(UInt16(i + 1));
            i = wordStart;
            // Moving a word that already starts the row would gain nothing, so the attempt ends
            // instead.
            return wordStart == rowFirst ? kChartMoreRows : 0;
        }
        // Trailing spaces stay on the row, with a line break right after them.
        UInt16 k = UInt16(i + 1);
        while (k < mLength && IsSpace(k)) {
            CellOf(k).x = 0;
            CellOf(k).row = row;
            ++k;
        }
        if (k < mLength && BreaksRow(k)) {
            CellOf(k).x = 0;
            CellOf(k).row = row;
            ++k;
        }
        i = k;
        return 0;
    }

    // The letter at k becomes unplaced; those placed after it keep their spacing to it.
    void Unplace(UInt16 k) {
        if (k >= mLength) return;
        const UInt16 s = CellOf(k).x;
        for (UInt16 j = k; j < mLength; ++j) {
            Chartcell& cell = CellOf(j);
            // The next unplaced letter or row start begins a run with an origin of its own.
            if (j > k && (cell.x == 0 || cell.x == mStart)) break;
            cell.x = UInt16(cell.x - s);
        }
    }

    const UInt16 mRows, mOptions, mStart, mLength;
    UInt16 mNext = 0;
    UInt16 mShift = 0;
    KernData mKern;
};

// The nearest letter before i on i's row that has an image; -1 when none.
SInt16 InkedLetterBefore(UInt16 i) {
    const UInt16 row = CellOf(i).row;
    for (SInt32 j = SInt32(i) - 1; j >= 0; --j) {
        const Chartcell& cell = CellOf(UInt16(j));
        if (cell.row != row) break;
        if (cell.width != 0) return SInt16(j);
    }
    return -1;
}

} // namespace

UInt16 KernMessage(UInt16 rows, UInt16 options) {
    RowPlacer placer(rows, options);
    return placer.Run();
}

SInt32 CompareCharImages(SInt16 a, SInt16 b) {
    if (a < 0 || b < 0) return 1;
    // Under these modifiers two equal characters still count as different; only a letter compared
    // with itself gives 0.
    if (theTypemessage.modifiers & kPositionDependentImages) return a - b;
    return CompareChars(a, b);
}

UInt16 PlainKernFunction(SInt16 letter, Chartcell* cell, KernData* kernData, UInt16 options) {
    const UInt16 i = UInt16(letter);
    if (i == 0) return 0;
    const Chartcell& previous = CellOf(UInt16(i - 1));
    // A cell at 100 with width 30 puts the next letter at 131; a kern of 9 then brings it back to
    // 122.
    cell->x = UInt16(previous.x + (previous.width != 0 ? previous.width + 1 : spaceDx));
    if (cell->width != 0) {
        const SInt16 n = InkedLetterBefore(i);
        if (n < 0) return 0;
        if (options & kChartQuick) {
            cell->x = UInt16(cell->x + kQuickAdvance);
            return 0;
        }
        // Along a row, the right letter of the last kern is the left one now, so its silhouette is
        // copied rather than rebuilt. For A, B, B the first kern builds A and B, and the second
        // builds nothing if the two B's compare equal.
        if (CompareCharImages(kernData->leftIndex, n)) {
            kernData->leftIndex = n;
            if (CompareCharImages(kernData->rightIndex, n)) {
                kernData->rightIndex = n;
                if (UInt16 err = BuildChartcellSilhouettes(kernData, n, &CellOf(UInt16(n))))
                    return err;
            }
            std::memcpy(kernData->leftRight, kernData->rightRight, kSilhouetteRows);
        }
        if (CompareCharImages(kernData->rightIndex, letter)) {
            kernData->rightIndex = letter;
            if (UInt16 err = BuildChartcellSilhouettes(kernData, letter, cell)) return err;
        }
        const UInt16 kern = CalcKernval(kernData);
        if (spacevalDx != 0) cell->x = UInt16(cell->x + CalcSpaceval(kernData, kern));
        cell->x = UInt16(cell->x - kern);
    } else if (i + 1 == theTypemessage.textLength) {
        // A letter without ink at the very end gets a width, so that it counts in the row's reach.
        cell->width = UInt16(spaceDx);
    }
    return 0;
}
