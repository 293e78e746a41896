#pragma once
// The chooser's user defaults. Persistent values live in a key file of the program's folder
// in the user's preferences folder (read when asked for, written when set); registered values
// stand in until a value was saved; volatile domains are dictionaries of string arrays kept in
// memory for the run.

#include <map>
#include <optional>
#include <string>
#include <vector>

class cp_UserDefaults {
public:
    using Domain = std::map<std::string, std::vector<std::string>>;

    // The one set of defaults of the run.
    static cp_UserDefaults& Standard();

    // The key file: "Dialog Defaults" in the program's folder "Brindlemark" of the XDG
    // configuration folder (as the program finds its preferences folder).
    static std::string FilePath();

    void registerDefault(const std::string& key, const std::string& value);
    // The saved value, else the registered one, else none.
    std::optional<std::string> stringForKey(const std::string& key) const;
    // Saves the value; false when the file cannot be written.
    bool setString(const std::string& key, const std::string& value);

    std::optional<Domain> volatileDomainForName(const std::string& name) const;
    void setVolatileDomain(const std::string& name, Domain domain);

private:
    std::map<std::string, std::string> mRegistered;
    std::map<std::string, Domain> mVolatile;
};
