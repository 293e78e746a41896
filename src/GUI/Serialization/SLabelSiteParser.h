#pragma once
// The site reader of label panels: a text holding several records is one record per label.

#include "GUI/Serialization/SSiteParser.h"

class SLabelSiteParser : public SSiteParser {
public:
    using SSiteParser::SSiteParser;
    void ParseMessageText(SSite& site, bool useRecordCount) override;
};
