#include "BMCocoa/ChooseProject/cp_UserDefaults.h"

#include <glib.h>
#include <glib/gstdio.h>

namespace {

constexpr const char* kGroup = "Defaults";

// The program's folder in the preferences folder: its name is the program's own (the first
// text of its preferences string list).
constexpr const char* kProgramFolder = "Brindlemark";
constexpr const char* kFileName = "Dialog Defaults";

std::string ConfigFolder() {
    // As the program's files layer: XDG_CONFIG_HOME when it is absolute, else ~/.config,
    // looked up afresh each time (GLib's own lookup keeps the first answer for the run).
    const gchar* config = g_getenv("XDG_CONFIG_HOME");
    if (config != nullptr && g_path_is_absolute(config)) return config;
    const gchar* home = g_getenv("HOME");
    gchar* folder = g_build_filename(home != nullptr ? home : g_get_home_dir(), ".config", nullptr);
    std::string result(folder);
    g_free(folder);
    return result;
}

GKeyFile* ReadFile() {
    GKeyFile* file = g_key_file_new();
    g_key_file_load_from_file(file, cp_UserDefaults::FilePath().c_str(), G_KEY_FILE_KEEP_COMMENTS,
                              nullptr);
    return file;
}

} // namespace

cp_UserDefaults& cp_UserDefaults::Standard() {
    static cp_UserDefaults defaults;
    return defaults;
}

std::string cp_UserDefaults::FilePath() {
    gchar* path = g_build_filename(ConfigFolder().c_str(), kProgramFolder, kFileName, nullptr);
    std::string result(path);
    g_free(path);
    return result;
}

void cp_UserDefaults::registerDefault(const std::string& key, const std::string& value) {
    mRegistered[key] = value;
}

std::optional<std::string> cp_UserDefaults::stringForKey(const std::string& key) const {
    GKeyFile* file = ReadFile();
    gchar* value = g_key_file_get_string(file, kGroup, key.c_str(), nullptr);
    g_key_file_free(file);
    if (value != nullptr) {
        std::string result(value);
        g_free(value);
        return result;
    }
    const auto registered = mRegistered.find(key);
    if (registered != mRegistered.end()) return registered->second;
    return std::nullopt;
}

bool cp_UserDefaults::setString(const std::string& key, const std::string& value) {
    const std::string path = FilePath();
    gchar* folder = g_path_get_dirname(path.c_str());
    const bool made = g_mkdir_with_parents(folder, 0700) == 0;
    g_free(folder);
    bool saved = false;
    if (made) {
        GKeyFile* file = ReadFile();
        g_key_file_set_string(file, kGroup, key.c_str(), value.c_str());
        // Written to a temporary file that then replaces the old one.
        saved = g_key_file_save_to_file(file, path.c_str(), nullptr);
        g_key_file_free(file);
    }
    if (!saved)
        g_message("the dialogs' setting %s could not be saved in %s", key.c_str(), path.c_str());
    return saved;
}

std::optional<cp_UserDefaults::Domain>
cp_UserDefaults::volatileDomainForName(const std::string& name) const {
    const auto found = mVolatile.find(name);
    if (found == mVolatile.end()) return std::nullopt;
    return found->second;
}

void cp_UserDefaults::setVolatileDomain(const std::string& name, Domain domain) {
    mVolatile[name] = std::move(domain);
}
