/*
 * Checks the bounding box read from EPS files in two ways. Fixture files go through psbbox and the
 * result is held against the ink that a Ghostscript process measures for the same file; short byte
 * strings go straight to PSBoundingBoxOfBytes to pin down which forms of the comment count. The
 * first test needs gs in /usr/bin or /bin and the fixtures under BM_TEST_DATA.
 */
#include "Platform/PostScript/PSBoundingBox.h"
#include "Platform/Processes/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string kData = std::string(BM_TEST_DATA) + "/eps/";

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Ghostscript's own measure of the ink: the bbox device's high-resolution line.
bool GhostscriptInk(const std::string& path, float ink[4]) {
    ChildRun run;
    run.arguments = {"gs", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dQUIET", "-sDEVICE=bbox", path};
    run.environment = {"PATH=/usr/bin:/bin"};
    // The bbox device writes its lines to standard error, so without this the search below would
    // find nothing.
    run.errorToOutput = true;
    const ChildResult result = RunChild(run);
    const size_t at = result.output.find("%%HiResBoundingBox:");
    if (!result.exited || at == std::string::npos) return false;
    // Each doubled percent sign in the format matches one in the text. Anything but four numbers
    // read counts as no measure.
    return std::sscanf(result.output.c_str() + at, "%%%%HiResBoundingBox: %f %f %f %f", &ink[0],
                       &ink[1], &ink[2], &ink[3]) == 4;
}

// A DOS EPS file: the binary header, a section that is not PostScript, then the PostScript.
std::string DosEps(const std::string& postscript, const std::string& before) {
    // Lowest byte first: 30 becomes 1E 00 00 00.
    auto le32 = [](uint32_t v) {
        std::string s(4, '\0');
        for (int i = 0; i < 4; ++i)
            s[size_t(i)] = char((v >> (8 * i)) & 0xFF);
        return s;
    };
    std::string header = "\xC5\xD0\xD3\xC6";
    // The header is 30 bytes: 4 of signature, six fields of 4 and 2 closing bytes. With 37 bytes
    // in before, the PostScript starts at 67.
    const uint32_t offset = 30 + uint32_t(before.size());
    header += le32(offset) + le32(uint32_t(postscript.size()));
    header += le32(0) + le32(0) + le32(0) + le32(0) + std::string(2, '\xFF');
    return header + before + postscript;
}

// A file that lives as long as the object, so the object must outlive every use of its path.
class TempFile {
public:
    explicit TempFile(const std::string& bytes) {
        char name[] = "/tmp/psbboxXXXXXX";
        const int fd = ::mkstemp(name);
        // Copied only now because mkstemp writes the chosen name over the X's in the array.
        path_ = name;
        if (fd >= 0) {
            EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
            ::close(fd);
        }
    }
    ~TempFile() { ::unlink(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

TEST(PSBoundingBox, AgreesWithGhostscriptsInkOverTheFixtures) {
    // The leading section carries a box comment of its own, 0 0 1 1. A reader that searched the
    // whole file, not just the PostScript section, would answer with that one.
    const std::string dos =
        DosEps(ReadFile(kData + "boxed.eps"), "%%BoundingBox: 0 0 1 1\nnot PostScript");
    const TempFile dosFile(dos);
    struct {
        std::string path;
        bool declared;
    } cases[] = {
        {kData + "boxed.eps", true},  {kData + "atend.eps", true}, {kData + "text.eps", true},
        {kData + "ring.eps", true},   {dosFile.path(), true},      {kData + "unboxed.eps", false},
        {kData + "blank.eps", false},
    };
    for (const auto& c : cases) {
        float box[4] = {-1, -1, -1, -1};
        ASSERT_EQ(psbbox(c.path.c_str(), box) != 0, c.declared) << c.path;
        if (!c.declared) continue;
        // A declared box is usually rounded to whole numbers while the measured ink has fractions,
        // hence the tolerance of one unit below.
        float ink[4];
        ASSERT_TRUE(GhostscriptInk(c.path, ink)) << c.path;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(box[i], ink[i], 1.0f) << c.path << " number " << i;
    }
}

TEST(PSBoundingBox, ReadsTheCommentsFormsAndRefusesOthers) {
    const std::string dosSection = DosEps("%!PS\n%%BoundingBox: 1 2 3 4\n", "");
    // Ten bytes hold the signature, the offset and only half of the length field.
    std::string dosCut = dosSection.substr(0, 10);
    // Byte 4 is the lowest byte of the offset. Changing it turns 30 into 127, while the whole file
    // has 58 bytes.
    std::string dosOutside = dosSection;
    dosOutside[4] = '\x7F'; // the section starts past the end
    // Which comment wins depends on the form: with plain comments the first usable one, so 1 2 3 4
    // before 5 6 7 8; after an (atend) the last one in the trailer, so 5 6 7 8. Cases that find
    // nothing leave their box empty, as it is not compared.
    struct {
        const char* name;
        std::string bytes;
        bool found;
        float box[4];
    } cases[] = {
        {"plain", "%!PS\n%%BoundingBox: 1 2 3 4\n", true, {1, 2, 3, 4}},
        {"no space, tabs, CR ends", "%!PS\r%%BoundingBox:1\t2  3 4 \r", true, {1, 2, 3, 4}},
        {"CR LF ends", "%!PS\r\n%%BoundingBox: -5 -6 7.5 8\r\n", true, {-5, -6, 7.5f, 8}},
        {"the first usable comment",
         "%%BoundingBox: 1 2 3 4\n%%BoundingBox: 5 6 7 8\n",
         true,
         {1, 2, 3, 4}},
        {"a broken comment is skipped",
         "%%BoundingBox: 1 2 x 4\n%%BoundingBox: 5 6 7 8\n",
         true,
         {5, 6, 7, 8}},
        {"atend takes the trailer's last",
         "%%BoundingBox: (atend)\n%%Trailer\n"
         "%%BoundingBox: 1 2 3 4\n%%BoundingBox: 5 6 7 8\n",
         true,
         {5, 6, 7, 8}},
        {"atend ignores the body's", "%%BoundingBox: (atend)\n%%BoundingBox: 1 2 3 4\n", false, {}},
        {"atend without numbers", "%%BoundingBox: (atend)\n%%Trailer\n%%EOF\n", false, {}},
        {"three numbers", "%%BoundingBox: 1 2 3\n", false, {}},
        {"five numbers", "%%BoundingBox: 1 2 3 4 5\n", false, {}},
        {"not finite", "%%BoundingBox: 1 2 3 inf\n", false, {}},
        {"not at the line's start", " %%BoundingBox: 1 2 3 4\n", false, {}},
        {"high resolution only", "%%HiResBoundingBox: 1 2 3 4\n", false, {}},
        {"nothing", "", false, {}},
        {"DOS section", dosSection, true, {1, 2, 3, 4}},
        {"DOS header cut short", dosCut, false, {}},
        {"DOS section outside the file", dosOutside, false, {}},
    };
    for (const auto& c : cases) {
        float box[4] = {0, 0, 0, 0};
        const int found = PSBoundingBoxOfBytes(reinterpret_cast<const uint8_t*>(c.bytes.data()),
                                               c.bytes.size(), box);
        EXPECT_EQ(found != 0, c.found) << c.name;
        // A wrong answer has been reported above; comparing its numbers would only add noise.
        if (!c.found || !found) continue;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(box[i], c.box[i]) << c.name << " number " << i;
    }
    float box[4];
    EXPECT_EQ(psbbox((kData + "missing.eps").c_str(), box), 0);
}

} // namespace
