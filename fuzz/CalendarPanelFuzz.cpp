// A calendar project's panel as a stored project or layout gives it: sites with texts, marks and
// pivots from outside bytes, read the way the calendar readers read them (loading the saved form,
// or expanding a layout's module), given a new date, then saved and loaded again as the project
// writer does, which must keep the date and a monthly calendar's sites.
//
// Input: a byte of what to run (bit 0 expand as a layout, bit 1 change the date, bit 2 even on
// a project that is no calendar), the model's year (16 bits) and month, the new year and month,
// then sites: kind (0 text, 1 graphic, 2 shape), marks (bit 0 calendar, bit 1 hidden), pivot x
// and y (16 bits each) and, for a text, a length byte and the text.

#include "FuzzSupport.h"
#include "GUI/Sites/CalendarSites.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Platform/Core/LException.h"

namespace {

constexpr size_t kMostSites = 96;

const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tue", "W", "", "Friday", "Saturday"};

struct Names {
    Names() {
        for (UInt32 m = 0; m < 12; ++m)
            SQuilloryModel::SetCalendarMonthText(SQuilloryModel::Month(m), kMonths[m]);
        for (UInt32 d = 0; d < 7; ++d)
            SQuilloryModel::SetCalendarDayText(SQuilloryModel::Weekday(d), kDays[d]);
    }
};

void AddSites(SPanel& panel, FuzzSupport::Input& in) {
    static constexpr UInt16 kKinds[] = {kTextSite, kGraphicSite, kShapeSite};
    for (size_t n = 0; n < kMostSites && in.Left() > 0; ++n) {
        const UInt16 kind = kKinds[in.Take<uint8_t>() % 3];
        const uint8_t marks = in.Take<uint8_t>();
        const APoint pivot = {in.Take<SInt16>(), in.Take<SInt16>()};
        HORef<SSite> site =
            new SSite(kind, (marks & 2) != 0 ? kSiteHidden : 0, pivot, 100, 40, 1, nullptr);
        if ((marks & 1) != 0) site->SetCalendarSite();
        if (kind == kTextSite) {
            const auto text = in.TakeBytes(in.Take<uint8_t>());
            std::string chars(text.begin(), text.end());
            CalendarSites::SetText(*site, chars.substr(0, chars.find('\0')));
        }
        panel.GetSiteList().push_back(site);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Names names;
    FuzzSupport::Input in(data, size);
    const uint8_t run = in.Take<uint8_t>();
    const UInt16 year = in.Take<UInt16>();
    // A model's month is always a month: every way in checks it.
    const auto month = SQuilloryModel::Month(in.Take<uint8_t>() % 12);
    const UInt16 newYear = in.Take<UInt16>();
    const auto newMonth = SQuilloryModel::Month(in.Take<uint8_t>());

    SQuilloryModel model(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
    model.SetYear(year);
    model.SetMonth(month);
    AddSites(*model.Panel(), in);
    FuzzSupport::SlowGuard guard("calendar");
    try {
        if ((run & 1) != 0) {
            model.AdjustYear();
            model.ExpandCalendarModule();
        } else {
            model.FixCalendarForLoading();
        }
    } catch (const LException&) {
        return 0;
    }
    try {
        if ((run & 2) != 0) model.ChangeCalendarDate(newYear, newMonth, false, (run & 4) != 0);
    } catch (const LException&) {
    }

    const size_t sites = model.Panel()->GetSiteList().size();
    const bool yearly = model.IsYearlyCalendar();
    const UInt16 savedYear = model.GetYear();
    const SQuilloryModel::Month savedMonth = model.GetMonth();
    model.FixCalendarForSaving();
    try {
        model.FixCalendarForLoading();
    } catch (const LException&) {
        FUZZ_CHECK(false, "a saved calendar cannot be loaded");
    }
    FUZZ_CHECK(model.GetYear() == savedYear && model.GetMonth() == savedMonth,
               "saving and loading changed the date");
    // A yearly calendar is saved without its expansion and expanded again when it can be; a
    // yearly marker that a layout did not expand becomes a yearly calendar on loading.
    if (yearly || model.IsYearlyCalendar()) return 0;
    FUZZ_CHECK(model.Panel()->GetSiteList().size() == sites,
               "saving and loading changed the sites");
    return 0;
}
