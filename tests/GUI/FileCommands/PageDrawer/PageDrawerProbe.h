#pragma once
// The page drawer of a project window as its tests look at it and work it, without the
// window layer's controls, which the document tests' own dialogs would meet.

#include "Platform/Core/MacTypes.h"
#include "Platform/Windows/Windows.h"

#include <string>
#include <vector>

class SQuilloryDoc;

namespace PageDrawerProbe {

// Where the drawers' interface file is read from (empty: beside the program).
void UseInterfaceFolder(const std::string& folder);
// Whether the drawer has slid fully open.
bool FullyOpen(SQuilloryDoc& doc);
// The drawer's window, its row count from the project and its rows' ids in order.
WindowRef DrawerWindow(SQuilloryDoc& doc);
SInt32 PageCount(SQuilloryDoc& doc);
std::vector<UInt32> Rows(SQuilloryDoc& doc);
// The 1-based row the list has selected; 0 for none.
int SelectedRow(SQuilloryDoc& doc);
// The user picks the row (1-based), or gives it the keyboard focus.
void Choose(SQuilloryDoc& doc, int row);
void Focus(SQuilloryDoc& doc, int row);
// Whether the button of the drawer is enabled; a click on it.
bool Enabled(SQuilloryDoc& doc, OSType button);
void Click(SQuilloryDoc& doc, OSType button);
// A pixel (0x00RRGGBB) of the row (1-based) as it draws itself on white.
UInt32 RowPixel(SQuilloryDoc& doc, int row, int x, int y);

} // namespace PageDrawerProbe
