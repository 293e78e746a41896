#include "GUI/Serialization/SCalendarDocFormatter.h"

void SCalendarDocFormatter::Format(SQuilloryModel& model) {
    model.FixCalendarForSaving();
    try {
        SSignDocFormatter::Format(model);
    } catch (...) {
        model.FixCalendarForLoading();
        throw;
    }
    model.FixCalendarForLoading();
}
