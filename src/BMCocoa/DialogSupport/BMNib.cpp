#include "BMCocoa/DialogSupport/BMNib.h"

#include "Platform/CoreFoundation/CFString.h"

#include <dlfcn.h>

namespace {

constexpr const char* kResourcesFolder = "BMCocoa Resources";

} // namespace

std::string BMNibPath(const char* nibName) {
    Dl_info info{};
    std::string folder = ".";
    if (dladdr(reinterpret_cast<const void*>(&BMNibPath), &info) != 0 &&
        info.dli_fname != nullptr) {
        gchar* dir = g_path_get_dirname(info.dli_fname);
        folder = dir;
        g_free(dir);
    }
    const std::string file = std::string(nibName) + ".ui";
    gchar* path = g_build_filename(folder.c_str(), kResourcesFolder, file.c_str(), nullptr);
    std::string result(path);
    g_free(path);
    return result;
}

GtkBuilder* BMLoadNib(const char* nibName) {
    GtkBuilder* nib = gtk_builder_new();
    if (gtk_builder_add_from_file(nib, BMNibPath(nibName).c_str(), nullptr) == 0) {
        g_object_unref(nib);
        return nullptr;
    }
    return nib;
}

std::string BMDisplayText(const char* text) {
    if (text == nullptr) return {};
    if (g_utf8_validate(text, -1, nullptr)) return text;
    CFStringRef string = CFStringCreateWithCString(nullptr, text, kCFStringEncodingMacRoman);
    if (string == nullptr) return {};
    std::string utf8 = CFStringToUTF8(string);
    CFRelease(string);
    return utf8;
}
