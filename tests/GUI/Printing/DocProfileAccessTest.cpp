// The storage of an embedded profile in a file's resource fork, and dialogs made from
// parameters.

#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Printing/MNewDialog.h"
#include "GUI/Printing/SDocProfileAccess.h"

#include "Platform/ColorSync/TestProfiles.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/Locations.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Copies profiles through SDocProfileAccess into the resource fork of a small project file and
// reads them back, then checks the errors for a missing fork, resource or file, and finally builds
// dialogs from an item list in memory. The project file starts with a data fork only, so the first
// copy has to create the rest. Stored reads the resource through the Resource Manager, not through
// the class under test, and is compared with the source profile's own bytes.
constexpr ResType kEmbedded = FourCC("rprf");

class DocProfileAccess : public ::testing::Test {
protected:
    void SetUp() override {
        TestProfiles::WriteFile(mFile, {'d', 'a', 't', 'a'});
        Location at;
        ASSERT_EQ(Locations::LocatePath(mFile.string(), at), noErr);
        at.FillSpec(mSpec);
    }

    MCMProfileRef Profile(const char* name) {
        // The name serves as both file name and description, so a longer name also makes a larger
        // profile.
        const std::filesystem::path path = mFolder.Root() / (std::string(name) + ".icc");
        TestProfiles::WriteFile(path, TestProfiles::Make({name}));
        CMProfileLocation location{};
        Location at;
        EXPECT_EQ(Locations::LocatePath(path.string(), at), noErr);
        location.locType = cmFileBasedProfile;
        at.FillSpec(location.u.fileLoc.spec);
        return MCMProfileRef(location, false);
    }

    // The resource's bytes as the file holds them; empty without it.
    std::vector<UInt8> Stored() {
        std::vector<UInt8> bytes;
        const SInt16 refNum = FSpOpenResFile(&mSpec, fsRdPerm);
        if (refNum == -1) return bytes;
        // Opening the file made it the current one, and Get1Resource looks only there, so a
        // resource of the same type in another open file cannot answer.
        if (Handle h = Get1Resource(kEmbedded, 128)) {
            const auto* p = reinterpret_cast<const UInt8*>(*h);
            bytes.assign(p, p + GetHandleSize(h));
        }
        // Closing the file releases its resources, so the bytes must be copied before this.
        CloseResFile(refNum);
        return bytes;
    }

    static std::vector<UInt8> Bytes(const MCMProfileRef& profile) {
        const std::span<const UInt8> bytes = CMProfileBytes(profile);
        return {bytes.begin(), bytes.end()};
    }

    TestProfiles::InstalledFolder mFolder;
    // Members are initialized in the order of their declaration, so mFolder has to stand before
    // the path made from it.
    std::filesystem::path mFile = mFolder.Root() / "Project.bm";
    FSSpec mSpec{};
};

TEST_F(DocProfileAccess, AProfileCopiedIntoAFileIsItsResourceAndReadsBack) {
    // Opening a resource file makes it current, so the access has to put the previous one back.
    const SInt16 current = CurResFile();
    const MCMProfileRef large = Profile("A profile with a longer description than the other");
    const MCMProfileRef small = Profile("Short");
    ASSERT_GT(Bytes(large).size(), Bytes(small).size());
    // The larger profile goes first: the second round must shrink the resource, and bytes left
    // over from the first would show in the comparison.
    for (const MCMProfileRef* source : {&large, &small}) {
        {
            // The inner scope closes the copy and its storage before Stored opens the file.
            SDocProfileAccess storage(mSpec, 128, kEmbedded);
            MCMProfileRef copy(storage.GetLocation(), *source);
            EXPECT_EQ(CurResFile(), current) << "the current resource file is kept";
        }
        EXPECT_EQ(Stored(), Bytes(*source)) << "created, or resized to the profile's size";
        SDocProfileAccess storage(mSpec, 128, kEmbedded);
        const MCMProfileRef back(storage.GetLocation(), false);
        EXPECT_EQ(Bytes(back), Bytes(*source));
    }
    std::ifstream data(mFile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(data), {}), "data") << "data fork";
}

TEST_F(DocProfileAccess, OperationsWithoutTheirForkOrFileFail) {
    SDocProfileAccess storage(mSpec, 128, kEmbedded);
    // Nothing has been opened yet, so there is no fork to close or abandon.
    EXPECT_EQ(storage.OnCloseAccess(), paramErr);
    EXPECT_EQ(storage.OnAbortWriteAccess(), paramErr);
    // A file without a resource fork, as the Resource Manager answers for it.
    EXPECT_THROWS_CODE(MCMProfileRef(storage.GetLocation(), false), eofErr);

    // A fork without the resource: the fork the open opened is closed again.
    FSpCreateResFile(&mSpec, FourCC("BMrk"), FourCC("BMpj"), 0);
    ASSERT_EQ(ResError(), noErr);
    EXPECT_THROWS_CODE(MCMProfileRef(storage.GetLocation(), false), resNotFound);
    // Had the failed open left its fork open, this close would find it and succeed.
    EXPECT_EQ(storage.OnCloseAccess(), paramErr);

    FSSpec missing = mSpec;
    // Byte 0 is the length, so this changes the first letter: "Xroject.bm" has the same length but
    // does not exist.
    missing.name[1] = 'X';
    SDocProfileAccess nowhere(missing, 128, kEmbedded);
    EXPECT_EQ(nowhere.OnCreateNewAccess(), fnfErr);
    EXPECT_THROWS_CODE(MCMProfileRef(nowhere.GetLocation(), Profile("Any")), fnfErr);

    SDocProfileAccess noDocument(static_cast<SQuilloryDoc*>(nullptr), 128, kEmbedded);
    FSSpec spec;
    EXPECT_TRUE(noDocument.GetFileSpec(spec)) << "the stored specification";
}

TEST(NewDialog, ADialogFromParametersHoldsTheItemsOfItsList) {
    // Two items: an OK button and a static text.
    const UInt8 list[] = {0, 1, 0, 0, 0, 0,  0, 60, 0, 10, 0, 80,  0, 70, 4,   2,   'O', 'K',
                          0, 0, 0, 0, 0, 10, 0, 10, 0, 30, 0, 200, 8, 3,  'Y', 'e', 's', 0};
    Handle items = nullptr;
    // PtrToHand copies the array into a new handle, which belongs to the test.
    ASSERT_EQ(PtrToHand(list, &items, sizeof list), noErr);
    const Rect bounds{100, 100, 200, 320};
    // Both kinds of dialog are made from the same handle, so the first must leave it usable for
    // the second.
    for (Boolean colour : {false, true}) {
        MNewDialog dialog(bounds, items, reinterpret_cast<ConstStr255Param>("\x05Print"), false, 0,
                          kWindowInFront, false, colour);
        EXPECT_EQ(dialog.CountItems(), 2);
        EXPECT_EQ(MDialog::LookupRef(dialog.GetDialog()), &dialog);
    }
    // Both dialogs are destroyed by now, and the handle still has its full size, so the test can
    // dispose of it once.
    EXPECT_EQ(GetHandleSize(items), Size(sizeof list)) << "the list stays the caller's";
    DisposeHandle(items);
    // Without an item list the constructor throws instead of making an empty dialog.
    EXPECT_THROWS_CODE(MNewDialog(bounds, nullptr, nullptr, false, 0, kWindowInFront, false, false),
                       err_NilPointer);
}

} // namespace
