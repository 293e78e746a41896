#pragma once
// Predicates over sites, which choose the sites an export draws.

#include "GUI/Sites/SSite.h"

#include "Toolbox/Includes/HORef.h"

class SSiteFilter {
public:
    virtual ~SSiteFilter() = default;
    // Every site.
    virtual bool FilterSite(HORef<SSite>) const { return true; }
    bool operator()(HORef<SSite> site) const { return FilterSite(site); }
};

// The current, selected and sub-selected sites.
class SSelectedSiteFilter : public SSiteFilter {
public:
    bool FilterSite(HORef<SSite> site) const override { return site->CurrentOrGroupSelected(); }
};
