#pragma once
// For the tests of dialogs that show alerts while their loop runs: each alert answered with
// its default button (Return) from the nested loop's idler, its parameter texts noted.

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/EventsInjection.h"

#include <string>
#include <utility>
#include <vector>

namespace DialogSteps {

// The text of a Pascal string.
inline std::string Text(const unsigned char* p) {
    return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

// Answers each alert with its default button and notes its parameter texts.
struct Alerts {
    static inline std::vector<std::pair<std::string, std::string>> shown;
    static inline DialogRef handled = nullptr;
    static std::string Param(char which) {
        Str255 out;
        const unsigned char text[] = {2, '^', UInt8(which)};
        SubstituteParamText(text, out);
        return Text(out);
    }
    static void Idle() {
        DialogRef alert = Dialogs::RunningAlert();
        if (alert == nullptr || alert == handled) return;
        handled = alert;
        shown.emplace_back(Param('0'), Param('1'));
        EventRecord e{};
        e.what = keyDown;
        e.message = (EventMessage(0x24) << 8) | 0x0D;
        EventsInject(e);
    }
};

} // namespace DialogSteps
