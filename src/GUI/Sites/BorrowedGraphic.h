#pragma once
// The graphic data a site's colour calls work with: the block the caller gives, or for a graphic
// site given none, the registry's block of the site, given back when the borrow ends.

#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexStruct.h"

class BorrowedGraphic {
public:
    BorrowedGraphic(Site& site, Handle given) : mSite(site), mData(given) {
        if (mData == nullptr && (site.status & kSiteKindMask) == kGraphicSite) {
            mData = SVexStruct::FindGraphic(&site, 0);
            mLookedUp = true;
        }
    }
    ~BorrowedGraphic() {
        if (mLookedUp) SVexStruct::ReleaseGraphic(mData, &mSite);
    }
    BorrowedGraphic(const BorrowedGraphic&) = delete;
    BorrowedGraphic& operator=(const BorrowedGraphic&) = delete;
    Handle Get() const { return mData; }

private:
    Site& mSite;
    Handle mData;
    bool mLookedUp = false;
};
