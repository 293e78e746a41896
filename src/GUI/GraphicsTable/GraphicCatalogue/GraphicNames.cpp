/*
 * Derives display names from length-byte file names and recognises containers by their endings.
 * Text is viewed in place and copied only into the caller's buffer.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/GraphicNames.h"

#include "Platform/Text/TextUtils.h"

#include <cstring>
#include <string_view>

namespace {

std::string_view TextOf(const unsigned char* name) {
    return std::string_view(reinterpret_cast<const char*>(name + 1), name[0]);
}

unsigned char* Copy(std::string_view text, unsigned char* descriptor) {
    descriptor[0] = UInt8(text.size());
    // An overlapping move, so the descriptor may be the same buffer as the name.
    std::memmove(descriptor + 1, text.data(), text.size());
    return descriptor;
}

// The name without the ending ".<extension>" when it has one after some other character.
std::string_view Without(std::string_view name, std::string_view extension) {
    // The dot counts too: for "aex" the tail is 4, so "Maps.aex" becomes "Maps", while ".aex" is
    // not longer than 4 and stays whole.
    const std::size_t tail = extension.size() + 1;
    if (name.size() > tail && name.substr(name.size() - tail, 1) == "." &&
        name.substr(name.size() - extension.size()) == extension)
        return name.substr(0, name.size() - tail);
    return name;
}

} // namespace

namespace GraphicNames {

unsigned char* FolderDescriptor(const unsigned char* name, unsigned char* descriptor) {
    return Copy(Without(TextOf(name), "aex"), descriptor);
}

unsigned char* ContainerDescriptor(const unsigned char* name, unsigned char* descriptor) {
    std::string_view text = Without(TextOf(name), "aex");
    // Equal sizes mean that no "aex" was removed, so one ending goes at most: "A.gfx.aex" becomes
    // "A.gfx".
    if (text.size() == TextOf(name).size() && text != kBasicShapesFile) text = Without(text, "gfx");
    return Copy(text, descriptor);
}

bool EndsAsContainer(const unsigned char* name) {
    if (name[0] < 3) return false;
    // Skips the length byte: with length 8 this is name + 6, the sixth character. No dot is asked
    // for.
    const unsigned char* last = name + 1 + name[0] - 3;
    return CompareText(last, "aex", 3, 3, nullptr) == 0 ||
           CompareText(last, "gfx", 3, 3, nullptr) == 0;
}

bool HasContainerExtension(const unsigned char* name) {
    const std::string_view text = TextOf(name);
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) return false;
    // Takes up to three characters after the last dot, so "a.gfxold" passes and "a.gf" does not.
    const std::string_view extension = text.substr(dot + 1, 3);
    return extension == "aex" || extension == "gfx";
}

} // namespace GraphicNames
