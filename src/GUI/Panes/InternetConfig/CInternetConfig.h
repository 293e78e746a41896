#pragma once
// The session of the desktop's service that opens addresses with the user's programs, under
// the application's creator code. Only web and mail addresses (http, https, mailto) are
// handed on, as one URI to the desktop's opener: no shell sees them. Every operation on a
// session that is not started answers -1; nothing is logged.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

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
    // Opens the address, a length-byte string: 0, kBadURLErr, or the opener's failure.
    virtual OSStatus DoURL(const unsigned char* url);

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
    bool mStarted = false;
    OSType mSignature;
};
