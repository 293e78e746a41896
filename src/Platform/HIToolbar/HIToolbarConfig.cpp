// The toolbars' saved configurations: one group per toolbar identifier in the key file
// "toolbars.conf" of the preferences folder, with its items' identifiers, its display mode and
// its display size. A file that cannot be read counts as none; values out of range as unset.

#include "Platform/Files/PathNames.h"
#include "Platform/Files/UserFolders.h"
#include "Platform/HIToolbar/HIToolbarRecord.h"

#include <glib.h>

namespace {

constexpr const char* kFileName = "toolbars.conf";
constexpr const char* kItemsKey = "Items";
constexpr const char* kModeKey = "DisplayMode";
constexpr const char* kSizeKey = "DisplaySize";

std::string FilePath(bool create) {
    const std::string folder = UserFolders::Path(UserFolders::Kind::Preferences, create);
    return folder.empty() ? std::string() : PathNames::Join(folder, kFileName);
}

struct KeyFile {
    KeyFile() : file(g_key_file_new()) {}
    ~KeyFile() { g_key_file_free(file); }
    KeyFile(const KeyFile&) = delete;
    KeyFile& operator=(const KeyFile&) = delete;
    GKeyFile* file;
};

// The number under the key when it is within the bounds, else `fallback`.
UInt32 Number(GKeyFile* file, const char* group, const char* key, UInt32 most, UInt32 fallback) {
    GError* error = nullptr;
    const gint value = g_key_file_get_integer(file, group, key, &error);
    if (error != nullptr) {
        g_error_free(error);
        return fallback;
    }
    return value >= 0 && UInt32(value) <= most ? UInt32(value) : fallback;
}

} // namespace

namespace ToolbarConfig {

Saved Load(const std::string& identifier) {
    Saved saved;
    const std::string path = FilePath(false);
    KeyFile keys;
    if (path.empty() ||
        !g_key_file_load_from_file(keys.file, path.c_str(), G_KEY_FILE_NONE, nullptr) ||
        !g_key_file_has_group(keys.file, identifier.c_str()))
        return saved;
    saved.found = true;
    gsize count = 0;
    if (gchar** items =
            g_key_file_get_string_list(keys.file, identifier.c_str(), kItemsKey, &count, nullptr)) {
        saved.hasItems = true;
        for (gsize i = 0; i < count; ++i)
            saved.items.emplace_back(items[i]);
        g_strfreev(items);
    }
    saved.mode = Number(keys.file, identifier.c_str(), kModeKey, kHIToolbarDisplayModeLabelOnly,
                        kHIToolbarDisplayModeDefault);
    saved.size = Number(keys.file, identifier.c_str(), kSizeKey, kHIToolbarDisplaySizeSmall,
                        kHIToolbarDisplaySizeDefault);
    return saved;
}

void Save(const std::string& identifier, const std::vector<std::string>& items,
          HIToolbarDisplayMode mode, HIToolbarDisplaySize size) {
    const std::string path = FilePath(true);
    if (path.empty()) return;
    KeyFile keys;
    // The other toolbars' groups stay as they are.
    g_key_file_load_from_file(keys.file, path.c_str(), G_KEY_FILE_KEEP_COMMENTS, nullptr);
    std::vector<const gchar*> list;
    for (const std::string& item : items)
        list.push_back(item.c_str());
    g_key_file_set_string_list(keys.file, identifier.c_str(), kItemsKey, list.data(), list.size());
    g_key_file_set_integer(keys.file, identifier.c_str(), kModeKey, gint(mode));
    g_key_file_set_integer(keys.file, identifier.c_str(), kSizeKey, gint(size));
    g_key_file_save_to_file(keys.file, path.c_str(), nullptr);
}

} // namespace ToolbarConfig
