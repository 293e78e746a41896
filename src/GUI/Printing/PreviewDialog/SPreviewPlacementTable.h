#pragma once
// Where the print preview puts the sheet on a background picture: 9 rows of 16 values, one row a
// picture, read from the description file PrintPreviewDialog.xml. Its root element
// PrintPreviewDialog has exactly 9 child nodes; the child at position i that is an element
// ProjectType fills row i, each of its child elements named like a column setting that column
// from its attribute Value (a decimal number of at most 15 characters). Every failure is
// logged; the values read before it stay.

#include "Platform/Core/MacTypes.h"
#include "Platform/CoreFoundation/XML/CFXMLTree.h"

#include <array>

class SPreviewPlacementTable {
public:
    enum Column {
        PictureID,
        PosX,
        PosY,
        ExtentX,
        ExtentY,
        PosXLandscape,
        PosXPortrait,
        PosXChair,
        PosXFabric,
        PosXScrap,
        ExtentXChair,
        ExtentYChair,
        ExtentXFabric,
        ExtentYFabric,
        ExtentXScrap,
        ExtentYScrap,
        kColumnCount
    };
    static constexpr int kRowCount = 9;
    // The longest Value text.
    static constexpr int kMaxValueLength = 15;
    using Row = std::array<SInt32, kColumnCount>;
    // The 15 values after PictureID, in column order.
    using Placement = std::array<SInt32, kColumnCount - 1>;

    // All values 0.
    void Clear() { mRows = {}; }
    // Reads the description file at the URL; false (logged) when there is none or it is not a
    // table of 9 rows.
    bool ParseXML(CFURLRef url);
    // Reads a parsed description.
    bool ParseTree(CFXMLTreeRef document);
    // Fills the row from a ProjectType node; false when it has no children or an element
    // without a Value that fits.
    bool GetProjectTypeInfo(CFTreeRef node, int row);
    // The first row of the picture: its 15 other values; false (logged) without one.
    bool SetPreview(SInt32 pictureID, Placement& out) const;

    // The placement of the picture on a document of the width (1/256 inch): pictures made in
    // two or three sizes take the position (and extents) of the document's size; false (logged)
    // for a width such a picture has no values for, which keeps the plain ones.
    static bool AdjustForDocumentWidth(SInt32 pictureID, SInt32 width, Placement& placement);
    // The value of the column (not PictureID) in a placement.
    static SInt32& At(Placement& placement, Column column) { return placement[size_t(column) - 1]; }

    const Row& GetRow(int row) const { return mRows[size_t(row)]; }

    // The number a Value text stands for: leading spaces skipped, an optional sign, then the
    // digits up to the first other character, kept within 32 bits; 0 without digits.
    static SInt32 ValueToInteger(const char* text);

private:
    std::array<Row, kRowCount> mRows{};
};
