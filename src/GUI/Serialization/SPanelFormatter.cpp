#include "GUI/Serialization/SPanelFormatter.h"

#include "GUI/Serialization/ProjectStreamErrors.h"

#include "GUI/Sites/DocumentFormats.h"

namespace {

constexpr UInt16 kProjectLayoutType = 32;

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
    for (const HORef<SSite>& site : panel)
        mSiteFormatter->Format(*site);
}

void SPanelFormatter::FormatMessageTexts(const SPanel& panel) {
    for (const HORef<SSite>& site : panel)
        mSiteFormatter->FormatMessageText(*site);
}
