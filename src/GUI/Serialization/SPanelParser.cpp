/*
 * Turns one panel record into a new SPanel. Parse reads the layout head, then ParseSites reads as
 * many site records as the head counts and, after the last of them, the texts. The two passes
 * follow the stream, where the site records come before the first text. Parse makes the panel only
 * if the stream still reads well after both.
 */
#include "GUI/Serialization/SPanelParser.h"

#include "GUI/Serialization/ProjectStreamErrors.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Sites/DocumentFormats.h"

#include <cstring>

namespace {

constexpr const char* kSource = "SPanelParser";
constexpr int kTooManySitesLine = 82;
// The colour surface of a site that has not chosen one yet.
constexpr UInt16 kNoSurface = 0x7FFF;

} // namespace

SPanelParser::SPanelParser(std::istream& in, const HORef<SSiteParser>& siteParser)
    : mIn(in), mSiteParser(siteParser) {
    // Formatted reads would otherwise drop a record byte that equals a blank or a line end, such
    // as 0x20 or 0x0A.
    mIn.unsetf(std::ios::skipws);
}

SPanelParser::~SPanelParser() = default;

HORef<SPanel> SPanelParser::Parse(UInt16 layoutType, UInt16 flags, const char* name) {
    Panel record;
    std::memset(&record, 0, sizeof record);
    V5LayoutFormat layout = {};
    if (!(mIn >> layout)) LException::Throw(kDamagedProjectStream);
    record.layoutType = layoutType;
    if (name != nullptr) {
        // strncpy leaves a name that is too long without a NUL, so the last byte is set by hand. A
        // null name leaves the field zeroed.
        std::strncpy(record.layoutName, name, kLayoutNameSize - 1);
        record.layoutName[kLayoutNameSize - 1] = 0;
    }
    record.layoutWidth = layout.layoutWidth;
    record.layoutHeight = layout.layoutHeight;
    record.printingSize = 0;
    record.printingFlags = flags;
    SiteList sites;
    ParseSites(sites, layout.siteCount, layout.siteFormatVersion);
    if (!mIn) LException::Throw(kDamagedProjectStream);
    return new SPanel(record, sites);
}

void SPanelParser::ParseSites(SiteList& list, UInt16 count, UInt16 version) {
    // A count past what any writer puts down is damage: reading on would take the panel's own
    // records for what follows it, so the whole stream is refused.
    if (count > kMostPanelSites) {
        CReportError::ReportError(kSource, kTooManySitesLine);
        LException::Throw(kDamagedProjectStream);
    }
    // The rollback stops at this size, so sites that were in the list before the call stay.
    const size_t before = list.size();
    try {
        for (UInt16 i = 0; i < count; ++i) {
            HORef<SSite> site = mSiteParser->Parse(version);
            site->SetCurrentSurface(kNoSurface);
            list.push_back(site);
        }
        ParseMessageTexts(list);
    } catch (...) {
        while (list.size() > before)
            list.pop_back();
        throw;
    }
}

void SPanelParser::ParseMessageTexts(SiteList& list) {
    for (const HORef<SSite>& site : list)
        mSiteParser->ParseMessageText(*site, false);
}
