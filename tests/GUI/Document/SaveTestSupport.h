#pragma once
// What a save wrote, as the tests of Save As and of the save event read it back: the container
// entries of a file, a layout entry parsed by the file registry, and the Finder facts.

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/Serialization/ContainerTestSupport.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Utility/SBufferedFile.h"

#include "Toolbox/MFileSpec.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace SaveTest {

inline std::vector<HORef<SVexResourceModelData>> EntriesOf(const MFileSpec& file) {
    SBufferedFile buffered(file, fsRdPerm, 4096);
    SVexResParser parser(buffered);
    std::vector<HORef<SVexResourceModelData>> entries;
    EXPECT_EQ(parser.Parse(entries, true, true), 0);
    return entries;
}

inline FInfo FinderInfoOf(const MFileSpec& file) {
    FInfo info = {};
    file.GetFinderInfo(info);
    return info;
}

// The number of faces of the file's one layout entry, parsed as a layout of the type whose mask
// the entry carries; -1 when the file holds no such layout.
inline int LayoutFaces(SFileRegistry& registry, const MFileSpec& file, const SModelType& type) {
    const auto entries = EntriesOf(file);
    if (entries.size() != 1 || entries[0]->Mask() != type.GetMask()) return -1;
    std::istringstream in(ContainerTest::BytesOf(*entries[0]->Data()));
    SQuilloryModel read(SQuilloryModel::BlankPanelType(), "Times", &type, 0);
    registry.MakeLayoutParser(&type, in, "layout")->Parse(read);
    return int(read.FaceCount());
}

} // namespace SaveTest
