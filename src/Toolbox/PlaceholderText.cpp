#include "Toolbox/PlaceholderText.h"

namespace PlaceholderText {

std::string Fill(std::string_view form, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(form.size());
    for (size_t at = 0; at < form.size(); ++at) {
        const size_t number = at + 1 < form.size() ? size_t(form[at + 1] - '0') : values.size();
        if (form[at] == '^' && number < values.size()) {
            text += values.begin()[number];
            ++at;
        } else {
            text += form[at];
        }
    }
    return text;
}

} // namespace PlaceholderText
