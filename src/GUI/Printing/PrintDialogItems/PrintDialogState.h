#pragma once
// What the custom print dialog's sources share of the running dialog: the file-level state the
// platform's callbacks work on, and its items by their numbers in the program's list.

#include "GUI/Printing/CustomPrintDialog/SCustomPrintDialog.h"

#include "Toolbox/MDialog.h"
#include "Toolbox/MDialogItem.h"

class SQuilloryModel;

namespace PrintDialogState {

extern SQuilloryDoc* gDoc;
extern SPrintSpec* gPrintSpec;
extern long prFirstItem;
extern unsigned short gCleanLeft, gCleanTop, gCleanRight, gCleanBot;
extern PMItemUPP gOldItemUPP;
extern ModalFilterUPP gOldFilterUPP;
extern EventHandlerUPP gCarbonEventHandlerUPP;
extern bool bWarm;

// The running document's project.
SQuilloryModel& Model();

// The program's item k of the running dialog.
inline MDialogItem Item(short k) {
    return MDialogItem(*SCustomPrintDialog::sMDialog, SCustomPrintDialog::ItemNumber(k));
}
// A control item's value as on or off, and setting it.
bool IsOn(short k);
void SetOn(short k, bool on);
// Flips a check box and answers its new value.
bool Toggle(short k);
void Enable(short k, bool on);
// The items from first to last (the program's numbers) shown or hidden.
void ShowItems(short first, short last, bool show);
// A value item's number (a control's value, or a text's number), and setting it.
SInt16 Value(short k);
void SetValue(short k, SInt16 value);
// A text item's text.
void SetText(short k, const std::string& text);
std::string Text(short k);

} // namespace PrintDialogState
