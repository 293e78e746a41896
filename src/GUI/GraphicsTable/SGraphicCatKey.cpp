/*
 * Builds and orders keys from private copies of both texts, so a key doesn't depend on the
 * caller's strings.
 */
#include "GUI/GraphicsTable/SGraphicCatKey.h"

#include <cstring>

namespace {

char* Copy(const char* text) {
    if (text == nullptr) text = "";
    // The terminating zero is copied too: "abc" takes 4 bytes.
    const std::size_t size = std::strlen(text) + 1;
    char* copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}

} // namespace

SGraphicCatKey::SGraphicCatKey(const char* graphicName, const char* graphicFile)
    : mName(Copy(graphicName)), mFile(Copy(graphicFile)) {}

int SGraphicCatKey::Compare(const SGraphicCatKey& other) const {
    const int names = std::strcmp(mName, other.mName);
    return names != 0 ? names : std::strcmp(mFile, other.mFile);
}
