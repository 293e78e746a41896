/*
 * Answers questions about an outline kept as one flat list of rows, where nesting is given by the
 * levels and the order alone. Nothing about visibility is stored: each query works it out again
 * from the levels and the open flags, so edits need no bookkeeping. Take levels 0, 1, 2, 1 with
 * row 1 open and row 2 closed; rows 1, 2 and 4 are exposed, and this example serves below.
 */
#include "Platform/Framework/Controls/CollapsableTree.h"

#include <limits>

namespace {
// A level no row's level can exceed, so comparing with it hides nothing.
constexpr UInt32 kNoHiding = std::numeric_limits<UInt32>::max();
}

std::vector<bool> CollapsableTree::ExposedRows() const {
    // Rows deeper than a closed row (or one that cannot open) are hidden until a row as
    // shallow comes.
    std::vector<bool> exposed(mRows.size(), false);
    UInt32 hideBelow = kNoHiding;
    for (size_t i = 0; i < mRows.size(); ++i) {
        const Row& row = mRows[i];
        // Skipped before its own flag is read, so an open row inside a closed one does not bring
        // its children out.
        if (row.level > hideBelow) continue;
        exposed[i] = true;
        // In the example row 2 sets this to 1, which hides row 3 (level 2) and lets row 4 (level
        // 1) through.
        hideBelow = row.collapsable && row.expanded ? kNoHiding : row.level;
    }
    return exposed;
}

TableIndexT CollapsableTree::CountExposedRows() const {
    TableIndexT count = 0;
    for (bool exposed : ExposedRows())
        count += exposed ? 1 : 0;
    return count;
}

TableIndexT CollapsableTree::GetExposedIndex(TableIndexT wideOpenRow) const {
    if (!Holds(wideOpenRow)) return 0;
    const std::vector<bool> exposed = ExposedRows();
    if (!exposed[wideOpenRow - 1]) return 0;
    TableIndexT index = 0;
    // Counts the exposed rows up to and including this one: row 4 of the example gives 3.
    for (TableIndexT i = 0; i < wideOpenRow; ++i)
        index += exposed[i] ? 1 : 0;
    return index;
}

TableIndexT CollapsableTree::GetWideOpenIndex(TableIndexT exposedRow) const {
    if (exposedRow == 0) return 0;
    const std::vector<bool> exposed = ExposedRows();
    TableIndexT seen = 0;
    // The inverse of GetExposedIndex: exposed row 3 of the example is wide-open row 4. A number
    // past the last exposed row falls through to 0.
    for (size_t i = 0; i < exposed.size(); ++i)
        if (exposed[i] && ++seen == exposedRow) return TableIndexT(i + 1);
    return 0;
}

UInt32 CollapsableTree::GetNestingLevel(TableIndexT wideOpenRow) const {
    return Holds(wideOpenRow) ? At(wideOpenRow).level : 0;
}

TableIndexT CollapsableTree::GetParentIndex(TableIndexT wideOpenRow) const {
    if (!Holds(wideOpenRow)) return 0;
    const UInt32 level = At(wideOpenRow).level;
    // The nearest earlier row that is shallower is the parent; siblings and their descendants in
    // between are passed over.
    for (TableIndexT row = wideOpenRow - 1; row >= 1; --row)
        if (At(row).level < level) return row;
    return 0;
}

TableIndexT CollapsableTree::GetLastDescendant(TableIndexT wideOpenRow) const {
    if (!Holds(wideOpenRow)) return 0;
    const UInt32 level = At(wideOpenRow).level;
    TableIndexT last = wideOpenRow;
    // Descendants are contiguous, so the first row that is not deeper ends the run; for row 1 of
    // the example that is the list's end, giving 4.
    while (Holds(last + 1) && At(last + 1).level > level)
        ++last;
    return last;
}

TableIndexT CollapsableTree::CountAllDescendants(TableIndexT wideOpenRow) const {
    return Holds(wideOpenRow) ? GetLastDescendant(wideOpenRow) - wideOpenRow : 0;
}

TableIndexT CollapsableTree::CountExposedDescendants(TableIndexT wideOpenRow) const {
    if (!IsExpanded(wideOpenRow)) return 0;
    TableIndexT count = 0;
    // The same sweep as ExposedRows, kept to the descendants and ignoring whether the row itself
    // is exposed.
    UInt32 hideBelow = kNoHiding;
    for (TableIndexT row = wideOpenRow + 1; row <= GetLastDescendant(wideOpenRow); ++row) {
        if (At(row).level > hideBelow) continue;
        ++count;
        hideBelow = IsExpanded(row) ? kNoHiding : At(row).level;
    }
    return count;
}

Boolean CollapsableTree::IsCollapsable(TableIndexT wideOpenRow) const {
    return Holds(wideOpenRow) && At(wideOpenRow).collapsable;
}

Boolean CollapsableTree::IsExpanded(TableIndexT wideOpenRow) const {
    return Holds(wideOpenRow) && At(wideOpenRow).collapsable && At(wideOpenRow).expanded;
}

Boolean CollapsableTree::IsExposed(TableIndexT wideOpenRow) const {
    if (!Holds(wideOpenRow)) return false;
    for (TableIndexT parent = GetParentIndex(wideOpenRow); parent != 0;
         parent = GetParentIndex(parent))
        if (!IsExpanded(parent)) return false;
    return true;
}

void CollapsableTree::InsertRows(UInt32 count, TableIndexT beforeRow, UInt32 level,
                                 Boolean collapsable) {
    if (beforeRow < 1 || beforeRow > mRows.size() + 1) return;
    // With beforeRow one past the count this appends. The levels of the rows around are not
    // adjusted.
    mRows.insert(mRows.begin() + (beforeRow - 1), count, Row{level, bool(collapsable), false});
}

void CollapsableTree::RemoveRows(TableIndexT fromRow, TableIndexT lastRow) {
    if (!Holds(fromRow) || !Holds(lastRow) || lastRow < fromRow) return;
    // The end of the range is exclusive, so lastRow unreduced takes that row out too.
    mRows.erase(mRows.begin() + (fromRow - 1), mRows.begin() + lastRow);
}

void CollapsableTree::SetCollapsable(TableIndexT wideOpenRow, Boolean collapsable) {
    if (Holds(wideOpenRow)) mRows[wideOpenRow - 1].collapsable = collapsable;
}

void CollapsableTree::SetExpanded(TableIndexT wideOpenRow, Boolean expanded) {
    // The flag is kept even for a row that is not collapsable, but IsExpanded answers false until
    // it is.
    if (Holds(wideOpenRow)) mRows[wideOpenRow - 1].expanded = expanded;
}
