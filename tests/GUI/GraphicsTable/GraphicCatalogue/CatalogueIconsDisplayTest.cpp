// The icons of the catalogue's nodes, from the desktop's icon theme and the application's
// resources: a volume's root as a hard disk or, on a network file system, a file server.
#include "CollectionFixture.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDesktopRoot.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SystemIcons.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/VolumeTable.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MDesktopDB.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The icon of the kind as bytes; empty when the suite has none.
std::string Icon(const HORef<MIconSuite>& suite, ResType kind) {
    Handle icon = nullptr;
    if (suite == nullptr || GetIconFromSuite(&icon, *suite, kind) != noErr || icon == nullptr)
        return {};
    return std::string(*icon, std::size_t(GetHandleSize(icon)));
}

class CatalogueIconsTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        mFolder = CollectionFixture::Build(Work() / "Collection");
    }
    void TearDown() override {
        VolumeTable::Get().UseMountList(nullptr);
        MDesktopDB(Folder(Work()).Volume()).Reset();
        FileTest::TearDown();
    }
    static HORef<MIconSuite> Family(SInt16 id) { return SystemIcons::Family(id); }

    fs::path mFolder;
};

// The theme's hard disk and file server are two icons; a volume's root shows the one of its
// file system, any other folder the generic folder.
TEST_F(CatalogueIconsTest, RootsShowTheirVolumesKind) {
    const std::string disk = Icon(Family(SystemIcons::kHardDisk), FourCC("icl8"));
    const std::string server = Icon(Family(SystemIcons::kFileServer), FourCC("icl8"));
    ASSERT_FALSE(disk.empty());
    ASSERT_FALSE(server.empty());
    ASSERT_NE(disk, server);
    fs::create_directories(Work() / "media" / "Local");
    fs::create_directories(Work() / "media" / "Share");
    const std::vector<VolumeTable::MountEntry> mounts = {
        {(Work() / "media" / "Local").string(), false, "ext4"},
        {(Work() / "media" / "Share").string(), false, "nfs4"}};
    VolumeTable::Get().UseMountList(&mounts);
    for (const auto& [name, icon] : {std::pair{"Local", disk}, std::pair{"Share", server}}) {
        Volume volume;
        ASSERT_TRUE(VolumeTable::Get().ByName(name, volume));
        SBMFolderGraphicCategory root(HORef<MFileSpec>(new MFileSpec(nullptr, 2, volume.vRefNum)));
        EXPECT_EQ(Icon(root.GetIcon(), FourCC("icl8")), icon) << name;
    }
    SBMFolderGraphicCategory animals(CollectionFixture::Spec(mFolder / "Animals"));
    EXPECT_EQ(Icon(animals.GetIcon(), FourCC("ICN#")),
              Icon(Family(SystemIcons::kGenericFolder), FourCC("ICN#")));
}

// A picture file shows the theme's icon of its content type; a container's graphic the
// application's own family; the containers and the desktop the system's folder and desktop.
TEST_F(CatalogueIconsTest, NodesShowTheirKindsIcons) {
    SBMFolderGraphicCategory top(CollectionFixture::Spec(mFolder));
    top.LoadSubNodes();
    for (SCollectionNode* graphic : *top.GetSubResources()) {
        const HORef<MIconSuite> icon = graphic->GetIcon();
        EXPECT_FALSE(Icon(icon, FourCC("icl8")).empty()) << "from the theme";
        EXPECT_NE(Icon(icon, FourCC("ICN#")),
                  Icon(Family(SystemIcons::kGenericDocument), FourCC("ICN#")));
    }
    SBMVexResGraphicCategory flowers(CollectionFixture::Spec(mFolder / "Flowers.gfx"));
    flowers.LoadSubNodes();
    const std::string family = Icon(Family(171), FourCC("ICN#"));
    ASSERT_FALSE(family.empty());
    for (SCollectionNode* graphic : *flowers.GetSubResources())
        EXPECT_EQ(Icon(graphic->GetIcon(), FourCC("ICN#")), family);
    EXPECT_EQ(Icon(flowers.GetIcon(), FourCC("ICN#")),
              Icon(Family(SystemIcons::kGenericFolder), FourCC("ICN#")));
    EXPECT_EQ(Icon(SBMDesktopRoot().GetIcon(), FourCC("ICN#")),
              Icon(Family(SystemIcons::kDesktop), FourCC("ICN#")));
}

} // namespace
