#pragma once
// Reads the sites of an Apple-event list of site items, as the clipboard and the drag of sites
// carry them, and answers whether a flattened list's sites carry mail-merge fields. The items
// are outside bytes: one that is no site item fails as a fetch of it does.

#include "GUI/Serialization/ClipboardSiteItem.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SSite.h"

#include "Toolbox/Includes/HORef.h"

#include "Platform/AppleEvents/AEDataModel.h"

class SClipboardSiteParser {
public:
    // The list stays the caller's; sites are appended to it.
    explicit SClipboardSiteParser(SiteList& sites);
    SClipboardSiteParser(const SClipboardSiteParser&) = delete;
    SClipboardSiteParser& operator=(const SClipboardSiteParser&) = delete;
    virtual ~SClipboardSiteParser();

    // One site from one item's bytes; the handle stays the caller's. Bytes that are no item
    // throw LException(kDamagedSiteItem).
    virtual HORef<SSite> ParseSite(Handle item);
    // Appends one site per item of the list, in item order. A descriptor whose items cannot be
    // counted adds nothing; an item that cannot be fetched or read throws its error, and the
    // sites before it stay.
    virtual void Parse(const AEDesc& descriptor);

    // Parses the flattened bytes of a list (as the clipboard holds them under 'Sit#'). Bytes
    // that are no flattened descriptor throw LException(kDamagedSiteItem), adding nothing.
    void ParseFlattened(Handle list);

    // True when a site of the flattened list carries mail-merge fields; maxRecords is raised to
    // the largest highest-field number among them. Throws as ParseFlattened does.
    static bool GetMergeInfo(Handle list, SInt16& maxRecords);

private:
    SiteList& mSites;
};
