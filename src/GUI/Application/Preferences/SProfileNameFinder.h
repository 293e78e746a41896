#pragma once
// Finds the location of the installed colour profile of a name (case and diacritics count) and
// class (0: any). The iteration never stops early, so the last profile that matches wins; the
// location's type stays none when no profile does.

#include "GUI/Printing/MCMProfileIterate.h"

class SProfileNameFinder : public MCMProfileIterate {
public:
    SProfileNameFinder(CMProfileLocation& outLocation, ConstStr255Param name, OSType profileClass);

    OSErr OnProfileIterate(CMProfileIterateData& data) override;

private:
    CMProfileLocation& mLocation;
    Str255 mName{};
    OSType mProfileClass;
};
