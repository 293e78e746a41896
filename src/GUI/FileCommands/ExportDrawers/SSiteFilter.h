#pragma once
// The choice of the sites of a panel that a panel drawer pictures: every site, or the current
// and selected ones.

#include "GUI/Sites/SSite.h"

#include "Toolbox/Includes/HORef.h"

class SSiteFilter {
public:
    SSiteFilter() = default;
    SSiteFilter(const SSiteFilter&) = delete;
    SSiteFilter& operator=(const SSiteFilter&) = delete;
    virtual ~SSiteFilter() = default;

    bool operator()(HORef<SSite> site) const { return FilterSite(site); }

protected:
    // Accepts every site.
    virtual bool FilterSite(HORef<SSite> site) const;
};

// Accepts the current site and the sites selected or sub-selected as part of a group.
class SSelectedSiteFilter : public SSiteFilter {
protected:
    bool FilterSite(HORef<SSite> site) const override;
};
