#pragma once
// The undoable hand-over of a graphic site's picture to the image editor: the default
// graphics collection makes the site refer to a copy of its picture among the favourites and
// sends the editor that copy in an open-documents event. Undo gives the site back its old
// reference; the edited copy stays as the editor left it. Construct it and post it.

#include "GUI/Document/Actions/SEditLayoutAction.h"
#include "GUI/Sites/SSite.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Toolbox/Includes/HORef.h"

class STouchUpAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    // editor: the address of the editor that gets the picture. Without a default collection
    // nothing changes.
    STouchUpAction(SInt16 resId, SQuilloryPane* pane, HORef<SSite> site, const AEDesc& editor);
};
