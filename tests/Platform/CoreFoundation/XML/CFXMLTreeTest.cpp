/*
 * Parses XML from bytes and from files and compares the resulting tree with a text outline, one
 * line per node. Describe writes the outline; Outline feeds it from bytes and OutlineOf from a
 * file, and both give "null" when the parser makes no tree. The cases cover what is kept, skipped
 * or refused: whitespace, comments, entities, external references, broken or oversized input. A
 * tree is released by whoever made it, while nodes, their strings and attribute tables are
 * borrowed from it and must be read before that release.
 */
#include "Platform/CoreFoundation/XML/CFXMLTree.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The start of a property list file. Its DOCTYPE names a DTD by address, yet the "library file"
// row still expects a tree, with the document type as a node.
const char* const kLibraryStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                                  "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

// One line per node, indented by depth: the type code, then the node's string in brackets
// when it has one.
void Describe(CFTreeRef tree, int depth, std::string& out) {
    CFXMLNodeRef node = CFXMLTreeGetNode(tree);
    // Two blanks per level, so a node at depth 2 is indented by four.
    out += std::string(size_t(depth) * 2, ' ') + std::to_string(CFXMLNodeGetTypeCode(node));
    // Nodes without a string, such as the document (1) and the document type (11), show their code
    // alone. The string is borrowed and not released.
    if (CFStringRef text = CFXMLNodeGetString(node)) out += "[" + CFStringToUTF8(text) + "]";
    out += "\n";
    for (CFIndex i = 0; i < CFTreeGetChildCount(tree); ++i)
        Describe(CFTreeGetChildAtIndex(tree, i), depth + 1, out);
}

// The outline of the parsed document, or "null" when no tree was made.
std::string Outline(const std::string& bytes, CFOptionFlags options = kCFXMLParserAllOptions) {
    // With the default options whitespace, comments and instructions are dropped; a case that
    // wants to see them passes kCFXMLParserNoOptions.
    CFXMLTreeRef tree = CFXMLTreeCreateFromBytes(bytes, options, kCFXMLNodeCurrentVersion);
    if (tree == nullptr) return "null";
    std::string out;
    Describe(tree, 0, out);
    // The outline is a copy of the text, so the tree can go before it is returned.
    CFRelease(tree);
    return out;
}

struct TreeCase {
    const char* name;
    std::string bytes;
    CFOptionFlags options;
    const char* outline; // "null": no tree
};

class CFXMLTreeShape : public testing::TestWithParam<TreeCase> {};

TEST_P(CFXMLTreeShape, PresentsTheDocument) {
    EXPECT_EQ(Outline(GetParam().bytes, GetParam().options), GetParam().outline);
}

// Nested dictionaries with line breaks and tabs between the tags. The same text serves with and
// without whitespace skipping, cut in half, and as a file.
const std::string kLibrary = std::string(kLibraryStart) +
                             "<plist version=\"1.0\">\n<dict>\n\t<key>Tracks</key>\n\t<dict/>\n"
                             "</dict>\n</plist>\n";

// The codes in the outlines: 1 document, 2 element, 4 processing instruction, 5 comment, 6 text, 7
// CDATA, 10 entity reference, 11 document type. Character references and the predefined entities
// merge into the surrounding text, while an entity the document declares splits it: "Hello &who;"
// gives a text node and a reference node.
INSTANTIATE_TEST_SUITE_P(
    Documents, CFXMLTreeShape,
    testing::Values(
        // The declaration is no child; the document type and the root element are.
        TreeCase{"library file", kLibrary, kCFXMLParserAllOptions,
                 "1\n  11\n  2[plist]\n    2[dict]\n      2[key]\n        6[Tracks]\n"
                 "      2[dict]\n"},
        TreeCase{"whitespace kept without the option", kLibrary, kCFXMLParserNoOptions,
                 "1\n  11\n  2[plist]\n    6[\n]\n    2[dict]\n      6[\n\t]\n      2[key]\n"
                 "        6[Tracks]\n      6[\n\t]\n      2[dict]\n      6[\n]\n    6[\n]\n"},
        TreeCase{"no document type", "<?xml version=\"1.0\"?><plist/>", kCFXMLParserAllOptions,
                 "1\n  2[plist]\n"},
        TreeCase{"comments and instructions skipped as meta data",
                 "<!--a--><?app x?><r><!--b--><?app y?></r>", kCFXMLParserAllOptions,
                 "1\n  2[r]\n"},
        TreeCase{"comments and instructions kept without the option",
                 "<!--a--><?app x?><r><!--b--></r>", kCFXMLParserNoOptions,
                 "1\n  5[a]\n  4[app]\n  2[r]\n    5[b]\n"},
        TreeCase{"references replaced in one text", "<s>Simon &amp; Garfunkel &#233;&lt;&#x41;</s>",
                 kCFXMLParserAllOptions, "1\n  2[s]\n    6[Simon & Garfunkel \xC3\xA9<A]\n"},
        TreeCase{"whitespace-only text inside an element skipped", "<s> \t\n</s>",
                 kCFXMLParserAllOptions, "1\n  2[s]\n"},
        TreeCase{"CDATA kept as its own node", "<s><![CDATA[a<b]]></s>", kCFXMLParserAllOptions,
                 "1\n  2[s]\n    7[a<b]\n"},
        TreeCase{"attributes are no children", "<a x=\"1\" y=\"2\"><b z=\"3\"/></a>",
                 kCFXMLParserAllOptions, "1\n  2[a]\n    2[b]\n"},
        TreeCase{"prefixed names keep their prefix", "<p:a xmlns:p=\"urn:x\"><p:b/></p:a>",
                 kCFXMLParserAllOptions, "1\n  2[p:a]\n    2[p:b]\n"},
        TreeCase{"internal entity stays a reference",
                 "<!DOCTYPE r [<!ENTITY who \"World\">]><r>Hello &who;</r>", kCFXMLParserAllOptions,
                 "1\n  11\n  2[r]\n    6[Hello ]\n    10[who]\n"},
        TreeCase{"external general entity refused",
                 "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><r>&x;</r>",
                 kCFXMLParserAllOptions, "null"},
        TreeCase{"external entity declared but unused refused",
                 "<!DOCTYPE r [<!ENTITY x SYSTEM \"http://127.0.0.1:9/x\">]><r/>",
                 kCFXMLParserAllOptions, "null"},
        TreeCase{"external parameter entity refused",
                 "<!DOCTYPE r [<!ENTITY % p SYSTEM \"file:///etc/hostname\"> %p;]><r/>",
                 kCFXMLParserAllOptions, "null"},
        TreeCase{"unparsed external entity refused",
                 "<!DOCTYPE r [<!NOTATION n SYSTEM \"n\"><!ENTITY u SYSTEM \"u\" NDATA n>]><r/>",
                 kCFXMLParserAllOptions, "null"},
        // Ten levels of ten references each: the parser's guard against entity amplification
        // refuses it at once, nothing is expanded.
        TreeCase{"entities nested to a billion",
                 [] {
                     // l0 is the text itself and l1 to l9 each name the level below ten times, so
                     // &l9; stands for 10 to the 9th copies of three letters, about three billion
                     // bytes if expanded.
                     std::string dtd = "<!ENTITY l0 \"lol\">";
                     for (int i = 1; i < 10; ++i) {
                         dtd += "<!ENTITY l" + std::to_string(i) + " \"";
                         for (int j = 0; j < 10; ++j)
                             dtd += "&l" + std::to_string(i - 1) + ";";
                         dtd += "\">";
                     }
                     return "<!DOCTYPE r [" + dtd + "]><r>&l9;</r>";
                 }(),
                 kCFXMLParserAllOptions, "null"},
        TreeCase{"empty", "", kCFXMLParserAllOptions, "null"},
        TreeCase{"whitespace only", " \n", kCFXMLParserAllOptions, "null"},
        TreeCase{"unclosed element", "<plist><dict></plist>", kCFXMLParserAllOptions, "null"},
        TreeCase{"two root elements", "<a/><b/>", kCFXMLParserAllOptions, "null"},
        TreeCase{"text after the root", "<a/>x", kCFXMLParserAllOptions, "null"},
        TreeCase{"not UTF-8", std::string("<a>\xff\xfe</a>"), kCFXMLParserAllOptions, "null"},
        TreeCase{"undefined entity without a DTD", "<a>&nope;</a>", kCFXMLParserAllOptions, "null"},
        TreeCase{"cut in the middle", kLibrary.substr(0, kLibrary.size() / 2),
                 kCFXMLParserAllOptions, "null"},
        TreeCase{"nesting past the parser's limit",
                 [] {
                     // 2000 elements, properly opened and closed, so the depth is the sole reason
                     // for refusal.
                     std::string deep;
                     for (int i = 0; i < 2000; ++i)
                         deep += "<a>";
                     for (int i = 0; i < 2000; ++i)
                         deep += "</a>";
                     return deep;
                 }(),
                 kCFXMLParserAllOptions, "null"}),
    DescribedCaseName());

TEST(CFXMLTree, OnlyTheCurrentNodeVersionIsMade) {
    // Versions on both sides of the current one, and a negative one, give no tree even though the
    // document is well formed.
    for (CFIndex version : {CFIndex(0), CFIndex(2), CFIndex(-1)})
        EXPECT_EQ(CFXMLTreeCreateFromBytes("<a/>", kCFXMLParserAllOptions, version), nullptr)
            << version;
    CFXMLTreeRef tree =
        CFXMLTreeCreateFromBytes("<a/>", kCFXMLParserAllOptions, kCFXMLNodeCurrentVersion);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(CFXMLNodeGetVersion(CFXMLTreeGetNode(tree)), kCFXMLNodeCurrentVersion);
    CFRelease(tree);
}

TEST(CFXMLTree, NullAndOutOfRangeAreAnsweredSafely) {
    EXPECT_EQ(CFXMLTreeGetNode(nullptr), nullptr);
    EXPECT_EQ(CFTreeGetChildCount(nullptr), 0);
    EXPECT_EQ(CFTreeGetChildAtIndex(nullptr, 0), nullptr);
    // No node answers type code 0, which differs from the codes the outlines above show for real
    // nodes.
    EXPECT_EQ(CFXMLNodeGetTypeCode(nullptr), 0);
    EXPECT_EQ(CFXMLNodeGetString(nullptr), nullptr);
    CFXMLTreeRef tree =
        CFXMLTreeCreateFromBytes("<a><b/></a>", kCFXMLParserAllOptions, kCFXMLNodeCurrentVersion);
    ASSERT_NE(tree, nullptr);
    // The root element is the tree's single child, at index 0, so 1 is just past the end and -1
    // just before the start.
    EXPECT_EQ(CFTreeGetChildAtIndex(tree, 1), nullptr);
    EXPECT_EQ(CFTreeGetChildAtIndex(tree, -1), nullptr);
    CFRelease(tree);
}

// The parser's complaints about bad input reach no one: the program's standard error stays
// clean whatever a library file holds.
TEST(CFXMLTree, BadInputIsRefusedQuietly) {
    // Inputs that provoke different complaints: bytes that do not fit the declared encoding, an
    // unknown encoding, mismatched tags, and an entity left undeclared because its DTD is not
    // fetched.
    const std::string inputs[] = {
        "<?xml version=\"1.0\" encoding=\"EUC-JP\"?><a>\xff\xff\xff\xff</a>",
        "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?><a>\x81\xff</a>",
        "<?xml version=\"1.0\" encoding=\"no-such-encoding\"?><a/>",
        "<a><b></a>",
        "<!DOCTYPE r SYSTEM \"http://127.0.0.1:9/r.dtd\"><r>&undeclared;</r>",
    };
    // Must come before the first parse: output written earlier would not be captured.
    // GetCapturedStderr below ends the capture.
    testing::internal::CaptureStderr();
    // The trees themselves do not matter here. Whatever comes back is released at once, and null
    // is accepted by CFRelease.
    for (const std::string& input : inputs)
        CFRelease(
            CFXMLTreeCreateFromBytes(input, kCFXMLParserAllOptions, kCFXMLNodeCurrentVersion));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Files, in a folder of their own.
class CFXMLTreeFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable string, and mFolder
        // can be set only after the call.
        std::string pattern = (fs::temp_directory_path() / "CFXMLTreeTest-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
    }
    void TearDown() override { fs::remove_all(mFolder); }

    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::path path = mFolder / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the path is handed to a reader.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The outline of the file's tree, or "null".
    static std::string OutlineOf(const fs::path& path) {
        CFURLRef url = CFURLCreateFromFileSystemPath(kCFAllocatorDefault, path.string(), false);
        CFXMLTreeRef tree = CFXMLTreeCreateWithDataFromURL(
            kCFAllocatorDefault, url, kCFXMLParserAllOptions, kCFXMLNodeCurrentVersion);
        // The tree does not need the URL any more; it is read below after this release.
        CFRelease(url);
        if (tree == nullptr) return "null";
        std::string out;
        Describe(tree, 0, out);
        CFRelease(tree);
        return out;
    }

    fs::path mFolder;
};

TEST_F(CFXMLTreeFile, ReadsTheWholeFile) {
    // The same outline as the "library file" row: reading through a URL changes nothing in the
    // tree.
    EXPECT_EQ(OutlineOf(Write("library.xml", kLibrary)),
              "1\n  11\n  2[plist]\n    2[dict]\n      2[key]\n        6[Tracks]\n"
              "      2[dict]\n");
}

TEST_F(CFXMLTreeFile, WhatIsNoReadableDocumentGivesNoTree) {
    EXPECT_EQ(OutlineOf(mFolder / "missing.xml"), "null");
    EXPECT_EQ(OutlineOf(Write("empty.xml", "")), "null");
    // The folder itself exists and can be named by a URL, but it is not a file to read.
    EXPECT_EQ(OutlineOf(mFolder), "null");
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // A loader that simply opened the path would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo((mFolder / "pipe.xml").c_str(), 0600), 0);
    EXPECT_EQ(OutlineOf(mFolder / "pipe.xml"), "null"); // refused, not waited on
    EXPECT_EQ(CFXMLTreeCreateWithDataFromURL(kCFAllocatorDefault, nullptr, kCFXMLParserAllOptions,
                                             kCFXMLNodeCurrentVersion),
              nullptr);
}

TEST_F(CFXMLTreeFile, AFileLargerThanTheLimitIsNotRead) {
    fs::path path = Write("huge.xml", "<a/>");
    // One byte above the limit. The added length takes no real disk space, and the file still
    // begins with a valid document.
    fs::resize_file(path, std::uintmax_t(kCFXMLTreeMaximumDataLength) + 1); // sparse
    EXPECT_EQ(OutlineOf(path), "null");
    // Cuts the file back to the four bytes of "<a/>". That it now parses shows the size was what
    // kept it from being read.
    fs::resize_file(path, 4);
    EXPECT_EQ(OutlineOf(path), "1\n  2[a]\n");
}

// A DOCTYPE naming a DTD beside the file, and a parameter entity pointing at a file beside it:
// neither is read, so what they declare never reaches the tree.
TEST_F(CFXMLTreeFile, NeitherTheExternalDTDNorEntitiesAreLoaded) {
    // Exists and is readable, so the results below come from the parser declining to load it and
    // not from a missing file.
    Write("local.dtd", "<!ENTITY secret \"from the DTD\">");
    std::string withDTD =
        "<!DOCTYPE r SYSTEM \"" + (mFolder / "local.dtd").string() + "\"><r>&secret;</r>";
    // The entity stays an unresolved reference node. Had the DTD been read, its replacement text
    // could have been found. A document that names no DTD is refused for such a reference instead,
    // as in the "undefined entity without a DTD" row.
    EXPECT_EQ(OutlineOf(Write("with-dtd.xml", withDTD)), "1\n  11\n  2[r]\n    10[secret]\n");
    std::string withEntity =
        "<!DOCTYPE r [<!ENTITY s SYSTEM \"" + (mFolder / "local.dtd").string() + "\">]><r>&s;</r>";
    // Here the document itself declares an external entity, which is refused outright rather than
    // left as a reference.
    EXPECT_EQ(OutlineOf(Write("with-entity.xml", withEntity)), "null");
}

// An element's attributes by name and in document order, their references replaced; other
// nodes have none.
TEST(CFXMLTreeAttributes, AreTheElementsInfo) {
    CFXMLTreeRef tree =
        CFXMLTreeCreateFromBytes("<r b=\"2 &amp; 3\" a='x'><c/>text</r>",
                                 kCFXMLParserSkipWhitespace, kCFXMLNodeCurrentVersion);
    ASSERT_NE(tree, nullptr);
    // There is no DOCTYPE, so the root element is the first child of the document.
    CFTreeRef root = CFTreeGetChildAtIndex(tree, 0);
    auto* info = static_cast<const CFXMLElementInfo*>(CFXMLNodeGetInfoPtr(CFXMLTreeGetNode(root)));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isEmpty);
    // Attributes are counted here and not among the children; the element and the text are reached
    // through the tree.
    ASSERT_EQ(CFDictionaryGetCount(info->attributes), 2);
    // Looks an attribute up by name and gives its value as plain text. The name is turned into a
    // string constant, so nothing has to be released.
    auto value = [&](const char* name) {
        return CFStringToUTF8(static_cast<CFStringRef>(
            CFDictionaryGetValue(info->attributes, CFStringMakeConstantString(name))));
    };
    EXPECT_EQ(value("b"), "2 & 3");
    EXPECT_EQ(value("a"), "x");
    EXPECT_FALSE(CFDictionaryContainsKey(info->attributes, CFSTR("c")));
    EXPECT_EQ(CFDictionaryGetValue(info->attributes, CFSTR("c")), nullptr);
    ASSERT_EQ(CFArrayGetCount(info->attributeOrder), 2);
    // "b" comes first as in the document, not "a" as sorting would give. The dictionary has no
    // order to rely on, so attributeOrder carries it.
    EXPECT_EQ(
        CFStringToUTF8(static_cast<CFStringRef>(CFArrayGetValueAtIndex(info->attributeOrder, 0))),
        "b");

    // The first child of the root is <c/>: an element without attributes still has an info record,
    // with an empty dictionary.
    auto* empty = static_cast<const CFXMLElementInfo*>(
        CFXMLNodeGetInfoPtr(CFXMLTreeGetNode(CFTreeGetChildAtIndex(root, 0))));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isEmpty);
    EXPECT_EQ(CFDictionaryGetCount(empty->attributes), 0);
    // Child 1 is the text node, and the next check asks the document node; neither is an element,
    // so there is no info to give.
    EXPECT_EQ(CFXMLNodeGetInfoPtr(CFXMLTreeGetNode(CFTreeGetChildAtIndex(root, 1))), nullptr);
    EXPECT_EQ(CFXMLNodeGetInfoPtr(CFXMLTreeGetNode(tree)), nullptr);
    // Last, because info and empty point into data that belongs to the tree.
    CFRelease(tree);
}

} // namespace
