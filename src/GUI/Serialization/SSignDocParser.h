#pragma once
// Reads the project streams of the sign family (signs and the types that print as signs,
// labels and calendars): the sign header with its version's fields, then the faces.
//
// Guide diameters are stored in inches and kept in inches: the model and the guide's drawing
// hold them so whatever units the document shows.

#include "GUI/Serialization/SDocParser.h"

class SSignDocParser : public SDocParser {
public:
    explicit SSignDocParser(std::istream& in);
    void Parse(SQuilloryModel& model) override;

    // What a stored diameter of 0 means.
    static constexpr float kDefaultOuterDiameter = 4.5f;
    static constexpr float kDefaultInnerDiameter = 1.6f;

protected:
    SSignDocParser(std::istream& in, const HORef<SPanelParser>& panelParser);

    // The year the header's record carried, 0 when it carried none; known after Parse.
    UInt16 StoredCalendarYear() const { return mStoredCalendarYear; }

private:
    UInt16 mStoredCalendarYear = 0;
};
