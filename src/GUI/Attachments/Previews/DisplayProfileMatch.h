#pragma once
// Colour matching of drawing into a pane to the display that shows it: the canvas and the site
// previews draw a profile's colours matched to the profile of the screen holding most of what
// they draw.

#include "GUI/Printing/MCMMatchRef.h"
#include "GUI/Printing/MCMProfileRef.h"

#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Toolbox/Includes/HORef.h"

#include <optional>

class LPane;

// The profile that drawing into the pane's local rectangle matches to: that of the screen
// showing most of it, else the fallback.
HORef<MCMProfileRef> MatchDestination(const LPane& pane, const HORef<MCMProfileRef>& fallback,
                                      const Rect& local);

// A colour matching session from the source profile to the destination for a block; none
// without a profile. Profiles that cannot be matched (a source of another colour space than
// RGB) leave the drawing unmatched rather than undrawn.
class StProfileMatch {
public:
    StProfileMatch(const HORef<MCMProfileRef>& source, const HORef<MCMProfileRef>& destination);
    StProfileMatch(const StProfileMatch&) = delete;
    StProfileMatch& operator=(const StProfileMatch&) = delete;

private:
    std::optional<MCMMatchRef> mMatch;
};
