#pragma once
// The steps the creation tools share: where a new site goes (the rubber band dragged from the
// click, or the click itself with the canvas's default insert size) and its undoable insertion,
// after which the canvas returns to the pointer tool.

#include "Drawlib/d_types.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MRect.h"

#include "Platform/Core/MacTypes.h"

#include <functional>

class SQuilloryPane;
class SSite;

namespace CreationTool {

// Where a new site goes, in the panel's layout units.
struct Place {
    APoint pivot{};
    APoint size{};
};

// The place of the rectangle the user spanned from the click (local coordinates): its centre
// and size; for an empty one (a click) the click point and the canvas's default insert size.
Place PlaceOfRect(SQuilloryPane& pane, const MRect& spanned, Point click);
// Follows the rubber band from the click while the button is down (a square with Shift) and
// answers its place.
Place TrackPlace(SQuilloryPane& pane, Point click);

// Puts the site into the current panel as one undoable step named by the string list, and
// hands the canvas back to the pointer tool. When the insertion changes nothing (a read-only
// project) the site is taken out again, the action deleted and the tool stays current; answers
// whether it went in. Between making the action
// and applying it, the step given (if any) runs.
bool InsertSite(SQuilloryPane& pane, SInt16 stringList, const HORef<SSite>& site,
                const std::function<void()>& beforeApplying = nullptr);

} // namespace CreationTool
