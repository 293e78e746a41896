// The routing of the file dialogs' callbacks to the dialog object, and the default filter.

#include "Platform/Files/Files.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MNavProjectFilter.h"
#include "Toolbox/MNavPutFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::FileTest;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;

struct CountingHandler : MNavigationEventHandler {
    int events = 0;
    void OnEvent(NavCBRec*) override { ++events; }
};

// Records which handler ran with which argument.
class RecordingNavigation : public MNavPutFile {
public:
    explicit RecordingNavigation(MNavigationEventHandler* handler) : MNavPutFile(handler) {}
    // No selector has the value -1, so it means that no handler ran. The loop in the test resets
    // it before each call.
    int called = -1;
    void* argument = nullptr;
    bool throwing = false;

    // The numbers passed to Record are the values of the matching selectors, 1 for kNavCBCustomize
    // up to 11 for kNavCBAdjustPreview, so the test can compare called with the selector directly.
    void OnCustomize(NavCBRec*) override { Record(1, nullptr); }
    void OnStart(NavCBRec*) override { Record(2, nullptr); }
    void OnTerminate(NavCBRec*) override { Record(3, nullptr); }
    void OnAdjustRect(NavCBRec*) override { Record(4, nullptr); }
    void OnNewLocation(NavCBRec*, AEDesc* location) override { Record(5, location); }
    void OnShowDesktop(NavCBRec*, AEDesc* location) override { Record(6, location); }
    void OnSelectEntry(NavCBRec*, AEDesc* selection) override { Record(7, selection); }
    void OnPopupMenuSelect(NavCBRec* params, NavMenuItemSpec* item) override {
        // The inherited handler takes over the item's menuType as the file type, which the test
        // later reads through GetOSType. Without this call that check would fail.
        MNavPutFile::OnPopupMenuSelect(params, item);
        Record(8, item);
    }
    void OnAccept(NavCBRec*) override { Record(9, nullptr); }
    void OnCancel(NavCBRec*) override { Record(10, nullptr); }
    void OnAdjustPreview(NavCBRec*) override { Record(11, nullptr); }
    // Answers true when it does not throw, so a false from PreviewProc must come from the
    // callback's own handling.
    Boolean OnPreview(NavCBRec*) override {
        if (throwing) throw std::runtime_error("preview");
        return true;
    }
    Boolean OnObjectFilter(AEDesc*, NavFileOrFolderInfo*, NavFilterModes) override {
        if (throwing) throw std::runtime_error("filter");
        return true;
    }

private:
    void Record(int handler, void* with) {
        // Throws before anything is recorded, so called and argument keep their former values.
        if (throwing) throw std::runtime_error("handler");
        called = handler;
        argument = with;
    }
};

// Sends each selector in turn through the static callback, with the object as user data, and
// checks which handler ran and what it was given.
TEST(MNavigationCallbacks, EachSelectorReachesItsHandler) {
    CountingHandler handler;
    RecordingNavigation navigation(&handler);
    NavMenuItemSpec item = {};
    item.menuType = FourCC("JPEG");
    NavCBRec params = {};
    // Set for all selectors alike, so the test also shows which handlers are not handed the
    // pointer.
    params.eventData.eventDataParms.param = &item;
    for (long selector = kNavCBEvent; selector <= kNavCBUserAction; ++selector) {
        navigation.called = -1;
        MNavigation::CallbackEventProc(NavEventCallbackMessage(selector), &params, &navigation);
        // kNavCBEvent goes to the separate event handler, whose count is checked after the loop,
        // and kNavCBUserAction reaches none of the recording handlers.
        if (selector == kNavCBEvent || selector == kNavCBUserAction) {
            EXPECT_EQ(navigation.called, -1) << selector;
            continue;
        }
        EXPECT_EQ(navigation.called, selector) << selector;
        // Selectors 5 to 8 carry a pointer in the event data. For example, kNavCBPopupMenuSelect
        // (8) must record &item, and kNavCBAccept (9) must record null.
        const bool carriesParam =
            selector >= kNavCBNewLocation && selector <= kNavCBPopupMenuSelect;
        EXPECT_EQ(navigation.argument, carriesParam ? &item : nullptr) << selector;
    }
    EXPECT_EQ(handler.events, 1);
    EXPECT_EQ(navigation.GetOSType(), FourCC("JPEG"));
    // No user data: nothing is called.
    MNavigation::CallbackEventProc(kNavCBStart, &params, nullptr);
    EXPECT_FALSE(MNavigation::PreviewProc(&params, nullptr));
    EXPECT_FALSE(MNavigation::ObjectFilterProc(nullptr, nullptr, nullptr, 0));
    EXPECT_TRUE(MNavigation::PreviewProc(&params, &navigation));
    // Without an event handler the event goes nowhere.
    MNavigation plain(nullptr);
    MNavigation::CallbackEventProc(kNavCBEvent, &params, &plain);
    EXPECT_FALSE(MNavigation::PreviewProc(&params, &plain));
}

// Uses the file fixture because a failing filter writes to the error log under Home().
class MNavigationFailures : public FileTest {};

TEST_F(MNavigationFailures, NoExceptionLeavesACallback) {
    RecordingNavigation navigation(nullptr);
    navigation.throwing = true;
    NavCBRec params = {};
    EXPECT_NO_THROW(MNavigation::CallbackEventProc(kNavCBStart, &params, &navigation));
    // An exception turns into the answer false: no preview is drawn by the object, and in the
    // filter's case below the item is not shown.
    EXPECT_FALSE(MNavigation::PreviewProc(&params, &navigation));
    AEDesc item = {typeNull, nullptr};
    EXPECT_FALSE(MNavigation::ObjectFilterProc(&item, nullptr, &navigation, 0));
    // Only the filter's failure is logged.
    const std::string log = ReadFile(Home() / "Documents" / "BMErrorLog.txt");
    EXPECT_NE(log.find("MNavigation"), std::string::npos) << log;
}

// The project types of the filter's tests: extension "psn" and file type 'BMSN'.
bool TestExtension(const char* extension) {
    // The comparison is exact, so "PSN" does not match. The filter's cases rely on that.
    return std::string(extension) == "psn";
}
bool TestFileType(OSType type) {
    return type == FourCC("BMSN");
}

// One item to create, the form in which it is handed to the filter, and whether it should appear
// in the dialog.
struct FilterCase {
    const char* name;
    const char* item; // in the work folder; a name ending in '/' is a folder
    OSType fileType;  // 0: no Finder information of its own
    DescType as;      // the descriptor the filter is given
    bool shown;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectFilter : public FileTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ProjectFilter, ShowsFoldersAndProjects) {
    const FilterCase& c = GetParam();
    MNavProjectFilter::InstallProjectTypes({TestExtension, TestFileType});
    std::string name = c.item;
    // The slash only marks the item as a folder and is removed before the path is built, so
    // "Cards/" creates "Cards".
    const bool folder = name.back() == '/';
    if (folder) name.pop_back();
    const fs::path path = Work() / name;
    if (folder) {
        fs::create_directory(path);
    } else if (c.fileType != 0) {
        // Create gives the file its type, while WriteFile below makes one without. The item must
        // exist before FSPathMakeRef is called.
        In(Work(), name).Create(c.fileType, FourCC("BMrk"), -1);
    } else {
        WriteFile(path, "x");
    }
    FSRef ref;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    AEDesc item = {typeNull, nullptr};
    if (c.as == typeFSS) {
        FSSpec spec;
        ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
        ASSERT_EQ(AECreateDesc(typeFSS, &spec, sizeof spec, &item), noErr);
    } else if (c.as == typeFSRef) {
        ASSERT_EQ(AECreateDesc(typeFSRef, &ref, sizeof ref, &item), noErr);
    } else {
        // Any other descriptor type holds just the characters of the name and refers to no file.
        // The filter lets such an item through, even "card.jpeg", which as a file would be hidden.
        ASSERT_EQ(AECreateDesc(c.as, name.data(), Size(name.size()), &item), noErr);
    }
    // A plain MNavigation does not override the object filter, so the call ends in the default
    // one.
    MNavigation navigation(nullptr);
    EXPECT_EQ(bool(MNavigation::ObjectFilterProc(&item, nullptr, &navigation, 0)), c.shown);
    AEDisposeDesc(&item);
}

// The pairs show the order of the tests: "notes.txt" of type 'BMSN' is hidden because its
// extension decides, while "Card" of the same type is shown because it has no extension.
INSTANTIATE_TEST_SUITE_P(
    Items, ProjectFilter,
    ::testing::Values(
        FilterCase{"folder", "Cards/", 0, typeFSRef, true},
        FilterCase{"project by extension", "card.psn", 0, typeFSRef, true},
        FilterCase{"extension of another case", "card.PSN", 0, typeFSRef, false},
        FilterCase{"four letter extension", "photo.jpeg", 0, typeFSRef, false},
        FilterCase{"other extension", "notes.txt", 0, typeFSRef, false},
        FilterCase{"extension counts before type", "notes.txt", FourCC("BMSN"), typeFSRef, false},
        FilterCase{"project by file type", "Card", FourCC("BMSN"), typeFSRef, true},
        FilterCase{"no extension no type", "Card", 0, typeFSRef, false},
        FilterCase{"specification of a project", "Card", FourCC("BMSN"), typeFSS, true},
        FilterCase{"specification of a folder", "Cards/", 0, typeFSS, true},
        FilterCase{"specification of another file", "notes", FourCC("TEXT"), typeFSS, false},
        FilterCase{"other descriptor", "card.jpeg", 0, typeChar, true}),
    DescribedCaseName());

// With both functions null even "card.psn" is hidden. This test shares the parameterized fixture
// but has no parameter, so it must not call GetParam().
TEST_F(ProjectFilter, WithoutTheRegistryNoFileIsAProject) {
    MNavProjectFilter::InstallProjectTypes({nullptr, nullptr});
    WriteFile(Work() / "card.psn", "x");
    FSRef ref;
    const std::string path = (Work() / "card.psn").string();
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    AEDesc item = {typeNull, nullptr};
    ASSERT_EQ(AECreateDesc(typeFSRef, &ref, sizeof ref, &item), noErr);
    EXPECT_FALSE(MNavProjectFilter::Shows(item, nullptr));
    AEDisposeDesc(&item);
}

} // namespace
