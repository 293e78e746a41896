// The recent documents: which files the list keeps, the submenu built from it, the command
// status and choice of its items, and the list kept in the preferences file and restored,
// stored lists that are cut short or damaged included.

#include "GUI/FileCommands/RecentDocuments/SSavedRecentDocMenu.h"

#include "Platform/Core/LException.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::PStr;
using ToolboxFileTest::WriteFile;

constexpr ResIDT kMenuID = 148;
constexpr CommandT kRecent = 1134;

// The list as stored, from its parts.
std::string Stored(UInt32 count, const std::vector<std::string>& records) {
    std::string bytes;
    auto word = [&bytes](UInt32 value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(char(value >> shift));
    };
    word(count);
    for (const std::string& record : records) {
        word(UInt32(record.size()));
        bytes += record;
    }
    return bytes;
}

// Records the files a chosen item opens.
class RecordingMenu : public SSavedRecentDocMenu {
public:
    using SSavedRecentDocMenu::SSavedRecentDocMenu;
    void HandleSelectedFSSpec(const FSSpec& file) override { opened.push_back(file); }
    void Send(MessageT message, void* param) { Execute(message, param); }
    std::vector<FSSpec> opened;
};

class RecentDocumentsTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        mMenu = NewMenu(kMenuID, PStr("Open Recent"));
        InsertMenu(mMenu, -1);
        const MFileSpec prefs = In(Work(), "Preferences");
        FSpCreateResFile(&prefs, FourCC("HVBM"), FourCC("pref"), -1);
        mPrefs = FSpOpenResFile(&prefs, fsRdWrPerm);
        ASSERT_NE(mPrefs, -1);
    }
    void TearDown() override {
        CloseResFile(mPrefs);
        DeleteMenu(kMenuID);
        DisposeMenu(mMenu);
        FileTest::TearDown();
    }

    MFileSpec Project(const std::string& name) {
        WriteFile(Work() / name, "project");
        return In(Work(), name);
    }
    // The list's files by name, the oldest first.
    static std::vector<std::string> Names(const SRecentDocMenu& menu) {
        std::vector<std::string> names;
        for (SInt16 item = 1; item <= SInt16(menu.CountFiles()); ++item) {
            FSSpec file;
            EXPECT_EQ(menu.GetSelectedFSSpec(item, file), noErr);
            names.push_back(ToolboxFileTest::NameOf(file));
        }
        return names;
    }
    std::vector<std::string> MenuItems() const {
        std::vector<std::string> items;
        for (SInt16 item = 1; item <= CountMenuItems(mMenu); ++item) {
            Str255 text;
            GetMenuItemText(mMenu, MenuItemIndex(item), text);
            items.emplace_back(reinterpret_cast<const char*>(text + 1), text[0]);
        }
        return items;
    }
    static Boolean Enabled(RecordingMenu& menu, CommandT command) {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name = {0};
        SCommandStatus status = {&enabled, &usesMark, &mark, name, command};
        menu.Send(msg_CommandStatus, &status);
        return enabled;
    }
    static std::string AliasBytes(const FSSpec& file) {
        AliasHandle alias = nullptr;
        EXPECT_EQ(NewAlias(nullptr, &file, &alias), noErr);
        std::string bytes(reinterpret_cast<const char*>(*alias),
                          std::size_t(GetHandleSize(reinterpret_cast<Handle>(alias))));
        DisposeHandle(reinterpret_cast<Handle>(alias));
        return bytes;
    }
    static Handle HandleOf(const std::string& bytes) {
        Handle handle = NewHandle(Size(bytes.size()));
        std::memcpy(*handle, bytes.data(), bytes.size());
        return handle;
    }

    MenuRef mMenu = nullptr;
    SInt16 mPrefs = -1;
};

// Seven projects opened keep the six most recent additions; one opened again keeps its place.
TEST_F(RecentDocumentsTest, KeepsTheMostRecentAdditionsInTheirOrder) {
    RecordingMenu menu(nullptr, kMenuID, 6, kRecent, -1, false, false);
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"})
        menu.RegisterFile(Project(name));
    EXPECT_EQ(Names(menu), (std::vector<std::string>{"b", "c", "d", "e", "f", "g"}));
    menu.RegisterFile(Project("c"));
    EXPECT_EQ(Names(menu), (std::vector<std::string>{"b", "c", "d", "e", "f", "g"}));
    menu.UnregisterFile(Project("d"));
    menu.SetFileCount(3);
    EXPECT_EQ(Names(menu), (std::vector<std::string>{"e", "f", "g"}));
    FSSpec file;
    EXPECT_EQ(menu.GetSelectedFSSpec(0, file), -1);
    EXPECT_EQ(menu.GetSelectedFSSpec(4, file), -1);
    // A file that does not exist is not added.
    menu.RegisterFile(In(Work(), "never made"));
    EXPECT_EQ(menu.CountFiles(), 3u);
}

// Saved after each change and read back by the next run: files deleted meanwhile are gone, the
// others come back in their order.
TEST_F(RecentDocumentsTest, ListIsKeptInThePreferencesAndRestored) {
    {
        RecordingMenu menu(nullptr, kMenuID, 6, kRecent, mPrefs, true, false);
        for (const char* name : {"Card.pgc", "Sign.psn", "Gone.pgc", "Label.plb"})
            SSavedRecentDocMenu::SaveFile(Project(name));
        EXPECT_EQ(SSavedRecentDocMenu::TheRecentMenu(), &menu);
    }
    EXPECT_EQ(SSavedRecentDocMenu::TheRecentMenu(), nullptr);
    // The next run opens the file afresh: what was saved is on the disk.
    CloseResFile(mPrefs);
    const MFileSpec prefs = In(Work(), "Preferences");
    mPrefs = FSpOpenResFile(&prefs, fsRdWrPerm);
    ASSERT_NE(mPrefs, -1);
    fs::remove(Work() / "Gone.pgc");
    RecordingMenu restored(nullptr, kMenuID, 6, kRecent, mPrefs, true, false);
    EXPECT_EQ(Names(restored), (std::vector<std::string>{"Card.pgc", "Sign.psn", "Label.plb"}));
    // A smaller maximum applies to what is read.
    restored.SetFileCount(2);
    restored.SaveToPreferences(SSavedRecentDocMenu::kListType, SSavedRecentDocMenu::kListID);
    restored.SetResourceData(restored.GetResourceData(), true);
    EXPECT_EQ(Names(restored), (std::vector<std::string>{"Sign.psn", "Label.plb"}));
}

// The submenu names each entry's file as it stands; entries whose file is gone leave the list
// when it is rebuilt (a click in the menu bar does that).
TEST_F(RecentDocumentsTest, SubmenuShowsNamesLiterallyAndDropsLostFiles) {
    RecordingMenu menu(nullptr, kMenuID, 6, kRecent, -1, false, false);
    for (const char* name : {"Party; (draft)", "Lost", "<B>old^1!"})
        menu.RegisterFile(Project(name));
    fs::remove(Work() / "Lost");
    // A click outside the menu bar (there is none without a display) leaves the submenu alone.
    EventRecord click = {};
    click.what = mouseDown;
    menu.Send(msg_Event, &click);
    EXPECT_TRUE(MenuItems().empty());
    EXPECT_EQ(menu.CountFiles(), 3u);
    menu.RebuildMenu();
    EXPECT_EQ(MenuItems(), (std::vector<std::string>{"Party; (draft)", "<B>old^1!"}));
    EXPECT_EQ(menu.CountFiles(), 2u);
    menu.RebuildMenu();
    EXPECT_EQ(MenuItems().size(), 2u);
}

// The item that carries the submenu is enabled only with entries; a chosen item opens its file,
// and a lost file opens nothing.
TEST_F(RecentDocumentsTest, StatusAndChoiceOfItems) {
    RecordingMenu menu(nullptr, kMenuID, 6, kRecent, -1, false, false);
    EXPECT_FALSE(Enabled(menu, kRecent));
    menu.RegisterFile(Project("One"));
    menu.RegisterFile(Project("Two"));
    EXPECT_TRUE(Enabled(menu, kRecent));
    EXPECT_TRUE(Enabled(menu, LCommander::SyntheticCommandForMenuItem(kMenuID, 2)));

    SInt32 choice = 0;
    menu.Send(LCommander::SyntheticCommandForMenuItem(kMenuID, 2), &choice);
    ASSERT_EQ(menu.opened.size(), 1u);
    EXPECT_EQ(ToolboxFileTest::NameOf(menu.opened[0]), "Two");
    fs::remove(Work() / "One");
    menu.Send(LCommander::SyntheticCommandForMenuItem(kMenuID, 1), &choice);
    menu.Send(LCommander::SyntheticCommandForMenuItem(kMenuID, 9), &choice);
    // Another menu's items are not this one's.
    menu.Send(LCommander::SyntheticCommandForMenuItem(kMenuID + 1, 2), &choice);
    EXPECT_EQ(menu.opened.size(), 1u);
}

// Only one saved list, and only with its submenu in the menu bar.
TEST_F(RecentDocumentsTest, RefusesASecondListAndAMissingSubmenu) {
    RecordingMenu menu(nullptr, kMenuID, 6, kRecent, -1, false, false);
    EXPECT_THROWS_CODE(RecordingMenu(nullptr, kMenuID, 6, kRecent, -1, false, false),
                       FourCC("asrt"));
    EXPECT_EQ(SSavedRecentDocMenu::TheRecentMenu(), &menu);
    EXPECT_THROWS_CODE(SRecentDocMenu(nullptr, 999, kRecent, 6), FourCC("nilP"));
}

struct StoredCase {
    const char* name;
    // Builds the stored list from the alias records of the files "A" and "B".
    std::string (*make)(const std::string& a, const std::string& b);
    std::vector<std::string> kept;
};

class StoredLists : public RecentDocumentsTest, public testing::WithParamInterface<StoredCase> {};

// Stored lists cut short, overstating their counts or sizes, or holding records that are no
// aliases keep what was read whole and never read past their end.
TEST_P(StoredLists, KeepWhatIsWholeAndNoMore) {
    const StoredCase& c = GetParam();
    const std::string a = AliasBytes(Project("A")), b = AliasBytes(Project("B"));
    RecordingMenu menu(nullptr, kMenuID, 6, kRecent, -1, false, false);
    menu.RegisterFile(Project("old"));
    menu.SetResourceData(HandleOf(c.make(a, b)), true);
    EXPECT_EQ(Names(menu), c.kept);

    Handle kept = HandleOf(c.make(a, b));
    menu.SetResourceData(kept, false);
    EXPECT_GT(GetHandleSize(kept), -1); // still the caller's
    DisposeHandle(kept);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, StoredLists,
    testing::Values(
        StoredCase{"Whole",
                   [](const std::string& a, const std::string& b) {
                       return Stored(2, {a, b});
                   },
                   {"A", "B"}},
        StoredCase{"Duplicates",
                   [](const std::string& a, const std::string&) {
                       return Stored(3, {a, a, a});
                   },
                   {"A"}},
        StoredCase{
            "Empty", [](const std::string&, const std::string&) { return std::string(); }, {}},
        StoredCase{"CountTooLarge",
                   [](const std::string& a, const std::string&) { return Stored(0xFFFFFFFF, {a}); },
                   {"A"}},
        StoredCase{"SizePastTheEnd",
                   [](const std::string& a, const std::string& b) {
                       std::string bytes = Stored(2, {a, b});
                       return bytes.substr(0, bytes.size() - 1);
                   },
                   {"A"}},
        StoredCase{"HugeSize",
                   [](const std::string& a, const std::string&) {
                       return Stored(2, {a}) + std::string("\xFF\xFF\xFF\xF0", 4);
                   },
                   {"A"}},
        StoredCase{"NotAliases",
                   [](const std::string&, const std::string& b) {
                       return Stored(3, {"garbage", std::string(40, '\0'), b});
                   },
                   {"B"}}),
    DescribedCaseName{});

} // namespace
