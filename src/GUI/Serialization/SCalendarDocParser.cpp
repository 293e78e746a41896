#include "GUI/Serialization/SCalendarDocParser.h"

void SCalendarDocParser::Parse(SQuilloryModel& model) {
    SSignDocParser::Parse(model);
    model.FixCalendarForLoading();
}
