/*
 * Ties a colour matching session to an object's lifetime, handing the platform the source before
 * the destination.
 */
#include "GUI/Printing/MCMMatchRef.h"

#include "GUI/Printing/MCMProfileRef.h"

MCMMatchRef::MCMMatchRef(CMProfileRef destination, CMProfileRef source) {
    MCMProfileRef::CheckOSErr(NCMBeginMatching(source, destination, &mMatch));
}

MCMMatchRef::~MCMMatchRef() {
    if (mMatch != nullptr) CMEndMatching(mMatch);
}
