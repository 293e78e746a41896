#pragma once
// The program's own scrap record: the flavours it put, in the order it put them.

#include "Platform/Scrap/Scrap.h"

#include <string>
#include <utility>
#include <vector>

struct ScrapRecord {
    std::vector<std::pair<ScrapFlavorType, std::string>> flavors;

    // The flavour's bytes, or null when the record lacks it.
    const std::string* Find(ScrapFlavorType flavor) const {
        for (const auto& [type, bytes] : flavors)
            if (type == flavor) return &bytes;
        return nullptr;
    }
};
