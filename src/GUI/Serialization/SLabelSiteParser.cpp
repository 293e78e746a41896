/*
 * Turns the record count on whatever the caller passed, then reads as SSiteParser does.
 */
#include "GUI/Serialization/SLabelSiteParser.h"

void SLabelSiteParser::ParseMessageText(SSite& site, bool /*useRecordCount*/) {
    SSiteParser::ParseMessageText(site, true);
}
