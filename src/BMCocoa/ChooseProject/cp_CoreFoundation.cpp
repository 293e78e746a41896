/*
 * Copies Core Foundation strings and file URLs out into std::string, so the results do not depend
 * on the CF object's life.
 */
#include "BMCocoa/ChooseProject/cp_CoreFoundation.h"

#include <glib.h>

#include <vector>

std::optional<std::string> cp_TextOfString(CFStringRef text) {
    if (text == nullptr) return std::nullopt;
    const CFIndex length = CFStringGetLength(text);
    if (length <= 0) return std::string();
    std::vector<UniChar> characters(static_cast<size_t>(length));
    CFStringGetCharacters(text, CFRangeMake(0, length), characters.data());
    static_assert(sizeof(UniChar) == sizeof(gunichar2));
    // The length is passed because the buffer has no terminator. An unpaired surrogate makes the
    // conversion give null, which then reads as empty text, not as none.
    gchar* utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(characters.data()), length,
                                  nullptr, nullptr, nullptr);
    if (utf8 == nullptr) return std::string();
    std::string result(utf8);
    g_free(utf8);
    return result;
}

std::optional<std::string> cp_PathOfURL(CFURLRef url) {
    if (url == nullptr) return std::nullopt;
    std::vector<UInt8> buffer(4096);
    // True resolves a relative URL against its base first.
    if (!CFURLGetFileSystemRepresentation(url, true, buffer.data(), CFIndex(buffer.size())))
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(buffer.data()));
}
