/*
 * Adjusts the model's year before expanding the module, which is laid out for that year.
 */
#include "GUI/Serialization/SCalendarLayoutParser.h"

void SCalendarLayoutParser::Parse(SQuilloryModel& model) {
    SSignLayoutParser::Parse(model);
    model.AdjustYear();
    model.ExpandCalendarModule();
}
