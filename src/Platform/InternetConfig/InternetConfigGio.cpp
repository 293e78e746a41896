/*
 * Answers Internet Config calls from GIO, GSettings and the ExtensionTypes table. Incoming Mac
 * Roman strings become UTF-8 for the desktop, and its answers are converted back and cut to fit
 * the fixed string fields. File names and listed extensions both end in FillEntry; preference keys
 * go to the interface font or a scheme's handler, whose records leave through CopyOut. An instance
 * from ICStart is needed for these calls and is freed by ICStop.
 */
#include "Platform/InternetConfig/InternetConfig.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ExtensionTypes.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Text/MacRoman.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

struct OpaqueICInstance {
    OSType signature = 0;
    ICPerm editing = icNoPerm;
};

namespace {

// Frees strings that GLib hands over to the caller; borrowed ones, such as an application's name
// or id, must not be put in a GText.
struct GFreeDeleter {
    void operator()(gchar* text) const { g_free(text); }
};
using GText = std::unique_ptr<gchar, GFreeDeleter>;

struct GObjectDeleter {
    void operator()(gpointer object) const {
        if (object != nullptr) g_object_unref(object);
    }
};
template <class T> using GRef = std::unique_ptr<T, GObjectDeleter>;

// A view of the caller's bytes, without a copy; a null string reads as empty.
std::string_view Text(ConstStr255Param p) {
    return p == nullptr ? std::string_view()
                        : std::string_view(reinterpret_cast<const char*>(p + 1), p[0]);
}

// Mac Roman text as a length-byte string of at most the capacity's bytes.
void SetPString(unsigned char* out, std::string_view macRoman, std::size_t capacity) {
    // Longer text is cut without notice, so that the length fits its byte and the copy stays
    // inside the field.
    const std::size_t length = std::min(macRoman.size(), capacity);
    out[0] = UInt8(length);
    std::memcpy(out + 1, macRoman.data(), length);
}

void SetDesktopText(Str255 out, std::string_view utf8) {
    // Converted before the cut, so the 255 counts Mac Roman bytes, not UTF-8 ones.
    SetPString(out, UTF8ToMacRoman(utf8), 255);
}

// A text of the toolkit's, which may be null.
void SetDesktopText(Str255 out, const char* utf8) {
    SetDesktopText(out, std::string_view(utf8 != nullptr ? utf8 : ""));
}

// Fills the entry for the name (UTF-8); true when GIO placed it by its content type.
bool FillEntry(const std::string& name, ICMapEntry* entry) {
    // Clearing first leaves the fields that get no answer as zeros and empty strings.
    std::memset(entry, 0, sizeof *entry);
    entry->totalLength = SInt16(sizeof *entry);
    entry->fixedLength = UInt16(offsetof(ICMapEntry, extension));
    ExtensionTypes::Get().Lookup(name, entry->fileType, entry->fileCreator);
    // "a.tar.gz" gives ".gz"; a name that starts with its only dot, or ends in a dot, gives no
    // extension.
    const std::string::size_type dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0 && dot + 1 < name.size())
        SetDesktopText(entry->extension, std::string_view(name).substr(dot));

    gboolean uncertain = FALSE;
    GText type(g_content_type_guess(name.c_str(), nullptr, 0, &uncertain));
    // Both conditions count: an unknown type that GIO is certain of still passes. On failure the
    // entry keeps its lengths, extension, file type and creator.
    if (type == nullptr || (uncertain && g_content_type_is_unknown(type.get()))) return false;
    GText mime(g_content_type_get_mime_type(type.get()));
    SetDesktopText(entry->MIMEType, mime != nullptr ? mime.get() : type.get());
    GText description(g_content_type_get_description(type.get()));
    SetDesktopText(entry->entryName, description.get());
    GRef<GAppInfo> application(g_app_info_get_default_for_type(type.get(), FALSE));
    if (application != nullptr)
        SetDesktopText(entry->creatorAppName, g_app_info_get_name(application.get()));
    return true;
}

bool HasPrefix(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// The desktop's interface font ("Family Style... Size"), when its settings schema is there.
OSStatus InterfaceFont(ICFontRecord& record) {
    // g_settings_new ends the program when the schema is not installed, and reading an absent key
    // does so too, so both are looked up first.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source != nullptr
            ? g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE)
            : nullptr;
    if (schema == nullptr) return icPrefNotFoundErr;
    const bool hasKey = g_settings_schema_has_key(schema, "font-name");
    g_settings_schema_unref(schema);
    if (!hasKey) return icPrefNotFoundErr;
    GRef<GSettings> settings(g_settings_new("org.gnome.desktop.interface"));
    GText value(g_settings_get_string(settings.get(), "font-name"));
    return ICFontFromDesktopName(value != nullptr ? value.get() : "", record) ? OSStatus(noErr)
                                                                              : icPrefNotFoundErr;
}

// The desktop entry id of the scheme's default handler, when it has one that fits the record.
OSStatus SchemeHelper(const std::string& scheme, ICAppSpec& spec) {
    if (scheme.empty()) return icPrefNotFoundErr;
    GRef<GAppInfo> handler(g_app_info_get_default_for_uri_scheme(scheme.c_str()));
    const char* id = handler != nullptr ? g_app_info_get_id(handler.get()) : nullptr;
    // An id is refused when it is too long for Str63, since a cut id would no longer name the
    // desktop entry.
    if (id == nullptr || std::strlen(id) > 63) return icPrefNotFoundErr;
    std::memset(&spec, 0, sizeof spec);
    SetPString(spec.name, id, 63);
    return noErr;
}

// Reports the full size even when less was copied: a 260-byte record with *ioSize 100 copies 100
// bytes and sets 260. A null buffer just asks for the size, and a negative *ioSize copies nothing.
OSStatus CopyOut(const void* value, SInt32 size, void* buf, SInt32* ioSize) {
    if (buf != nullptr)
        std::memcpy(buf, value, std::size_t(std::min(size, std::max<SInt32>(*ioSize, 0))));
    *ioSize = size;
    return noErr;
}

// The mappings' handle: the known extensions, each a length-byte string.
std::vector<std::string> MappedExtensions(Handle entries) {
    std::vector<std::string> extensions;
    if (entries == nullptr || *entries == nullptr) return extensions;
    const Size size = GetHandleSize(entries);
    const auto* bytes = reinterpret_cast<const UInt8*>(*entries);
    // Each step skips the length byte and its text: 3 "txt" 2 "gz" is read at offsets 0 and 4. A
    // last string that would run past the handle's end stops the walk and is left out.
    for (Size at = 0; at < size && at + 1 + bytes[at] <= size; at += 1 + bytes[at])
        extensions.emplace_back(reinterpret_cast<const char*>(bytes + at + 1), bytes[at]);
    return extensions;
}

// Whether the address starts with the scheme (lower case, with its colon) and holds more.
bool HasScheme(std::string_view url, std::string_view scheme) {
    // The scheme alone, as in "mailto:", is not enough.
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        // Folds ASCII letters by hand, so the locale has no say.
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    return true;
}

} // namespace

OSStatus ICStart(ICInstance* outInstance, OSType signature) {
    if (outInstance == nullptr) return paramErr;
    *outInstance = new OpaqueICInstance{signature};
    return noErr;
}

OSStatus ICStop(ICInstance instance) {
    if (instance == nullptr) return paramErr;
    delete instance;
    return noErr;
}

OSStatus ICBegin(ICInstance instance, ICPerm perm) {
    if (instance == nullptr || perm == icNoPerm) return paramErr;
    instance->editing = perm;
    return noErr;
}

OSStatus ICEnd(ICInstance instance) {
    if (instance == nullptr) return paramErr;
    instance->editing = icNoPerm;
    return noErr;
}

OSStatus ICMapFilename(ICInstance instance, ConstStr255Param filename, ICMapEntry* entry) {
    if (instance == nullptr || filename == nullptr || entry == nullptr) return paramErr;
    // Text only views the Pascal string, but the conversion makes a string of its own, ending in
    // the null that GIO's C calls need.
    return FillEntry(MacRomanToUTF8(Text(filename)), entry) ? OSStatus(noErr) : icPrefNotFoundErr;
}

OSStatus ICGetPref(ICInstance instance, ConstStr255Param key, ICAttr* attr, void* buf,
                   SInt32* ioSize) {
    if (instance == nullptr || key == nullptr || ioSize == nullptr) return paramErr;
    if (attr != nullptr) *attr = 0;
    const std::string_view name = Text(key);
    // The three font keys share one answer, the desktop's interface font.
    if (name == kICListFont || name == kICScreenFont || name == kICPrinterFont) {
        // Left uninitialised here: ICFontFromDesktopName clears it before filling it, and it is
        // copied out only on noErr.
        ICFontRecord record;
        const OSStatus status = InterfaceFont(record);
        return status == noErr ? CopyOut(&record, sizeof record, buf, ioSize) : status;
    }
    if (HasPrefix(name, kICHelper)) {
        ICAppSpec spec;
        // What follows the prefix is the scheme: "Helper•mailto" asks for the handler of "mailto".
        // With nothing after the prefix, SchemeHelper answers icPrefNotFoundErr.
        const OSStatus status =
            SchemeHelper(MacRomanToUTF8(name.substr(std::strlen(kICHelper))), spec);
        return status == noErr ? CopyOut(&spec, sizeof spec, buf, ioSize) : status;
    }
    return icPrefNotFoundErr;
}

OSStatus ICFindPrefHandle(ICInstance instance, ConstStr255Param key, ICAttr* attr, Handle prefh) {
    if (instance == nullptr || key == nullptr || prefh == nullptr) return paramErr;
    if (attr != nullptr) *attr = 0;
    if (Text(key) != kICMapping) return icPrefNotFoundErr;
    std::string bytes;
    // Writes the layout that MappedExtensions reads. Texts over 255 bytes are passed over because
    // their length would not fit the byte.
    for (const std::string& extension : ExtensionTypes::Get().Extensions())
        if (!extension.empty() && extension.size() <= 255)
            bytes += char(extension.size()) + extension;
    SetHandleSize(prefh, Size(bytes.size()));
    // Checked before the copy, since a handle that could not grow has no room for the bytes.
    // *prefh is read after the resize because the block may have moved.
    if (OSErr err = MemError(); err != noErr) return err;
    std::memcpy(*prefh, bytes.data(), bytes.size());
    return noErr;
}

OSStatus ICCountMapEntries(ICInstance instance, Handle entries, SInt32* count) {
    if (instance == nullptr || entries == nullptr || count == nullptr) return paramErr;
    *count = SInt32(MappedExtensions(entries).size());
    return noErr;
}

OSStatus ICGetIndMapEntry(ICInstance instance, Handle entries, SInt32 index, SInt32* pos,
                          ICMapEntry* entry) {
    if (instance == nullptr || entries == nullptr || entry == nullptr) return paramErr;
    // The handle is parsed anew on each call, so walking all the entries takes time quadratic in
    // their number.
    const std::vector<std::string> extensions = MappedExtensions(entries);
    if (index < 1 || std::size_t(index) > extensions.size()) return icPrefNotFoundErr;
    // The made-up base name gives FillEntry a dot to find. Its result is ignored because a mapping
    // without a content type still carries an extension and a file type.
    FillEntry("file." + extensions[std::size_t(index - 1)], entry);
    if (pos != nullptr) *pos = index;
    return noErr;
}

OSStatus ICEditPreferences(ICInstance instance, ConstStr255Param) {
    return instance == nullptr ? OSStatus(paramErr) : icPrefNotFoundErr;
}

// Reads the name from its end: "Cantarell Bold 10.5" first yields size 11 (10.5 + 0.5, cut to a
// whole number), then face 1, and leaves "Cantarell" as the family. The record is cleared even
// when the answer is false, and a name without a number has size 0.
bool ICFontFromDesktopName(std::string_view name, ICFontRecord& record) {
    std::memset(&record, 0, sizeof record);
    std::string words(name);
    std::string::size_type space = words.find_last_of(' ');
    // Without the length check, a name ending in a space would pass the digit test on an empty
    // word and be taken as size 0.
    if (space != std::string::npos && space + 1 < words.size() &&
        words.find_first_not_of("0123456789.", space + 1) == std::string::npos) {
        record.size = SInt16(std::clamp(std::atof(words.c_str() + space + 1) + 0.5, 0.0, 32767.0));
        words.erase(space);
    }
    // Style words at the end of the family.
    for (;;) {
        space = words.find_last_of(' ');
        // The first word is never taken as a style, so a family called just "Bold" keeps its name;
        // the empty string ends the loop.
        const std::string last = space == std::string::npos ? "" : words.substr(space + 1);
        if (last == "Bold")
            record.face |= 1;
        else if (last == "Italic" || last == "Oblique")
            record.face |= 2;
        else
            break;
        // Drops the style word together with the space before it, so the next turn sees the word
        // before.
        words.erase(space);
    }
    while (!words.empty() && words.back() == ' ')
        words.pop_back();
    if (words.empty()) return false;
    SetDesktopText(record.font, std::string_view(words));
    return true;
}

bool ICIsOpenableURL(std::string_view url) {
    // Read as unsigned so that bytes from 0x80 up compare as large and are refused, not as
    // negative numbers.
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7F) return false;
    return HasScheme(url, "http://") || HasScheme(url, "https://") || HasScheme(url, "mailto:");
}

bool ICDesktopEntryPath(const std::string& desktopID, std::string& outPath) {
    GRef<GDesktopAppInfo> info(g_desktop_app_info_new(desktopID.c_str()));
    // The path belongs to the info object, so it is copied to outPath before that is released. On
    // failure outPath is left untouched.
    const char* path = info != nullptr ? g_desktop_app_info_get_filename(info.get()) : nullptr;
    if (path == nullptr) return false;
    outPath = path;
    return true;
}
