#pragma once
// A collection folder for the catalogue's tests, made on disk by the test:
//
//   <folder>/                      the collection folder
//     Animals/                     cat.png, dog.gif, Farm/, up -> <folder>
//       Farm/                      cow.jpg, Basic Shapes/ (a deeper "Basic Shapes": star.png)
//     Basic Shapes/                circle.png (a "Basic Shapes" folder at the top)
//     Flowers.gfx                  a container of the graphics Crocus, Rose and Tulip and one
//                                  entry that is no graphic (Notes)
//     Photos/                      beach.jpeg, scan.tif
//     sun.bmp, tree.PNG            pictures at the top
//     .hidden.png                  a hidden picture
//     readme.xyz                   a file of a format no table lists
//
// Build makes the tree; the lists below name what a listing of each folder shows, sorted as
// the catalogue sorts (case ignored).

#include "GUI/Serialization/ContainerTestSupport.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

#include <filesystem>
#include <string>
#include <vector>

namespace CollectionFixture {

namespace fs = std::filesystem;

// Small pictures of their formats (1 by 1 pixel where the format is short to write).
inline const std::string
    kPNG("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00"
         "\x90\x77\x53\xde\x00\x00\x00\x0cIDAT\x78\x9c\x63\xf8\xcf\xc0\x00\x00\x03\x01\x01\x00\xc9"
         "\xfe\x92\xef\x00\x00\x00\x00IEND\xae\x42\x60\x82",
         69);
inline const std::string kGIF("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,"
                              "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                              35);
inline const std::string kBMP("BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00"
                              "\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00\x00\x00"
                              "\x00\x00\x04\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00"
                              "\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\x00",
                              58);
inline const std::string kJPEG("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01"
                               "\x00\x00\xff\xd9",
                               22);
inline const std::string kTIFF("II*\x00\x08\x00\x00\x00\x00\x00", 10);

// The container's entry type of a graphic (bit value 2) and of an entry that is none.
constexpr UInt16 kGraphicEntry = 2;
constexpr UInt16 kOtherEntry = 1;

// What the folders list: sub-categories and graphics by their descriptors.
inline const std::vector<std::string> kTopCategories = {"Animals", "Basic Shapes", "Flowers",
                                                        "Photos"};
inline const std::vector<std::string> kTopGraphics = {"sun.bmp", "tree.PNG"};
inline const std::vector<std::string> kAnimalsCategories = {"Farm"};
inline const std::vector<std::string> kAnimalsGraphics = {"cat.png", "dog.gif"};
inline const std::vector<std::string> kFarmCategories = {"Basic Shapes"};
inline const std::vector<std::string> kFarmGraphics = {"cow.jpg"};
inline const std::vector<std::string> kFlowersGraphics = {"Crocus", "Rose", "Tulip"};
inline const std::vector<std::string> kPhotosGraphics = {"beach.jpeg", "scan.tif"};

// A container of graphic entries (and the other entries) under those names, written by the
// program's container writer.
inline void WriteContainer(const fs::path& path, const std::vector<std::string>& graphics,
                           const std::vector<std::string>& others = {}) {
    std::vector<ContainerBytes::Entry> entries;
    for (const std::string& name : graphics)
        entries.push_back({name, kGraphicEntry, 0x4000, 246, kPNG + "!", {}});
    for (const std::string& name : others)
        entries.push_back({name, kOtherEntry, 0, 0, "text", {}});
    SInt32 result = -1;
    ToolboxFileTest::WriteFile(path,
                               ContainerTest::Write(ContainerTest::Models(entries), 5, result));
    EXPECT_EQ(result, 0);
}

// Makes the tree in the folder (created, with its parents) and answers the folder.
inline fs::path Build(const fs::path& folder) {
    using ToolboxFileTest::WriteFile;
    for (const fs::path& sub :
         {folder / "Animals" / "Farm" / "Basic Shapes", folder / "Basic Shapes", folder / "Photos"})
        fs::create_directories(sub);
    WriteFile(folder / "Animals" / "cat.png", kPNG);
    WriteFile(folder / "Animals" / "dog.gif", kGIF);
    WriteFile(folder / "Animals" / "Farm" / "cow.jpg", kJPEG);
    WriteFile(folder / "Animals" / "Farm" / "Basic Shapes" / "star.png", kPNG);
    fs::create_directory_symlink(folder, folder / "Animals" / "up");
    WriteFile(folder / "Basic Shapes" / "circle.png", kPNG);
    WriteContainer(folder / "Flowers.gfx", {"Tulip", "Crocus", "Rose"}, {"Notes"});
    WriteFile(folder / "Photos" / "beach.jpeg", kJPEG);
    WriteFile(folder / "Photos" / "scan.tif", kTIFF);
    WriteFile(folder / "sun.bmp", kBMP);
    WriteFile(folder / "tree.PNG", kPNG);
    WriteFile(folder / ".hidden.png", kPNG);
    WriteFile(folder / "readme.xyz", "not a picture");
    return folder;
}

// The specification of a folder or file of the tree, as the catalogue is given one.
inline HORef<MFileSpec> Spec(const fs::path& path) {
    std::string colon = "Computer";
    for (const fs::path& part : path.relative_path())
        colon += ":" + part.string();
    return HORef<MFileSpec>(new MFileSpec(colon.c_str()));
}

} // namespace CollectionFixture
