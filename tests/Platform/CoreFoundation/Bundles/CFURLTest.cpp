#include "Platform/CoreFoundation/Bundles/CFURL.h"

#include "Platform/CoreFoundation/CFBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

// A file URL's bytes name the decoded path; anything that is no local absolute file URL, or
// would put a NUL into the path, names nothing.
TEST(CFURLBytes, DecodeLocalFileURLsOnly) {
    struct Case {
        const char* url;
        std::optional<std::string> path;
        bool folder;
    };
    for (const Case& c :
         {Case{"file:///tmp/a%20b/caf%C3%A9.png", "/tmp/a b/caf\xC3\xA9.png", false},
          Case{"file://localhost/tmp/x/", "/tmp/x", true}, Case{"file:///", "/", true},
          Case{"file://server/tmp/x", std::nullopt, false},
          Case{"http:///tmp/x", std::nullopt, false}, Case{"tmp/x", std::nullopt, false},
          Case{"file:///tmp/%00x", std::nullopt, false},
          Case{"file:///tmp/%4", std::nullopt, false},
          Case{"file:///tmp/%zz", std::nullopt, false}}) {
        CFURLRef url =
            CFURLCreateWithBytes(nullptr, reinterpret_cast<const UInt8*>(c.url),
                                 CFIndex(std::strlen(c.url)), kCFStringEncodingUTF8, nullptr);
        if (!c.path) {
            EXPECT_EQ(url, nullptr) << c.url;
            continue;
        }
        ASSERT_NE(url, nullptr) << c.url;
        EXPECT_EQ(CFURLToPath(url), *c.path) << c.url;
        EXPECT_EQ(bool(CFURLHasDirectoryPath(url)), c.folder) << c.url;
        CFRelease(url);
    }
}

} // namespace
