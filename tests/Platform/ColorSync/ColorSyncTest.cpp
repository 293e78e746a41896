/*
 * Exercises profile identifiers, opening, copying and creating profiles, and carrying a profile
 * inside a picture. The tests build profile bytes with TestProfiles, damage or pad them where
 * needed, and put them in a temporary folder or behind an access procedure. Results are mostly
 * judged by exact bytes and error codes, so a profile that is merely equivalent would not pass.
 */
#include "Platform/ColorSync/ColorSync.h"

#include "ColorSyncSupport.h"
#include "Platform/ColorSync/ProfileIdentifier.h"
#include "Platform/Core/Gestalt.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDPicComments.h"
#include "Platform/QuickDraw/QDPictures.h"

#include <algorithm>
#include <cstring>

namespace {

// Asks twice: a call without a buffer gives the size, and the second fills a buffer of that size.
std::vector<UInt8> Identifier(CMProfileRef prof) {
    UInt32 size = 0;
    EXPECT_EQ(CMCreateProfileIdentifier(prof, nullptr, &size), noErr);
    std::vector<UInt8> bytes(size);
    EXPECT_EQ(CMCreateProfileIdentifier(prof, bytes.data(), &size), noErr);
    return bytes;
}

UInt32 FolderMatches(std::span<const UInt8> identifier) {
    // Starts at 99, which no case expects, so a count the search left untouched cannot pass for an
    // answer.
    UInt32 count = 99;
    CMProfileSearchRef search = nullptr;
    EXPECT_EQ(CMProfileIdentifierFolderSearch(identifier, &count, &search), noErr);
    CMDisposeProfileSearch(search);
    return count;
}

TEST(ColorSyncTest, GestaltAnswersColorSyncTwoPointFive) {
    SInt32 version = 0;
    EXPECT_EQ(Gestalt(gestaltColorMatchingVersion, &version), noErr);
    // 592 is 0x250, read as 2.5; later versions pass as well.
    EXPECT_GE(version, 592);
}

// Identifiers are outside bytes (a project's "rpri", the preferences): every damaged form
// names no profile and nothing is read past them.
TEST(ColorSyncTest, IdentifiersNameTheInstalledProfileWithTheirProfileID) {
    TestProfiles::InstalledFolder folder;
    const auto path = folder.Install("sub/Named.icc", TestProfiles::Make({"Named"}));
    CMProfileRef prof = ColorSyncSupport::Open(path);
    const std::vector<UInt8> id = Identifier(prof);
    CMCloseProfile(prof);
    // The fixed fields are followed by the description alone, here the five letters of "Named"
    // without a terminator.
    ASSERT_EQ(id.size(), kCMIdentifierFixedSize + 5);
    EXPECT_EQ(id[0], 0);
    EXPECT_EQ(id[1], 1) << "version 1";
    EXPECT_EQ(std::string(id.end() - 5, id.end()), "Named");

    // Changes one byte in a fresh copy, so that the cases do not affect each other.
    auto changed = [&](size_t at, UInt8 value) {
        std::vector<UInt8> bytes = id;
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<UInt8> bytes;
        UInt32 matches;
    };
    // Byte 5 lies in the profile ID and byte 22 in the description's length. With five letters
    // present, a length of 6 runs one byte past the end, while 4 is valid and reads as "Name"
    // further down.
    const std::vector<Case> cases = {
        {"as made", id, 1},
        {"another profile ID", changed(5, UInt8(id[5] ^ 1)), 0},
        {"another version (the old platform's form)", changed(1, 2), 0},
        {"shorter than its fields", {id.begin(), id.begin() + 20}, 0},
        {"a description running past the bytes", changed(22, 6), 0},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        // Exactly as many bytes as the case has, so that a read past them is seen.
        auto owned = std::make_unique<UInt8[]>(c.bytes.size());
        std::copy(c.bytes.begin(), c.bytes.end(), owned.get());
        EXPECT_EQ(FolderMatches({owned.get(), c.bytes.size()}), c.matches) << c.what;
    }
    const auto fields = ProfileIdentifier::Read(changed(22, 4));
    ASSERT_TRUE(fields.has_value()) << "a shorter description than the bytes hold";
    EXPECT_EQ(fields->description, "Name");
}

// Serves a profile from memory through an access procedure and records the commands it receives.
// The location holds a pointer to this object, so the object must stay in place, neither copied
// nor moved, while the location is in use.
class ProfileBytes {
public:
    explicit ProfileBytes(std::vector<UInt8> bytes) : mBytes(std::move(bytes)) {
        mLocation.locType = cmProcedureBasedProfile;
        mLocation.u.procLoc.proc = &Access;
        mLocation.u.procLoc.refCon = this;
    }
    const CMProfileLocation& Location() const { return mLocation; }
    std::vector<SInt32> commands;

private:
    // Static, because the location takes a plain function pointer; the refCon leads back to the
    // object.
    static OSErr Access(SInt32 command, SInt32 offset, SInt32* size, void* data, void* refCon) {
        auto* self = static_cast<ProfileBytes*>(refCon);
        // Recorded before anything can fail, so that refused reads appear in the list too.
        self->commands.push_back(command);
        // Opening, closing and the other commands need no work on bytes already in memory.
        if (command != cmReadAccess) return noErr;
        // Negative values are ruled out before the casts, which would turn them into huge sizes. A
        // read ending exactly at the last byte is allowed; one byte more gives eofErr.
        if (offset < 0 || *size < 0 || size_t(offset) + size_t(*size) > self->mBytes.size())
            return eofErr;
        std::memcpy(data, self->mBytes.data() + offset, size_t(*size));
        return noErr;
    }
    std::vector<UInt8> mBytes;
    CMProfileLocation mLocation{};
};

// Bytes lcms2 refuses fail the open, from a file or from a procedure.
TEST(ColorSyncTest, RefusedProfilesFailToOpen) {
    TestProfiles::InstalledFolder folder;
    const std::vector<UInt8> good = TestProfiles::Make({"Good"});
    std::vector<UInt8> lying(good.begin(), good.begin() + 200); // its header says more
    std::vector<UInt8> damagedTags = good;
    // The tag count follows the 128-byte header, so the header itself stays intact in this case.
    std::memset(damagedTags.data() + 128, 0xFF, 4); // a tag count far beyond the bytes
    struct Case {
        const char* what;
        std::vector<UInt8> bytes;
        // The two ways of opening can fail differently. Bytes that end too early are a bad profile
        // when read from a file, but through the procedure the eofErr of the refused read comes
        // back.
        CMError file, procedure;
    };
    const std::vector<Case> cases = {
        {"a good profile", good, noErr, noErr},
        {"ten bytes", std::vector<UInt8>(10, 0x41), cmFatalProfileErr, eofErr},
        {"a header of zeros", std::vector<UInt8>(128, 0), cmFatalProfileErr, cmFatalProfileErr},
        {"cut short", lying, cmFatalProfileErr, eofErr},
        {"a tag table past the bytes", damagedTags, cmFatalProfileErr, cmFatalProfileErr},
    };
    for (const Case& c : cases) {
        const auto path = folder.Root() / "case.icc";
        TestProfiles::WriteFile(path, c.bytes);
        CMProfileRef prof = nullptr;
        const CMProfileLocation file = ColorSyncSupport::FileLocation(path);
        EXPECT_EQ(CMOpenProfile(&prof, &file), c.file) << c.what;
        if (prof != nullptr) CMCloseProfile(prof);

        ProfileBytes bytes(c.bytes);
        // Cleared because the handle from the file was closed above; otherwise a failed open could
        // lead to closing it twice.
        prof = nullptr;
        EXPECT_EQ(CMOpenProfile(&prof, &bytes.Location()), c.procedure) << c.what;
        if (prof != nullptr) CMCloseProfile(prof);
        // The accesses must be bracketed whether or not the open succeeded: begin and open first,
        // close and end last. The length is asserted first because the checks index from both
        // ends.
        ASSERT_GE(bytes.commands.size(), 3u);
        EXPECT_EQ(bytes.commands.front(), cmBeginAccess) << c.what;
        EXPECT_EQ(bytes.commands[1], cmOpenReadAccess) << c.what;
        EXPECT_EQ(bytes.commands.back(), cmEndAccess) << c.what;
        EXPECT_EQ(bytes.commands[bytes.commands.size() - 2], cmCloseAccess) << c.what;
    }
}

// A profile keeps the bytes it was read from, and copying it writes them unchanged.
TEST(ColorSyncTest, CopiesWriteTheBytesTheProfileWasReadFrom) {
    TestProfiles::InstalledFolder folder;
    std::vector<UInt8> bytes = TestProfiles::Make({"Kept"});
    bytes.resize(bytes.size() + 8, 0xAB); // padding lcms2 would not write again
    // The profile's first four bytes hold its size, high byte first. They have to include the
    // eight added bytes, so that the padding counts as part of the profile.
    bytes[0] = UInt8(bytes.size() >> 24), bytes[1] = UInt8(bytes.size() >> 16);
    bytes[2] = UInt8(bytes.size() >> 8), bytes[3] = UInt8(bytes.size());
    const auto from = folder.Root() / "from.icc";
    TestProfiles::WriteFile(from, bytes);
    TestProfiles::WriteFile(folder.Root() / "to.icc", {});
    CMProfileRef source = ColorSyncSupport::Open(from);
    CMProfileRef copy = nullptr;
    const CMProfileLocation to = ColorSyncSupport::FileLocation(folder.Root() / "to.icc");
    ASSERT_EQ(CMCopyProfile(&copy, &to, source), noErr);
    std::ifstream written(folder.Root() / "to.icc", std::ios::binary);
    const std::vector<UInt8> out{std::istreambuf_iterator<char>(written), {}};
    EXPECT_EQ(out, bytes);
    CMProfileLocation where{};
    CMGetProfileLocation(copy, &where);
    EXPECT_EQ(where.locType, cmFileBasedProfile);
    CMCloseProfile(copy);
    CMCloseProfile(source);

    // A new profile is written to its location at once and opens from there.
    TestProfiles::WriteFile(folder.Root() / "new.icc", {});
    const CMProfileLocation fresh = ColorSyncSupport::FileLocation(folder.Root() / "new.icc");
    CMProfileRef made = nullptr;
    ASSERT_EQ(CMNewProfile(&made, &fresh), noErr);
    CMProfileRef opened = ColorSyncSupport::Open(folder.Root() / "new.icc");
    ASSERT_NE(opened, nullptr);
    // Compares the bytes read back from the file with those the new profile holds in memory, while
    // both are still open.
    EXPECT_TRUE(std::ranges::equal(CMProfileBytes(opened), CMProfileBytes(made)));
    CMCloseProfile(opened);
    CMCloseProfile(made);
}

// The profile goes into the picture being recorded as comments of kind 224, which a picture's
// player passes over.
TEST(ColorSyncTest, AProfileCommentCarriesTheProfilesBytesThroughAPicture) {
    TestProfiles::InstalledFolder folder;
    std::vector<UInt8> bytes = TestProfiles::Make({"Embedded"});
    // Large enough to take three comments.
    bytes.resize(70000, 0x5A);
    // Writes the new size into the header, high byte first: 70000 is 0x00011170, stored as 00 01
    // 11 70.
    for (int i = 0; i < 4; ++i)
        bytes[size_t(i)] = UInt8(bytes.size() >> (24 - 8 * i));
    TestProfiles::WriteFile(folder.Root() / "big.icc", bytes);
    CMProfileRef prof = ColorSyncSupport::Open(folder.Root() / "big.icc");
    ASSERT_NE(prof, nullptr);

    const Rect frame{0, 0, 10, 10};
    TestWorld world(frame);
    PicHandle picture = OpenPicture(&frame);
    ASSERT_NE(picture, nullptr);
    // Has to come between opening and closing the picture, or the comments would not be recorded
    // in it.
    EXPECT_EQ(NCMUseProfileComment(prof, 0), noErr);
    // The caller's own comment marks where the profile's comments stop, and the end of this test
    // looks for it there.
    PicComment(cmEndProfile, 0, nullptr);
    RGBForeColor(&kRedRGB);
    PaintRect(&frame);
    ClosePicture();
    CMCloseProfile(prof);

    const auto* data = reinterpret_cast<const UInt8*>(*reinterpret_cast<Handle>(picture));
    const size_t size = size_t(GetHandleSize(reinterpret_cast<Handle>(picture)));
    // The opcode for a comment with data, 0x00A1, then the kind, 0x00E0, which is 224.
    const UInt8 longComment[] = {0x00, 0xA1, 0x00, 0xE0};
    const UInt8* at = std::search(data, data + size, longComment, longComment + 4);
    std::vector<UInt8> carried;
    std::vector<UInt32> selectors;
    while (at + 10 <= data + size && std::equal(longComment, longComment + 4, at)) {
        // Each record has two bytes of opcode, two of kind and two of length, then the data. The
        // length counts the four-byte selector that starts the data, so the profile's bytes run
        // from offset 10 to offset 6 plus the length.
        const size_t length = size_t((at[4] << 8) | at[5]);
        ASSERT_LE(at + 6 + length, data + size);
        selectors.push_back(UInt32((at[6] << 24) | (at[7] << 16) | (at[8] << 8) | at[9]));
        carried.insert(carried.end(), at + 10, at + 6 + length);
        // Data of odd length is followed by a padding byte, as opcodes start at even offsets: a
        // length of 5 moves on by 12.
        at += 6 + length + (length % 2);
    }
    EXPECT_EQ(selectors, (std::vector<UInt32>{cmBeginProfileSel, cmContinueProfileSel,
                                              cmContinueProfileSel, cmEndProfileSel}));
    EXPECT_EQ(carried, bytes);
    // The opcode for a comment without data, 0x00A0, then the kind, 0x00DD, which is 221.
    const UInt8 endScope[] = {0x00, 0xA0, 0x00, 0xDD};
    EXPECT_EQ(std::vector<UInt8>(at, at + 4), std::vector<UInt8>(endScope, endScope + 4))
        << "the caller's comment 221 follows";

    // Cleared first, so that the red found afterwards can only come from playing the picture.
    EraseRect(&frame);
    DrawPicture(picture, &frame);
    EXPECT_EQ(world.At(5, 5), 0xFF0000u) << "the player passed over the comments";
    KillPicture(picture);
}

} // namespace
