// Flattened page formats and print settings: a GLib key file of one group, checked key by key
// when read back, because the bytes come from documents.

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Printing/PMCore.h"
#include "Platform/Printing/PMRecords.h"
#include "Platform/Text/MacRoman.h"

#include <glib.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

// Turns page formats and print settings into key file text in a Handle, and back. Flattening
// writes each field under a fixed key, and ToHandle copies the text out. Unflattening goes through
// Load, which checks size, group and version, then through ReadPageFormat or ReadSettings, which
// want each of their keys present and in range. One missing or bad key refuses the whole object;
// no default takes its place. The Handle calls only unwrap the bytes for the Bytes calls.
constexpr const char* kPageGroup = "Page Format";
// The group name also tells the two kinds apart: flattened print settings given to the page format
// reader fail in Load.
constexpr const char* kSettingsGroup = "Print Settings";
// Load accepts this number alone, so raising it makes data written earlier unreadable unless Load
// is taught the older number too.
constexpr gint64 kVersion = 1;
// Flattened objects are a few hundred bytes; anything far larger is not one.
constexpr size_t kMaxFlatSize = 16384;
// Counted in bytes, after the key file's escapes are undone.
constexpr size_t kMaxText = 1024;

struct KeyFileDeleter {
    void operator()(GKeyFile* kf) const { g_key_file_free(kf); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileDeleter>;

// Reads a key file whose one group is the given one, or nothing.
KeyFile Load(const void* bytes, size_t size, const char* group) {
    // The size is checked before parsing, so an oversized block is turned away without GLib going
    // through it.
    if (!bytes || size == 0 || size > kMaxFlatSize) return {};
    KeyFile kf(g_key_file_new());
    if (!g_key_file_load_from_data(kf.get(), static_cast<const char*>(bytes), size, G_KEY_FILE_NONE,
                                   nullptr))
        return {};
    gsize groups = 0;
    gchar** names = g_key_file_get_groups(kf.get(), &groups);
    // The count is tested first because names[0] is null in a file without groups, and strcmp must
    // not be given that.
    const bool one = groups == 1 && std::strcmp(names[0], group) == 0;
    g_strfreev(names);
    if (!one) return {};
    GError* error = nullptr;
    const gint64 version = g_key_file_get_int64(kf.get(), group, "Version", &error);
    if (error || version != kVersion) {
        if (error) g_error_free(error);
        return {};
    }
    return kf;
}

// Both limits are included, and a value outside them is refused, not clamped: for PaperWidth, read
// with 1 to 14400, 612 passes while 0.5 and 20000 give nothing. The error has to be looked at
// because GLib returns 0 for a missing key, and 0 would pass as a margin.
std::optional<double> Number(GKeyFile* kf, const char* group, const char* key, double low,
                             double high) {
    GError* error = nullptr;
    const double v = g_key_file_get_double(kf, group, key, &error);
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    // A NaN fails both comparisons, so without isfinite it would get through.
    if (!std::isfinite(v) || v < low || v > high) return std::nullopt;
    return v;
}

// Read as 64 bits so that a number too large for UInt32 is noticed: 4294967296 gives nothing,
// where a bare cast would make it 0. There is no upper limit to pass in, so callers with a fixed
// set of values check these themselves.
std::optional<UInt32> Count(GKeyFile* kf, const char* group, const char* key, UInt32 low) {
    GError* error = nullptr;
    const guint64 v = g_key_file_get_uint64(kf, group, key, &error);
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    if (v < low || v > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<UInt32>(v);
}

// A missing key or text that is not UTF-8 gives nothing, while an empty value gives an empty
// string. Callers can thus insist on the key and still allow it to be blank.
std::optional<std::string> Text(GKeyFile* kf, const char* group, const char* key) {
    gchar* v = g_key_file_get_string(kf, group, key, nullptr);
    if (!v) return std::nullopt;
    std::string text(v);
    g_free(v);
    if (text.size() > kMaxText) return std::nullopt;
    return text;
}

// The new Handle holds the text without a closing zero, so its size is the only record of the
// length. The caller owns it; on failure flat is not written.
OSStatus ToHandle(GKeyFile* kf, Handle* flat) {
    gsize size = 0;
    gchar* data = g_key_file_to_data(kf, &size, nullptr);
    if (!data) return memFullErr;
    Handle h = NewHandle(static_cast<Size>(size));
    if (!h) {
        g_free(data);
        return memFullErr;
    }
    std::memcpy(*h, data, size);
    g_free(data);
    *flat = h;
    return kPMNoError;
}

// Reads the keys first and judges them together afterwards, so f is filled only from accepted
// values. Margins that just meet are refused too: 306 left and 306 right on a width of 612 leave
// nothing to print on.
std::optional<OpaquePMPageFormat> ReadPageFormat(GKeyFile* kf) {
    const char* g = kPageGroup;
    OpaquePMPageFormat f;
    auto name = Text(kf, g, "PaperName");
    auto width = Number(kf, g, "PaperWidth", 1, 14400);
    auto height = Number(kf, g, "PaperHeight", 1, 14400);
    auto top = Number(kf, g, "MarginTop", 0, 14400);
    auto left = Number(kf, g, "MarginLeft", 0, 14400);
    auto bottom = Number(kf, g, "MarginBottom", 0, 14400);
    auto right = Number(kf, g, "MarginRight", 0, 14400);
    auto orientation = Count(kf, g, "Orientation", kPMPortrait);
    auto hRes = Number(kf, g, "HorizontalResolution", 1, 9600);
    auto vRes = Number(kf, g, "VerticalResolution", 1, 9600);
    if (!name || !width || !height || !top || !left || !bottom || !right || !orientation || !hRes ||
        !vRes)
        return std::nullopt;
    // Count applied only a lower limit, so larger numbers that are neither constant are caught
    // here.
    if (*orientation != kPMPortrait && *orientation != kPMLandscape) return std::nullopt;
    // The imageable area must be a real one.
    if (*left + *right >= *width || *top + *bottom >= *height) return std::nullopt;
    f.paperName = *name;
    f.paperWidth = *width;
    f.paperHeight = *height;
    f.marginTop = *top;
    f.marginLeft = *left;
    f.marginBottom = *bottom;
    f.marginRight = *right;
    f.orientation = static_cast<PMOrientation>(*orientation);
    f.resolution = {*hRes, *vRes};
    return f;
}

std::optional<OpaquePMPrintSettings> ReadSettings(GKeyFile* kf) {
    const char* g = kSettingsGroup;
    OpaquePMPrintSettings s;
    auto first = Count(kf, g, "FirstPage", 0);
    auto last = Count(kf, g, "LastPage", 0);
    auto copies = Count(kf, g, "Copies", 1);
    auto job = Text(kf, g, "JobName");
    auto destination = Count(kf, g, "Destination", kPMDestinationPrinter);
    auto path = Text(kf, g, "OutputFile");
    auto printer = Text(kf, g, "Printer");
    if (!first || !last || !copies || !job || !destination || !path || !printer)
        return std::nullopt;
    if (*destination != kPMDestinationPrinter && *destination != kPMDestinationFile)
        return std::nullopt;
    // Printing to a file needs a path; for a printer the key must be there but may be empty.
    if (*destination == kPMDestinationFile && path->empty()) return std::nullopt;
    const std::string jobName = UTF8ToMacRoman(*job);
    // The limit applies to the MacRoman text, one byte a character, not to the UTF-8 in the file:
    // 150 accented letters such as é take 300 bytes there but count as 150 here.
    if (jobName.size() > 255) return std::nullopt;
    s.firstPage = *first;
    s.lastPage = *last;
    s.copies = *copies;
    s.jobName = jobName;
    s.destination = static_cast<PMDestinationType>(*destination);
    s.pdfPath = *path;
    s.printerName = *printer;
    return s;
}

} // namespace

// The keys must match those in ReadPageFormat, which refuses the object if one is absent. A key it
// does not know is passed over.
OSStatus PMFlattenPageFormat(PMPageFormat format, Handle* flat) {
    if (!PMRecords::AsPageFormat(format) || !flat) return kPMInvalidParameter;
    KeyFile kf(g_key_file_new());
    const char* g = kPageGroup;
    g_key_file_set_int64(kf.get(), g, "Version", kVersion);
    g_key_file_set_string(kf.get(), g, "PaperName", format->paperName.c_str());
    // GLib writes and reads these doubles with a decimal point whatever the locale, so the text
    // reads the same under other language settings.
    g_key_file_set_double(kf.get(), g, "PaperWidth", format->paperWidth);
    g_key_file_set_double(kf.get(), g, "PaperHeight", format->paperHeight);
    g_key_file_set_double(kf.get(), g, "MarginTop", format->marginTop);
    g_key_file_set_double(kf.get(), g, "MarginLeft", format->marginLeft);
    g_key_file_set_double(kf.get(), g, "MarginBottom", format->marginBottom);
    g_key_file_set_double(kf.get(), g, "MarginRight", format->marginRight);
    g_key_file_set_uint64(kf.get(), g, "Orientation", format->orientation);
    g_key_file_set_double(kf.get(), g, "HorizontalResolution", format->resolution.hRes);
    g_key_file_set_double(kf.get(), g, "VerticalResolution", format->resolution.vRes);
    return ToHandle(kf.get(), flat);
}

OSStatus PMFlattenPrintSettings(PMPrintSettings settings, Handle* flat) {
    if (!PMRecords::AsSettings(settings) || !flat) return kPMInvalidParameter;
    KeyFile kf(g_key_file_new());
    const char* g = kSettingsGroup;
    g_key_file_set_int64(kf.get(), g, "Version", kVersion);
    g_key_file_set_uint64(kf.get(), g, "FirstPage", settings->firstPage);
    g_key_file_set_uint64(kf.get(), g, "LastPage", settings->lastPage);
    g_key_file_set_uint64(kf.get(), g, "Copies", settings->copies);
    // The record keeps the job name in MacRoman, but key file strings are UTF-8; ReadSettings
    // converts it back.
    g_key_file_set_string(kf.get(), g, "JobName", MacRomanToUTF8(settings->jobName).c_str());
    g_key_file_set_uint64(kf.get(), g, "Destination", settings->destination);
    g_key_file_set_string(kf.get(), g, "OutputFile", settings->pdfPath.c_str());
    g_key_file_set_string(kf.get(), g, "Printer", settings->printerName.c_str());
    return ToHandle(kf.get(), flat);
}

// The object is created only after the bytes have passed, so refused bytes leave nothing to
// release. Null or empty bytes count as an invalid format, not as an invalid parameter.
OSStatus PMUnflattenPageFormatBytes(const void* bytes, size_t size, PMPageFormat* format) {
    if (!format) return kPMInvalidParameter;
    *format = nullptr;
    KeyFile kf = Load(bytes, size, kPageGroup);
    std::optional<OpaquePMPageFormat> read;
    if (kf) read = ReadPageFormat(kf.get());
    if (!read) return kPMInvalidPageFormat;
    OSStatus err = PMCreatePageFormat(format);
    if (err != kPMNoError) return err;
    // The assignment below replaces the whole record, so the header made by PMCreatePageFormat is
    // carried over first; otherwise it would be lost.
    read->header = (*format)->header;
    **format = std::move(*read);
    return kPMNoError;
}

// Takes the same course as the page format call, with the settings group and its own error code.
OSStatus PMUnflattenPrintSettingsBytes(const void* bytes, size_t size, PMPrintSettings* settings) {
    if (!settings) return kPMInvalidParameter;
    *settings = nullptr;
    KeyFile kf = Load(bytes, size, kSettingsGroup);
    std::optional<OpaquePMPrintSettings> read;
    if (kf) read = ReadSettings(kf.get());
    if (!read) return kPMInvalidPrintSettings;
    OSStatus err = PMCreatePrintSettings(settings);
    if (err != kPMNoError) return err;
    read->header = (*settings)->header;
    **settings = std::move(*read);
    return kPMNoError;
}

// A Handle whose master pointer is null is an invalid parameter, unlike one of size 0, which the
// Bytes call reports as an invalid format. A null format is left for that call to refuse.
OSStatus PMUnflattenPageFormat(Handle flat, PMPageFormat* format) {
    if (!flat || !*flat) {
        if (format) *format = nullptr;
        return kPMInvalidParameter;
    }
    return PMUnflattenPageFormatBytes(*flat, static_cast<size_t>(GetHandleSize(flat)), format);
}

OSStatus PMUnflattenPrintSettings(Handle flat, PMPrintSettings* settings) {
    if (!flat || !*flat) {
        if (settings) *settings = nullptr;
        return kPMInvalidParameter;
    }
    return PMUnflattenPrintSettingsBytes(*flat, static_cast<size_t>(GetHandleSize(flat)), settings);
}
