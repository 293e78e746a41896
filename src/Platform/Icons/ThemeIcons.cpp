/*
 * Turns icons of the GTK theme into the byte layouts of the classic icon kinds. A file type
 * becomes a content type and then a themed icon, while a system family goes by icon name; both
 * paths end in KeptKindData, which loads, converts and remembers the result. Pixbufs pass by
 * ownership from the loaders to KindData, which releases them. Callers receive a copy of the kept
 * bytes.
 */
#include "Platform/Icons/ThemeIcons.h"

#include "Platform/Files/ExtensionTypes.h"
#include "Platform/Icons/IconKinds.h"

#include <gio/gio.h>
#include <gtk/gtk.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char* kTheme = "Adwaita";

// Built on the first call and kept for the life of the program. It is a separate theme object, so
// setting its name leaves the desktop's default theme object alone.
GtkIconTheme* Theme() {
    static GtkIconTheme* theme = [] {
        GtkIconTheme* t = gtk_icon_theme_new();
        gtk_icon_theme_set_custom_theme(t, kTheme);
        return t;
    }();
    return theme;
}

// The content type of files of the type: by its extension, or the generic kinds.
std::string ContentType(OSType fileType) {
    if (fileType == FourCC("APPL")) return "application/x-executable";
    if (fileType == FourCC("fold") || fileType == FourCC("disk")) return "inode/directory";
    const std::string extension = ExtensionTypes::Get().ExtensionOf(fileType);
    if (extension.empty()) return "application/octet-stream";
    // GIO guesses from the name alone, without file contents, so any base name will do: "txt" is
    // asked about as "file.txt".
    gchar* type = g_content_type_guess(("file." + extension).c_str(), nullptr, 0, nullptr);
    std::string result = type != nullptr ? type : "application/octet-stream";
    g_free(type);
    return result;
}

// Takes over the caller's reference to the info. A null info, or an icon that fails to load, gives
// null, which KindData accepts.
GdkPixbuf* Load(GtkIconInfo* info) {
    if (info == nullptr) return nullptr;
    GdkPixbuf* pixbuf = gtk_icon_info_load_icon(info, nullptr);
    g_object_unref(info);
    return pixbuf;
}

GdkPixbuf* ThemeIcon(const std::string& contentType, int side) {
    GIcon* icon = g_content_type_get_icon(contentType.c_str());
    if (icon == nullptr) return nullptr;
    GtkIconInfo* info =
        gtk_icon_theme_lookup_by_gicon(Theme(), icon, side, GTK_ICON_LOOKUP_FORCE_SIZE);
    g_object_unref(icon);
    return Load(info);
}

GdkPixbuf* NamedIcon(const char* name, int side) {
    return Load(gtk_icon_theme_lookup_icon(Theme(), name, side, GTK_ICON_LOOKUP_FORCE_SIZE));
}

struct Pixel {
    RGBColor color;
    bool opaque;
};

// Multiplying by 0x101 spreads 8 bits over 16, so 0xFF becomes 0xFFFF and 0 stays 0. Alpha is cut
// to on or off, with 128 as the first opaque value.
Pixel At(GdkPixbuf* pixbuf, int h, int v) {
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const guchar* p =
        gdk_pixbuf_read_pixels(pixbuf) + v * gdk_pixbuf_get_rowstride(pixbuf) + h * channels;
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    return {{UInt16(p[0] * 0x101), UInt16(p[1] * 0x101), UInt16(p[2] * 0x101)},
            !alpha || p[3] >= 128};
}

// The pixbuf, side by side pixels, in the kind's form.
std::vector<UInt8> Convert(GdkPixbuf* pixbuf, const IconKinds::Kind& kind) {
    // Starts zeroed because the 1-bit and 4-bit branches only OR bits in.
    std::vector<UInt8> data(kind.bytes, 0);
    const int side = kind.side;
    for (int v = 0; v < side; ++v)
        for (int h = 0; h < side; ++h) {
            const Pixel p = At(pixbuf, h, v);
            if (kind.depth == 1) {
                // Black when the mean channel is under 0x8000: grey 0x7F sums to 97917, below the
                // limit of 98304, and is set, while grey 0x80 sums to 98688 and stays clear.
                const UInt32 light = UInt32(p.color.red) + p.color.green + p.color.blue;
                // The leftmost pixel is the high bit. With side 32, the pixel at h 10, v 2 is in
                // byte 2 * 4 + 1 = 9, bit 0x20.
                const size_t byte = size_t(v * (side / 8) + h / 8);
                const UInt8 bit = UInt8(0x80 >> (h % 8));
                if (p.opaque && light < 3 * 0x8000) data[byte] |= bit;
                // The mask fills the second half of the data and marks opaque pixels, whether dark
                // or light.
                if (p.opaque) data[kind.bytes / 2 + byte] |= bit;
            } else {
                const UInt8 value = p.opaque ? IconKinds::Nearest(kind.depth, p.color) : 0;
                if (kind.depth == 8) {
                    data[size_t(v * side + h)] = value;
                } else {
                    // Two pixels share a byte, the even column in the high four bits: columns 6
                    // and 7 of row 0 both go to byte 3.
                    data[size_t((v * side + h) / 2)] |= UInt8(h % 2 == 0 ? value << 4 : value);
                }
            }
        }
    return data;
}

// The pixbuf's data in the kind's form; false (the pixbuf released either way) when there is
// none or it is too small.
bool KindData(GdkPixbuf* pixbuf, const IconKinds::Kind& kind, std::vector<UInt8>* data) {
    if (pixbuf == nullptr) return false;
    // Convert reads side by side pixels without checking, so a smaller pixbuf must be turned away
    // here.
    const bool fits =
        gdk_pixbuf_get_width(pixbuf) >= kind.side && gdk_pixbuf_get_height(pixbuf) >= kind.side;
    if (fits) *data = Convert(pixbuf, kind);
    g_object_unref(pixbuf);
    return fits;
}

// Converting an icon matches each of its pixels against the kind's colour table, and lists
// draw the same few icons on every row and every redraw: each icon is converted once, in each
// kind, and kept (the program's own theme does not change under it). Misses are kept too.
template <class Load>
bool KeptKindData(const std::string& key, int iconType, Load load, std::vector<UInt8>* data) {
    // These statics belong to one instantiation of the template, so each of the two lambdas below
    // has its own lock and map. The lock is held through loading and converting, so a second
    // caller waits for the finished entry.
    static std::mutex lock;
    static std::map<std::pair<std::string, int>, std::optional<std::vector<UInt8>>> kept;
    std::lock_guard<std::mutex> guard(lock);
    // A fresh entry starts as an empty optional. If the load fails it stays that way, and later
    // calls return false without trying the theme again.
    auto [at, fresh] = kept.try_emplace({key, iconType});
    if (fresh) {
        const IconKinds::Kind& kind = IconKinds::kKinds[iconType - 1];
        std::vector<UInt8> converted;
        if (KindData(load(kind.side), kind, &converted)) at->second = std::move(converted);
    }
    if (!at->second) return false;
    *data = *at->second;
    return true;
}

} // namespace

namespace ThemeIcons {

bool IconData(OSType fileType, int iconType, std::vector<UInt8>* data) {
    if (iconType < 1 || iconType > int(IconKinds::kKindCount)) return false;
    // The key is the content type, so file types that share one also share the converted icon.
    const std::string type = ContentType(fileType);
    return KeptKindData(
        "type:" + type, iconType, [&type](int side) { return ThemeIcon(type, side); }, data);
}

bool NamedIconData(const char* iconName, int iconType, std::vector<UInt8>* data) {
    if (iconName == nullptr || iconType < 1 || iconType > int(IconKinds::kKindCount)) return false;
    return KeptKindData(
        std::string("name:") + iconName, iconType,
        [iconName](int side) { return NamedIcon(iconName, side); }, data);
}

const char* SystemIconName(SInt16 familyID) {
    switch (familyID) {
    case -4000:
        return "text-x-generic";
    case -3999:
        return "folder";
    case -3995:
        return "drive-harddisk";
    case -3992:
        return "user-desktop";
    case -3972:
        return "network-server";
    default:
        return nullptr;
    }
}

} // namespace ThemeIcons
