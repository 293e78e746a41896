#pragma once
// What the alignment and text modifier commands share: the kinds of site without a text
// layout, the check mark, and how their actions are run and posted.

#include "GUI/Document/Actions/SEditSitesAction.h"
#include "GUI/Document/SQuilloryPane.h"

#include <memory>

namespace TextCommands {

// Runs the action over the selection and posts it to the pane's commander when it changed the
// sites; otherwise, or when running it throws, the action is deleted.
inline void PostIfChanged(SQuilloryPane& pane, std::unique_ptr<SEditSitesAction> action) {
    if (action->EditSitesAndUpdate()) pane.PostAction(action.release());
}

// The site kinds that have no text layout of their own.
constexpr UInt16 kUntextedKinds = 0x0200 | 0x0400 | 0x0080;

constexpr UInt16 kCheckMark = 18;

} // namespace TextCommands
