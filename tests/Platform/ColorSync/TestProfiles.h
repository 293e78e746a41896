#pragma once
// Colour profiles made with lcms2 for the tests, and a temporary XDG_DATA_HOME whose "icc"
// folder holds the installed ones.

#include "Platform/Core/MacTypes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace TestProfiles {

struct Spec {
    std::string description = "Test RGB";
    OSType deviceClass = FourCC("mntr");
    // The red and blue colorants exchanged: sRGB's red is this profile's blue.
    bool swapRedBlue = false;
};

// An RGB profile with sRGB's primaries and curves.
std::vector<UInt8> Make(const Spec& spec);
// A profile of exactly three tags: description, white point and copyright.
std::vector<UInt8> ThreeTags();

void WriteFile(const std::filesystem::path& path, const std::vector<UInt8>& bytes);

// Points XDG_DATA_HOME at a temporary folder and XDG_DATA_DIRS and HOME at empty ones, so that
// only the profiles the test installs are installed.
class InstalledFolder {
public:
    InstalledFolder();
    ~InstalledFolder();
    InstalledFolder(const InstalledFolder&) = delete;
    InstalledFolder& operator=(const InstalledFolder&) = delete;

    // The profile's path: relative to the "icc" folder.
    std::filesystem::path Install(const std::string& relative, const std::vector<UInt8>& bytes);
    const std::filesystem::path& Root() const { return mRoot; }
    std::filesystem::path Icc() const { return mRoot / "data" / "icc"; }

private:
    std::filesystem::path mRoot;
    std::vector<std::pair<std::string, std::string>> mSaved;
};

} // namespace TestProfiles
