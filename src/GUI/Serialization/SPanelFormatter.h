#pragma once
// Writes one panel record of a project or layout stream: the layout head at the newest site
// format version, the site records and the texts of the text sites. A written panel takes the
// layout type of a project (32) and the name given to the formatter, the file's name.

#include "GUI/Serialization/SSiteFormatter.h"

#include "GUI/Sites/SPanel.h"

#include "Toolbox/Includes/HORef.h"

#include <ostream>

class SPanelFormatter {
public:
    // name is borrowed and may be null.
    SPanelFormatter(std::ostream& out, const HORef<SSiteFormatter>& siteFormatter,
                    const char* name);
    SPanelFormatter(const SPanelFormatter&) = delete;
    SPanelFormatter& operator=(const SPanelFormatter&) = delete;
    virtual ~SPanelFormatter();

    // A panel of more than kMostPanelSites sites throws kTooManySites before a byte is written.
    virtual void Format(SPanel& panel);
    virtual void FormatSites(const SPanel& panel);
    virtual void FormatMessageTexts(const SPanel& panel);

    // Throws kTooManySites for a panel that no reader would take whole.
    static void CheckStorable(const SPanel& panel);

protected:
    std::ostream& Stream() { return mOut; }

private:
    std::ostream& mOut;
    HORef<SSiteFormatter> mSiteFormatter;
    const char* mName;
};
