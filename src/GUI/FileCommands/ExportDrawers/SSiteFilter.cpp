/*
 * The base filter accepts everything; the derived one asks the site itself.
 */
#include "GUI/FileCommands/ExportDrawers/SSiteFilter.h"

bool SSiteFilter::FilterSite(HORef<SSite>) const {
    return true;
}

bool SSelectedSiteFilter::FilterSite(HORef<SSite> site) const {
    return site->CurrentOrGroupSelected();
}
