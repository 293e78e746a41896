// The reference keys of graphic files and their resolution to files.
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// The type decides how Resolve reads the text: 1 is a path, 2 is volume, folder number and name, 3
// is a collection number and a path inside its folder. Types 2 and 3 have a separator between
// their parts.
constexpr SInt32 kPathKey = 1;
constexpr SInt32 kFileSpecKey = 2;
constexpr SInt32 kCollectionIDKey = 3;
// The most that the length byte of a Str255 can count.
constexpr std::size_t kLongestName = 255;
constexpr const char* kLogSource = "GUI/Graphics Table/SBMGraphicCollection";

// The whole text as a decimal number.
template <class Number> bool ParseNumber(std::string_view text, Number& number) {
    // The stop position must be the end of the text, so "12" is taken and "12x" is not. A value
    // outside the range of the type fails too, such as 40000 for an SInt16. A minus sign is
    // accepted, a plus sign is not.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty();
}

// A length-byte copy of the text, or false when it is too long.
bool PascalOf(std::string_view text, Str255 name) {
    // A longer text is refused rather than cut, since a shortened name could match another file.
    if (text.size() > kLongestName) return false;
    name[0] = UInt8(text.size());
    std::memcpy(name + 1, text.data(), text.size());
    return true;
}

// The specification just made when it names an item that is there; else null (and the
// specification deleted). A path that names no volume leaves a specification of volume 0.
MFileSpec* Existing(MFileSpec* spec) {
    // The status is asked of the class, not of this object, so the call must directly follow the
    // construction, with no other specification made in between.
    if (!MFileSpec::GetConstructorStatus() || spec->Volume() == 0 || !spec->Exists()) {
        delete spec;
        return nullptr;
    }
    return spec;
}

// A new copy of the text, or null for none.
char* CopyOf(const char* text) {
    if (text == nullptr) return nullptr;
    // The length leaves out the closing NUL; the allocation and the copy add it.
    const std::size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

// Comparison with strcmp needs real strings. A null text therefore sorts as equal to an empty one.
const char* OrEmpty(const char* text) {
    return text != nullptr ? text : "";
}

} // namespace

SBMGraphicCollection::GraphicFileKey::GraphicFileKey(SInt32 keyType, const char* keyText)
    : type(keyType), text(CopyOf(keyText)) {}

// The type outranks the text: type 1 with "b" comes before type 2 with "a".
bool SBMGraphicCollection::GraphicFileKey::operator<(const GraphicFileKey& other) const {
    if (type != other.type) return type < other.type;
    return std::strcmp(OrEmpty(text), OrEmpty(other.text)) < 0;
}

SBMGraphicCollection::GraphicResourceKey::GraphicResourceKey(SInt32 keyType, const char* keyText,
                                                             const char* graphicName)
    : GraphicFileKey(keyType, keyText), name(CopyOf(graphicName)) {}

// Orders by type, then file text, then graphic name. The second test is needed for a consistent
// map order: without it, the pairs "b", "x" and "a", "y" would each come before the other.
bool SBMGraphicCollection::GraphicResourceKey::operator<(const GraphicResourceKey& other) const {
    if (GraphicFileKey::operator<(other)) return true;
    if (other.GraphicFileKey::operator<(*this)) return false;
    return std::strcmp(OrEmpty(name), OrEmpty(other.name)) < 0;
}

// Takes the site's texts as they stand, without the extension handling of MakeLookupKey.
void SBMGraphicCollection::MakeSiteKey(GraphicResourceKey& key, const SSite& site) const {
    key = GraphicResourceKey(SInt32(site.MiscGraphicRefType()), site.MiscGraphicFile(),
                             site.MiscGraphicName());
}

// Looks in the resolved references first and otherwise works the file out anew, without storing
// the result. Only the type and text count; a graphic name in a derived key has no influence. All
// failures come back as null and unlogged.
HORef<MFileSpec> SBMGraphicCollection::FindFileRef(const GraphicFileKey& key) const {
    const char* text = key.text;
    if (text == nullptr || text[0] == 0) return HORef<MFileSpec>(nullptr);
    const auto resolved = mResolved.find(key);
    if (resolved != mResolved.end()) return resolved->second;
    try {
        return Resolve(key.type, text);
    } catch (...) {
        // A collection folder that is gone names no file.
        return HORef<MFileSpec>(nullptr);
    }
}

// The reporting counterpart of FindFileRef: it goes straight to Resolve and logs each failure. A
// reference that names no existing file is logged as fnfErr, an LException with its own code. The
// result is null in all these cases.
HORef<MFileSpec> SBMGraphicCollection::FindFilenameRef(HARef<char> text,
                                                       GraphicReferenceType type) const {
    try {
        const char* reference = text;
        HORef<MFileSpec> file = reference != nullptr && reference[0] != 0
                                    ? Resolve(SInt32(type), reference)
                                    : HORef<MFileSpec>(nullptr);
        if (file == nullptr) CReportError::ReportError(kLogSource, __LINE__, UInt32(fnfErr));
        return file;
    } catch (const LException& e) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(e.GetErrorCode()));
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
    }
    return HORef<MFileSpec>(nullptr);
}

// Turns a reference into an existing file. Unknown types, malformed texts, names too long and
// missing files all end as null.
HORef<MFileSpec> SBMGraphicCollection::Resolve(SInt32 type, const char* text) const {
    const std::string_view whole(text);
    Str255 name;
    MFileSpec* file = nullptr;
    if (type == kPathKey) {
        file = Existing(new MFileSpec(text));
    } else if (type == kFileSpecKey) {
        // With a colon as separator, "-1:42:Logo.gfx" gives volume -1, folder 42 and the name
        // "Logo.gfx". Only the first two separators divide the text; later ones stay in the name.
        const std::size_t first = whole.find(MFileSpec::sPathSeperator);
        // Without a first separator the second search must not run: npos + 1 is 0, and it would
        // start again at the front.
        const std::size_t second = first == std::string_view::npos
                                       ? first
                                       : whole.find(MFileSpec::sPathSeperator, first + 1);
        SInt16 volume = 0;
        SInt32 folder = 0;
        if (second != std::string_view::npos && ParseNumber(whole.substr(0, first), volume) &&
            ParseNumber(whole.substr(first + 1, second - first - 1), folder) &&
            PascalOf(whole.substr(second + 1), name))
            file = Existing(new MFileSpec(name, folder, volume));
    } else if (type == kCollectionIDKey) {
        // "7:Shapes:Arrow.gfx" gives collection 7 and the name ":Shapes:Arrow.gfx". The leading
        // separator is kept on purpose, as it marks a path relative to the folder.
        const std::size_t colon = whole.find(MFileSpec::sPathSeperator);
        SInt32 id = 0;
        if (colon != std::string_view::npos && ParseNumber(whole.substr(0, colon), id)) {
            // The folder comes from the table at the time of the call, so the reference follows
            // the collection to wherever the table now places it.
            const auto entry = mTable.find(id);
            if (entry != mTable.end() && PascalOf(whole.substr(colon), name))
                file = Existing(
                    new MFileSpec(name, entry->second->GetDirID(), entry->second->Volume()));
        }
    }
    return HORef<MFileSpec>(file);
}
