/*
 * Brackets the sign formatter's Format between the model's two calendar fixes and supplies the
 * year, 0 when the calendar isn't yearly.
 */
#include "GUI/Serialization/SCalendarDocFormatter.h"

UInt16 SCalendarDocFormatter::CalendarYear(const SQuilloryModel& model) const {
    return model.IsYearlyCalendar() ? model.GetYear() : 0;
}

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
