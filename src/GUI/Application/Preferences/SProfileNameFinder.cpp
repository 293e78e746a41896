/*
 * Compares each iterated profile with a copied name and writes a match straight into the caller's
 * location, which must outlive the finder.
 */
#include "GUI/Application/Preferences/SProfileNameFinder.h"

#include <cstring>

SProfileNameFinder::SProfileNameFinder(CMProfileLocation& outLocation, ConstStr255Param name,
                                       OSType profileClass)
    : mLocation(outLocation), mProfileClass(profileClass) {
    mLocation.locType = cmNoProfileBase;
    std::memcpy(mName, name, std::size_t(name[0]) + 1);
}

OSErr SProfileNameFinder::OnProfileIterate(CMProfileIterateData& data) {
    if (mProfileClass != 0 && mProfileClass != data.header.profileClass) return noErr;
    // The length byte is compared too, so "Ab" (2) does not match "Abc" (3).
    if (std::memcmp(mName, data.name, std::size_t(mName[0]) + 1) == 0) mLocation = data.location;
    return noErr;
}
