#pragma once
// Fills a popup menu with the installed colour profiles of one class (0: every class), keeping
// each item's profile location, and makes the current profile's item the current item.

#include "GUI/Printing/MCMProfileIterate.h"

#include "Platform/Framework/TArray.h"

class LMenuController;
class MCMProfileRef;

class SProfileMenuBuilder : public MCMProfileIterate {
public:
    // Pads the locations with empty ones up to the menu's item count.
    SProfileMenuBuilder(LMenuController& menu, TArray<CMProfileLocation>& locations,
                        const MCMProfileRef* current, OSType profileClass);

    OSErr OnProfileIterate(CMProfileIterateData& data) override;

private:
    LMenuController& mMenu;
    TArray<CMProfileLocation>& mLocations;
    const MCMProfileRef* mCurrent;
    OSType mProfileClass;
    Str255 mCurrentName{};
    ScriptCode mCurrentScript = 0;
};
