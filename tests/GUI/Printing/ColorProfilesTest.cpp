// The colour profile wrappers over a temporary ICC folder: identifiers, counted references,
// elements, the access callback, the iteration of the installed profiles and the profile menu.

#include "GUI/Printing/MCMProfileAccess.h"
#include "GUI/Printing/MCMProfileIterate.h"
#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Printing/MCMProfileSearchRef.h"
#include "GUI/Printing/SProfileMenuBuilder.h"

#include "Platform/ColorSync/TestProfiles.h"
#include "Platform/Core/Gestalt.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Locations.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Exercises the profile wrappers on a temporary folder that the fixture fills for each test with
// installed, misnamed and broken profiles. Paths become file locations, from which profiles are
// opened, and the checks compare descriptions, identifiers and reference counts. Later tests
// script an access object, collect the names an iteration hands over, and let a builder fill a
// popup from the same iteration. The reported ColorSync version is shared state, so the fixture
// sets it back after each test.
CMProfileLocation FileLocation(const std::filesystem::path& path) {
    CMProfileLocation location{};
    Location at;
    // EXPECT and not ASSERT, which returns without a value and so does not compile in a function
    // with a result.
    EXPECT_EQ(Locations::LocatePath(path.string(), at), noErr) << path;
    location.locType = cmFileBasedProfile;
    at.FillSpec(location.u.fileLoc.spec);
    return location;
}

std::string Description(const MCMProfileRef& profile) {
    Str255 name{};
    ScriptCode script = -1;
    profile.GetDescription(name, script);
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

std::vector<UInt8> Identifier(const MCMProfileRef& profile) {
    UInt32 size = profile.GetIdentifierSize();
    std::vector<UInt8> bytes(size);
    // The buffer is made to the size asked for beforehand, and the check after the call requires
    // that the size still agrees with it.
    profile.CreateIdentifier(size, bytes.data());
    EXPECT_EQ(size, bytes.size());
    return bytes;
}

// Takes the bare reference, since a wrapper made just for counting could add a count of its own.
SInt32 Count(CMProfileRef profile) {
    SInt32 count = 0;
    EXPECT_EQ(CMGetProfileRefCount(profile, &count), noErr);
    return count;
}

// Three installed profiles, one in a subfolder and one of the printer class, beside files that
// are not installed profiles.
class ColorProfiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a class Make gives 'mntr', the display class; the search by class relies on it
        // to find Beta and Gamma but not Alpha.
        mFolder.Install("Beta.icc", TestProfiles::Make({"Beta"}));
        mFolder.Install("Printers/Alpha.icm", TestProfiles::Make({"Alpha", FourCC("prtr")}));
        mFolder.Install("Gamma.ICC", TestProfiles::Make({"Gamma"}));
        // A complete profile under the wrong extension, so only its file name keeps it out.
        mFolder.Install("Notes.txt", TestProfiles::Make({"Not a profile's name"}));
        // The opposite case: the extension fits, but 300 equal bytes are no profile.
        mFolder.Install("Broken.icc", std::vector<UInt8>(300, 0x55));
        // Lies beside the searched folder, so it can be opened by path but is not among the
        // installed profiles.
        mOutside = mFolder.Root() / "Outside.icc";
        TestProfiles::WriteFile(mOutside, TestProfiles::Make({"Outside"}));
    }
    // The iteration test changes the version, and a failed assertion there must not carry it into
    // the next test.
    void TearDown() override { GestaltTesting::SetColorMatchingVersion(gestaltColorSync25); }

    MCMProfileRef Opened(const std::filesystem::path& path) {
        return MCMProfileRef(FileLocation(path), false);
    }

    TestProfiles::InstalledFolder mFolder;
    std::filesystem::path mOutside;
};

TEST_F(ColorProfiles, AnIdentifierNamesItsInstalledProfileElseTheSystemProfile) {
    const std::string system = Description(MCMProfileRef());
    MCMProfileRef outside = Opened(mOutside);
    std::vector<UInt8> oldForm(120, 0x20);
    oldForm[0] = 0, oldForm[1] = 2;
    struct Case {
        const char* what;
        std::vector<UInt8> identifier;
        std::string found;
    };
    // Only the first two identifiers belong to installed profiles. The others, unresolved or
    // unreadable, give the system profile instead of an exception.
    const std::vector<Case> cases = {
        {"installed", Identifier(Opened(mFolder.Icc() / "Beta.icc")), "Beta"},
        {"installed in a subfolder", Identifier(Opened(mFolder.Icc() / "Printers/Alpha.icm")),
         "Alpha"},
        {"not installed", Identifier(outside), system},
        {"the old platform's form", oldForm, system},
        {"shorter than its fields", {0, 1, 2, 3}, system},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Description(MCMProfileRef(c.identifier, 0, nullptr)), c.found) << c.what;

    // The second entry is borrowed from the wrapper, which closes it; the first is filled by hand
    // and has to be closed by hand below.
    CMProfileRef list[] = {nullptr, outside};
    ASSERT_EQ(CMGetSystemProfile(&list[0]), noErr);
    // The same identifier gave the system profile above, where no list was passed.
    EXPECT_EQ(Description(MCMProfileRef(Identifier(outside), 2, list)), "Outside")
        << "found in the list";
    // A count of 1 offers only the system profile, so the search goes on to the installed ones.
    EXPECT_EQ(Description(MCMProfileRef(Identifier(Opened(mFolder.Icc() / "Gamma.ICC")), 1, list)),
              "Gamma")
        << "not in the list, installed";
    CMCloseProfile(list[0]);
}

TEST_F(ColorProfiles, CopiesAndAssignmentsEachHoldOneCount) {
    CMProfileRef profile = nullptr;
    const CMProfileLocation location = FileLocation(mOutside);
    // The test keeps this one count to the end, so the reference stays valid for counting after
    // the wrappers are gone.
    ASSERT_EQ(CMOpenProfile(&profile, &location), noErr);
    {
        MCMProfileRef cloned(profile, true);
        EXPECT_EQ(Count(profile), 2);
        {
            MCMProfileRef copy(cloned);
            MCMProfileRef assigned;
            assigned = copy;
            // One count each for the test, cloned, copy and assigned. The profile that assigned
            // held from its default construction is another one and does not count here.
            EXPECT_EQ(Count(profile), 4);
            // The alias brings the same object to both sides without the warning some compilers
            // give for a plain self-assignment.
            auto& self = assigned;
            assigned = self;
            EXPECT_EQ(Count(profile), 4) << "assignment to itself changes nothing";
            EXPECT_EQ(static_cast<CMProfileRef>(assigned), profile);
        }
        EXPECT_EQ(Count(profile), 2) << "destroying both copies closed the profile twice";
        // A null reference may be wrapped even when cloning is asked for, and stays null.
        MCMProfileRef none(nullptr, true);
        EXPECT_EQ(static_cast<CMProfileRef>(none), nullptr);
    }
    EXPECT_EQ(Count(profile), 1);
    CMCloseProfile(profile);
}

TEST_F(ColorProfiles, TheElementIteratorVisitsEachElementThenEqualsTheEnd) {
    TestProfiles::WriteFile(mFolder.Root() / "Three.icc", TestProfiles::ThreeTags());
    MCMProfileRef profile = Opened(mFolder.Root() / "Three.icc");
    EXPECT_EQ(profile.CountElements(), 3u);
    const MCMProfileRef::ElementIterator end(profile);
    MCMProfileRef::ElementIterator it(profile);
    std::vector<UInt32> indices;
    std::vector<OSType> tags;
    // A new iterator stands before the first element, so it is advanced once before the first
    // comparison; indices then run from 1 to 3.
    for (++it; it != end; ++it) {
        indices.push_back(it.Index());
        tags.push_back(it.Tag());
        // ICC element data opens with a four-byte type and four reserved bytes, so an element with
        // any content is longer than 8.
        EXPECT_GT(it.Size(), 8u);
        // Ends the test if the iterator runs past the end without ever equalling it.
        ASSERT_LE(indices.size(), 3u);
    }
    EXPECT_EQ(indices, (std::vector<UInt32>{1, 2, 3}));
    EXPECT_EQ(tags, (std::vector<OSType>{FourCC("desc"), FourCC("wtpt"), FourCC("cprt")}));
    EXPECT_TRUE(it == end);
    OSType tag;
    UInt32 size;
    Boolean shared;
    EXPECT_THROWS_CODE(profile.GetIndElementInfo(4, tag, size, shared), cmIndexRangeErr);
}

TEST_F(ColorProfiles, ASearchByClassFindsItsProfilesAndItsIteratorVisitsThem) {
    CMSearchRecord record{};
    record.profileClass = FourCC("mntr");
    // The mask says which fields of the record are compared; the zeroed ones are ignored.
    record.searchMask = cmMatchProfileClass;
    MCMProfileSearchRef search(record, nullptr);
    ASSERT_EQ(search.GetCount(), 2u);
    const MCMProfileSearchRef::iterator end(search);
    MCMProfileSearchRef::iterator it(search);
    std::vector<std::string> found;
    // As with the elements, the first step leads onto the first profile. The bound of three names
    // ends the loop should the end be missed.
    for (++it; it != end && found.size() < 3; ++it)
        found.push_back(Description(*it));
    EXPECT_EQ(found, (std::vector<std::string>{"Beta", "Gamma"}));
    FSSpec spec{};
    // Indices start at 1, so 2 is Gamma. The specification gives the file's name, not the
    // profile's description.
    search.GetIndFileSpec(spec, 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]), "Gamma.ICC");
    EXPECT_THROWS_CODE(search.GetIndProfile(3), cmIndexRangeErr);
}

// An access whose operations answer what the test sets, or throw it.
class ScriptedAccess : public MCMProfileAccess {
public:
    std::function<OSErr()> open = [] { return OSErr(noErr); };
    OSErr OnBeginAccess() override { return noErr; }
    OSErr OnCreateNewAccess() override { return noErr; }
    OSErr OnOpenReadAccess() override { return open(); }
    OSErr OnOpenWriteAccess(SInt32) override { return noErr; }
    OSErr OnReadAccess(SInt32, SInt32, void*) override { return noErr; }
    OSErr OnWriteAccess(SInt32, SInt32, const void*) override { return noErr; }
    OSErr OnCloseAccess() override { return noErr; }
    OSErr OnAbortWriteAccess() override { return noErr; }
    OSErr OnEndAccess() override { return noErr; }
};

TEST_F(ColorProfiles, TheAccessCallbackTurnsCommandsAndExceptionsIntoResults) {
    ScriptedAccess access;
    const CMProfileLocation& location = access.GetLocation();
    EXPECT_EQ(location.locType, cmProcedureBasedProfile);
    // The location carries the object itself as the callback's reference, which is how the static
    // procedure finds its way back to the overrides.
    EXPECT_EQ(location.u.procLoc.refCon, &access);
    SInt32 size = 0;
    auto call = [&](SInt32 command, void* object) {
        return MCMProfileAccess::CMProfileAccessProc(command, 0, &size, nullptr, object);
    };
    // With a valid object an unknown command is a parameter error; without an object, even a known
    // command reports an invalid location.
    EXPECT_EQ(call(10, &access), paramErr);
    EXPECT_EQ(call(cmOpenReadAccess, nullptr), cmInvalidProfileLocation);
    struct Case {
        const char* what;
        std::function<OSErr()> open;
        OSErr result;
    };
    // An integer thrown is cut to the 16 bits of an OSErr: 0x1FFCE keeps 0xFFCE, which is -50. An
    // exception of unknown type becomes an invalid location, and none leaves the callback.
    const std::vector<Case> cases = {
        {"a result", [] { return OSErr(eofErr); }, eofErr},
        {"a framework exception", []() -> OSErr { LException::Throw(ioErr); }, ioErr},
        {"an integer", []() -> OSErr { throw 0x1FFCE; }, OSErr(0xFFCE)},
        {"anything else", []() -> OSErr { throw std::runtime_error("no"); },
         cmInvalidProfileLocation},
    };
    for (const Case& c : cases) {
        access.open = c.open;
        EXPECT_EQ(call(cmOpenReadAccess, &access), c.result) << c.what;
    }
}

// Collects the names and classes the iteration hands over.
class Collector : public MCMProfileIterate {
public:
    OSErr OnProfileIterate(CMProfileIterateData& data) override {
        names.emplace_back(reinterpret_cast<const char*>(data.name + 1), data.name[0]);
        EXPECT_EQ(data.dataVersion, cmProfileIterateDataVersion1);
        EXPECT_EQ(data.location.locType, cmFileBasedProfile);
        // The name is added first, so the size is at least 1 here and a stopAfter of 0 never stops
        // the iteration.
        return names.size() == stopAfter ? OSErr(-1) : OSErr(noErr);
    }
    std::vector<std::string> names;
    size_t stopAfter = 0;
};

TEST_F(ColorProfiles, TheIterationVisitsEveryInstalledProfileOnce) {
    // Alpha comes last because its path starts with "Printers/", which sorts after "Beta.icc" and
    // "Gamma.ICC".
    const std::vector<std::string> installed = {"Beta", "Gamma", "Alpha"}; // by path
    struct Case {
        SInt32 version;
        std::vector<std::string> names;
        UInt32 count;
    };
    // Versions 2.5 and 2.4 visit the same profiles but report different counts; the oldest version
    // and a missing ColorSync visit none.
    for (const Case& c : {Case{gestaltColorSync25, installed, 3}, Case{0x0240, installed, 0},
                          Case{0x0100, {}, 0}, Case{0, {}, 0}}) {
        GestaltTesting::SetColorMatchingVersion(c.version);
        Collector collector;
        // Starting at 99 shows that the count is written for each version, even where nothing is
        // visited.
        UInt32 seed = 7, count = 99;
        collector.IterateColorSyncFolder(seed, count);
        EXPECT_EQ(collector.names, c.names) << std::hex << c.version;
        EXPECT_EQ(count, c.count) << "profiles the search left in, or those visited";
    }
    GestaltTesting::SetColorMatchingVersion(gestaltColorSync25);
    Collector stopping;
    stopping.stopAfter = 1;
    UInt32 seed = 0, count = 0;
    // A result other than noErr from the override ends the iteration and comes out as an exception
    // with that code, after one name.
    EXPECT_THROWS_CODE(stopping.IterateColorSyncFolder(seed, count), -1);
    EXPECT_EQ(stopping.names.size(), 1u);
}

// A popup's menu with one item of its own.
class TestPopup : public LControl, public LMenuController {
public:
    // LControl is the first base and so already built when LMenuController receives its reference;
    // with the bases swapped it would get an object not yet constructed.
    TestPopup()
        : LControl(SPaneInfo{}, 0, 0, 0, 0), LMenuController(static_cast<LControl&>(*this)) {
        MenuRef menu = NewMenu(300, reinterpret_cast<ConstStr255Param>("\x08Profiles"));
        ::AppendMenuItemText(menu, reinterpret_cast<ConstStr255Param>("\x04None"));
        SetMacMenuH(menu, true);
        SetMenuMinMax();
    }
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        // Menu items count from 1, so the last index equals the number of items.
        for (SInt16 i = 1; i <= CountMenuItems(GetMacMenuH()); ++i) {
            Str255 text{};
            GetMenuItemText(GetMacMenuH(), MenuItemIndex(i), text);
            items.emplace_back(reinterpret_cast<const char*>(text + 1), text[0]);
        }
        return items;
    }
};

TEST_F(ColorProfiles, AProfileMenuListsTheProfilesOfItsClassAndChecksTheCurrentOne) {
    const MCMProfileRef current = Opened(mFolder.Icc() / "Gamma.ICC");
    struct Case {
        OSType profileClass;
        std::vector<std::string> items;
        SInt16 checked;
    };
    // Class 0 lets every profile in, and Gamma becomes item 3. Among printer profiles the current
    // one is missing, so item 1 stays checked.
    for (const Case& c : {Case{0, {"None", "Beta", "Gamma", "Alpha"}, 3},
                          Case{FourCC("prtr"), {"None", "Alpha"}, 1}}) {
        TestPopup popup;
        popup.SetCurrentMenuItem(1);
        TArray<CMProfileLocation> locations;
        SProfileMenuBuilder builder(popup, locations, &current, c.profileClass);
        // The menu already has "None", and one entry is added for it so that a location's index
        // equals its item's index.
        EXPECT_EQ(locations.GetCount(), 1u) << "padded to the menu's items";
        UInt32 seed = 0, count = 0;
        builder.IterateColorSyncFolder(seed, count);
        EXPECT_EQ(popup.Items(), c.items);
        EXPECT_EQ(locations.GetCount(), c.items.size());
        EXPECT_EQ(popup.GetCurrentMenuItem(), c.checked);
        CMProfileLocation first{};
        locations.FetchItemAt(1, first);
        // The entry for "None" names no profile, and the iteration must leave it that way.
        EXPECT_EQ(first.locType, cmNoProfileBase);
    }
}

} // namespace
