// The reference keys of graphic files and their resolution to files.
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"

#include "Platform/Core/LException.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

constexpr SInt32 kPathKey = 1;
constexpr SInt32 kFileSpecKey = 2;
constexpr SInt32 kCollectionIDKey = 3;
constexpr std::size_t kLongestName = 255;

// The whole text as a decimal number.
template <class Number> bool ParseNumber(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty();
}

// A length-byte copy of the text, or false when it is too long.
bool PascalOf(std::string_view text, Str255 name) {
    if (text.size() > kLongestName) return false;
    name[0] = UInt8(text.size());
    std::memcpy(name + 1, text.data(), text.size());
    return true;
}

// The specification just made when it names an item that is there; else null (and the
// specification deleted). A path that names no volume leaves a specification of volume 0.
MFileSpec* Existing(MFileSpec* spec) {
    if (!MFileSpec::GetConstructorStatus() || spec->Volume() == 0 || !spec->Exists()) {
        delete spec;
        return nullptr;
    }
    return spec;
}

} // namespace

SBMGraphicCollection::GraphicFileKey::GraphicFileKey(SInt32 keyType, const char* keyText)
    : type(keyType), text(nullptr) {
    if (keyText == nullptr) return;
    const std::size_t length = std::strlen(keyText);
    char* copy = new char[length + 1];
    std::memcpy(copy, keyText, length + 1);
    text = copy;
}

bool SBMGraphicCollection::GraphicFileKey::operator<(const GraphicFileKey& other) const {
    if (type != other.type) return type < other.type;
    const char* a = text;
    const char* b = other.text;
    return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "") < 0;
}

HORef<MFileSpec> SBMGraphicCollection::FindFileRef(const GraphicFileKey& key) const {
    const char* text = key.text;
    if (text == nullptr || text[0] == 0) return HORef<MFileSpec>(nullptr);
    const auto resolved = mResolved.find(key);
    if (resolved != mResolved.end()) return resolved->second;
    const std::string_view whole(text);
    Str255 name;
    MFileSpec* file = nullptr;
    try {
        if (key.type == kPathKey) {
            file = Existing(new MFileSpec(text));
        } else if (key.type == kFileSpecKey) {
            const std::size_t first = whole.find(MFileSpec::sPathSeperator);
            const std::size_t second = first == std::string_view::npos
                                           ? first
                                           : whole.find(MFileSpec::sPathSeperator, first + 1);
            SInt16 volume = 0;
            SInt32 folder = 0;
            if (second != std::string_view::npos && ParseNumber(whole.substr(0, first), volume) &&
                ParseNumber(whole.substr(first + 1, second - first - 1), folder) &&
                PascalOf(whole.substr(second + 1), name))
                file = Existing(new MFileSpec(name, folder, volume));
        } else if (key.type == kCollectionIDKey) {
            const std::size_t colon = whole.find(MFileSpec::sPathSeperator);
            SInt32 id = 0;
            if (colon != std::string_view::npos && ParseNumber(whole.substr(0, colon), id)) {
                const auto entry = mTable.find(id);
                if (entry != mTable.end() && PascalOf(whole.substr(colon), name))
                    file = Existing(
                        new MFileSpec(name, entry->second->GetDirID(), entry->second->Volume()));
            }
        }
    } catch (...) {
        // A collection folder that is gone names no file.
        file = nullptr;
    }
    return HORef<MFileSpec>(file);
}
