/*
 * Fetches a graphic by type and id and draws it at once, as a picture or as an icon suite.
 */
#include "Platform/Framework/Controls/ControlGraphic.h"

#include "Platform/Icons/IconSuites.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/Resources/MacResources.h"

namespace ControlGraphic {

void Draw(ResType graphicsType, SInt16 graphicID, const Rect& rect, bool selected) {
    if (graphicsType == kPictureGraphic) {
        auto picture = reinterpret_cast<PicHandle>(GetResource(kPictureGraphic, graphicID));
        // The selected look applies to icons alone; a picture is drawn the same either way.
        if (picture != nullptr) DrawPicture(picture, &rect);
        return;
    }
    IconSuiteRef suite = nullptr;
    if (GetIconSuite(&suite, graphicID, kSelectorAllAvailableData) != noErr) return;
    PlotIconSuite(&rect, kAlignAbsoluteCenter, selected ? kTransformSelected : kTransformNone,
                  suite);
    // False gives up the suite but leaves the icon data it refers to.
    DisposeIconSuite(suite, false);
}

} // namespace ControlGraphic
