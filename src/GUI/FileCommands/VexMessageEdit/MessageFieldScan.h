#pragma once
// The reading of a message text's fields, as the message editor loads them. A field is the
// escape byte SVexMessage::sFieldEscape, a code letter and the code's parameters:
//   M h h        merge field number hh (1-based, two hexadecimal digits)
//   D k x...x    a date or time of format letter k, with up to eight hexadecimal digits
//   V k          the version string of letter k
//   S            the signature
// Parameters are read only inside the given length: a field whose parameters the text does
// not hold is dropped with its escape, as is an escape before any other code (the code goes
// with it) or at the very end.

#include "Platform/Core/MacTypes.h"

#include <functional>
#include <string_view>

namespace MessageFieldScan {

struct Field {
    char code;
    // M: the 0-based field index (-1 for number 0); D and V: the letter; S: 0.
    SInt32 argument;
    // The bytes after the code: the two digits, the letter and its digits, the letter, none.
    std::string_view parameters;
};

// Calls text for each run of plain bytes and field for each field, in the text's order.
void Scan(std::string_view message, const std::function<void(std::string_view)>& text,
          const std::function<void(const Field&)>& field);

} // namespace MessageFieldScan
