// The installed profiles: the desktop's ICC folders, searches of them and iterations.

#include "Platform/ColorSync/ColorSync.h"

#include "Platform/ColorSync/ProfileIdentifier.h"
#include "Platform/ColorSync/ProfileRecord.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Locations.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

// A search keeps its criteria beside the paths they matched, not open profiles: Run fills the
// paths, and the index functions open a profile or make its file spec from them on request. The
// identifier fields take precedence over the record.
struct OpaqueCMProfileSearchRef {
    CMSearchRecord record{};
    std::optional<std::array<UInt8, 16>> profileID; // a search by identifier
    bool none = false;                              // an identifier that names no profile
    std::vector<std::string> paths;
};

namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one both give "", so callers need a single test for their
// defaults.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The order is the search order, and it decides which path stands for a file reachable twice. With
// HOME=/home/u and no XDG variables it gives /home/u/.local/share/icc, /usr/local/share/color/icc,
// /usr/share/color/icc and /home/u/.color/icc.
std::vector<std::string> Folders() {
    const std::string home = Env("HOME");
    std::vector<std::string> folders;
    std::string dataHome = Env("XDG_DATA_HOME");
    if (dataHome.empty() && !home.empty()) dataHome = home + "/.local/share";
    if (!dataHome.empty()) folders.push_back(dataHome + "/icc");
    std::string dataDirs = Env("XDG_DATA_DIRS");
    if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
    std::stringstream dirs(dataDirs);
    // Empty segments are skipped: "/a::/b" gives two folders, where the empty one would have
    // become /color/icc at the root.
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty()) folders.push_back(dir + "/color/icc");
    if (!home.empty()) folders.push_back(home + "/.color/icc");
    return folders;
}

bool IsProfileName(const fs::path& path) {
    std::string ext = path.extension().string();
    // The parameter is unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".icc" || ext == ".icm";
}

// When the path cannot be located, locType keeps its cleared value; callers detect that by
// comparing it with cmFileBasedProfile.
CMProfileLocation FileLocation(const std::string& path) {
    CMProfileLocation location{};
    Location at;
    if (Locations::LocatePath(path, at) == noErr) {
        location.locType = cmFileBasedProfile;
        at.FillSpec(location.u.fileLoc.spec);
    }
    return location;
}

// An identifier search is settled by the ID alone; the class and filter of the record count only
// when there is none.
bool Selected(const OpaqueCMProfileSearchRef& search, CMProfileRef prof, void* refCon) {
    if (search.none) return false;
    if (search.profileID) return prof->profileID == *search.profileID;
    const CMSearchRecord& r = search.record;
    if ((r.searchMask & cmMatchProfileClass) != 0 &&
        ColorSyncProfiles::DeviceClass(prof) != r.profileClass)
        return false;
    // The filter's sense is exclusion: a profile for which it returns true is left out.
    return r.filter == nullptr || !r.filter(prof, refCon);
}

// Each candidate is opened just long enough to be tested, and files that do not open as profiles
// drop out here. Clearing first lets an update reuse the same search.
void Run(OpaqueCMProfileSearchRef& search, void* refCon) {
    search.paths.clear();
    for (const std::string& path : ColorSyncFolders::InstalledProfilePaths()) {
        CMProfileRef prof = ColorSyncFolders::OpenPath(path);
        if (prof == nullptr) continue;
        if (Selected(search, prof, refCon)) search.paths.push_back(path);
        CMCloseProfile(prof);
    }
}

} // namespace

namespace ColorSyncFolders {

std::vector<std::string> InstalledProfilePaths() {
    std::vector<std::string> paths;
    std::set<std::string> seen;
    for (const std::string& folder : Folders()) {
        // The error_code overloads keep missing or unreadable folders from throwing; such a folder
        // merely adds nothing.
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        std::vector<std::string> found;
        for (auto it = fs::recursive_directory_iterator(
                 folder, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            // An error set by this test does not end the walk, since increment(ec) overwrites it
            // before the loop condition looks at it.
            if (it->is_regular_file(ec) && IsProfileName(it->path()))
                found.push_back(it->path().string());
        }
        // Directory order is unspecified; sorting keeps the indices of a search repeatable while
        // the folders are unchanged.
        std::sort(found.begin(), found.end());
        for (const std::string& path : found) {
            // Links and overlapping folders can lead to one file twice. The resolved path is only
            // the key for spotting that; the path as first found is returned. If resolving fails,
            // the path itself is the key.
            const std::string canonical = fs::weakly_canonical(path, ec).string();
            if (seen.insert(ec ? path : canonical).second) paths.push_back(path);
        }
    }
    return paths;
}

// The caller owns the reference returned and gives it back with CMCloseProfile; null covers both a
// path that cannot be located and a file that does not open.
CMProfileRef OpenPath(const std::string& path) {
    const CMProfileLocation location = FileLocation(path);
    if (location.locType != cmFileBasedProfile) return nullptr;
    CMProfileRef prof = nullptr;
    return CMOpenProfile(&prof, &location) == noErr ? prof : nullptr;
}

} // namespace ColorSyncFolders

CMError CMNewProfileSearch(const CMSearchRecord* record, void* refCon, UInt32* count,
                           CMProfileSearchRef* search) {
    if (record == nullptr || search == nullptr) return paramErr;
    auto made = std::make_unique<OpaqueCMProfileSearchRef>();
    made->record = *record;
    // refCon is passed through to the filter and not stored, which is why CMUpdateProfileSearch
    // takes one again.
    Run(*made, refCon);
    if (count != nullptr) *count = UInt32(made->paths.size());
    *search = made.release();
    return noErr;
}

CMError CMProfileIdentifierFolderSearch(std::span<const UInt8> ident, UInt32* matchedCount,
                                        CMProfileSearchRef* search) {
    if (search == nullptr) return paramErr;
    auto made = std::make_unique<OpaqueCMProfileSearchRef>();
    if (std::optional<ProfileIdentifier::Fields> fields = ProfileIdentifier::Read(ident)) {
        made->profileID = fields->profileID;
    } else {
        // An unreadable identifier is not an error: the caller still gets a search to dispose of,
        // with no matches.
        made->none = true;
    }
    Run(*made, nullptr);
    if (matchedCount != nullptr) *matchedCount = UInt32(made->paths.size());
    *search = made.release();
    return noErr;
}

CMError CMUpdateProfileSearch(CMProfileSearchRef search, void* refCon, UInt32* count) {
    if (search == nullptr) return paramErr;
    // The list is rebuilt from the folders as they are now, so an index obtained earlier may name
    // another profile afterwards.
    Run(*search, refCon);
    if (count != nullptr) *count = UInt32(search->paths.size());
    return noErr;
}

void CMDisposeProfileSearch(CMProfileSearchRef search) {
    delete search;
}

CMError CMSearchGetIndProfile(CMProfileSearchRef search, UInt32 index, CMProfileRef* prof) {
    if (search == nullptr || prof == nullptr) return paramErr;
    *prof = nullptr;
    // Indices run from 1: with three paths, 1 to 3 are accepted and 0 and 4 give cmIndexRangeErr.
    if (index < 1 || index > search->paths.size()) return cmIndexRangeErr;
    *prof = ColorSyncFolders::OpenPath(search->paths[index - 1]);
    // The file is opened anew, so one that has gone since the search ran is reported here.
    return *prof != nullptr ? CMError(noErr) : CMError(cmProfileNotFound);
}

CMError CMSearchGetIndProfileFileSpec(CMProfileSearchRef search, UInt32 index, FSSpec* spec) {
    if (search == nullptr || spec == nullptr) return paramErr;
    if (index < 1 || index > search->paths.size()) return cmIndexRangeErr;
    const CMProfileLocation location = FileLocation(search->paths[index - 1]);
    if (location.locType != cmFileBasedProfile) return fnfErr;
    *spec = location.u.fileLoc.spec;
    return noErr;
}

CMError CMIterateColorSyncFolder(CMProfileIterateUPP proc, UInt32* seed, UInt32* count,
                                 void* refCon) {
    (void)seed;
    if (proc == nullptr) return paramErr;
    UInt32 visited = 0;
    CMError result = noErr;
    for (const std::string& path : ColorSyncFolders::InstalledProfilePaths()) {
        CMProfileRef prof = ColorSyncFolders::OpenPath(path);
        if (prof == nullptr) continue;
        ++visited;
        // Once the callback fails it is not called again, but the rest are still opened for the
        // count. With five profiles and an error at the second, the callback runs twice, count is
        // 5 and that error is returned.
        if (result == noErr) {
            // The record lives for one call; a callback that wants to keep any of it must copy it.
            CMProfileIterateData data{};
            data.dataVersion = cmProfileIterateDataVersion1;
            CMAppleProfileHeader header;
            CMGetProfileHeader(prof, &header);
            data.header = header.cm2;
            CMGetScriptProfileDescription(prof, data.name, &data.code);
            data.location = prof->location;
            result = proc(&data, refCon);
        }
        CMCloseProfile(prof);
    }
    if (count != nullptr) *count = visited;
    return result;
}
