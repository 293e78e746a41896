#pragma once
// The failures of the New command, its dialogs and the objects it hands to the dialog bundle.
// None leaves the operation that meets it: each is written as one line to the error log under
// one source, with the failure's number where the line number goes.

#include <cstdint>
#include <exception>

namespace NewCommandErrors {

inline constexpr const char* kSource = "GUI/File Commands/SNewCommand";

enum : int {
    kRootCategoryMissing = 676,
    kNoLayoutURL = 697,
    kURLNotAFile = 705,
    kNoFileSpec = 719,
    kNotOneEntry = 735,
    kInstantiateOther = 772,
    kUnknownCommand = 944,
    kDispatchOther = 953,
    kWelcomeNoBundle = 971,
    kWelcomeInit = 981,
    kWelcomeRun = 991,
    kWelcomeUnknownTask = 1020,
    kWelcomeOther = 1029,
    kChooserNoBundle = 1058,
    kChooserNoTitle = 1088,
    kChooserInit = 1100,
    kChooserRun = 1110,
    kChooserOther = 1119,
    kOpenNoCommander = 1157,
    kOpenNotHandled = 1163,
    kOpenOther = 1171,
};

// Writes the line of the number.
void Report(int number);

// Runs the work; a failure it raises is reported: an int or a 16-bit number (the container
// reader's) as itself, anything else as `other`. True when the work ended normally.
template <class Work> bool Guard(int other, Work&& work) {
    try {
        work();
        return true;
    } catch (int number) {
        Report(number);
    } catch (uint16_t number) {
        Report(number);
    } catch (...) {
        Report(other);
    }
    return false;
}

} // namespace NewCommandErrors
