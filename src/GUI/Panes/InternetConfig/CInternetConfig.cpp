/*
 * Wraps one Internet Config session and guards its calls with the started flag, so that no
 * instance is used before Start succeeds or after Stop. Lookups of preferences and file names go
 * straight to the service, while a walk over the mappings holds a handle and an open read-only
 * access between calls. Addresses are checked first and then go to an opener. That opener and the
 * availability flag are shared by all sessions of the process.
 */
#include "GUI/Panes/InternetConfig/CInternetConfig.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Help/AppleHelpDesktop.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr OSStatus kNotStarted = -1;
constexpr OSStatus kNoHelper = -1;
// The service's "no session" result.
constexpr OSStatus kServiceMissing = -108;

// An empty function stands for the desktop's own opener; DoURL makes the choice at each call.
CInternetConfig::URIOpener& Opener() {
    static CInternetConfig::URIOpener opener;
    return opener;
}

bool& ServiceAvailable() {
    static bool available = true;
    return available;
}

// A length-byte string of the text.
struct PKey {
    // Text past 255 characters is cut, since the length has to fit the one leading byte. No
    // terminating zero is written.
    explicit PKey(const char* text) {
        const std::size_t length = std::min<std::size_t>(std::strlen(text), 255);
        bytes[0] = UInt8(length);
        std::memcpy(bytes + 1, text, length);
    }
    Str255 bytes;
};

} // namespace

CInternetConfig::CInternetConfig(OSType signature) : mSignature(signature) {}

// A virtual call in a destructor doesn't reach a derived class, so this runs the Stop below and
// not an override.
CInternetConfig::~CInternetConfig() {
    Stop();
}

OSStatus CInternetConfig::Start(const FSSpec* /*spec*/) {
    // Tested before the started flag: with the service marked unavailable, even a session already
    // running gets the failure here, though it stays started.
    if (!ServiceAvailable()) return kServiceMissing;
    if (mStarted) return noErr;
    const OSStatus status = ICStart(&mInstance, mSignature);
    mStarted = status == noErr;
    return status;
}

OSStatus CInternetConfig::Stop() {
    if (!mStarted) return noErr;
    // Has to come while the instance is valid and mStarted is still true, because
    // FinishMapIteration does nothing on a session that is not started.
    if (mMappings != nullptr) FinishMapIteration();
    const OSStatus status = ICStop(mInstance);
    mInstance = nullptr;
    mStarted = false;
    return status;
}

OSStatus CInternetConfig::MapFilename(ConstStr255Param name, ICMapEntry& entry) {
    if (!mStarted) return kNotStarted;
    return ICMapFilename(mInstance, name, &entry);
}

OSStatus CInternetConfig::MapFilename(const char* name, ICMapEntry& entry) {
    if (!mStarted) return kNotStarted;
    if (name == nullptr) return paramErr;
    return MapFilename(PKey(name).bytes, entry);
}

// A walk still open is finished first, so its handle is not lost. If ICBegin fails there is
// nothing to undo; after it has succeeded, any later failure goes through FinishMapIteration,
// which disposes of the handle and ends the access.
OSStatus CInternetConfig::StartMapIteration() {
    if (!mStarted) return kNotStarted;
    if (mMappings != nullptr) FinishMapIteration();
    // Entries are counted from 1, so the walk ends once the index passes the count.
    mMapIndex = 1;
    mMapCount = 0;
    OSStatus status = ICBegin(mInstance, icReadOnlyPerm);
    if (status != noErr) return status;
    mMappings = NewHandle(0);
    status = mMappings != nullptr ? OSStatus(noErr) : OSStatus(memFullErr);
    ICAttr attr = 0;
    if (status == noErr)
        status = ICFindPrefHandle(mInstance, PKey(kICMapping).bytes, &attr, mMappings);
    if (status == noErr) status = ICCountMapEntries(mInstance, mMappings, &mMapCount);
    if (status != noErr) FinishMapIteration();
    return status;
}

bool CInternetConfig::NextMapEntry(ICMapEntry& entry) {
    if (!mStarted || mMappings == nullptr) return false;
    while (mMapIndex <= mMapCount) {
        SInt32 pos = 0;
        // The index moves on even when the entry can't be read, so a bad entry is skipped and
        // can't stall the walk.
        const OSStatus status = ICGetIndMapEntry(mInstance, mMappings, mMapIndex++, &pos, &entry);
        if (status == noErr) return true;
    }
    return false;
}

OSStatus CInternetConfig::FinishMapIteration() {
    if (!mStarted) return kNotStarted;
    if (mMappings != nullptr) DisposeHandle(mMappings);
    // The null handle marks that no walk is open: NextMapEntry then answers false and Stop has
    // nothing to finish.
    mMappings = nullptr;
    mMapCount = 0;
    return ICEnd(mInstance);
}

OSStatus CInternetConfig::GetFontRecord(ConstStr255Param key, ICFontRecord& record) {
    if (!mStarted) return kNotStarted;
    ICAttr attr = 0;
    // Goes in as the room in the record, which bounds what ICGetPref may write.
    SInt32 size = sizeof record;
    return ICGetPref(mInstance, key, &attr, &record, &size);
}

OSStatus CInternetConfig::GetKeysString(ConstStr255Param key, Str255 buffer) {
    if (!mStarted) return kNotStarted;
    ICAttr attr = 0;
    SInt32 size = sizeof(Str255);
    return ICGetPref(mInstance, key, &attr, buffer, &size);
}

OSStatus CInternetConfig::EditPreferences(ConstStr255Param key) {
    if (!mStarted) return kNotStarted;
    return ICEditPreferences(mInstance, key);
}

// The creator is set only on success. Without a file specification the desktop entry is not looked
// up, so success then means only that the preference exists.
OSStatus CInternetConfig::GetHelperFileSpec(ConstStr255Param key, FSSpec* spec, OSType& creator) {
    if (!mStarted) return kNotStarted;
    ICAppSpec application{};
    ICAttr attr = 0;
    SInt32 size = sizeof application;
    if (ICGetPref(mInstance, key, &attr, &application, &size) != noErr) return kNoHelper;
    if (spec != nullptr && !LocateApplication(application, *spec)) return kNoHelper;
    creator = application.fCreator;
    return noErr;
}

OSStatus CInternetConfig::GetMailHelper(FSSpec* spec, OSType& creator) {
    const std::string key = std::string(kICHelper) + "mailto";
    return GetHelperFileSpec(PKey(key.c_str()).bytes, spec, creator);
}

bool CInternetConfig::LocateApplication(const ICAppSpec& application, FSSpec& outSpec) {
    std::string path;
    // The name is a length-byte string with room for 63 characters, so a larger length byte must
    // not lead the read past it.
    const std::string id(reinterpret_cast<const char*>(application.name + 1),
                         std::min<std::size_t>(application.name[0], 63));
    if (id.empty() || !ICDesktopEntryPath(id, path)) return false;
    FSRef ref;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr) != noErr)
        return false;
    // Asks for no catalog information, only for the file specification that belongs to the
    // reference.
    return FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &outSpec, nullptr) == noErr;
}

bool CInternetConfig::IsOpenableURL(const std::string& url) {
    return ICIsOpenableURL(url);
}

OSStatus CInternetConfig::DoURL(const unsigned char* url) {
    if (!mStarted) return kNotStarted;
    if (url == nullptr) return kBadURLErr;
    const std::string text(reinterpret_cast<const char*>(url + 1), url[0]);
    // Comes before the choice of opener, so a replaced opener also gets only addresses that pass
    // the check.
    if (!IsOpenableURL(text)) return kBadURLErr;
    return Opener() ? Opener()(text) : AHOpenURIOnDesktop(text);
}

// The returned opener can be handed back later to restore the earlier state.
CInternetConfig::URIOpener CInternetConfig::SetURIOpener(URIOpener opener) {
    return std::exchange(Opener(), std::move(opener));
}

void CInternetConfig::SetServiceAvailable(bool available) {
    ServiceAvailable() = available;
}
