#include "GUI/Serialization/SCalendarDocParser.h"

void SCalendarDocParser::Parse(SQuilloryModel& model) {
    SSignDocParser::Parse(model);
    // The year a yearly calendar was saved for; files without one keep the model's year.
    if (StoredCalendarYear() != 0) model.SetYear(StoredCalendarYear());
    model.FixCalendarForLoading();
}
