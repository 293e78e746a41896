#include "rescompile/ResourceCompiler.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFile.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace ResourceCompiler;

constexpr SInt8 kReadOnly = 1;

std::string Item(SInt16 list, SInt16 index) {
    Str255 text;
    GetIndString(text, list, index);
    return std::string(reinterpret_cast<char*>(text + 1), text[0]);
}

class ResourceCompilerTest : public ::testing::Test {
protected:
    void TearDown() override { MacResources::CloseAll(); }
    SInt16 Open(const std::vector<UInt8>& fork) {
        OSErr err = noErr;
        SInt16 refNum = MacResources::OpenFork(fork, kReadOnly, nullptr, &err);
        EXPECT_EQ(err, noErr);
        return refNum;
    }
};

TEST_F(ResourceCompilerTest, StringListsCompileAndReadBack) {
    const std::string source = "# comment\n"
                               "'STR#' 128 \"Greetings\" {\n"
                               "    \"Hello\", \"caf\xC3\xA9\"  # after a string\n"
                               "    \"quote \\\" back\\\\slash\\rline\\x80\"\n"
                               "}\n"
                               "'STR#' -4000 { }\n";
    std::vector<ResourceDefinition> definitions = ParseSource(source, "test.r");
    ASSERT_EQ(definitions.size(), 2u);
    EXPECT_EQ(definitions[1].id, -4000);
    std::vector<UInt8> fork = CompileFork(definitions);
    SInt16 refNum = Open(fork);
    ASSERT_NE(refNum, -1);
    EXPECT_EQ(Item(128, 1), "Hello");
    EXPECT_EQ(Item(128, 2), "caf\x8E");
    EXPECT_EQ(Item(128, 3), "quote \" back\\slash\rline\x80");
    EXPECT_EQ(Item(128, 4), "");
    Handle named =
        Get1NamedResource(FourCC("STR#"), reinterpret_cast<const unsigned char*>("\x09Greetings"));
    ASSERT_NE(named, nullptr);
    Handle empty = Get1Resource(FourCC("STR#"), -4000);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GetHandleSize(empty), 2);

    OSErr err = noErr;
    EXPECT_EQ(MacResources::Serialize(refNum, &err), fork) << "read and written again, the same";
}

TEST_F(ResourceCompilerTest, FaultsNameTheFileAndLine) {
    struct Row {
        std::string source;
        std::string message;
    } rows[] = {
        {"'STR#' 1 { \"open", "test.r:1: text not closed"},
        {"\n'STR' 1 { }", "test.r:2: a resource type has four characters"},
        {"'STR#' 40000 { }", "resource ID out of range"},
        {"'STR#' { }", "expected a resource ID"},
        {"'STR#' 1 { \"\\q\" }", "unknown escape \\q"},
        {"'STR#' 1 { \"x\" ", "'}' missing"},
        {"'STR#' 1 { \"\xE4\xB8\xAD\" }", "a character that Mac Roman does not have"},
        {"'STR#' 1 { \"" + std::string(256, 'x') + "\" }", "at most 255 characters"},
        {"'STR#' 1 { }\n'STR#' 1 { }", "test.r:2: type and ID defined twice"},
        {"'ICN#' 1 { }", "no compiler for resources of type 'ICN#'"},
    };
    for (const Row& row : rows) {
        try {
            CompileFork(ParseSource(row.source, "test.r"));
            ADD_FAILURE() << "accepted: " << row.source;
        } catch (const CompileError& e) {
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos)
                << e.what() << " / " << row.message;
        }
    }
}

TEST_F(ResourceCompilerTest, TheBuiltResourceFileHoldsTheApplicationsStrings) {
    OSErr err = noErr;
    SInt16 refNum = MacResources::OpenResourceFile(BM_RESOURCE_FILE, kReadOnly, &err);
    ASSERT_NE(refNum, -1) << BM_RESOURCE_FILE;
    EXPECT_EQ(Item(1000, 1), "Brindlemark");
    EXPECT_EQ(Item(1000, 4), "Brindlemark Effects");
    EXPECT_EQ(Item(1007, 1), "Sunday");
    EXPECT_EQ(Item(1008, 12), "December");
}

} // namespace
