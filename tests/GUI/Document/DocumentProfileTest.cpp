// The colour profile a project file's fork gives its document, and what a save writes back,
// over files the tests write and read back through the sidecar by fontTools' resource reader:
// a named profile ("rpri" 128) found among the installed ones, an embedded one ("rprf" 128),
// damaged or foreign bytes, and without colour management the two resources copied unchanged.
// Also a file without a resource fork, which a save gives one with its own creator and type.

#include "DocumentTestSupport.h"

#include "Platform/ColorSync/ColorSync.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/Gestalt.h"
#include "Platform/Files/FileFaults.h"
#include "Platform/Files/Files.h"
#include "Platform/Resources/MacResources.h"
#include "Support/CaseNames.h"
#include "Support/DebianPython.h"

#include <map>
#include <optional>
#include <sstream>

namespace {

using namespace DocumentTest;
using DebianPython::Hex;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;

constexpr ResType kIdentifier = FourCC("rpri");
constexpr ResType kEmbedded = FourCC("rprf");

// The sidecar as fontTools reads it: the Finder type and creator, then one line per resource
// of the fork, its type, ID and data in hex; "no fork" without one, nothing more for an empty
// one.
constexpr const char* kSidecarListing = R"(
import io, struct, sys
from fontTools.misc.macRes import ResourceReader
data = open(sys.argv[1], 'rb').read()
count, = struct.unpack('>H', data[24:26])
entries = {}
for i in range(count):
    kind, offset, length = struct.unpack('>III', data[26 + 12 * i:38 + 12 * i])
    entries[kind] = data[offset:offset + length]
info = entries.get(9, b'\0' * 8)
print(info[0:4].decode('mac_roman'), info[4:8].decode('mac_roman'))
fork = entries.get(2, b'')
if not fork:
    print('no fork')
elif struct.unpack('>H', fork[struct.unpack('>I', fork[4:8])[0] + 28:][:2])[0] == 0xFFFF:
    pass  # a map without types, which fontTools does not read
else:
    reader = ResourceReader(io.BytesIO(fork))
    for kind in sorted(reader.keys()):
        for res in reader[kind]:
            print(kind, res.id, res.data.hex())
)";

// The lines of the listing, keyed by their type and ID ("rprf 128"), the first line as "info".
std::map<std::string, std::string> Listing(const fs::path& sidecar) {
    std::map<std::string, std::string> lines;
    std::istringstream out(DebianPython::Output(kSidecarListing, ReadFile(sidecar)));
    std::string line;
    std::getline(out, line);
    lines["info"] = line;
    while (std::getline(out, line)) {
        const size_t second = line.find(' ', line.find(' ') + 1);
        lines[line.substr(0, second)] = second == std::string::npos ? "" : line.substr(second + 1);
    }
    return lines;
}

std::string Text(std::span<const UInt8> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A profile of its own: the system profile's bytes with another device manufacturer, so that
// its profile ID (the bytes' digest) is its own.
std::string ProfileBytes(const char manufacturer[5]) {
    CMProfileRef system = nullptr;
    EXPECT_EQ(CMGetSystemProfile(&system), noErr);
    std::string bytes = Text(CMProfileBytes(system));
    CMCloseProfile(system);
    EXPECT_GT(bytes.size(), 128u);
    bytes.replace(48, 4, manufacturer);
    std::fill(bytes.begin() + 84, bytes.begin() + 100, '\0');
    return bytes;
}

std::string BytesOf(CMProfileRef profile) {
    return profile != nullptr ? Text(CMProfileBytes(profile)) : "";
}

void Put(const MFileSpec& file, ResType type, const std::string& bytes) {
    MResFile fork(file, fsRdWrPerm);
    ASSERT_NE(fork.GetRefNum(), -1);
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    fork.AddOrReplaceResource(h, type, 128, nullptr);
}

class DocumentProfile : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mInstalled = ProfileBytes("TstA");
        mEmbedded = ProfileBytes("TstB");
        mOther = ProfileBytes("TstC");
        const fs::path folder = Home() / ".local" / "share" / "icc";
        fs::create_directories(folder);
        WriteFile(folder / "Installed.icc", mInstalled);
        mIdentifier = IdentifierOf(folder / "Installed.icc");
    }
    void TearDown() override {
        GestaltTesting::SetColorMatchingVersion(gestaltColorSync25);
        DocumentFixture::TearDown();
    }
    // The identifier of the profile file, as the platform makes it.
    std::string IdentifierOf(const fs::path& path) {
        CMProfileLocation location{};
        location.locType = cmFileBasedProfile;
        location.u.fileLoc.spec = In(path.parent_path(), path.filename().string());
        CMProfileRef profile = nullptr;
        EXPECT_EQ(CMOpenProfile(&profile, &location), noErr);
        UInt32 size = 0;
        EXPECT_EQ(CMCreateProfileIdentifier(profile, nullptr, &size), noErr);
        std::string identifier(size, '\0');
        EXPECT_EQ(CMCreateProfileIdentifier(profile, identifier.data(), &size), noErr);
        CMCloseProfile(profile);
        return identifier;
    }
    static CMProfileRef ProfileOf(SQuilloryDoc& doc) {
        HORef<MCMProfileRef> profile = doc.GetPane()->Model()->GetProfile();
        return profile != nullptr ? CMProfileRef(*profile) : nullptr;
    }
    static bool Embedding(SQuilloryDoc& doc) {
        return doc.GetPane()->Model()->GetProfileEmbedding();
    }
    std::string SystemBytes() {
        CMProfileRef system = nullptr;
        EXPECT_EQ(CMGetSystemProfile(&system), noErr);
        std::string bytes = BytesOf(system);
        CMCloseProfile(system);
        return bytes;
    }

    std::string mInstalled, mEmbedded, mOther, mIdentifier;
};

// What the fork holds, and which profile the document takes: "installed", "embedded",
// "system" or "none".
struct LoadCase {
    const char* what;
    int identifier;      // -1 none, 0 the installed profile's, n > 0 its first n bytes
    const char* foreign; // else these bytes as the identifier
    bool embedded;
    const char* loads;
    bool embedding;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.what;
}

class DocumentProfileLoad : public DocumentProfile,
                            public ::testing::WithParamInterface<LoadCase> {};

TEST_P(DocumentProfileLoad, TheForkGivesTheModelItsProfile) {
    const LoadCase& c = GetParam();
    const MFileSpec file = SaveSign("Profiled.psn", 1);
    if (c.foreign != nullptr)
        Put(file, kIdentifier, c.foreign);
    else if (c.identifier == 0)
        Put(file, kIdentifier, mIdentifier);
    else if (c.identifier > 0)
        Put(file, kIdentifier, mIdentifier.substr(0, size_t(c.identifier)));
    if (c.embedded) Put(file, kEmbedded, mEmbedded);
    SQuilloryDoc& doc = *Open(file);
    const std::map<std::string, std::string> expected = {{"installed", mInstalled},
                                                         {"embedded", mEmbedded},
                                                         {"system", SystemBytes()},
                                                         {"none", ""}};
    EXPECT_EQ(Hex(BytesOf(ProfileOf(doc))), Hex(expected.at(c.loads)));
    EXPECT_EQ(Embedding(doc), c.embedding);
}

// An identifier of our version cut short is damaged: no profile, also beside an embedded one.
// One of another form names no installed profile: the system profile.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentProfileLoad,
    ::testing::Values(LoadCase{"named and embedded", 0, nullptr, true, "installed", false},
                      LoadCase{"named", 0, nullptr, false, "installed", false},
                      LoadCase{"embedded", -1, nullptr, true, "embedded", true},
                      LoadCase{"neither", -1, nullptr, false, "none", false},
                      LoadCase{"identifier cut within its fields", 10, nullptr, true, "none",
                               false},
                      LoadCase{"identifier cut before its description", int(kCMIdentifierFixedSize),
                               nullptr, false, "none", false},
                      LoadCase{"identifier of one byte", 1, nullptr, false, "none", false},
                      LoadCase{"identifier of another form", -1, "\x02\x02 of the old platform's",
                               false, "system", false}),
    DescribedCaseName());

TEST_F(DocumentProfile, AnEmbeddedProfileTheLibraryRefusesLeavesNone) {
    const MFileSpec file = SaveSign("Refused.psn", 1);
    Put(file, kEmbedded, std::string(200, '\x07'));
    SQuilloryDoc& doc = *Open(file);
    EXPECT_EQ(ProfileOf(doc), nullptr);
    EXPECT_FALSE(Embedding(doc));
}

// Saved onto itself, an embedded profile is in the file already: the save writes none (the
// fork's "rprf", changed behind the document's back, stays as it is and is read again). Saved
// under a new name, the profile's bytes go into the new file unchanged.
TEST_F(DocumentProfile, AnEmbeddedProfileIsCopiedOnlyIntoAnotherFile) {
    const MFileSpec file = SaveSign("Embedded.psn", 1);
    Put(file, kEmbedded, mEmbedded);
    SQuilloryDoc& doc = *Open(file);
    ASSERT_TRUE(Embedding(doc));
    Put(file, kEmbedded, mOther);
    doc.DoSave();
    EXPECT_EQ(Listing(Work() / "._Embedded.psn")["rprf 128"], Hex(mOther));
    EXPECT_EQ(Hex(BytesOf(ProfileOf(doc))), Hex(mOther)) << "read again after the save";

    const MFileSpec copy = In(Work(), "Copy.psn");
    doc.DoSaveInSpec(copy);
    const auto listing = Listing(Work() / "._Copy.psn");
    EXPECT_EQ(listing.at("rprf 128"), Hex(mOther));
    EXPECT_EQ(listing.count("rpri 128"), 0u);
}

// A profile that cannot be written into the fork does not fail the save that wrote the
// project.
TEST_F(DocumentProfile, AProfileThatCannotBeWrittenLeavesTheSaveDone) {
    const MFileSpec file = SaveSign("Embedded.psn", 1);
    Put(file, kEmbedded, mEmbedded);
    const MFileSpec copy = SaveSign("Copy.psn", 2);
    SQuilloryDoc& doc = *Open(file);
    ASSERT_TRUE(Embedding(doc));
    EditShape(doc, {0x1234, 0, 0});
    {
        FileFaults::Armed armed(
            {FileFaults::Step::ResourceFork, (Work() / "Copy").string(), dskFulErr});
        doc.DoSaveInSpec(copy);
    }
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(StartRed(**std::next(Read(copy)->Panel()->GetSiteList().begin(), 3)), 0x1234);
    EXPECT_EQ(Listing(Work() / "._Copy.psn").count("rprf 128"), 0u);
}

TEST_F(DocumentProfile, ANamedProfileIsSavedAsItsIdentifier) {
    const MFileSpec file = SaveSign("Named.psn", 1);
    Put(file, kIdentifier, mIdentifier);
    SQuilloryDoc& doc = *Open(file);
    const MFileSpec copy = In(Work(), "Copy.psn");
    doc.DoSaveInSpec(copy);
    const auto listing = Listing(Work() / "._Copy.psn");
    EXPECT_EQ(listing.at("rpri 128"), Hex(mIdentifier));
    EXPECT_EQ(listing.count("rprf 128"), 0u);
}

// Without colour management the document remembers its file, and a save into another file
// copies both resources unchanged; into its own file, or from a file that went away, nothing.
TEST_F(DocumentProfile, WithoutColourManagementTheResourcesAreCopiedUnchanged) {
    GestaltTesting::SetColorMatchingVersion(0);
    const MFileSpec file = SaveSign("Plain.psn", 1);
    const std::string foreign(30, '\x03');
    Put(file, kIdentifier, foreign);
    Put(file, kEmbedded, mEmbedded);
    SQuilloryDoc& doc = *Open(file);
    EXPECT_EQ(ProfileOf(doc), nullptr);
    doc.DoSaveInSpec(In(Work(), "Copy.psn"));
    auto listing = Listing(Work() / "._Copy.psn");
    EXPECT_EQ(listing["rpri 128"], Hex(foreign));
    EXPECT_EQ(listing["rprf 128"], Hex(mEmbedded));

    doc.DoSave();
    listing = Listing(Work() / "._Plain.psn");
    EXPECT_EQ(listing["rpri 128"], Hex(foreign));

    fs::remove(Work() / "Plain.psn");
    fs::remove(Work() / "._Plain.psn");
    doc.DoSaveInSpec(In(Work(), "Later.psn"));
    listing = Listing(Work() / "._Later.psn");
    EXPECT_EQ(listing.count("rpri 128"), 0u);
    EXPECT_EQ(listing.count("rprf 128"), 0u);
}

// A file without a resource fork gets an empty one with the file's own type and creator, as a
// save makes sure before it writes the fork; a fork there already is kept.
TEST_F(DocumentProfile, AFileWithoutAForkGetsOneWithItsOwnTypeAndCreator) {
    const MFileSpec file = In(Work(), "Bare.psn");
    WriteFile(Work() / "Bare.psn", "");
    FInfo info{};
    info.fdType = FourCC("BMSN");
    info.fdCreator = FourCC("Test");
    ASSERT_EQ(FSpSetFInfo(&file, &info), noErr);
    ASSERT_EQ(Listing(Work() / "._Bare.psn")["info"], "BMSN Test");
    ASSERT_EQ(Listing(Work() / "._Bare.psn").count("no fork"), 1u);
    CreateResourceFork(file);
    auto listing = Listing(Work() / "._Bare.psn");
    EXPECT_EQ(listing["info"], "BMSN Test");
    EXPECT_EQ(listing.count("no fork"), 0u);
    EXPECT_EQ(listing.size(), 1u) << "an empty fork";

    Put(file, kEmbedded, mEmbedded);
    CreateResourceFork(file);
    EXPECT_EQ(Listing(Work() / "._Bare.psn")["rprf 128"], Hex(mEmbedded)) << "a fork is kept";
}

} // namespace
