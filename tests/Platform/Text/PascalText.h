#pragma once
// Length-byte strings made from and compared with plain text in tests.

#include "Platform/Core/MacTypes.h"

#include <cstring>
#include <string>
#include <string_view>

struct PText {
    Str255 s{};

    PText() = default;
    explicit PText(std::string_view text) {
        s[0] = UInt8(text.size() > 255 ? 255 : text.size());
        std::memcpy(s + 1, text.data(), s[0]);
    }

    std::string Text() const { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }
};
