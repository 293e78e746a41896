#pragma once
// Reads the site records of a project or layout stream: one record per call to Parse, in the
// panel's list order, then the texts of its text sites with ParseMessageText, in the same order.
// Which optional fields a record holds is chosen by the site format version the panel's layout
// record gives.
//
// A record that the stream does not hold whole throws LException(kDamagedSiteRecord) and
// leaves the stream failed; nothing is built from it.

#include "GUI/Sites/SSite.h"
#include "GUI/Sites/Site.h"

#include "Toolbox/Includes/HORef.h"

#include "Platform/Core/LException.h"

#include <istream>

// The failure of a damaged or cut-short site record, the number of a malformed container.
constexpr ExceptionCode kDamagedSiteRecord = 512;

class SSiteParser {
public:
    // Clears the stream's skip-whitespace flag: the records are bytes, not words.
    explicit SSiteParser(std::istream& in);
    SSiteParser(const SSiteParser&) = delete;
    SSiteParser& operator=(const SSiteParser&) = delete;

    // Masks a read site's modifier word by its kind and its alignment by the stored alignment
    // bit, which it then clears.
    virtual void VerifySiteAttributes(Site& site);
    virtual void ParseSymbolSite(Site& site, UInt16 version);
    virtual void ParseGraphicSite(Site& site, UInt16 version);
    virtual void ParseMessageSite(Site& site, UInt16 version);
    virtual ~SSiteParser();

    // One site record, the site built from it without its text.
    virtual HORef<SSite> Parse(UInt16 version);
    // The text that follows the panel's records for a text site whose message length is not 0;
    // other sites read nothing. With useRecordCount the all-labels flag says whether the text
    // holds a single record; without it every text is one text for all labels.
    virtual void ParseMessageText(SSite& site, bool useRecordCount);

protected:
    std::istream& Stream() { return mIn; }

private:
    // Throws when the stream failed inside a record.
    void CheckRecord();
    // The graphic reference type by version: none before the text form, which a graphic reads
    // as one digit and a symbol as a decimal number, then a 16-bit word.
    GraphicReferenceType ReadReferenceType(UInt16 version, bool oneCharacter);

    std::istream& mIn;
};
