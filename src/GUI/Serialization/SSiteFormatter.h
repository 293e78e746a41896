#pragma once
// Writes the site records of a project or layout stream at the newest site format version:
// one record per call to Format, in the panel's list order, then the texts of its text sites
// with FormatMessageText, in the same order. The monochrome colour set is written with its
// values, so a site reads back with the colours it had.
//
// A site whose record would not read back as written (a text too long for its 16-bit length)
// throws LException(kSiteNotStorable) before a byte of it is written.

#include "GUI/Sites/SSite.h"

#include "Platform/Core/LException.h"

#include <ostream>

constexpr ExceptionCode kSiteNotStorable = 256;

class SSiteFormatter {
public:
    // The site format version every writer puts into the panel's layout record.
    static UInt16 sFormatVersion;

    explicit SSiteFormatter(std::ostream& out);
    SSiteFormatter(const SSiteFormatter&) = delete;
    SSiteFormatter& operator=(const SSiteFormatter&) = delete;

    virtual void FormatMessageSite(const SSite& site);
    virtual void FormatSymbolSite(const SSite& site);
    virtual void FormatGraphicSite(const SSite& site);
    virtual ~SSiteFormatter();

    // The record of the site by its kind; kinds without a record write nothing.
    virtual void Format(const SSite& site);
    // The text of a text site whose message length is not 0, with carriage returns for line
    // feeds; other sites write nothing.
    virtual void FormatMessageText(const SSite& site);

    // The status word as stored: no state bits, the alignment bit, a group as a graphic.
    static UInt16 DiskStatus(const SSite& site);
    // Whether the site's kind has a record of its own (shapes, texts, graphics, symbols and
    // groups); other kinds are stored as the bare head and crop.
    static bool HasOwnRecord(const SSite& site);
    // The font name as stored, its kept prefix byte first, cut so that it and its NUL fill at
    // most the font name field; buffer holds kSiteFontNameSize bytes.
    static void DiskFontName(char* buffer, const SSite& site);

protected:
    std::ostream& Stream() { return mOut; }

private:
    std::ostream& mOut;
};
