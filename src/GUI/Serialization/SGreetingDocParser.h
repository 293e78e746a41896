#pragma once
// Reads the project streams of greeting cards, invitations and photo cards: the greeting
// header with the card type, then the model's faces. The face shown is not taken from the
// file: a project opens on its front.

#include "GUI/Serialization/SDocParser.h"

class SGreetingDocParser : public SDocParser {
public:
    explicit SGreetingDocParser(std::istream& in);
    void Parse(SQuilloryModel& model) override;
};
