/*
 * Loads JPEG, PNG and GIF files into 32-bit offscreens and checks the size, the pixels and the
 * error log. Each picture is first copied or written into the test's work folder, and constructing
 * SJPEGFile does the whole load, so the tests only look at the finished object. The failures
 * differ in what they leave behind: an offscreen without a GWorld, a blank one of the right size,
 * none at all, or an exception.
 */
#include "GUI/Utility/SJPEGFile.h"

#include "Platform/Core/LException.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace ToolboxFileTest;

class SJPEGFileTest : public FileTest {
protected:
    // The application's resources have to be open before a picture loads; with them closed the
    // constructor throws, as the last test shows.
    void SetUp() override {
        FileTest::SetUp();
        OpenApplicationResources();
    }

    MFileSpec Fixture(const std::string& name) {
        fs::copy_file(fs::path(BM_TEST_DATA) / "GUI/Utility" / name, Work() / name);
        return In(Work(), name);
    }
    MFileSpec Written(const std::string& name, const std::string& bytes) {
        WriteFile(Work() / name, bytes);
        return In(Work(), name);
    }
    bool LoggedLine(int number) const {
        return ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                   .find("GUI/Utility/SJPEGFile, Line " + std::to_string(number)) !=
               std::string::npos;
    }
    // The pixel of the offscreen, 0xRRGGBB.
    static UInt32 At(const SJPEGFile& file, SInt16 h, SInt16 v) {
        // Rows are stepped by the pixmap's row bytes, which may exceed the width times four. The
        // read takes 32-bit pixels for granted, and the mask drops the unused top byte.
        PixMapHandle pm = GetGWorldPixMap(file.GetOffscreen()->GetMacGWorld());
        const auto* row = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) +
                          size_t(v) * size_t(GetPixRowBytes(pm));
        return reinterpret_cast<const UInt32*>(row)[h] & 0xFFFFFF;
    }
    // Compares channel by channel, so a small difference in one cannot carry into the next.
    static bool Near(UInt32 a, UInt32 b, int tolerance) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    }
};

TEST_F(SJPEGFileTest, JPEGGivesItsSizeAndPicture) {
    SJPEGFile file(Fixture("photo.jpg"), true);
    EXPECT_EQ(file.Width(), 640);
    EXPECT_EQ(file.Height(), 480);
    ASSERT_NE(file.GetOffscreen(), nullptr);
    Rect bounds = file.GetOffscreen()->GetBounds();
    EXPECT_EQ(bounds.right, 640);
    EXPECT_EQ(bounds.bottom, 480);
    EXPECT_EQ(GetPixDepth(GetGWorldPixMap(file.GetOffscreen()->GetMacGWorld())), 32);
    // JPEG is lossy, so colours are compared with a tolerance; the PNG and GIF tests can ask for
    // exact opaque pixels.
    EXPECT_TRUE(Near(At(file, 10, 10), 0x3366CC, 12)) << std::hex << At(file, 10, 10);
    EXPECT_TRUE(Near(At(file, 200, 150), 0xFFCC00, 12)) << std::hex << At(file, 200, 150);
}

TEST_F(SJPEGFileTest, WithoutTheDrawFlagTheOffscreenStaysBlank) {
    SJPEGFile file(Fixture("photo.jpg"), false);
    ASSERT_NE(file.GetOffscreen(), nullptr);
    EXPECT_EQ(At(file, 10, 10), 0xFFFFFFu);
}

TEST_F(SJPEGFileTest, PNGWithAlphaAndGIF) {
    SJPEGFile png(Fixture("alpha.png"), true);
    EXPECT_EQ(png.Width(), 4);
    EXPECT_EQ(png.Height(), 3);
    EXPECT_EQ(At(png, 0, 0), 0x0000FFu);
    // Half-transparent red over the white offscreen.
    EXPECT_TRUE(Near(At(png, 1, 0), 0xFF7F7F, 2)) << std::hex << At(png, 1, 0);
    SJPEGFile gif(Fixture("small.gif"), true);
    EXPECT_EQ(gif.Width(), 5);
    EXPECT_EQ(gif.Height(), 2);
    EXPECT_EQ(At(gif, 0, 0), 0x00FF00u);
    EXPECT_EQ(At(gif, 1, 1), 0xFF0000u);
}

TEST_F(SJPEGFileTest, NotAPictureGivesAnEmptyOffscreenAndLogs) {
    SJPEGFile file(Fixture("notapicture.txt"), true);
    EXPECT_EQ(file.Width(), 0);
    EXPECT_EQ(file.Height(), 0);
    ASSERT_NE(file.GetOffscreen(), nullptr);
    // The offscreen object exists but has no GWorld behind it, so At must not be used on this
    // file.
    EXPECT_EQ(file.GetOffscreen()->GetMacGWorld(), nullptr);
    EXPECT_TRUE(LoggedLine(139));
    EXPECT_TRUE(LoggedLine(84));
}

TEST_F(SJPEGFileTest, TruncatedFileGivesABlankOffscreenOfItsSize) {
    const std::string jpeg = ReadFile(fs::path(BM_TEST_DATA) / "GUI/Utility/photo.jpg");
    // Half the bytes still hold the header, so the size is known while the picture data ends
    // early.
    SJPEGFile file(Written("cut.jpg", jpeg.substr(0, jpeg.size() / 2)), true);
    EXPECT_EQ(file.Width(), 640);
    EXPECT_EQ(file.Height(), 480);
    ASSERT_NE(file.GetOffscreen(), nullptr);
    EXPECT_TRUE(LoggedLine(105));
    // The top row is checked as well: the part that could have been decoded must not show.
    for (SInt16 v : {SInt16(0), SInt16(240), SInt16(479)})
        EXPECT_EQ(At(file, 320, v), 0xFFFFFFu) << v;
}

TEST_F(SJPEGFileTest, APictureTooLargeIsOutOfMemory) {
    // At four bytes a pixel this needs 1.6 billion bytes. The size is still reported, but the
    // offscreen pointer itself is null.
    SJPEGFile file(Fixture("huge.png"), true);
    EXPECT_EQ(file.Width(), 20000);
    EXPECT_EQ(file.Height(), 20000);
    EXPECT_EQ(file.GetOffscreen(), nullptr);
}

TEST_F(SJPEGFileTest, AMissingWatchCursorReachesTheCaller) {
    MacResources::CloseAll();
    // Copied outside the EXPECT_THROW, so that only the constructor can satisfy it.
    const MFileSpec spec = Fixture("small.gif");
    EXPECT_THROW(SJPEGFile(spec, true), LException);
}

} // namespace
