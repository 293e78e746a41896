// The import command's choose-file filter, headless, against the program's own default
// collection: folders are shown, pictures and graphics containers are shown, other files and
// file-system references are hidden, and without a collection no file is shown.

#include "GUI/FileCommands/ImportCommand/SNavImportDialog.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/Files.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MFileSpec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

class ImportChooser : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        fs::create_directories(Work() / "app");
        std::ofstream(Work() / "app" / "Brindlemark") << "program";
        mRegistry = std::make_unique<SGraphicRegistry>(
            new SBMDefaultGraphicCollection(In(Work() / "app", "Brindlemark")));
    }
    void TearDown() override {
        mRegistry.reset();
        FileTest::TearDown();
    }

    // The file of the name in the work folder, of the Finder type when one is given.
    FSSpec MakeFile(const std::string& name, OSType type = 0) {
        std::ofstream(Work() / name) << "bytes";
        const FSSpec file = In(Work(), name);
        if (type != 0) {
            FInfo info{};
            EXPECT_EQ(FSpGetFInfo(&file, &info), noErr);
            info.fdType = type;
            EXPECT_EQ(FSpSetFInfo(&file, &info), noErr);
        }
        return file;
    }

    // What the filter answers for the item, a descriptor of the type holding the bytes.
    static bool Shows(DescType type, const void* data, Size size, bool folder) {
        SNavImportDialog dialog(nullptr, nullptr, nullptr);
        AEDesc item{};
        EXPECT_EQ(AECreateDesc(type, data, size, &item), noErr);
        NavFileOrFolderInfo info{};
        info.isFolder = folder;
        const bool shown = dialog.OnObjectFilter(&item, &info, 0);
        AEDisposeDesc(&item);
        return shown;
    }
    static bool Shows(const FSSpec& file, bool folder = false) {
        return Shows(typeFSS, &file, sizeof file, folder);
    }

    std::unique_ptr<SGraphicRegistry> mRegistry;
};

TEST_F(ImportChooser, ShowsFoldersPicturesAndContainersOnly) {
    struct Case {
        const char* name;
        OSType type;
        bool folder;
        bool shown;
    };
    const Case cases[] = {
        {"Picture.png", 0, false, true},         {"Photo.jpg", 0, false, true},
        {"Shapes", FourCC("GRFX"), false, true}, {"Notes.txt", 0, false, false},
        {"Notes", FourCC("TEXT"), false, false}, {"Pictures", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shows(MakeFile(c.name, c.type), c.folder), c.shown);
    }
    const FSSpec picture = MakeFile("Picture.png");
    // As the chooser hands them: references, judged as the files they refer to.
    for (const Case& c : cases) {
        if (c.folder) continue;
        SCOPED_TRACE(std::string(c.name) + " by reference");
        FSRef ref;
        const FSSpec file = In(Work(), c.name);
        ASSERT_EQ(FSpMakeFSRef(&file, &ref), noErr);
        EXPECT_EQ(Shows(typeFSRef, &ref, sizeof ref, false), c.shown);
    }
    const char reference[80] = {};
    EXPECT_FALSE(Shows(typeFSRef, reference, sizeof reference, false)) << "a reference to no file";
    EXPECT_TRUE(Shows(typeChar, "text", 4, false)) << "an item of another kind";

    mRegistry.reset();
    EXPECT_FALSE(Shows(picture)) << "no collection";
}

} // namespace
