#include "GUI/FileCommands/VexMessageEdit/MessageFieldScan.h"

#include "GUI/Sites/SVexMessage.h"

#include <algorithm>

namespace {

constexpr size_t kDateDigits = 8;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

namespace MessageFieldScan {

void Scan(std::string_view message, const std::function<void(std::string_view)>& text,
          const std::function<void(const Field&)>& field) {
    const char escape = SVexMessage::sFieldEscape;
    size_t run = 0;
    size_t at = 0;
    while (at < message.size()) {
        if (message[at] != escape) {
            ++at;
            continue;
        }
        if (at > run) text(message.substr(run, at - run));
        ++at;
        // Another escape begins the next field; this one goes alone.
        if (at == message.size() || message[at] == escape) {
            run = at;
            continue;
        }
        const char code = message[at++];
        // The parameters lie before the next escape and inside the text.
        std::string_view parameters = message.substr(at);
        parameters = parameters.substr(0, std::min(parameters.find(escape), parameters.size()));
        size_t needed = 0;
        switch (code) {
        case 'M':
            needed = 2;
            break;
        case 'D':
        case 'V':
            needed = 1;
            break;
        case 'S':
            break;
        default:
            // An unknown code goes with its escape.
            run = at;
            continue;
        }
        if (parameters.size() < needed) {
            // A field cut short goes with what it holds of its parameters.
            at += parameters.size();
            run = at;
            continue;
        }
        size_t used = needed;
        SInt32 argument = 0;
        if (code == 'M') {
            // Bytes that are no hexadecimal digits count for nothing, as the drawing reads them.
            SInt32 number = 0;
            for (size_t i = 0; i < 2; ++i)
                if (const int digit = HexDigit(parameters[i]); digit >= 0)
                    number = number * 16 + digit;
            argument = number - 1;
        } else if (code == 'D' || code == 'V') {
            argument = SInt32(UInt8(parameters[0]));
            if (code == 'D')
                while (used < parameters.size() && used <= kDateDigits &&
                       HexDigit(parameters[used]) >= 0)
                    ++used;
        }
        field({code, argument, parameters.substr(0, used)});
        at += used;
        run = at;
    }
    if (run < message.size()) text(message.substr(run));
}

} // namespace MessageFieldScan
