#pragma once
// What a row of the page drawer stands for: its label, the face command a card's page issues,
// the page a project shows, and fresh row ids.

#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/Framework/LCommander.h"

#include <string>

namespace PageRows {

// The face commands of a card's pages 1 to 4; they show faces 0 to 3.
enum : CommandT {
    cmd_FrontFace = 3061,
    cmd_InsideBackFace = 3062,
    cmd_InsideFrontFace = 3063,
    cmd_BackFace = 3064,
};

// "Page n" for a page of a multi-page project; a card's "Front", "Inside Top" or "Inside Left",
// "Inside Bottom" or "Inside Right" (the first panel wider than tall or not) and "Back". False
// for a card page outside 1 to 4, a page below 1 or a project without a first panel.
bool Label(const SQuilloryModel& model, SInt32 page, std::string& label);
// The face command of a card's page; 0 for a page outside 1 to 4.
CommandT FaceCommand(SInt32 page);
// The page that the project shows: the current face + 1 (for a card, the page whose command
// shows that face); 0 when the face has no page.
SInt32 ShownPage(const SQuilloryModel& model);
// A row id no panel of the model has, never 0.
UInt32 NewDrawerId(const SQuilloryModel& model);

} // namespace PageRows
