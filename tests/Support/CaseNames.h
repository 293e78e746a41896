#pragma once
// Names for the cases of parameterised tests: a case's own description (its `name` or `what`)
// with everything but letters and digits made '_', as the test name; the same description
// printed where GoogleTest shows the parameter.

#include <cctype>
#include <string>
#include <string_view>

namespace CaseNames {

inline std::string FromDescription(std::string_view description) {
    std::string name(description);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

template <class Case> std::string_view Description(const Case& c) {
    if constexpr (requires { c.name; })
        return c.name;
    else
        return c.what;
}

} // namespace CaseNames

// The name generator of INSTANTIATE_TEST_SUITE_P for cases that describe themselves.
struct DescribedCaseName {
    template <class Info> std::string operator()(const Info& info) const {
        return CaseNames::FromDescription(CaseNames::Description(info.param));
    }
};
