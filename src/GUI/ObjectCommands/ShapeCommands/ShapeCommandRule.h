#pragma once
// What the Shape menu and the placement type commands share: when they are enabled, and how
// their actions are run and posted.

#include "GUI/Document/Actions/SEditSitesAction.h"
#include "GUI/Document/SQuilloryPane.h"

#include <memory>

class SSite;
class SQuilloryModel;

namespace ShapeCommands {

// The model's selected site when the commands are enabled on it: no text is being typed, the
// selection holds no group, and a graphic among the selection is not of category 200; else
// null.
SSite* EnabledSite(SQuilloryModel& model);

// Runs the action over the selection and posts it to the pane's commander when it changed the
// sites; otherwise, or when running it throws, the action is deleted.
void PostIfChanged(SQuilloryPane& pane, std::unique_ptr<SEditSitesAction> action);

} // namespace ShapeCommands
