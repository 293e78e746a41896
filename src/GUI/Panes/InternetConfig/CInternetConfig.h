#pragma once
// The session of the desktop's service that opens addresses with the user's programs, under
// the application's creator code. Only web and mail addresses (http, https, mailto) are
// handed on, as one URI to the desktop's opener: no shell sees them. The session also maps file
// names to their types, walks the known mappings, reads the desktop's interface font and finds
// the user's helper programs (their desktop entries). Every operation on a session that is not
// started answers -1; nothing is logged.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/InternetConfig/InternetConfig.h"

#include <functional>
#include <string>

class CInternetConfig {
public:
    // Opens a URI; 0 when the desktop took it.
    using URIOpener = std::function<OSStatus(const std::string& uri)>;
    // A refused address: not a web or mail address, or holding spaces, control characters or
    // characters outside ASCII.
    static constexpr OSStatus kBadURLErr = -666;

    explicit CInternetConfig(OSType signature);
    virtual ~CInternetConfig();
    CInternetConfig(const CInternetConfig&) = delete;
    CInternetConfig& operator=(const CInternetConfig&) = delete;

    // Starts the session (the file specification is not used); 0 on success.
    virtual OSStatus Start(const FSSpec* spec = nullptr);
    // Ends a started session (and a map iteration left open); 0 when none was started.
    virtual OSStatus Stop();
    // Opens the address, a length-byte string: 0, kBadURLErr, or the opener's failure.
    virtual OSStatus DoURL(const unsigned char* url);

    // The mapping of the file name (length-byte, or zero-terminated of which the first 255
    // characters are used): 0, or icPrefNotFoundErr for a name the desktop cannot place.
    OSStatus MapFilename(ConstStr255Param name, ICMapEntry& entry);
    OSStatus MapFilename(const char* name, ICMapEntry& entry);
    // A walk over the known mappings: start, take entries until there are no more, finish.
    OSStatus StartMapIteration();
    bool NextMapEntry(ICMapEntry& entry);
    OSStatus FinishMapIteration();

    OSStatus GetFontRecord(ConstStr255Param key, ICFontRecord& record);
    OSStatus GetKeysString(ConstStr255Param key, Str255 buffer);
    OSStatus EditPreferences(ConstStr255Param key);
    // The helper program of the key ("Helper•" and a URI scheme): its desktop entry as the file
    // specification (when one is wanted) and its creator (0 here); 0, or -1 when there is none.
    OSStatus GetHelperFileSpec(ConstStr255Param key, FSSpec* spec, OSType& creator);
    OSStatus GetMailHelper(FSSpec* spec, OSType& creator);
    // The desktop entry file of the helper application; false when the desktop has none.
    static bool LocateApplication(const ICAppSpec& application, FSSpec& outSpec);
    bool ICComponentInstalled() const { return mInstalled; }

    bool IsStarted() const { return mStarted; }
    OSType GetSignature() const { return mSignature; }

    // Whether the address is one the session hands on.
    static bool IsOpenableURL(const std::string& url);
    // Replaces the opener (null restores the desktop's) and answers the one before.
    static URIOpener SetURIOpener(URIOpener opener);
    // Whether the session can be started: false makes Start fail (for a desktop without an
    // opener, and for tests).
    static void SetServiceAvailable(bool available);

private:
    ICInstance mInstance = nullptr;
    bool mStarted = false;
    // The mappings during an iteration.
    Handle mMappings = nullptr;
    OSType mSignature;
    bool mInstalled = true;
    SInt32 mMapCount = 0;
    SInt32 mMapIndex = 0;
};
