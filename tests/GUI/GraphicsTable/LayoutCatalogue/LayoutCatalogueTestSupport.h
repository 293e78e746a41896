#pragma once
// The layout catalogue's tests over a data folder they make beside a stand-in application
// file: the application's resources, the project types, and layout files written by the file
// registry.

#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCollection.h"

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMDocTypeCategory.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Utility/SBufferedFile.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace LayoutCatalogueTestSupport {

namespace fs = std::filesystem;
using ToolboxFileTest::WriteFile;

inline std::string Text(const unsigned char* name) {
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

class LayoutCatalogueTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        RegisterModelTypes();
        fs::create_directories(AppFolder());
        WriteFile(AppFolder() / "Brindlemark", "program");
    }

    // Whether the catalogue logged a failure with that line number.
    bool Logged(int line) const {
        return ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                   .find("GUI/Graphics Table/SBMLayoutCollection, Line " + std::to_string(line)) !=
               std::string::npos;
    }

    fs::path AppFolder() const { return Work() / "app"; }
    MFileSpec Application() const { return In(AppFolder(), "Brindlemark"); }
    static std::string KindName(const SModelType& type) {
        const SInt32 index = SModelTypeRegistry::TheRegistry()->GetModelIndex(
            type.GetFileType(), SModelTypeRegistry::kTypeNamesID);
        unsigned char name[256];
        GetIndString(name, SModelTypeRegistry::kTypeNamesID, SInt16(index + 1));
        return Text(name);
    }

    // A project file of the type holding one layout per name, written by the file registry's
    // layout writer (one entry) and joined by the container writer when there are more. fill
    // (when given) makes each layout's model, by its index; a file type of 0 leaves the file
    // without Finder information, typed by its extension alone.
    using Fill = std::function<void(SQuilloryModel& model, std::size_t index)>;
    void WriteLayouts(const fs::path& path, const SModelType& type,
                      const std::vector<std::string>& names, OSType fileType,
                      const Fill& fill = {}) {
        fs::create_directories(path.parent_path());
        std::vector<HORef<SVexResourceModelData>> entries;
        for (const std::string& name : names) {
            SQuilloryModel model(type.GetPanelType(0, 0), "Times", &type, 0);
            if (fill) fill(model, entries.size());
            const MFileSpec file = In(path.parent_path(), name);
            mRegistry.PutLayout(file, model, fileType, nullptr);
            SBufferedFile buffered(file, fsRdPerm, 4096);
            SVexResParser parser(buffered);
            parser.Parse(entries, true, true);
            fs::remove(path.parent_path() / name);
            fs::remove(path.parent_path() / ("._" + name));
        }
        MFileSpec target = In(path.parent_path(), path.filename().string());
        if (fileType != 0) target.Create(fileType, FourCC("HVBM"), -1);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        ASSERT_EQ(SVexResFormatter(out).Format(entries), 0);
    }

    SModelTypeRegistry mTypes;
    SFileRegistry mRegistry{1001};
};

} // namespace LayoutCatalogueTestSupport
