#pragma once
// The key under which the graphics browser remembers the category a graphic came from: the
// graphic's name and file text as a site holds them. Copies share the two texts.

#include "Toolbox/Includes/HORef.h"

class SGraphicCatKey {
public:
    // Copies the two texts (null stands for the empty text).
    SGraphicCatKey(const char* graphicName, const char* graphicFile);

    const char* Name() const { return mName; }
    const char* File() const { return mFile; }

    // The names byte for byte, then the file texts: below, equal or above 0.
    int Compare(const SGraphicCatKey& other) const;
    bool operator<(const SGraphicCatKey& other) const { return Compare(other) < 0; }
    int operator!=(const SGraphicCatKey& other) const { return Compare(other); }

private:
    HARef<char> mName;
    HARef<char> mFile;
};
