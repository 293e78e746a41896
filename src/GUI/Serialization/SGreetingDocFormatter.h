#pragma once
// Writes the project streams of greeting cards, invitations and photo cards: the greeting
// header with the card type and the face shown, then the faces.

#include "GUI/Serialization/SDocFormatter.h"

class SGreetingDocFormatter : public SDocFormatter {
public:
    SGreetingDocFormatter(std::ostream& out, const char* name);
    void Format(SQuilloryModel& model) override;
};
