#pragma once
// Writes sites into an Apple-event list of site items, one 'Site' item per site, for the
// clipboard and the drag of sites; the copy command puts the list's flattened bytes on the
// clipboard under 'Sit#'.

#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SSite.h"

#include "Toolbox/MAEList.h"

class SClipboardSiteFormatter {
public:
    static constexpr DescType typeSite = FourCC("Site");
    static constexpr DescType typeSiteList = FourCC("Sit#");

    // The list stays the caller's; items are appended to it.
    explicit SClipboardSiteFormatter(MAEList& list);
    SClipboardSiteFormatter(const SClipboardSiteFormatter&) = delete;
    SClipboardSiteFormatter& operator=(const SClipboardSiteFormatter&) = delete;
    virtual ~SClipboardSiteFormatter();

    // A new handle holding the site's item bytes, owned by the caller. A text too long for the
    // record's length field throws LException(kSiteNotStorable).
    virtual Handle FormatSite(const SSite& site);
    // Appends the items of the sites that are current, selected or sub-selected, in list order.
    virtual void FormatSelection(const SiteList& sites);
    // Appends the items of all the sites, in list order.
    virtual void Format(const SiteList& sites);

    // A new handle (the caller's) holding the flattened bytes of the list of the sites that are
    // current, selected or sub-selected: the clipboard's and the drag's 'Sit#' data. Failures
    // are thrown.
    static Handle FlattenSelection(const SiteList& sites);

private:
    void Append(const SSite& site);

    MAEList& mList;
};
