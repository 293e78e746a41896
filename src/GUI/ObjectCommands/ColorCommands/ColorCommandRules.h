#pragma once
// What the colour and layer commands share: the marks and words they read, the graphic
// categories whose colours stay as they are, and how their actions are run and posted.

#include "GUI/Document/Actions/SEditSitesAction.h"
#include "GUI/Document/SQuilloryPane.h"

#include <memory>

class SSite;
class SQuilloryModel;

namespace ColorCommands {

constexpr UInt16 kCheckMark = 18;
// The edit-input state while a text is being typed.
constexpr UInt16 kTextTyped = 0x20;
// The colour-set word of a graphic in its own colours, and its graphic colour word's modifiers.
constexpr UInt16 kOwnGraphicColors = 0xF000;
constexpr UInt16 kGraphicLightened = 0x4000;
constexpr UInt16 kGraphicReversed = 0x2000;
// A colour-set word above this names a canned colour set (or a graphic's own colours).
constexpr UInt16 kHighestOwnWord = 7;
// The graphic category of fixed pictures.
constexpr UInt16 kFixedCategory = 200;

// Categories 238 to 244 and 246, whose colours no modifier changes.
bool IsUncoloredCategory(UInt16 category);

// The site's own colour-set word; false when its effect class is unknown.
bool OwnColorSet(SSite& site, UInt16& word);

// Runs the action over the selection and posts it to the pane's commander when it changed the
// sites, answering whether it did; otherwise, or when running it throws, the action is deleted.
bool PostIfChanged(SQuilloryPane& pane, std::unique_ptr<SEditSitesAction> action);

} // namespace ColorCommands
