// A site list written by one process and read by another, as the clipboard carries it between
// two running copies of the program: the reader's sites equal the writer's field by field.

#include "Support/ExternalTool.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(SiteListProcess, AListWrittenByOneProcessReadsWholeInAnother) {
    TemporaryHome home("site-list");
    const std::filesystem::path list = home.Root() / "Sit#";
    const std::filesystem::path written = home.Root() / "written.txt";
    const std::filesystem::path read = home.Root() / "read.txt";
    ASSERT_TRUE(ExternalTool::RunProgram({BM_SITE_LIST_CHILD, "write", list.string()},
                                         std::chrono::seconds(60), written))
        << ReadFile(written);
    ASSERT_TRUE(ExternalTool::RunProgram({BM_SITE_LIST_CHILD, "read", list.string()},
                                         std::chrono::seconds(60), read))
        << ReadFile(read);
    const std::string sites = ReadFile(written);
    EXPECT_EQ(ReadFile(read), sites);
    // The writer's sites: texts with merge records, a group, graphics with names and paths.
    for (const char* field : {"numRecords=2", "groupCount=2", "miscGraphicName=Rose",
                              "miscGraphicFile=Party/Balloons.eps", "message=Member text"})
        EXPECT_NE(sites.find(field), std::string::npos) << field;
}

} // namespace
