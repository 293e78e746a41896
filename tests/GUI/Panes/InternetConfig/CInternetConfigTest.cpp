// The address session: only web and mail addresses reach the desktop's opener, and nothing
// does before the session is started.

#include "GUI/Panes/InternetConfig/CInternetConfig.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A length-byte string of the text.
struct PStr {
    explicit PStr(const std::string& text) {
        bytes[0] = UInt8(text.size());
        text.copy(reinterpret_cast<char*>(bytes + 1), text.size());
    }
    operator const unsigned char*() const { return bytes; }
    unsigned char bytes[256];
};

TEST(CInternetConfigTest, AnUnavailableServiceDoesNotStart) {
    // Availability is a static setting that outlives the session, so it must be turned on again
    // before the test ends. Starting the same object afterwards shows that a failed start does not
    // rule out a later one.
    CInternetConfig::SetServiceAvailable(false);
    CInternetConfig session(FourCC("HVBM"));
    EXPECT_NE(session.Start(), noErr);
    EXPECT_FALSE(session.IsStarted());
    CInternetConfig::SetServiceAvailable(true);
    EXPECT_EQ(session.Start(), noErr);
    EXPECT_TRUE(session.IsStarted());
    EXPECT_EQ(session.GetSignature(), FourCC("HVBM"));
}

struct AddressCase {
    const char* name;
    const char* url;
    bool openable;
};

class Addresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, OnlyWebAndMailAddressesAreOpened) {
    std::vector<std::string> opened;
    // The lambda refers to the local vector, so the previous opener, handed back here, must be
    // reinstated before the vector goes out of scope.
    CInternetConfig::URIOpener before = CInternetConfig::SetURIOpener([&](const std::string& u) {
        opened.push_back(u);
        return OSStatus(noErr);
    });
    CInternetConfig session(FourCC("HVBM"));
    // The opener is already recording, so a call let through here would make the final count 2 for
    // an openable address instead of 1.
    EXPECT_EQ(session.DoURL(PStr(GetParam().url)), -1) << "not started";
    ASSERT_EQ(session.Start(), noErr);
    const OSStatus result = session.DoURL(PStr(GetParam().url));
    CInternetConfig::SetURIOpener(before);
    EXPECT_EQ(result, GetParam().openable ? noErr : CInternetConfig::kBadURLErr);
    EXPECT_EQ(opened.size(), GetParam().openable ? 1u : 0u);
}

// The addresses with a space, a newline or the byte A5 begin just like an accepted one, so a check
// of the scheme alone would fail these cases.
INSTANTIATE_TEST_SUITE_P(
    Schemes, Addresses,
    ::testing::Values(AddressCase{"http", "http://example.org/a?b=c", true},
                      AddressCase{"https in capitals", "HTTPS://example.org/", true},
                      AddressCase{"mailto", "mailto:someone@example.org", true},
                      AddressCase{"a file", "file:///etc/passwd", false},
                      AddressCase{"a script", "javascript:alert(1)", false},
                      AddressCase{"ftp", "ftp://example.org/", false},
                      AddressCase{"a scheme alone", "https://", false},
                      AddressCase{"an empty address", "", false},
                      AddressCase{"a space inside", "https://example.org/a b", false},
                      AddressCase{"a newline inside", "https://example.org/\n--x", false},
                      AddressCase{"an option for the opener", "--help", false},
                      AddressCase{"a byte outside ASCII", "https://example.org/\xA5", false}),
    DescribedCaseName());

} // namespace
