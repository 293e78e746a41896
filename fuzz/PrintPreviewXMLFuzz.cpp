// The print preview's description file: any bytes, read as the file, fill at most the table's
// 9 rows of 16 values and never more; whether it is read or refused, the table stays whole and
// a picture is found only in a row that names it.

#include "FuzzSupport.h"
#include "GUI/Printing/PreviewDialog/SPreviewPlacementTable.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFXMLTreeRef tree =
        CFXMLTreeCreateFromBytes(std::string_view(reinterpret_cast<const char*>(data), size),
                                 kCFXMLParserSkipWhitespace, kCFXMLNodeCurrentVersion);
    SPreviewPlacementTable table;
    const bool read = table.ParseTree(tree);
    FUZZ_CHECK(tree != nullptr || !read, "a table read from no document");
    CFRelease(tree);
    for (int row = 0; row < SPreviewPlacementTable::kRowCount; ++row) {
        const SInt32 picture = table.GetRow(row)[SPreviewPlacementTable::PictureID];
        if (picture == 0) continue;
        SPreviewPlacementTable::Placement placement{};
        FUZZ_CHECK(table.SetPreview(picture, placement), "a row's picture not found");
    }
    return 0;
}
