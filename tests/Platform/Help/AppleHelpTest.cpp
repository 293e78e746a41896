// Help books as folders of HTML pages: the escaped file: URI of a book's index page at an
// anchor, the book names that cannot name a folder of the help folder, and what the opener is
// given or spared.

#include "Platform/Help/AppleHelp.h"

#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Gives each test a temporary Help folder holding one book, "My Help", with an index page, and an
// opener that records the URIs it gets and answers mAnswer, so no real help viewer is started.
class AppleHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFolder = mHome.Root() / "Help";
        std::filesystem::create_directories(mFolder / "My Help");
        std::ofstream(mFolder / "My Help" / "index.html") << "<html></html>";
        // Registered with a trailing slash while Prefix() has none, so the expected URIs also show
        // that the slash is not doubled.
        AHRegisterHelpFolder(mFolder.string() + "/");
        // The opener captures this fixture, so TearDown must put the former one back before the
        // fixture dies. It reads mAnswer when called, so a test can change the answer after SetUp.
        mBefore = AHSetURIOpener([this](const std::string& uri) {
            opened.push_back(uri);
            return mAnswer;
        });
    }
    void TearDown() override {
        AHSetURIOpener(mBefore);
        AHRegisterHelpFolder("");
    }
    // An empty anchor goes in as an empty string, not as null. The status is kept so that both
    // strings are released before returning.
    OSStatus Lookup(const std::string& book, const std::string& anchor) {
        CFStringRef b = CFStringCreateFromUTF8(book);
        CFStringRef a = CFStringCreateFromUTF8(anchor);
        const OSStatus status = AHLookupAnchor(b, a);
        CFRelease(b);
        CFRelease(a);
        return status;
    }
    // The path goes in unescaped, so the comparisons rely on the temporary folder's path needing
    // no escapes.
    std::string Prefix() const { return "file://" + mFolder.string(); }

    TemporaryHome mHome{"bm-help"};
    std::filesystem::path mFolder;
    AHURIOpener mBefore;
    OSStatus mAnswer = noErr;
    std::vector<std::string> opened;
};

struct UriCase {
    const char* name;
    const char* book;
    const char* anchor;
    const char* tail; // after the help folder's URI; null: no URI at all
};

// "My Help" is the one book on disk, so the accented and quoted rows show that a URI is built
// without the folder existing. Escapes go byte by byte: é is C3 A9 in UTF-8 and gives %C3%A9. In
// the anchor the & stays as it is while # and ? become %23 and %3F.
const UriCase kUris[] = {
    {"a number", "My Help", "1234", "/My%20Help/index.html#1234"},
    {"no anchor", "My Help", "", "/My%20Help/index.html"},
    {"characters that end or query a URI", "My Help", "a b#c?d&e",
     "/My%20Help/index.html#a%20b%23c%3Fd%26e"},
    {"a percent sign and accents", "Aide é", "100%", "/Aide%20%C3%A9/index.html#100%25"},
    {"a quote cannot leave the argument", "x'; rm -rf ~", "1",
     "/x'%3B%20rm%20-rf%20~/index.html#1"},
    {"an empty book", "", "1", nullptr},
    {"the folder above", "..", "1", nullptr},
    {"the folder itself", ".", "1", nullptr},
    {"a path", "../etc", "1", nullptr},
    {"a nested path", "My Help/sub", "1", nullptr},
};

class AnchorUriTest : public AppleHelpTest, public ::testing::WithParamInterface<UriCase> {};

TEST_P(AnchorUriTest, IsTheEscapedIndexPageOrNone) {
    const UriCase& c = GetParam();
    const std::string uri = AHAnchorURI(c.book, c.anchor);
    if (c.tail == nullptr)
        EXPECT_EQ(uri, "");
    else
        EXPECT_EQ(uri, Prefix() + c.tail);
}

INSTANTIATE_TEST_SUITE_P(Help, AnchorUriTest, ::testing::ValuesIn(kUris), DescribedCaseName());

TEST_F(AppleHelpTest, AnExistingBookOpensItsIndexPageAtTheAnchor) {
    EXPECT_EQ(Lookup("My Help", "42"), noErr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Prefix() + "/My%20Help/index.html#42");
}

TEST_F(AppleHelpTest, FailuresOpenNothingOrReportTheOpenersFailure) {
    EXPECT_EQ(Lookup("Other Help", "1"), kAHInternalErr) << "no such book";
    EXPECT_EQ(Lookup("..", "1"), kAHInternalErr);
    EXPECT_EQ(AHLookupAnchor(nullptr, nullptr), kAHInternalErr);
    EXPECT_TRUE(opened.empty());

    // The book is still on disk here; only the registration is withdrawn, so the failure comes
    // from that alone.
    AHRegisterHelpFolder("");
    EXPECT_EQ(Lookup("My Help", "1"), kAHInternalErr) << "no help folder yet";
    EXPECT_TRUE(opened.empty());

    // Registered without a trailing slash this time. The opener's -1 comes back as kAHInternalErr,
    // not as itself, and the recorded URI shows that the opener was reached.
    AHRegisterHelpFolder(mFolder.string());
    mAnswer = -1;
    EXPECT_EQ(Lookup("My Help", "1"), kAHInternalErr) << "the desktop refused";
    EXPECT_EQ(opened.size(), 1u);
}

struct PageCase {
    const char* name;
    const char* book;
    const char* path;   // null: the title page
    const char* anchor; // null: none
    const char* tail;   // after the help folder's URI; null: nothing opens
};

// "../My Help/index.html" leads back to a page that exists, so that row shows a path climbing out
// of the book is refused even when its target is there.
const PageCase kPages[] = {
    {"the title page", "My Help", nullptr, nullptr, "/My%20Help/index.html"},
    {"a page at an anchor", "My Help", "pages/open.html", "5", "/My%20Help/pages/open.html#5"},
    {"a missing page", "My Help", "pages/none.html", nullptr, nullptr},
    {"a missing book", "Other Help", nullptr, nullptr, nullptr},
    {"a page above the book", "My Help", "../My Help/index.html", nullptr, nullptr},
    {"an absolute page", "My Help", "/etc/passwd", nullptr, nullptr},
    {"a folder as the page", "My Help", "pages", nullptr, nullptr},
    {"a book above the help folder", "..", nullptr, nullptr, nullptr},
};

class GotoPageTest : public AppleHelpTest, public ::testing::WithParamInterface<PageCase> {};

// The pages a book opens at, and the ones that stay shut because they are missing or would be
// outside the book.
TEST_P(GotoPageTest, OpensOnlyAnExistingPageOfTheBook) {
    // Made before the call so that "pages" exists as a folder; without it the folder row would
    // fail merely as a missing page.
    std::filesystem::create_directories(mFolder / "My Help" / "pages");
    std::ofstream(mFolder / "My Help" / "pages" / "open.html") << "<html></html>";
    const PageCase& c = GetParam();
    CFStringRef book = CFStringCreateFromUTF8(c.book);
    // Null and empty are different requests: a null path asks for the title page, so the strings
    // are made only where the row gives a text.
    CFStringRef path = c.path != nullptr ? CFStringCreateFromUTF8(c.path) : nullptr;
    CFStringRef anchor = c.anchor != nullptr ? CFStringCreateFromUTF8(c.anchor) : nullptr;
    const OSStatus status = AHGotoPage(book, path, anchor);
    for (CFStringRef text : {book, path, anchor})
        if (text != nullptr) CFRelease(text);
    if (c.tail == nullptr) {
        EXPECT_EQ(status, kAHInternalErr);
        EXPECT_TRUE(opened.empty());
    } else {
        EXPECT_EQ(status, noErr);
        // Comparing the whole list also checks that the page was opened exactly once.
        EXPECT_EQ(opened, std::vector<std::string>{Prefix() + c.tail});
    }
}

INSTANTIATE_TEST_SUITE_P(Help, GotoPageTest, ::testing::ValuesIn(kPages), DescribedCaseName());

} // namespace
