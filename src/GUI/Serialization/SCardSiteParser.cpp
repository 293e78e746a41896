/*
 * Turns the record count on whatever the caller passed, then reads as SSiteParser does.
 */
#include "GUI/Serialization/SCardSiteParser.h"

void SCardSiteParser::ParseMessageText(SSite& site, bool /*useRecordCount*/) {
    SSiteParser::ParseMessageText(site, true);
}
