#include "Platform/Scrap/Scrap.h"

#include "Platform/Events/EventsGdk.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Scrap/ScrapPictures.h"
#include "Platform/Scrap/ScrapTestSupport.h"
#include "Platform/Scrap/UScrap.h"
#include "Platform/Scrap/XclipRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

namespace {

using namespace ScrapTestSupport;
using namespace XclipRun;

class DesktopClipboard : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr) && EventsGdkStart());
    }
    void SetUp() override { ASSERT_EQ(ClearCurrentScrap(), noErr); }
    // Taking the clipboard back ends every xclip that offered something.
    void TearDown() override { ClearCurrentScrap(); }

    // What xclip reads of the clipboard as the target.
    std::string XclipRead(const std::string& target) {
        const std::string path = (mScratch / "out").string();
        Xclip run({"-t", target, "-o"}, path);
        EXPECT_TRUE(run.Started());
        EXPECT_TRUE(run.Wait(std::chrono::seconds(20))) << "xclip -o " << target;
        return run.Succeeded() ? TestFiles::ReadFile(path) : std::string();
    }
    std::vector<std::string> XclipTargets() {
        std::vector<std::string> lines;
        std::istringstream in(XclipRead("TARGETS"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // xclip offering the bytes as the target, in the foreground until another program takes
    // the clipboard; returned once the program sees the clipboard change hands.
    std::unique_ptr<Xclip> XclipOffer(const std::string& bytes, const std::string& target) {
        const std::string path = (mScratch / ("in" + std::to_string(++mOffers))).string();
        TestFiles::WriteFile(path, bytes);
        auto run = std::make_unique<Xclip>(
            std::vector<std::string>{"-quiet", "-t", target, "-i", path}, "/dev/null");
        EXPECT_TRUE(run->Started());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            Pump();
            GdkDisplay* display = gdk_display_get_default();
            GdkAtom clipboard = GDK_SELECTION_CLIPBOARD;
            GdkWindow* owner = gdk_selection_owner_get_for_display(display, clipboard);
            if (owner != nullptr && gdk_window_get_window_type(owner) == GDK_WINDOW_FOREIGN &&
                Contains(XclipTargets(), target))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return run;
    }
    // The program takes the clipboard back: true when the xclip that offered it then ends.
    static bool TakeBack(Xclip& xclip) {
        EXPECT_EQ(ClearCurrentScrap(), noErr);
        return xclip.Wait(std::chrono::seconds(10));
    }
    static bool Contains(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

private:
    ExternalTool::Scratch mScratch{"ScrapDisplay"};
    int mOffers = 0;
};

OSStatus Put(ScrapFlavorType flavor, const std::string& bytes) {
    ScrapRef scrap = nullptr;
    EXPECT_EQ(GetCurrentScrap(&scrap), noErr);
    return PutScrapFlavor(scrap, flavor, kScrapFlavorMaskNone, Size(bytes.size()), bytes.data());
}

const std::string kSites("Site\0\x01\xFE list", 12);

// The program's flavours are offered each under its own target, text also as UTF-8 with line
// feeds and the picture also as a PNG of its pixels; a clear offers nothing, and without text
// no text target is offered.
TEST_F(DesktopClipboard, ProgramFlavoursAreOfferedWithTheirConversions) {
    ASSERT_EQ(Put(FourCC("Sit#"), kSites), noErr);
    ASSERT_EQ(Put(FourCC("PICT"), PatternPicture()), noErr);
    ASSERT_EQ(Put(FourCC("TEXT"), "Caf\x8E\rline two"), noErr);
    const std::vector<std::string> targets = XclipTargets();
    for (const char* target :
         {"application/x-brindlemark-sites", "image/x-pict", "image/png", "UTF8_STRING",
          "text/plain;charset=utf-8", "application/x-brindlemark-flavor-54455854"})
        EXPECT_TRUE(Contains(targets, target)) << target;
    EXPECT_EQ(XclipRead("UTF8_STRING"), "Caf\xC3\xA9\nline two");
    EXPECT_EQ(XclipRead("text/plain;charset=utf-8"), "Caf\xC3\xA9\nline two");
    EXPECT_EQ(XclipRead("application/x-brindlemark-sites"), kSites);
    EXPECT_EQ(XclipRead("image/x-pict"), PatternPicture());
    int width = 0, height = 0;
    EXPECT_EQ(ReaderPixels(Reader::PNG, XclipRead("image/png"), &width, &height), PatternPixels());
    // While the program owns the clipboard it reads its own record.
    EXPECT_EQ(ReadFlavor(FourCC("Sit#")).bytes, kSites);

    // A clear leaves other programs an empty clipboard.
    ASSERT_EQ(ClearCurrentScrap(), noErr);
    const std::vector<std::string> cleared = XclipTargets();
    for (const char* target : {"application/x-brindlemark-sites", "UTF8_STRING", "image/png"})
        EXPECT_FALSE(Contains(cleared, target)) << target;
    ASSERT_EQ(Put(FourCC("Sit#"), kSites), noErr);
    const std::vector<std::string> sitesOnly = XclipTargets();
    EXPECT_TRUE(Contains(sitesOnly, "application/x-brindlemark-sites"));
    for (const char* target : {"UTF8_STRING", "text/plain;charset=utf-8", "image/png"})
        EXPECT_FALSE(Contains(sitesOnly, target)) << target;
}

struct ForeignText {
    const char* name;
    std::string utf8;
    std::string macRoman;
};

const ForeignText kForeignTexts[] = {
    {"CRLF and an accent", "Caf\xC3\xA9\r\nsecond", "Caf\x8E\rsecond"},
    {"LF", "one\ntwo\n", "one\rtwo\r"},
    {"a character Mac Roman lacks", "snow \xE2\x98\x83", "snow ?"},
};

// Another program's text reads as 'TEXT' in Mac Roman with carriage returns, and as nothing
// else; the framework's scrap reads the same.
TEST_F(DesktopClipboard, AnotherProgramsTextReadsAsMacRoman) {
    for (const ForeignText& c : kForeignTexts) {
        SCOPED_TRACE(c.name);
        auto xclip = XclipOffer(c.utf8, "UTF8_STRING");
        EXPECT_EQ(ReadFlavor(FourCC("TEXT")).bytes, c.macRoman);
        EXPECT_EQ(ReadFlavor(FourCC("Sit#")).status, noTypeErr);
        EXPECT_EQ(ReadFlavor(FourCC("PICT")).status, noTypeErr);
        EXPECT_EQ(UScrap::GetData(FourCC("TEXT"), nullptr), Size(c.macRoman.size()));
        EXPECT_TRUE(TakeBack(*xclip)) << "xclip kept the clipboard";
    }
}

// Another program's PNG reads as a picture of its pixels; its private targets read as their
// flavours' bytes.
TEST_F(DesktopClipboard, AnotherProgramsImagesAndPrivateTargetsRead) {
    std::string png;
    ASSERT_TRUE(ScrapPictures::PictureToPNG(PatternPicture(), &png));
    {
        auto xclip = XclipOffer(png, "image/png");
        const Read picture = ReadFlavor(FourCC("PICT"));
        ASSERT_EQ(picture.status, noErr);
        int width = 0, height = 0;
        EXPECT_EQ(ReaderPixels(Reader::PICT, PictFile(picture.bytes), &width, &height),
                  PatternPixels());
        EXPECT_EQ(ReadFlavor(FourCC("TEXT")).status, noTypeErr);
        EXPECT_TRUE(TakeBack(*xclip));
    }
    {
        auto xclip = XclipOffer(kSites, "application/x-brindlemark-sites");
        EXPECT_EQ(ReadFlavor(FourCC("Sit#")).bytes, kSites);
        EXPECT_EQ(ReadFlavor(FourCC("PICT")).status, noTypeErr);
        EXPECT_TRUE(TakeBack(*xclip));
    }
    {
        // An image that cannot be decoded is no picture.
        auto xclip = XclipOffer(png.substr(0, png.size() / 2), "image/png");
        EXPECT_EQ(ReadFlavor(FourCC("PICT")).status, noTypeErr);
        EXPECT_TRUE(TakeBack(*xclip));
    }
}

// A stale text another program put is gone once the program clears the clipboard and puts its
// own flavours, for other programs and for itself.
TEST_F(DesktopClipboard, StaleTextIsGoneAfterAClearAndPut) {
    auto xclip = XclipOffer("stale", "UTF8_STRING");
    ASSERT_EQ(ReadFlavor(FourCC("TEXT")).bytes, "stale");
    UScrap::SetData(FourCC("Sit#"), kSites.data(), SInt32(kSites.size()));
    EXPECT_TRUE(xclip->Wait(std::chrono::seconds(10))) << "xclip kept the clipboard";
    EXPECT_EQ(ReadFlavor(FourCC("TEXT")).status, noTypeErr);
    EXPECT_FALSE(Contains(XclipTargets(), "UTF8_STRING"));
    EXPECT_EQ(XclipRead("application/x-brindlemark-sites"), kSites);
}

// What the idler saw while a read waited: how often it ran, and what a read it began answered.
int sIdles = 0;
OSStatus sNestedRead = noErr;

void Idle() {
    ++sIdles;
    ScrapRef scrap = nullptr;
    sNestedRead = GetCurrentScrap(&scrap);
}

// Another program's flavour above the limit counts as absent. While the long transfer waits
// the nested-loop idler runs, and a read it begins is refused rather than nested.
TEST_F(DesktopClipboard, AFlavourAboveTheLimitIsAbsent) {
    EventsSetNestedLoopIdler(Idle);
    auto xclip = XclipOffer(std::string(size_t(kScrapFlavorSizeLimit) + 1, 'x'),
                            "application/x-brindlemark-merge-text");
    {
#if defined(__SANITIZE_ADDRESS__)
        // GTK keeps the last, empty chunk of a transfer this large in pieces (INCR).
        __lsan::ScopedDisabler gtkKeepsTheLastChunk;
#endif
        EXPECT_EQ(ReadFlavor(FourCC("MTex")).status, noTypeErr);
    }
    EventsSetNestedLoopIdler(nullptr);
    EXPECT_GT(sIdles, 0);
    EXPECT_EQ(sNestedRead, internalScrapErr);
    EXPECT_TRUE(TakeBack(*xclip));
}

} // namespace
