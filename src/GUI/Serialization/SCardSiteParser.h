#pragma once
// The site reader of card layouts: a text holding several records is one record per card.

#include "GUI/Serialization/SSiteParser.h"

class SCardSiteParser : public SSiteParser {
public:
    using SSiteParser::SSiteParser;
    void ParseMessageText(SSite& site, bool useRecordCount) override;
};
