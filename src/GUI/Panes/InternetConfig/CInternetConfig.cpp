#include "GUI/Panes/InternetConfig/CInternetConfig.h"

#include "Platform/Help/AppleHelpDesktop.h"

#include <utility>

namespace {

constexpr OSStatus kNotStarted = -1;
// The service's "no session" result.
constexpr OSStatus kServiceMissing = -108;

CInternetConfig::URIOpener& Opener() {
    static CInternetConfig::URIOpener opener;
    return opener;
}

bool& ServiceAvailable() {
    static bool available = true;
    return available;
}

bool HasScheme(const std::string& url, const char* scheme) {
    const std::string prefix = scheme;
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

} // namespace

CInternetConfig::CInternetConfig(OSType signature) : mSignature(signature) {}

CInternetConfig::~CInternetConfig() = default;

OSStatus CInternetConfig::Start(const FSSpec* /*spec*/) {
    if (!ServiceAvailable()) return kServiceMissing;
    mStarted = true;
    return noErr;
}

bool CInternetConfig::IsOpenableURL(const std::string& url) {
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7F) return false;
    return HasScheme(url, "http://") || HasScheme(url, "https://") || HasScheme(url, "mailto:");
}

OSStatus CInternetConfig::DoURL(const unsigned char* url) {
    if (!mStarted) return kNotStarted;
    if (url == nullptr) return kBadURLErr;
    const std::string text(reinterpret_cast<const char*>(url + 1), url[0]);
    if (!IsOpenableURL(text)) return kBadURLErr;
    return Opener() ? Opener()(text) : AHOpenURIOnDesktop(text);
}

CInternetConfig::URIOpener CInternetConfig::SetURIOpener(URIOpener opener) {
    return std::exchange(Opener(), std::move(opener));
}

void CInternetConfig::SetServiceAvailable(bool available) {
    ServiceAvailable() = available;
}
