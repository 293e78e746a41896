#pragma once
// Texts of the program's resources with placeholders: "^0" stands for the first value, "^1"
// for the second, and so on up to "^9".

#include <initializer_list>
#include <string>
#include <string_view>

namespace PlaceholderText {

// The form with every placeholder that has a value replaced by it, in one pass, so that a
// value that holds a placeholder is never read as one. Placeholders without a value stay.
std::string Fill(std::string_view form, std::initializer_list<std::string_view> values);

} // namespace PlaceholderText
