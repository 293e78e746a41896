#pragma once
// Reads the project streams of labels, business cards and postcards: a sign stream whose
// panels carry their label sheet, the label count following each panel's texts.

#include "GUI/Serialization/SSignDocParser.h"

class SLabelDocParser : public SSignDocParser {
public:
    explicit SLabelDocParser(std::istream& in);
    HORef<SPanel> ParsePanel(SQuilloryModel& model, UInt16 flags) override;
};
