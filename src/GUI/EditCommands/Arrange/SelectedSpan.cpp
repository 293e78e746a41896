/*
 * Gathers the span in one pass over the panel. With no matching site, count is 0 and both
 * iterators stay at the panel's end, so callers must check before using them.
 */
#include "GUI/EditCommands/Arrange/SelectedSpan.h"

#include <algorithm>

namespace {

// What a site without a structure of the library measures.
bool IsNone(const Rect& r) {
    return r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0;
}

} // namespace

SelectedSpan SelectedSpan::Of(SPanel& panel, const MergeFieldList* fields) {
    SelectedSpan span{panel.end(), panel.end()};
    for (SiteList::iterator site = panel.begin(); site != panel.end(); ++site) {
        if (!(*site)->CurrentOrGroupSelected()) continue;
        if (span.count == 0) span.first = site;
        span.last = site;
        ++span.count;
        Rect bounds{0, 0, 0, 0};
        (*site)->GetBounds(bounds, fields);
        // The site still counts as a member and can be first or last; only the union ignores it.
        if (IsNone(bounds)) continue;
        // The first measured bounds replace the zero rectangle, which would otherwise stretch the
        // union to the origin.
        if (!span.measured) {
            span.bounds = bounds;
            span.measured = true;
            continue;
        }
        span.bounds = Rect{
            std::min(span.bounds.top, bounds.top), std::min(span.bounds.left, bounds.left),
            std::max(span.bounds.bottom, bounds.bottom), std::max(span.bounds.right, bounds.right)};
    }
    return span;
}
