#pragma once
// The file types and creators that files without a sidecar show, by their name's extension.

#include "Platform/Core/MacTypes.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class ExtensionTypes {
public:
    static ExtensionTypes& Get();

    // Type and creator 0 when the extension is unknown or there is none.
    void Lookup(const std::string& diskName, OSType& fileType, OSType& creator);
    void Set(const std::string& extension, OSType fileType, OSType creator);
    // An extension (lowercase, without the dot) of files of the type; empty when none is known.
    std::string ExtensionOf(OSType fileType);
    // Every extension known (lowercase, without the dot), in order.
    std::vector<std::string> Extensions();

private:
    ExtensionTypes();

    std::mutex mLock;
    std::map<std::string, std::pair<OSType, OSType>> mTypes; // lowercase extension
};
