#pragma once
// Reads one panel record of a project or layout stream: the layout head, the site records and
// then the texts of the text sites, through the site parser it was given.

#include "GUI/Serialization/SSiteParser.h"

#include "GUI/Sites/SPanel.h"

#include "Toolbox/Includes/HORef.h"

#include <istream>

class SPanelParser {
public:
    // Clears the stream's skip-whitespace flag.
    SPanelParser(std::istream& in, const HORef<SSiteParser>& siteParser);
    SPanelParser(const SPanelParser&) = delete;
    SPanelParser& operator=(const SPanelParser&) = delete;

    // Appends count sites of the site format version to the list, then their texts. More than
    // kMostPanelSites sites are logged and throw kDamagedProjectStream before any is read. When
    // reading throws, the sites read so far leave the list and the exception goes on.
    virtual void ParseSites(SiteList& list, UInt16 count, UInt16 version);
    virtual void ParseMessageTexts(SiteList& list);
    virtual ~SPanelParser();

    // The panel, its record given the layout type, the printing flags and the name (may be
    // null). A stream that ends inside the panel throws kDamagedProjectStream.
    virtual HORef<SPanel> Parse(UInt16 layoutType, UInt16 flags, const char* name);

protected:
    std::istream& Stream() { return mIn; }
    SSiteParser& SiteParser() { return *mSiteParser; }

private:
    std::istream& mIn;
    HORef<SSiteParser> mSiteParser;
};
