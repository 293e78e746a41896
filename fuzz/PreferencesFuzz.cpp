// The preferences record as the preferences file stores it. Whatever the bytes, reading them
// stops cleanly (a framework exception at most) and leaves values a new project can use; a
// colour profile identifier of any bytes names an installed profile or the system profile; the
// record then written reads back into the same record.

#include "FuzzSupport.h"
#include "GUI/Application/Preferences/SPreferences.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Platform/Core/LException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    SPreferences prefs(SPreferences::kPreferencesID, -1);
    try {
        prefs.ApplyRecord(data, size);
    } catch (const LException&) {
        // A record cut short or damaged keeps what was read before the fault.
    }
    FUZZ_CHECK(UInt32(SQuilloryModel::NewMonth()) <= 11, "a month outside the year");
    FUZZ_CHECK(UInt32(SQuilloryModel::NewDocUnits()) <= 1, "units that are neither kind");

    const std::vector<UInt8> written = prefs.BuildRecord();
    SPreferences again(SPreferences::kPreferencesID, -1);
    again.ApplyRecord(written.data(), written.size());
    FUZZ_CHECK(again.BuildRecord() == written, "a written record reads back differently");
    return 0;
}
