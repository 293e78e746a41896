#include "GUI/Serialization/SPanelFormatter.h"

#include "GUI/Serialization/ProjectStreamErrors.h"
#include "GUI/Serialization/SSiteFormatter.h"

#include "GUI/Sites/DocumentFormats.h"
#include "GUI/Sites/SiteFormats.h"

namespace {

constexpr UInt16 kProjectLayoutType = 32;

// A site of another kind (a file may hold any status word) is stored as the head and crop that
// the reader takes for such a kind, so the panel's site count stays true and the sites after it
// read in step.
void WriteBareRecord(std::ostream& out, const SSite& site) {
    V4SiteFormatHeader header = {};
    // The status without its state bits; such a record has no alignment to mark, and its
    // reader would leave the mark in the status.
    constexpr UInt16 kStoredStatus = 0xFFC0 & ~0x4000;
    header.status = UInt16(site.StatusFlags() & kStoredStatus);
    header.placement = site.GetPlacement();
    out << header;
    constexpr UInt16 kLastWithoutCrop = 256;
    if (SSiteFormatter::sFormatVersion > kLastWithoutCrop) out << site.GetCrop();
}

} // namespace

SPanelFormatter::SPanelFormatter(std::ostream& out, const HORef<SSiteFormatter>& siteFormatter,
                                 const char* name)
    : mOut(out), mSiteFormatter(siteFormatter), mName(name) {}

SPanelFormatter::~SPanelFormatter() = default;

void SPanelFormatter::CheckStorable(const SPanel& panel) {
    if (panel.GetSiteList().size() > kMostPanelSites)
        LException::Throw(kTooManySites, "a panel holds more sites than a project can store");
}

void SPanelFormatter::Format(SPanel& panel) {
    CheckStorable(panel);
    V5LayoutFormat layout = {};
    layout.siteFormatVersion = SSiteFormatter::sFormatVersion;
    layout.siteCount = UInt16(panel.GetSiteList().size());
    layout.layoutWidth = panel.LayoutWidth();
    layout.layoutHeight = panel.LayoutHeight();
    mOut << layout;
    FormatSites(panel);
    FormatMessageTexts(panel);
    panel.SetLayoutType(kProjectLayoutType);
    panel.SetLayoutName(mName);
}

void SPanelFormatter::FormatSites(const SPanel& panel) {
    for (const HORef<SSite>& site : panel) {
        if (SSiteFormatter::HasOwnRecord(*site))
            mSiteFormatter->Format(*site);
        else
            WriteBareRecord(mOut, *site);
    }
}

void SPanelFormatter::FormatMessageTexts(const SPanel& panel) {
    for (const HORef<SSite>& site : panel)
        mSiteFormatter->FormatMessageText(*site);
}
