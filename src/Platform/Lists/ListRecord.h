#pragma once
// The record behind a ListHandle, for the List Manager's own sources and its view.

#include "Platform/Lists/Lists.h"

#include <string>
#include <vector>

struct ListView;

struct ListRec {
    Rect rView{};
    WindowRef window = nullptr;
    Point cellSize{};
    Rect visible{};
    Rect dataBounds{};
    bool drawing = true;
    SRefCon refCon = 0;
    // Row-major over the data bounds.
    std::vector<std::string> cells;
    std::vector<bool> selected;
    UInt32 drawCount = 0;
    ListView* view = nullptr;
    ListRec* master = nullptr; // what the handle points at
};

// Shows a list's cells somewhere; the list's view is told after each change it draws.
struct ListView {
    virtual ~ListView() = default;
    virtual void Show(const ListRec& list) = 0;
};

namespace ListsGtk {

// A GtkTreeView showing the list's cells in its window, when the window has a display; null
// otherwise.
ListView* MakeView(ListRec& list);

} // namespace ListsGtk
