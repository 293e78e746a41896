/*
 * Squares a RectFrame unless its shape is kept: length 90 and breadth 40 become 40 by 40.
 */
#include "GUI/Serialization/SDuplicateSite.h"

SDuplicateSite::SDuplicateSite(const SSite& site, bool keepShape) : SSite(site, false) {
    if (!keepShape && HasPlacementType(RectFrame)) SetLength(GetPlacement().breadth);
    SetDoLevel(kRedoAll);
}

SDuplicateSite::~SDuplicateSite() = default;
