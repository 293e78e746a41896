#pragma once
// Writes the project streams of the sign family: the sign header of the newest version with
// the overlay, the face count and the disc guide, then the faces.

#include "GUI/Serialization/SDocFormatter.h"

class SSignDocFormatter : public SDocFormatter {
public:
    // name (the file's name) is borrowed; written panels take it as their layout name.
    SSignDocFormatter(std::ostream& out, const char* name);
    void Format(SQuilloryModel& model) override;

protected:
    SSignDocFormatter(std::ostream& out, const HORef<SPanelFormatter>& panelFormatter);

    // The year the header's record keeps for the model, 0 for none.
    virtual UInt16 CalendarYear(const SQuilloryModel& model) const;
};
